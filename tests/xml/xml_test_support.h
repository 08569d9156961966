// Helpers of the XML tests: scratch folders, whole-file reads and writes, the fixtures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Entries() const;  // names in the folder, sorted

 private:
  std::filesystem::path path_;
};

std::string FixturePath(const std::string& name);
std::string ReadBytes(const std::string& fileName);
void WriteBytes(const std::string& fileName, const std::string& bytes);

}  // namespace tessaly::testing
