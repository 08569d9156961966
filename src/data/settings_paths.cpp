#include "data/settings_paths.h"

#include <array>

namespace tessaly {

TXmlNode* FindElement(const TXmlNodeList& topLevel, const ElementPath& path) {
  const TXmlNodeList* level = &topLevel;
  TXmlNode* element = nullptr;
  for (std::string_view name : path) {
    element = level->NodeByName(name);
    if (element == nullptr) return nullptr;
    level = &element->Children;
  }
  return element;
}

const ElementPath& PathOf(Setting setting) {
  // In the order of the enumeration.
  static const std::array<ElementPath, kSettingCount> paths = {{
      {"config", "material", "type"},
      {"config", "material", "count"},
      {"prices", "soul_ore"},
      {"prices", "spirit_ore"},
      {"prices", "travel"},
      {"prices", "crystal", "d"},
      {"prices", "crystal", "c"},
      {"prices", "crystal", "b"},
      {"prices", "crystal", "a"},
      {"prices", "crystal", "s"},
      {"prices", "rope_of_magic", "d"},
      {"prices", "rope_of_magic", "c"},
      {"prices", "rope_of_magic", "b"},
      {"prices", "rope_of_magic", "a"},
      {"prices", "rope_of_magic", "s"},
      {"config", "recipe"},
      {"config", "craft_type"},
      {"config", "pack_type"},
  }};
  return paths[static_cast<std::size_t>(setting)];
}

TXmlNode* SectionWithData(const TXmlNodeList& topLevel, std::string_view name) {
  TXmlNode* section = topLevel.NodeByName(name);
  return section != nullptr && section->Children.Count() > 0 ? section : nullptr;
}

}  // namespace tessaly
