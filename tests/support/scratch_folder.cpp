#include "scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

namespace tessaly::test {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = std::filesystem::canonical(pattern);
}

// A test may have taken the write permission away to make a save fail: it is given back, or the
// folder could not be emptied.
ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ScratchFolder::CopyIn(const std::filesystem::path& source) const {
  const std::filesystem::path copy = Path(source.filename().string());
  std::filesystem::copy_file(source, copy);
  return copy.string();
}

}  // namespace tessaly::test
