// A fresh folder under the system's temporary folder for one test, removed with everything in
// it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/utf8_path.h"

namespace tessaly::test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Absolute, with symbolic links resolved: as the program's file messages name it. Names are
  // UTF-8, as the program's file names are; "a/b" names a file in a folder of the scratch folder.
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Path(const std::string& name) const;
  std::string File(const std::string& name) const;  // UTF-8, in the system's form
  std::vector<std::string> Entries() const;         // names in the folder, sorted
  // Copies a file into the folder under its own name, so that a save cannot touch the original;
  // gives the copy's path.
  std::string CopyIn(const std::filesystem::path& source) const;
  std::string CopyIn(const std::string& source) const { return CopyIn(PathFromUtf8(source)); }

 private:
  std::filesystem::path path_;
};

}  // namespace tessaly::test
