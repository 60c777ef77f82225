#pragma once
// The window's texts in the chosen language: Qt's own texts (the buttons of message boxes, the
// file dialogs) and the program's.

#include "Configurator/Core/Language.h"

#include <QLocale>
#include <QString>

#include <chrono>
#include <string>

class QCoreApplication;

namespace Zelmar::Shell {

// Installs Qt's translations for ALanguage from the system's Qt (Debian: qt6-translations-l10n)
// and the program's, chosen beforehand by SetLanguage. False when Qt's are not installed; Qt's
// texts then stay English.
bool InstallQtTranslations(QCoreApplication& AApplication, TLanguage ALanguage);

// A text of the window in the chosen language; the shell's counterpart of Tr.
QString TrQ(const char* AContext, const char* AText);

// A text the pages put into a control (a caption, an item, a column head) in the chosen language,
// as TrCaption translates it.
QString TrShown(const std::string& AText);
QString TrShown(const QString& AText);

// The locale of the chosen language, for dates the window writes out in words or in that
// language's order: the system's locale may speak another.
QLocale LanguageLocale();

// A moment as the window shows it (journal, backups): the local time, "dd.MM.yyyy HH:mm:ss".
QString LocalTimeText(std::chrono::system_clock::time_point ATime);

} // namespace Zelmar::Shell
