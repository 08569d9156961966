// A fresh working folder seeded with the sample data files, and the ways a case spoils one of
// them. Every text here is raw bytes, as they stand in the files (Windows-1251).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "scratch_folder.h"

namespace tessaly::hostile {

class SpoiledFolder {
 public:
  SpoiledFolder();  // a new folder holding a copy of every sample .xml file

  // The folder as the program's file messages name it: absolute, symbolic links resolved.
  const std::filesystem::path& Path() const { return folder_.Path(); }
  std::filesystem::path Path(const std::string& file) const { return folder_.Path(file); }

  std::string Read(const std::string& file) const;  // the raw bytes
  void Write(const std::string& file, const std::string& bytes) const;
  // Replaces the first occurrence of `from` by `to`; fails the case when there is none.
  void Replace(const std::string& file, const std::string& from, const std::string& to) const;
  // Puts `text` right after the first occurrence of `after`, or at the start when it is empty.
  void Insert(const std::string& file, const std::string& after, const std::string& text) const;
  // Replaces every occurrence of the raw bytes `from`.
  void ReplaceEvery(const std::string& file, const std::string& from, const std::string& to) const;
  // Puts `open`, then `megabytes` MB of lines of x's with bare line feeds, then `close` right
  // after `after`; written piece by piece, never held whole in memory.
  void InsertPadding(const std::string& file, const std::string& after, const std::string& open,
                     std::size_t megabytes, const std::string& close) const;
  // A folder of that name in place of the file.
  void MakeFolder(const std::string& file) const;

  // What the folder holds, temporary files included, but for the price history's own files.
  std::set<std::string> Names() const;

 private:
  test::ScratchFolder folder_;
};

// A sample file as it stands among the examples.
std::string SampleBytes(const std::string& file);

// What config.xml was before a run: its bytes, or nothing when it is no regular file.
std::optional<std::string> Snapshot(const SpoiledFolder& folder, const std::string& file);

}  // namespace tessaly::hostile
