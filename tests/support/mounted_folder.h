// A folder that the tests make read-only, or small and full, by mounting over it: root ignores
// the mode bits, so only a read-only mount or a full file system stops its writes. The mounts
// live in a mount namespace of the test's own thread, so that nothing outside sees them and a
// crashed test leaves none behind. Where mounts are not allowed, mounted() is false and
// `whyNot` tells why; the test then skips.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly::test {

class MountedFolder {
 public:
  MountedFolder(const MountedFolder&) = delete;
  MountedFolder& operator=(const MountedFolder&) = delete;
  ~MountedFolder();  // takes the mount away; the folder's own contents show again

  // The folder as it is, made read-only.
  static MountedFolder ReadOnly(const std::filesystem::path& folder);
  // The folder's files on a file system of `bytes` bytes, the rest of whose room a filler file
  // takes.
  static MountedFolder Full(const std::filesystem::path& folder, std::size_t bytes);
  // The folder's files on a file system of `bytes` bytes, the rest of it free.
  static MountedFolder Small(const std::filesystem::path& folder, std::size_t bytes);

  bool mounted() const { return mounted_ && whyNot.empty(); }
  std::string whyNot;

  // The read-only folder becomes writable; the full one gets its room back.
  void MakeWritable();

  MountedFolder(MountedFolder&& other) noexcept;

 private:
  explicit MountedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  bool Fail(const std::string& step);

  std::filesystem::path folder_;
  bool mounted_ = false;
  bool full_ = false;
};

}  // namespace tessaly::test
