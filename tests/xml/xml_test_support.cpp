/*
 * Gives tests real files to work on: a folder of their own and whole-file reads and writes that
 * keep bytes unchanged. Setup and file failures throw std::runtime_error, while cleanup ignores
 * its errors.
 */
#include "xml_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessaly::testing {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-xml-XXXXXX").string();
  // mkdtemp replaces the six X in place, so pattern holds the real path afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Restores owner rights a test may have removed, without which the folder couldn't be emptied.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // The iteration order is unspecified; sorting makes lists comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string FixturePath(const std::string& name) {
  return TESSALY_XML_FIXTURES "/" + name;
}

std::string ReadBytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + fileName);
  std::ostringstream bytes;
  // An empty file sets failbit on bytes, yet str() still returns "".
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& fileName, const std::string& bytes) {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file << bytes;
  if (!file) throw std::runtime_error("cannot write " + fileName);
}

}  // namespace tessaly::testing
