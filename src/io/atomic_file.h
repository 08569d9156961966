// Replacing a file's contents so that a failure at any point leaves the old file as it was.
//
// Each system has its half. POSIX (atomic_file_posix.cpp): a temporary file made by mkstemp,
// fsync'ed, renamed over the target, the folder fsync'ed. Windows (atomic_file_windows.cpp): a
// hidden temporary file, FlushFileBuffers, then ReplaceFileW over an existing target (which keeps
// its attributes and security) or MoveFileExW with write-through for a new one.
//
// Where a folder refuses new files but the target exists and may be written, both fall back to
// writing in place, which is not atomic: a failure part way leaves the file cut short. POSIX
// truncates and writes the file (and does so for a target that is no regular file too: a device
// or a pipe, which a rename would turn into a plain file); Windows truncates it, writes and
// flushes it with FlushFileBuffers.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Writes bytes as the named file (UTF-8): into a temporary file in the same folder, flushed to
// disk, then renamed over the target, keeping its permission bits (on Windows its attributes) and
// writing through symbolic links. A read-only target is refused.
// Throws FileCreateError (with the system's error number) when the file cannot be written; the
// old file then stays unchanged and no temporary file is left behind.
void ReplaceFileContents(const std::string& fileName, std::string_view bytes);

// Throws the FileCreateError that ReplaceFileContents would throw now for want of a right: the
// file or its folder may not be written (a read-only file system, say). A full disk is not
// foreseen. Creates a temporary file beside the target and removes it again at once.
void CheckReplaceable(const std::string& fileName);

}  // namespace tessaly
