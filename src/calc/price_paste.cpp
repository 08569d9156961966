#include "calc/price_paste.h"

#include <algorithm>

#include "calc/whole_number_text.h"
#include "records/field_range.h"

namespace tessaly {
namespace {

// A spreadsheet quotes a field that holds its separator; the quotes are not part of the text.
std::string_view Trimmed(std::string_view field) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!field.empty() && blank(field.front())) field.remove_prefix(1);
  while (!field.empty() && blank(field.back())) field.remove_suffix(1);
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = field.substr(1, field.size() - 2);
  }
  return field;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Where the name, grade and price stand in a line's fields.
struct FieldPlaces {
  std::size_t Name = 0;
  std::size_t Grade = 1;
  std::size_t Price = 2;
};

// A title written short, as a hand-made title line writes it: its first words ("Цена" for
// "Цена 1, а.").
bool NamesTitle(std::string_view field, std::string_view title) {
  return !field.empty() && title.starts_with(field) &&
         (field.size() == title.size() || title[field.size()] == ' ');
}

std::optional<FieldPlaces> TitlePlaces(const std::vector<std::string_view>& fields,
                                       const PasteTitles& titles) {
  const auto place = [&](const std::string& title) {
    return static_cast<std::size_t>(
        std::find_if(fields.begin(), fields.end(),
                     [&](std::string_view field) { return NamesTitle(Trimmed(field), title); }) -
        fields.begin());
  };
  const FieldPlaces places{place(titles.Name), place(titles.Grade), place(titles.Price)};
  if (places.Name == fields.size() || places.Grade == fields.size() ||
      places.Price == fields.size()) {
    return std::nullopt;
  }
  return places;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words of a line, apart at any run of blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > start) words.push_back(line.substr(start, at - start));
  }
  return words;
}

// A line as a chat or a text file writes it, "Soulshot D 9": the last word the price, the one
// before it the grade, and all before that the name, blanks inside it kept.
bool ReadWords(std::string_view line, PastedLine& pasted) {
  const std::vector<std::string_view> words = Words(Trimmed(line));
  if (words.size() < 3) return false;
  const std::string_view grade = words[words.size() - 2];
  const std::string_view before =
      line.substr(0, static_cast<std::size_t>(grade.data() - line.data()));
  pasted.Complete = true;
  pasted.Name = std::string(Trimmed(before));
  pasted.Grade = std::string(grade);
  pasted.PriceText = std::string(words.back());
  return true;
}

PastedLine ReadLine(std::size_t number, std::string_view line, char separator,
                    const FieldPlaces& places) {
  PastedLine pasted;
  pasted.Number = number;
  pasted.Text = std::string(line);
  const std::vector<std::string_view> fields = Split(line, separator);
  const std::size_t needed = std::max({places.Name, places.Grade, places.Price}) + 1;
  if (fields.size() < needed) {
    ReadWords(line, pasted);
    return pasted;
  }
  pasted.Complete = true;
  pasted.Name = std::string(Trimmed(fields[places.Name]));
  pasted.Grade = std::string(Trimmed(fields[places.Grade]));
  pasted.PriceText = std::string(Trimmed(fields[places.Price]));
  return pasted;
}

}  // namespace

std::vector<PastedLine> ReadPastedLines(std::string_view text, const PasteTitles& titles) {
  const char separator = text.find('\t') != std::string_view::npos ? '\t' : ';';
  std::vector<PastedLine> lines;
  std::optional<FieldPlaces> places;
  std::size_t number = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trimmed(line).empty()) continue;
    if (!places) {
      places = TitlePlaces(Split(line, separator), titles);
      if (places) continue;
      // Titles apart by blanks, as the lines after them are: their places say nothing.
      places = FieldPlaces{};
      if (TitlePlaces(Words(line), titles)) continue;
    }
    lines.push_back(ReadLine(number, line, separator, *places));
  }
  return lines;
}

std::optional<std::int32_t> ReadPastedPrice(std::string_view field) {
  const std::optional<std::int64_t> price = ReadWholeNumber(field, kFieldMaximum).Value;
  if (!price) return std::nullopt;
  return static_cast<std::int32_t>(*price);
}

}  // namespace tessaly
