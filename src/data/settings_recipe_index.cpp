/*
 * The index goes straight into the in-memory document; Save later writes the file.
 */
#include "data/settings.h"
#include "data/settings_paths.h"

namespace tessaly {

void Settings::StoreRecipeIndex(int index) {
  SetInteger(FindElement(config_.Nodes, PathOf(Setting::Recipe)), index);
}

}  // namespace tessaly
