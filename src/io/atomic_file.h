// Replacing a file's contents so that a failure at any point leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Writes bytes as the named file: into a temporary file in the same folder, flushed to disk,
// then renamed over the target, keeping its permission bits and writing through symbolic links.
// Throws FileCreateError (with the system's error number) when the file cannot be written; the
// old file then stays unchanged and no temporary file is left behind.
void ReplaceFileContents(const std::string& fileName, std::string_view bytes);

// Throws the FileCreateError that ReplaceFileContents would throw now for want of a right: the
// file or its folder may not be written (a read-only file system, say). A full disk is not
// foreseen. Creates a temporary file beside the target and removes it again at once.
void CheckReplaceable(const std::string& fileName);

}  // namespace tessaly
