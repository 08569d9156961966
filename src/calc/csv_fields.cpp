/*
 * CsvText writes the separators and line ends bare, while CsvField guards each field so that the
 * same characters inside it are not taken for them.
 */
#include "calc/csv_fields.h"

namespace tessaly {

std::string CsvField(const std::string& field, char separator) {
  const bool quoted =
      field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
  if (!quoted) return field;
  std::string text = "\"";
  for (char c : field) {
    // The extra quote goes in before the field's own, so a"b comes out as "a""b".
    if (c == '"') text += '"';
    text += c;
  }
  return text + '"';
}

std::string CsvText(const std::vector<std::vector<std::string>>& lines, char separator,
                    const std::string& lineEnd) {
  std::string text;
  for (const std::vector<std::string>& line : lines) {
    for (std::size_t field = 0; field < line.size(); ++field) {
      if (field > 0) text += separator;
      text += CsvField(line[field], separator);
    }
    text += lineEnd;
  }
  return text;
}

}  // namespace tessaly
