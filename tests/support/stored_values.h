// What a data file holds at a path of elements, found the way the program finds its settings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xml/xml_document.h"

namespace tessaly::test {

// The element at a path of UTF-8 names, or null; each name is converted to Windows-1251 first.
const TXmlNode* ElementAt(const TXml& document, const std::vector<std::string>& path);

// "config/material/count": a path as a failure message shows it.
std::string PathText(const std::vector<std::string>& path);

// The whole number stored at a path of a file; throws when the file holds no such element.
std::int32_t StoredInteger(const std::string& fileName, const std::vector<std::string>& path);

}  // namespace tessaly::test
