/*
 * Holds the parts of a text kept out of the header: assignment, which picks where the copy lives
 * from the text's flags, plus joining and printing.
 */
#include "xml/xml_string.h"

#include <cstring>
#include <ostream>
#include <stdexcept>

#include "xml/xml_store.h"

namespace tessaly {
void XmlString::TooLong() {
  throw std::length_error("XML text longer than 4 GiB");
}

XmlString& XmlString::operator=(std::string_view text) {
  const std::uint32_t size = CheckedSize(text);
  if (size == 0) {
    SetView({});
  } else if (flags_ & kInStore) {
    // The text's own address leads to its store, so this works only while the text lies in a
    // chunk.
    SetView(XmlStore::Of(this).Copy(text));
  } else {
    // Copied before the old block goes: the text may be a part of it.
    char* block = new char[size];
    std::memcpy(block, text.data(), size);
    Release();
    data_ = block;
    size_ = size;
    flags_ |= kOwned;
  }
  return *this;
}

void XmlString::FreeOwned() {
  delete[] data_;
  // kInStore stays set, and data_ is left pointing at freed memory, so the callers set data_ at
  // once.
  flags_ &= ~kOwned;
}

std::string operator+(const std::string& left, const XmlString& right) {
  std::string result(left);
  result += right.View();
  return result;
}

std::string operator+(const char* left, const XmlString& right) {
  return std::string(left) + right;
}

std::string operator+(const XmlString& left, std::string_view right) {
  std::string result(left.View());
  result += right;
  return result;
}

std::ostream& operator<<(std::ostream& out, const XmlString& text) {
  return out << text.View();
}

}  // namespace tessaly
