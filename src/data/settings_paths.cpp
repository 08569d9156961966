/*
 * Ties each setting to the chain of element names leading to its value, and walks a document along
 * such a chain. The table is indexed by the numeric value of Setting, and PathText joins the same
 * chain that lookups follow, so the two always agree. The nodes returned belong to the caller's
 * tree.
 */
#include "data/settings_paths.h"

#include <array>
#include <utility>

#include "records/grades.h"

namespace tessaly {

const TXmlNode* FindElement(const TXmlNodeList& topLevel, const ElementPath& path) {
  const TXmlNodeList* level = &topLevel;
  // Stays null for an empty path, so such a path finds nothing.
  const TXmlNode* element = nullptr;
  for (std::string_view name : path) {
    element = level->NodeByName(name);
    if (element == nullptr) return nullptr;
    level = &element->Children;
  }
  return element;
}

TXmlNode* FindElement(TXmlNodeList& topLevel, const ElementPath& path) {
  // The element lies in this list's own tree, so a writable list hands it out writable.
  return const_cast<TXmlNode*>(FindElement(std::as_const(topLevel), path));
}

namespace {

std::array<ElementPath, kSettingCount> SettingPaths() {
  // A setting given no path below would keep an empty one, which FindElement answers with null.
  std::array<ElementPath, kSettingCount> paths;
  const auto put = [&paths](Setting setting, ElementPath path) {
    paths[static_cast<std::size_t>(setting)] = std::move(path);
  };
  put(Setting::MaterialType, {"config", "material", "type"});
  put(Setting::MaterialCount, {"config", "material", "count"});
  put(Setting::SoulOre, {"prices", "soul_ore"});
  put(Setting::SpiritOre, {"prices", "spirit_ore"});
  put(Setting::Travel, {"prices", "travel"});
  for (std::size_t grade = 0; grade < kGradeCount; ++grade) {
    // The paths hold views, not copies, so the characters behind kGradeKeys must live as long as
    // the table.
    put(CrystalSetting(grade), {"prices", "crystal", kGradeKeys[grade]});
    put(RopeSetting(grade), {"prices", "rope_of_magic", kGradeKeys[grade]});
  }
  put(Setting::Recipe, {"config", "recipe"});
  put(Setting::CraftType, {"config", "craft_type"});
  put(Setting::PackType, {"config", "pack_type"});
  return paths;
}

}  // namespace

const ElementPath& PathOf(Setting setting) {
  // Built once, at the first call, so the references handed out stay valid while the program runs.
  static const std::array<ElementPath, kSettingCount> paths = SettingPaths();
  return paths[static_cast<std::size_t>(setting)];
}

std::string PathText(Setting setting) {
  std::string text;
  for (std::string_view name : PathOf(setting)) {
    // The separator precedes each name after the first: "config", "recipe" gives "config/recipe".
    if (!text.empty()) text += '/';
    text += name;
  }
  return text;
}

const TXmlNode* SectionWithData(const TXmlNodeList& topLevel, std::string_view name) {
  const TXmlNode* section = topLevel.NodeByName(name);
  return section != nullptr && section->Children.Count() > 0 ? section : nullptr;
}

}  // namespace tessaly
