/*
 * Loads Qt's own Russian qtbase translation from the Qt installation's translations directory and
 * installs it on the application.
 */
#include "Configurator/Shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Zelmar::Shell {

bool InstallQtTranslations(QCoreApplication& AApplication) {
  auto* Translator = new QTranslator(&AApplication);
  if (!Translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // On a failed load nothing is installed and Qt's texts stay as they were.
    delete Translator;
    return false;
  }
  return QCoreApplication::installTranslator(Translator);
}

} // namespace Zelmar::Shell
