/*
 * Both steps are empty here, so main calls them unconditionally.
 */
#include "shell/app/system_start.h"

namespace tessaly {

void UseStartingTerminal() {}

void EnterDataFolder() {}

}  // namespace tessaly
