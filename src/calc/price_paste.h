// Selling prices pasted as text, from a spreadsheet or from the overview's own copy: lines of
// fields separated by tabs, or by ';' where the text holds no tab; a line too short for them is
// read by its words, as a chat writes it ("Soulshot D 9": the last word the price, the one before
// it the grade, the rest the name). A recipe is named by its shown name and grade. Plain text in,
// plain lines out, so that the reading needs no window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The titles of the name, grade and price columns in the overview's copy. A first line that
// holds all three (each whole or its first words) is a line of titles and tells where the fields
// are; without it the fields are name, grade and price, in this order.
struct PasteTitles {
  std::string Name;
  std::string Grade;
  std::string Price;
};

struct PastedLine {
  std::size_t Number = 0;  // from 1, counting every line of the text
  std::string Text;        // as pasted, without its line break, for the user to recognise
  bool Complete = false;   // the line holds a name, a grade and a price field
  std::string Name;
  std::string Grade;
  std::string PriceText;
};

// The lines that hold anything but blanks, after the titles when there are some.
std::vector<PastedLine> ReadPastedLines(std::string_view text, const PasteTitles& titles);

// A selling price as the product price field takes it: a whole number from 0 to its maximum,
// digits alone; none for anything else (a sign, decimals, a separator, a larger number).
std::optional<std::int32_t> ReadPastedPrice(std::string_view field);

}  // namespace tessaly
