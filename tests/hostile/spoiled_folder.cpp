#include "spoiled_folder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace tessaly::hostile {

namespace {

// In one piece: the large cases read files of a hundred megabytes.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(std::filesystem::file_size(path), '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

}  // namespace

SpoiledFolder::SpoiledFolder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "tessaly-hostile-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  folder_ = std::filesystem::canonical(pattern);
  for (const auto& entry : std::filesystem::directory_iterator(TESSALY_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".xml") {
      std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
    }
  }
}

SpoiledFolder::~SpoiledFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string SpoiledFolder::Read(const std::string& file) const {
  return ReadBytes(Path(file));
}

void SpoiledFolder::Write(const std::string& file, const std::string& bytes) const {
  std::ofstream stream(Path(file), std::ios::binary | std::ios::trunc);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream) throw std::runtime_error("cannot write " + file);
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
  megabyte.resize(1u << 20);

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
  std::filesystem::remove(Path(file));
  std::filesystem::create_directory(Path(file));
}

std::set<std::string> SpoiledFolder::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::string SampleBytes(const std::string& file) {
  return ReadBytes(std::filesystem::path(TESSALY_EXAMPLES_DIR) / file);
}

std::optional<std::string> Snapshot(const SpoiledFolder& folder, const std::string& file) {
  if (!std::filesystem::is_regular_file(folder.Path(file))) return std::nullopt;
  return folder.Read(file);
}

}  // namespace tessaly::hostile
