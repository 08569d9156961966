#include "scratch_folder.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "base/utf8_path.h"

namespace tessaly::test {
namespace {

constexpr int kNameTries = 100;

// A folder of a name no other test has taken, made here, as mkdtemp makes one.
std::filesystem::path NewFolder() {
  std::random_device random;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::filesystem::path folder =
        temporary / PathFromUtf8("tessaly-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("no scratch folder");
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(std::filesystem::canonical(NewFolder())) {}

// A test may have taken the write permission away to make a save fail: it is given back, or the
// folder could not be emptied.
ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::Path(const std::string& name) const {
  return path_ / PathFromUtf8(name);
}

std::string ScratchFolder::File(const std::string& name) const {
  return Utf8FromPath(Path(name));
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(Utf8FromPath(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchFolder::CopyIn(const std::filesystem::path& source) const {
  const std::filesystem::path copy = path_ / source.filename();
  std::filesystem::copy_file(source, copy);
  return Utf8FromPath(copy);
}

}  // namespace tessaly::test
