/*
 * Writes three synthetic XML files for timing runs, with contents that depend only on the two
 * counts. Every file goes through a LineFile, which opens it, writes the XML declaration and ends
 * each line with CR LF. Recipes and prices must agree: RecipeName gives five consecutive recipes
 * one name, and WriteConfig writes one price element for each such name.
 */
#include "bench_files.h"

#include <fstream>
#include <stdexcept>

#include "records/grades.h"

namespace tessaly::bench {

namespace {

constexpr const char* kGradeKeys[] = {"d", "c", "b", "a", "s"};

class LineFile {
 public:
  // Throws when the file cannot be opened, for instance when its folder does not exist, as none is
  // created here. Binary mode keeps the CR LF of Line as written on every platform.
  explicit LineFile(const std::string& fileName) : out_(fileName, std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write " + fileName);
    Line("<?xml version=\"1.0\"?>");
  }
  void Line(const std::string& text) { out_ << text << "\r\n"; }
  // Indents by two spaces a level and inserts name and text unescaped, so neither may hold markup
  // characters.
  void Leaf(int depth, const std::string& name, const std::string& text) {
    Line(std::string(2 * depth, ' ') + "<" + name + ">" + text + "</" + name + ">");
  }

 private:
  std::ofstream out_;
};

std::string RecipeName(int index) {
  return "Shot " + std::to_string(index / 5);
}

void WriteRecipes(const std::string& fileName, int count) {
  LineFile file(fileName);
  file.Line("<recipes>");
  for (int i = 0; i < count; ++i) {
    // Even recipes use soul ore and odd ones spirit ore, so recipes 0 and 5 share a grade but not
    // an ore.
    const bool soul = i % 2 == 0;
    file.Line("  <recipe name=\"" + RecipeName(i) + "\">");
    file.Leaf(2, "soul_ore", soul ? "20" : "0");
    file.Leaf(2, "spirit_ore", soul ? "0" : "18");
    file.Leaf(2, "crystals", std::to_string(6 + i % 20));
    file.Leaf(2, "rope_of_magic_small_pack", "1");
    file.Leaf(2, "rope_of_magic_big_pack", "3");
    file.Leaf(2, "product", soul ? "150" : "100");
    file.Leaf(2, "grade", std::string(kGradeLetters[static_cast<std::size_t>(i) % kGradeCount]));
    file.Line("  </recipe>");
  }
  file.Line("</recipes>");
}

void WriteItems(const std::string& fileName, int count) {
  LineFile file(fileName);
  file.Line("<items>");
  for (int i = 0; i < count; ++i) {
    file.Line("  <item name=\"Long Sword of the Order " + std::to_string(i) + "\">");
    file.Leaf(2, "grade", std::string(kGradeLetters[static_cast<std::size_t>(i) % kGradeCount]));
    file.Leaf(2, "crystals", std::to_string(100 + i % 1500));
    file.Leaf(2, "price", std::to_string(500 + i % 30000));
    file.Line("  </item>");
  }
  file.Line("</items>");
}

// config and prices stand side by side at the top level, so a reader of this file must accept more
// than one root element.
void WriteConfig(const std::string& fileName, int recipeCount) {
  LineFile file(fileName);
  file.Line("<config>");
  file.Line("  <material>");
  file.Leaf(2, "type", "0");
  file.Leaf(2, "count", "1000");
  file.Line("  </material>");
  file.Leaf(1, "recipe", "0");
  file.Leaf(1, "craft_type", "0");
  file.Leaf(1, "pack_type", "1");
  file.Line("</config>");
  file.Line("<prices>");
  file.Leaf(1, "soul_ore", "10");
  file.Leaf(1, "spirit_ore", "12");
  file.Leaf(1, "travel", "500");
  for (const char* group : {"crystal", "rope_of_magic"}) {
    file.Line(std::string("  <") + group + ">");
    for (const char* grade : kGradeKeys) file.Leaf(2, grade, "100");
    file.Line(std::string("  </") + group + ">");
  }
  // Five recipes share a name, one of each grade: one product element holds five prices.
  for (int product = 0; product * 5 < recipeCount; ++product) {
    // A last, partial group still gets its element: 7 recipes give shot_0 and shot_1, 1000 give
    // shot_0 to shot_199.
    const std::string key = "shot_" + std::to_string(product);
    file.Line("  <" + key + ">");
    for (const char* grade : kGradeKeys) file.Leaf(2, grade, "7");
    file.Line("  </" + key + ">");
  }
  file.Line("</prices>");
}

}  // namespace

void WriteDataFiles(const std::string& folder, int recipeCount, int itemCount) {
  WriteRecipes(folder + "/recipes.xml", recipeCount);
  WriteItems(folder + "/items.xml", itemCount);
  WriteConfig(folder + "/config.xml", recipeCount);
}

}  // namespace tessaly::bench
