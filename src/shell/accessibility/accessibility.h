// What a screen reader finds in the windows. Qt's own accessible interfaces leave some controls
// unusable through AT-SPI: a plain frame passes for a top-level window, a drop-down list is named
// by its shown entry and keeps its changes quiet, a line edit reports empty text-attribute runs
// and never answers a word query at the end of its text, a disabled list claims enabled,
// focusable items, and a status line is a label whose changes nobody hears. The program installs
// its own interfaces for those controls, every line edit of every window among them; every other
// control keeps Qt's.
#pragma once

namespace tessaly {

// Installs the program's accessible interfaces. Harmless to call again.
void InstallAccessibility();

}  // namespace tessaly
