// Where a document keeps its nodes and their texts: the loaded files' bytes, and chunks from
// which nodes, children arrays and changed texts are cut one after another.
//
// Why the document is held this way:
// - A node cut from a chunk costs no allocation of its own and no block header, and sits beside
//   its siblings, so building a tree touches few fresh pages: on the build machine every first
//   touch of a page costs about 12 us, which made memory the main cost of a load.
// - Names, attributes and texts are views of the file's bytes, which the store keeps, so the
//   common element (a name, a number) copies nothing. Only texts that escaping, line ends or
//   quote removal change are copied, into a chunk.
// - Releasing a document frees its chunks and buffers as they are, without visiting a node:
//   nothing in a chunk owns anything. A text set after loading is copied into the chunks of the
//   store that holds its node; a node made outside (TXmlNodeList::Add) is handed to the store,
//   which deletes it at release.
// - Chunks are aligned to their size, so a node or a text finds its store from its own address
//   (the store's address heads every chunk) without a pointer of its own.
#pragma once

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "io/byte_block.h"
#include "io/memory_advice.h"
#include "xml/xml_node.h"
#include "xml/xml_string.h"

namespace tessaly {

class XmlStore {
 public:
  // 64 KiB: 600 nodes a chunk. A chunk is a block of its own, which the allocator gives and
  // takes back like any other: a small document holds at most one chunk more than it fills.
  static constexpr std::size_t kChunkSize = std::size_t{1} << 16;
  // A load that will fill at least kHugeLoad bytes of chunks takes them in regions of this size,
  // each a mapping of its own aligned to it and asked to be backed by one huge page
  // (NewByteBlock): a first touch of a fresh page costs about as much as copying it, and one
  // fault for 2 MiB replaces 512. Below that, the last region's empty part would weigh too much
  // beside the document.
  static constexpr std::size_t kHugeRegion = kHugePageSize;
  static constexpr double kHugeLoad = 4.0 * kHugeRegion;
  static_assert(std::has_single_bit(kChunkSize) && std::has_single_bit(kHugeRegion),
                "a chunk is found by masking an address, a huge page by its alignment");
  static_assert(kHugeRegion % kChunkSize == 0, "a region is a whole number of chunks");
  // The store's address heads every chunk.
  static constexpr std::size_t kChunkHeader = alignof(std::max_align_t);
  // Larger allocations get a block of their own, so that a chunk wastes at most this much.
  static constexpr std::size_t kLargestInChunk = kChunkSize / 8;

  XmlStore() = default;
  ~XmlStore();
  XmlStore(const XmlStore&) = delete;
  XmlStore& operator=(const XmlStore&) = delete;

  // The store whose chunk holds the object at `inChunk`.
  static XmlStore& Of(const void* inChunk) {
    const auto address = reinterpret_cast<std::uintptr_t>(inChunk);
    const std::uintptr_t chunk = address & ~(kChunkSize - 1);
    assert(address - chunk >= kChunkHeader && "an object in a chunk lies past its header");
    XmlStore& store = **reinterpret_cast<XmlStore* const*>(chunk);
    assert(store.HoldsChunk(chunk) && "the object lies in a chunk of the store it names");
    return store;
  }

  // Memory that lives as long as the store.
  void* Allocate(std::size_t size, std::size_t alignment) {
    const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(next_) + alignment - 1) &
                              ~(static_cast<std::uintptr_t>(alignment) - 1);
    if (size > kLargestInChunk || next_ == nullptr ||
        at + size > reinterpret_cast<std::uintptr_t>(end_)) {
      return AllocateElsewhere(size, alignment);
    }
    next_ = reinterpret_cast<char*>(at + size);
    return reinterpret_cast<void*>(at);
  }
  // Memory for a larger copy of `old`, an earlier allocation of this store.
  void* Regrow(void* old, std::size_t oldSize, std::size_t size, std::size_t alignment);
  std::string_view Copy(std::string_view bytes);
  std::string_view CopyEndingInNul(std::string_view bytes);  // a NUL after the copy's last byte
  std::string_view Keep(ByteBlock bytes, std::size_t size);

  // A node in a chunk, whose texts and children live in this store too.
  TXmlNode* NewNode(TXmlNode* parent) {
    auto* node = new (Allocate(sizeof(TXmlNode), alignof(TXmlNode))) TXmlNode(parent);
    node->MarkInStore();
    return node;
  }
  // A node made outside, put under a node of this store: deleted when the store goes.
  void Adopt(TXmlNode* node);

  // While a load walks its input, the position it has reached, so that a new region is chosen
  // for what the rest of the input is likely to need.
  void ExpectInput(const char* begin, const char* const* position, const char* end);
  void EndOfInput() { input_ = {}; }

  // Makes `text` a view of bytes that live at least as long as the text.
  static void Show(XmlString& text, std::string_view bytes) { text.SetView(bytes); }
  static void MarkInStore(XmlString& text) { text.flags_ |= XmlString::kInStore; }
  static bool IsOwned(const XmlString& text) { return text.flags_ & XmlString::kOwned; }

 private:
  void* AllocateElsewhere(std::size_t size, std::size_t alignment);
  void* NewChunk();
  double PredictedNeed() const;  // bytes of chunks the rest of the input needs; 0 for unknown
  bool HoldsChunk(std::uintptr_t chunk) const;

  struct Region {
    ByteBlock block;
    std::size_t size;
  };
  struct Input {
    const char* begin = nullptr;
    const char* const* position = nullptr;
    const char* end = nullptr;
    std::size_t chunksBefore = 0;  // chunks handed out before the load began
  };

  char* next_ = nullptr;  // the free part of the current chunk
  char* end_ = nullptr;
  char* regionNext_ = nullptr;  // the chunks of the current region not yet in use
  char* regionEnd_ = nullptr;
  std::size_t chunks_ = 0;  // chunks handed out
  Input input_;
  std::vector<Region> regions_;
  std::vector<ByteBlock> blocks_;  // file buffers and allocations too large for a chunk
  std::vector<TXmlNode*> adopted_;
};

// Written out, not looped over, so that the flags are stored with the rest of a new node.
inline void TXmlNode::MarkInStore() {
  Children.flags_ |= TXmlNodeList::kInStore;
  XmlStore::MarkInStore(Attribute.Name);
  XmlStore::MarkInStore(Attribute.Value);
  XmlStore::MarkInStore(Name);
  XmlStore::MarkInStore(Text);
}

// A type whose nodes live in a store holds it as a base: a base is made before every member
// and destroyed after them, so the store outlives the nodes whatever order the members come in.
class HoldsXmlStore {
 protected:
  XmlStore store_;
};

}  // namespace tessaly
