// A table as a spreadsheet's text file: fields joined by a separator, each line ended, and a
// field quoted as RFC 4180 says when it holds the separator, a quote or a line break (a recipe's
// name or a title may). The bytes of a field are not interpreted, so UTF-8 and Windows-1251
// pass alike.
#pragma once

#include <string>
#include <vector>

namespace tessaly {

// The field as it is, or in quotes with each quote doubled.
std::string CsvField(const std::string& field, char separator);

// The lines, each of its fields joined by `separator` and ended by `lineEnd`.
std::string CsvText(const std::vector<std::vector<std::string>>& lines, char separator,
                    const std::string& lineEnd);

}  // namespace tessaly
