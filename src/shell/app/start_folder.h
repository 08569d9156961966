// The folder Tessaly works in. It reads and writes its data files in the working folder; each
// system has its own way of bringing the user there.
#pragma once

namespace tessaly {

// On Windows, when the working folder holds no config.xml and the folder of tessaly.exe does,
// makes the program's folder the working folder: a player unzips Tessaly with its data and
// double-clicks it, and a shortcut, the Start menu's search or an archive viewer may start it
// elsewhere. On Linux it does nothing: tessaly-desktop prepares the data folder and starts
// Tessaly there, and a start from a terminal works in the folder it is given.
void EnterDataFolder();

}  // namespace tessaly
