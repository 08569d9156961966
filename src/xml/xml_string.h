// The texts of the node tree: element names, attribute names and values, element texts.
//
// A text is 16 bytes, a pointer and a length, where a std::string takes 32 and mostly a heap
// block of its own. What the reader stores is a view of the document's own bytes (the loaded
// file, or a copy in the document's store where escaping or quote removal changed it); a text
// set afterwards is copied into that store when its node lives there, and into a heap block of
// its own otherwise (a node made outside any document).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tessaly {

class XmlStore;

class XmlString {
 public:
  XmlString() = default;
  ~XmlString() { Release(); }
  XmlString(const XmlString&) = delete;
  XmlString& operator=(const XmlString& other) { return *this = other.View(); }
  XmlString& operator=(std::string_view text);

  std::string_view View() const { return {data_, size_}; }
  operator std::string_view() const { return View(); }
  std::string Str() const { return std::string(View()); }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const XmlString& left, std::string_view right) {
    return left.View() == right;
  }
  friend bool operator==(const XmlString& left, const XmlString& right) {
    return left.View() == right.View();
  }

 private:
  friend class XmlStore;

  static constexpr std::uint32_t kOwned = 1;    // data_ is a heap block of this text's own
  static constexpr std::uint32_t kInStore = 2;  // this text lives in a node made by a store

  // Shows bytes that outlive the text (the store's); no copy is made.
  void SetView(std::string_view bytes) {
    const std::uint32_t size = CheckedSize(bytes);
    Release();
    data_ = bytes.data();
    size_ = size;
  }
  void Release() {
    if (flags_ & kOwned) FreeOwned();
  }
  void FreeOwned();

  // The length is held in 32 bits to keep texts small; a longer text cannot be held at all.
  static std::uint32_t CheckedSize(std::string_view text) {
    if (text.size() > UINT32_MAX) TooLong();
    return static_cast<std::uint32_t>(text.size());
  }
  [[noreturn]] static void TooLong();

  const char* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t flags_ = 0;
};

// A node holds four texts and is cut from a chunk 600 to a chunk: a text that grew would make
// every loaded document larger.
static_assert(sizeof(XmlString) == 16, "a text is a pointer and a 32-bit length with its flags");

std::string operator+(const std::string& left, const XmlString& right);
std::string operator+(const char* left, const XmlString& right);
std::string operator+(const XmlString& left, std::string_view right);
std::ostream& operator<<(std::ostream& out, const XmlString& text);

}  // namespace tessaly
