#include "xml/xml_store.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "xml/xml_node.h"

namespace tessaly {
namespace {

// 64 KiB: 600 nodes a chunk, and few chunks even for a million-element file.
constexpr std::size_t kChunkSize = std::size_t{1} << 16;
// The store's address heads every chunk.
constexpr std::size_t kChunkHeader = alignof(std::max_align_t);
// Larger allocations get a block of their own, so that a chunk wastes at most this much.
constexpr std::size_t kLargestInChunk = kChunkSize / 8;

}  // namespace

XmlStore::~XmlStore() {
  for (TXmlNode* node : adopted_) delete node;
  for (void* chunk : chunks_) ::operator delete (chunk, std::align_val_t{kChunkSize});
}

XmlStore& XmlStore::Of(const void* inChunk) {
  const auto address = reinterpret_cast<std::uintptr_t>(inChunk);
  return **reinterpret_cast<XmlStore**>(address & ~(kChunkSize - 1));
}

void* XmlStore::NewChunk() {
  chunks_.reserve(chunks_.size() + 1);  // so that the push below cannot fail and leak the chunk
  void* chunk = ::operator new (kChunkSize, std::align_val_t{kChunkSize});
  chunks_.push_back(chunk);
  *static_cast<XmlStore**>(chunk) = this;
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
