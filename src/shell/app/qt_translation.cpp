/*
 * Loads Qt's Russian catalogue for the application, or reports the folder searched and lets the
 * start-up go on.
 */
#include "shell/app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

namespace tessaly {

void InstallQtTranslation(QCoreApplication& application) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The application is the parent because installTranslator takes no ownership, and the translator
  // must outlive this call.
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
    return;
  }
  delete translator;
  std::cerr << "tessaly: Qt's Russian texts (qtbase_ru.qm) are not in " << folder.toStdString()
            << "; Qt's own texts stay in English\n";
}

}  // namespace tessaly
