// Qt's own texts (the fields' context menus, the file dialog, the standard buttons) in Russian,
// as every other text of the program is, whatever the user's language.
#pragma once

class QCoreApplication;

namespace tessaly {

// Installs Qt's Russian catalogue from Qt's translations folder: Debian's qt6-translations-l10n
// on Linux, the folder beside tessaly.exe (named in its qt.conf) on Windows. Without it Qt's
// texts stay in English, and a line on the terminal says where it was looked for.
void InstallQtTranslation(QCoreApplication& application);

}  // namespace tessaly
