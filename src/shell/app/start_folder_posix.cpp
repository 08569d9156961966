#include "shell/app/start_folder.h"

namespace tessaly {

void EnterDataFolder() {}

}  // namespace tessaly
