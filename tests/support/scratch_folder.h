// A fresh folder under the system's temporary folder for one test, removed with everything in
// it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Absolute, with symbolic links resolved: as the program's file messages name it.
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Path(const std::string& name) const { return path_ / name; }
  std::string File(const std::string& name) const { return Path(name).string(); }
  std::vector<std::string> Entries() const;  // names in the folder, sorted
  // Copies a file into the folder under its own name, so that a save cannot touch the original;
  // gives the copy's path.
  std::string CopyIn(const std::filesystem::path& source) const;

 private:
  std::filesystem::path path_;
};

}  // namespace tessaly::test
