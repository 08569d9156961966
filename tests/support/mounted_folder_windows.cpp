/*
 * ReadOnly, Full and Small each hand back an object with the same reason in whyNot, whatever
 * folder or size is asked for. A caller has to look at whyNot before it relies on the folder being
 * read-only or short of room.
 */
#include <utility>

#include "mounted_folder.h"

namespace tessaly::test {
namespace {

const char* const kNoMounts = "Windows has no mounts a test can make over a folder";

}  // namespace

// The exchange clears mounted_ in the source, so the two objects never both count as mounted after
// a move.
MountedFolder::MountedFolder(MountedFolder&& other) noexcept
    : whyNot(std::move(other.whyNot)),
      folder_(std::move(other.folder_)),
      mounted_(std::exchange(other.mounted_, false)),
      full_(other.full_) {}

MountedFolder::~MountedFolder() = default;

MountedFolder MountedFolder::ReadOnly(const std::filesystem::path& folder) {
  MountedFolder mount(folder);
  mount.Fail(kNoMounts);
  return mount;
}

MountedFolder MountedFolder::Full(const std::filesystem::path& folder, std::size_t /*bytes*/) {
  MountedFolder mount(folder);
  mount.Fail(kNoMounts);
  return mount;
}

MountedFolder MountedFolder::Small(const std::filesystem::path& folder, std::size_t /*bytes*/) {
  MountedFolder mount(folder);
  mount.Fail(kNoMounts);
  return mount;
}

void MountedFolder::MakeWritable() {}

bool MountedFolder::Fail(const std::string& step) {
  whyNot = step;
  return false;
}

}  // namespace tessaly::test
