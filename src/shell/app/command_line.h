// What the program says on the terminal: the answers to --help and --version, and the hint
// about the data folder when it is started outside one.
#pragma once

#include <ostream>

namespace tessaly {

// Prints the help or the version to `out` when the arguments ask for either, before any window
// exists. True when the program should end there.
bool AnswerCommandLine(int argc, char** argv, std::ostream& out);

// When a data file is missing from the working folder, tells `err` which ones, where the
// launcher's data folder is and that tessaly-desktop prepares it. The start-up still shows its
// own message box afterwards.
void HintDataFolder(std::ostream& err);

}  // namespace tessaly
