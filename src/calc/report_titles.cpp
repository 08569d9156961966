/*
 * Builds the display names that the report and the purchase plan share, with the grade in
 * capitals: grade "d" gives "Crystal: D Grade".
 */
#include "calc/report_titles.h"

#include "base/ascii_case.h"

namespace tessaly {
namespace {

// An empty grade leaves its place empty: "Crystal:  Grade".
std::string GradeTitle(const std::string& prefix, const std::string& grade) {
  return prefix + UpperAscii(grade) + " Grade";
}

}  // namespace

std::string ShownName(const std::string& name) {
  std::string shown = name;
  const auto underscore = shown.find('_');
  if (underscore != std::string::npos) shown[underscore] = ' ';
  return shown;
}

ReportTitles TitlesFor(const TRecipe& recipe) {
  // Filled by position, so the order must stay that of ReportTitles: product, crystal, rope.
  return {GradeTitle(ShownName(recipe.Name) + ": ", recipe.Grade),
          GradeTitle("Crystal: ", recipe.Grade), GradeTitle("Rope of Magic: ", recipe.Grade)};
}

}  // namespace tessaly
