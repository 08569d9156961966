#include "xml/xml_store.h"

#include <cstring>

namespace tessaly {

XmlStore::~XmlStore() {
  for (TXmlNode* node : adopted_) delete node;
}

bool XmlStore::HoldsChunk(std::uintptr_t chunk) const {
  for (const Region& region : regions_) {
    const auto start = reinterpret_cast<std::uintptr_t>(region.block.get());
    if (chunk >= start && chunk < start + region.size) return true;
  }
  return false;
}

void XmlStore::ExpectInput(const char* begin, const char* const* position, const char* end) {
  input_ = {begin, position, end, chunks_};
}

// The rest of the input at the rate of chunks per byte so far.
double XmlStore::PredictedNeed() const {
  if (input_.position == nullptr) return 0;
  const auto read = static_cast<double>(*input_.position - input_.begin);
  const auto left = static_cast<double>(input_.end - *input_.position);
  const auto used = static_cast<double>((chunks_ - input_.chunksBefore) * kChunkSize);
  if (read == 0 || used == 0) return 0;
  return used * left / read;
}

void* XmlStore::NewChunk() {
  if (regionNext_ == regionEnd_) {
    regions_.reserve(regions_.size() + 1);  // so that the push below cannot fail and leak
    const bool huge = PredictedNeed() >= kHugeLoad;
    const std::size_t size = huge ? kHugeRegion : kChunkSize;
    regions_.push_back({NewByteBlock(size, size), size});
    regionNext_ = regions_.back().block.get();
    regionEnd_ = regionNext_ + size;
  }
  char* chunk = regionNext_;
  regionNext_ += kChunkSize;
  ++chunks_;
  *reinterpret_cast<XmlStore**>(chunk) = this;
  return chunk;
}

void* XmlStore::Regrow(void* old, std::size_t oldSize, std::size_t size, std::size_t alignment) {
  void* larger = Allocate(size, alignment);
  if (oldSize > 0) std::memcpy(larger, old, oldSize);
  // A block of its own that came just before is given back: a long list doubles its array
  // many times, and the earlier ones would add up to as much again.
  if (oldSize > kLargestInChunk && blocks_.size() >= 2 &&
      blocks_[blocks_.size() - 2].get() == old) {
    blocks_[blocks_.size() - 2] = std::move(blocks_.back());
    blocks_.pop_back();
  }
  return larger;
}

void* XmlStore::AllocateElsewhere(std::size_t size, std::size_t alignment) {
  if (size > kLargestInChunk) {
    blocks_.reserve(blocks_.size() + 1);
    blocks_.push_back(NewByteBlock(size));  // aligned for any fundamental type
    return blocks_.back().get();
  }
  char* chunk = static_cast<char*>(NewChunk());
  next_ = chunk + kChunkHeader;
  end_ = chunk + kChunkSize;
  return Allocate(size, alignment);
}

std::string_view XmlStore::Copy(std::string_view bytes) {
  if (bytes.empty()) return {};
  char* copy = static_cast<char*>(Allocate(bytes.size(), 1));
  std::memcpy(copy, bytes.data(), bytes.size());
  return {copy, bytes.size()};
}

std::string_view XmlStore::CopyEndingInNul(std::string_view bytes) {
  char* copy = static_cast<char*>(Allocate(bytes.size() + 1, 1));
  std::memcpy(copy, bytes.data(), bytes.size());
  copy[bytes.size()] = '\0';
  return {copy, bytes.size()};
}

std::string_view XmlStore::Keep(ByteBlock bytes, std::size_t size) {
  blocks_.reserve(blocks_.size() + 1);
  blocks_.push_back(std::move(bytes));
  return {blocks_.back().get(), size};
}

void XmlStore::Adopt(TXmlNode* node) {
  adopted_.push_back(node);
}

}  // namespace tessaly
