/*
 * Lays a mount over a folder: a read-only bind of the folder itself, or a tmpfs of limited size
 * that receives copies of its files. The thread enters its own mount namespace first, then the
 * mount is made, and last the working folder is entered anew. A step that fails leaves its reason
 * in whyNot, which makes mounted() false. The destructor takes away whatever was mounted.
 */
#include "mounted_folder.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <utility>

#include "file_bytes.h"

namespace tessaly::test {
namespace {

const char* const kFiller = ".filler";

// A private copy of the mounts for this thread, made once: the thread that runs the tests.
std::string EnterOwnMountNamespace() {
  // The static keeps the first outcome for the whole process, a failure included. A second thread
  // would get the same answer without a namespace of its own.
  static const std::string failure = [] {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
    // The new namespace starts as a copy whose shared mounts still pass changes on; making them
    // all private keeps the tests' mounts from showing outside.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("private mounts: ") + std::strerror(errno);
    }
    return std::string();
  }();
  return failure;
}

// The working folder's path is looked up anew, so that a process working in the folder works
// in what is mounted there now.
void ReenterWorkingFolder(const std::filesystem::path& here) {
  // A process's working folder stays tied to the directory it entered, even when a mount now
  // covers that path. Failure to enter it again is ignored.
  std::error_code ignored;
  std::filesystem::current_path(here, ignored);
}

// Writes to the filler until the file system is full.
void FillUp(const std::filesystem::path& filler) {
  std::ofstream out(filler, std::ios::binary);
  const std::string block(4096, 'x');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
  // The last block may not have fitted, so single bytes take what is left. Each is flushed, since
  // a byte waiting in the buffer would not show that the file system is full.
  std::ofstream last(filler, std::ios::binary | std::ios::app);
  while (last.put('x')) last.flush();
}

}  // namespace

// The source is left with mounted_ false, so its destructor does not unmount what the new object
// now owns.
MountedFolder::MountedFolder(MountedFolder&& other) noexcept
    : whyNot(std::move(other.whyNot)),
      folder_(std::move(other.folder_)),
      mounted_(std::exchange(other.mounted_, false)),
      full_(other.full_) {}

MountedFolder::~MountedFolder() {
  if (!mounted_) return;
  const std::filesystem::path here = std::filesystem::current_path();
  // Detached, since the working folder of the test may still lie inside.
  ::umount2(folder_.c_str(), MNT_DETACH);
  ReenterWorkingFolder(here);
}

bool MountedFolder::Fail(const std::string& step) {
  // errno must still be that of the failed call, so nothing that may change it can come between.
  whyNot = step + ": " + std::strerror(errno);
  return false;
}

MountedFolder MountedFolder::ReadOnly(const std::filesystem::path& folder) {
  MountedFolder result(folder);
  result.whyNot = EnterOwnMountNamespace();
  if (!result.whyNot.empty()) return result;
  const std::filesystem::path here = std::filesystem::current_path();
  // Binding the folder onto itself makes it a mount of its own, so that the read-only flag set
  // next applies to it and not to the file system around it.
  if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    result.Fail("bind mount");
    return result;
  }
  // Set before the remount: if that fails, the bind mount still exists and the destructor has to
  // remove it.
  result.mounted_ = true;
  if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    result.Fail("read-only remount");
  }
  ReenterWorkingFolder(here);
  return result;
}

MountedFolder MountedFolder::Full(const std::filesystem::path& folder, std::size_t bytes) {
  MountedFolder result = Small(folder, bytes);
  result.full_ = true;
  if (result.mounted()) FillUp(folder / kFiller);
  return result;
}

MountedFolder MountedFolder::Small(const std::filesystem::path& folder, std::size_t bytes) {
  MountedFolder result(folder);
  result.whyNot = EnterOwnMountNamespace();
  if (!result.whyNot.empty()) return result;
  // The contents are read before the mount hides them. The folder may hold plain files only, since
  // ReadBytes throws on a subfolder.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  }
  const std::filesystem::path here = std::filesystem::current_path();
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tessaly-full", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    result.Fail("tmpfs mount");
    return result;
  }
  // Set before the files are written back, so that an exception from WriteBytes still unmounts on
  // the way out.
  result.mounted_ = true;
  for (const auto& [name, contents] : files) WriteBytes(folder / name, contents);
  ReenterWorkingFolder(here);
  return result;
}

// Removing the filler frees the room of a full folder; otherwise the bind is remounted without the
// read-only flag.
void MountedFolder::MakeWritable() {
  if (full_) {
    std::filesystem::remove(folder_ / kFiller);
    return;
  }
  ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr);
}

}  // namespace tessaly::test
