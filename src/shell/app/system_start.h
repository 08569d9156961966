// What each system needs before the program starts: the terminal its texts go to and the folder
// it works in (Tessaly reads and writes its data files in the working folder).
#pragma once

namespace tessaly {

// On Windows tessaly.exe is a window program, so a double click brings up no console beside
// it; started from a console, it writes its answers to --help and --version and its hints there,
// unless its output is already redirected. On Linux the terminal is there already.
void UseStartingTerminal();

// On Windows, when the working folder holds no config.xml and the folder of tessaly.exe does,
// makes the program's folder the working folder: a player unzips Tessaly with its data and
// double-clicks it, and a shortcut, the Start menu's search or an archive viewer may start it
// elsewhere. On Linux it does nothing: tessaly-desktop prepares the data folder and starts
// Tessaly there, and a start from a terminal works in the folder it is given.
void EnterDataFolder();

}  // namespace tessaly
