/*
 * Seeds a scratch folder with the sample .xml files and changes their raw bytes there. Most edits
 * read the whole file, change it in memory and write it all back, so edits made in turn build on
 * each other. Replace, Insert and InsertPadding throw when their anchor text is absent, which
 * keeps a case from running on a file it never spoiled; ReplaceEvery just leaves such a file as it
 * was. Names and Snapshot record the folder's state for comparing before and after a run.
 */
#include "spoiled_folder.h"

#include <fstream>
#include <stdexcept>

#include "file_bytes.h"

namespace tessaly::hostile {

SpoiledFolder::SpoiledFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(test::ExamplePath(""))) {
    if (entry.path().extension() == ".xml") folder_.CopyIn(entry.path());
  }
}

std::string SpoiledFolder::Read(const std::string& file) const {
  return test::ReadBytes(Path(file));
}

void SpoiledFolder::Write(const std::string& file, const std::string& bytes) const {
  test::WriteBytes(Path(file), bytes);
}

void SpoiledFolder::Replace(const std::string& file, const std::string& from,
                            const std::string& to) const {
  std::string bytes = Read(file);
  const std::size_t at = bytes.find(from);
  if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in " + file);
  bytes.replace(at, from.size(), to);
  Write(file, bytes);
}

void SpoiledFolder::Insert(const std::string& file, const std::string& after,
                           const std::string& text) const {
  std::string bytes = Read(file);
  std::size_t at = 0;
  // With an empty anchor the text goes in at offset 0, ahead even of the XML declaration.
  if (!after.empty()) {
    at = bytes.find(after);
    if (at == std::string::npos) throw std::runtime_error("no \"" + after + "\" in " + file);
    at += after.size();
  }
  bytes.insert(at, text);
  Write(file, bytes);
}

void SpoiledFolder::ReplaceEvery(const std::string& file, const std::string& from,
                                 const std::string& to) const {
  std::string bytes = Read(file);
  // The search resumes behind the replacement, so a `to` that contains `from` is not replaced
  // again.
  for (std::size_t at = bytes.find(from); at != std::string::npos;
       at = bytes.find(from, at + to.size())) {
    bytes.replace(at, from.size(), to);
  }
  Write(file, bytes);
}

void SpoiledFolder::InsertPadding(const std::string& file, const std::string& after,
                                  const std::string& open, std::size_t megabytes,
                                  const std::string& close) const {
  const std::string bytes = Read(file);
  const std::size_t at = bytes.find(after);
  if (at == std::string::npos) throw std::runtime_error("no \"" + after + "\" in " + file);
  const std::size_t split = at + after.size();

  std::string megabyte;
  while (megabyte.size() < (1u << 20)) megabyte += std::string(99, 'x') + '\n';
  // Lines of 100 bytes overshoot: 10486 of them make 1048600 bytes, cut here to 1048576.
  megabyte.resize(1u << 20);

  // Opening truncates the file, so its bytes must have been read before this.
  std::ofstream stream(Path(file), std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(split));
  stream << open;
  for (std::size_t k = 0; k < megabytes; ++k) {
    stream.write(megabyte.data(), static_cast<std::streamsize>(megabyte.size()));
  }
  stream << close;
  stream.write(bytes.data() + split, static_cast<std::streamsize>(bytes.size() - split));
  if (!stream) throw std::runtime_error("cannot write " + file);
}

void SpoiledFolder::MakeFolder(const std::string& file) const {
  // The file has to go first: a folder cannot be made under a name a file still holds.
  std::filesystem::remove(Path(file));
  std::filesystem::create_directory(Path(file));
}

std::set<std::string> SpoiledFolder::Names() const {
  std::set<std::string> names;
  for (const std::string& entry : folder_.Entries()) {
    // The price history lives beside config.xml, with SQLite's files while it is open.
    if (!entry.starts_with("history.sqlite")) names.insert(entry);
  }
  return names;
}

std::string SampleBytes(const std::string& file) {
  return test::ReadBytes(test::ExamplePath(file));
}

std::optional<std::string> Snapshot(const SpoiledFolder& folder, const std::string& file) {
  // A folder standing in for the file gives nullopt both before and after a run, so the two still
  // compare equal.
  if (!std::filesystem::is_regular_file(folder.Path(file))) return std::nullopt;
  return folder.Read(file);
}

}  // namespace tessaly::hostile
