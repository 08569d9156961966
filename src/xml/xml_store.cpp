#include "xml/xml_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "xml/xml_node.h"

namespace tessaly {
namespace {

// 64 KiB: 600 nodes a chunk. Chunks come in regions of one chunk at first (a settings file
// takes one), then twice as many each time, up to kLargestRegion.
constexpr std::size_t kChunkSize = std::size_t{1} << 16;
// A region this large is aligned to its size and backed by one huge page of the system where it
// offers them on request: a first touch of a fresh page costs about as much as copying it, and
// one fault for 2 MiB replaces 512.
constexpr std::size_t kLargestRegion = std::size_t{2} << 20;
// The store's address heads every chunk.
constexpr std::size_t kChunkHeader = alignof(std::max_align_t);
// Larger allocations get a block of their own, so that a chunk wastes at most this much.
constexpr std::size_t kLargestInChunk = kChunkSize / 8;

}  // namespace

XmlStore::~XmlStore() {
  for (TXmlNode* node : adopted_) delete node;
  for (const Region& region : regions_) ::operator delete(region.start, region.alignment);
}

XmlStore& XmlStore::Of(const void* inChunk) {
  const auto address = reinterpret_cast<std::uintptr_t>(inChunk);
  return **reinterpret_cast<XmlStore**>(address & ~(kChunkSize - 1));
}

void* XmlStore::NewChunk() {
  if (regionNext_ == regionEnd_) {
    regions_.reserve(regions_.size() + 1);  // so that the push below cannot fail and leak
    const std::size_t size =
        regions_.empty() ? kChunkSize : std::min(2 * regions_.back().size, kLargestRegion);
    const std::align_val_t alignment{size};
    char* region = static_cast<char*>(::operator new(size, alignment));
    regions_.push_back({region, size, alignment});
    if (size == kLargestRegion) ::madvise(region, size, MADV_HUGEPAGE);  // a wish; may be ignored
    regionNext_ = region;
    regionEnd_ = region + size;
  }
  char* chunk = regionNext_;
  regionNext_ += kChunkSize;
  *reinterpret_cast<XmlStore**>(chunk) = this;
  return chunk;
}

void* XmlStore::Allocate(std::size_t size, std::size_t alignment) {
  if (size > kLargestInChunk) {
    blocks_.reserve(blocks_.size() + 1);
    blocks_.emplace_back(new char[size]);  // new[] gives room aligned for any fundamental type
    return blocks_.back().get();
  }
  auto at = reinterpret_cast<std::uintptr_t>(next_);
  at = (at + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
  if (next_ == nullptr || at + size > reinterpret_cast<std::uintptr_t>(end_)) {
    char* chunk = static_cast<char*>(NewChunk());
    next_ = chunk + kChunkHeader;
    end_ = chunk + kChunkSize;
    at = reinterpret_cast<std::uintptr_t>(next_);
  }
  next_ = reinterpret_cast<char*>(at + size);
  return reinterpret_cast<void*>(at);
}

std::string_view XmlStore::Copy(std::string_view bytes) {
  if (bytes.empty()) return {};
  char* copy = static_cast<char*>(Allocate(bytes.size(), 1));
  std::memcpy(copy, bytes.data(), bytes.size());
  return {copy, bytes.size()};
}

std::string_view XmlStore::Keep(std::unique_ptr<char[]> bytes, std::size_t size) {
  blocks_.reserve(blocks_.size() + 1);
  blocks_.push_back(std::move(bytes));
  return {blocks_.back().get(), size};
}

std::string_view XmlStore::Keep(std::string&& bytes) {
  // A deque never moves what it holds, so the view stays valid, short texts included.
  texts_.push_back(std::move(bytes));
  return texts_.back();
}

TXmlNode* XmlStore::NewNode(TXmlNode* parent) {
  auto* node = new (Allocate(sizeof(TXmlNode), alignof(TXmlNode))) TXmlNode(parent);
  node->MarkInStore();
  return node;
}

void XmlStore::Adopt(TXmlNode* node) {
  adopted_.push_back(node);
}

}  // namespace tessaly
