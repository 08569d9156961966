// Where a document keeps its nodes and their texts: the loaded files' bytes, and chunks from
// which nodes, children arrays and changed texts are cut one after another.
//
// Why the document is held this way:
// - A node cut from a chunk costs no allocation of its own and no block header, and sits beside
//   its siblings, so building a tree touches few fresh pages: on the build machine every first
//   touch of a page costs about 12 us, which made memory the main cost of a load.
// - Names, attributes and texts are views of the file's bytes, which the store keeps, so the
//   common element (a name, a number) copies nothing. Only texts that escaping or quote removal
//   changes are copied, into a chunk.
// - Releasing a document frees its chunks and buffers as they are, without visiting a node:
//   nothing in a chunk owns anything. A text set after loading is copied into the chunks of the
//   store that holds its node; a node made outside (TXmlNodeList::Add) is handed to the store,
//   which deletes it at release.
// - Chunks are aligned to their size, so a node or a text finds its store from its own address
//   (the store's address heads every chunk) without a pointer of its own.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "xml/xml_string.h"

namespace tessaly {

class TXmlNode;

class XmlStore {
 public:
  XmlStore() = default;
  ~XmlStore();
  XmlStore(const XmlStore&) = delete;
  XmlStore& operator=(const XmlStore&) = delete;

  // The store whose chunk holds the object at `inChunk`.
  static XmlStore& Of(const void* inChunk);

  // Memory that lives as long as the store.
  void* Allocate(std::size_t size, std::size_t alignment);
  std::string_view Copy(std::string_view bytes);
  std::string_view Keep(std::unique_ptr<char[]> bytes, std::size_t size);
  std::string_view Keep(std::string&& bytes);

  // A node in a chunk, whose texts and children live in this store too.
  TXmlNode* NewNode(TXmlNode* parent);
  // A node made outside, put under a node of this store: deleted when the store goes.
  void Adopt(TXmlNode* node);

  // Makes `text` a view of bytes that live at least as long as the text.
  static void Show(XmlString& text, std::string_view bytes) { text.SetView(bytes); }
  static void MarkInStore(XmlString& text) { text.flags_ |= XmlString::kInStore; }
  static bool IsOwned(const XmlString& text) { return text.flags_ & XmlString::kOwned; }

 private:
  void* NewChunk();

  struct Region {
    char* start;
    std::size_t size;
    std::align_val_t alignment;
  };

  char* next_ = nullptr;  // the free part of the current chunk
  char* end_ = nullptr;
  char* regionNext_ = nullptr;  // the chunks of the current region not yet in use
  char* regionEnd_ = nullptr;
  std::vector<Region> regions_;
  std::vector<std::unique_ptr<char[]>>
      blocks_;                     // file buffers and allocations too large for a chunk
  std::deque<std::string> texts_;  // loaded texts whose line ends were changed
  std::vector<TXmlNode*> adopted_;
};

}  // namespace tessaly
