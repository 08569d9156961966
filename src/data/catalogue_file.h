// What the two catalogue readers share: the check of the file's main element and the reading of
// a record's fields into the records' narrow numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "xml/xml_document.h"
#include "xml/xml_node.h"

namespace tessaly {

// Reads the file into the document and gives its top-level element `rootName`. A file without
// that element, or with one that holds no record, cannot serve the program: FatalError with the
// data message of `shownName`.
const TXmlNode& CatalogueRoot(TXml& document, const std::string& fileName,
                              std::string_view rootName, std::string_view shownName);

// A field of a record: the first direct child of that name; missing reads as 0 or empty.
std::int32_t IntegerField(const TXmlNode& record, std::string_view name);
std::string TextField(const TXmlNode& record, std::string_view name);

// The records keep only the low bits of a number: 65537 becomes 1, -1 becomes 65535.
inline std::uint16_t Narrow16(std::int32_t value) {
  return static_cast<std::uint16_t>(value);
}
inline std::uint8_t Narrow8(std::int32_t value) {
  return static_cast<std::uint8_t>(value);
}

}  // namespace tessaly
