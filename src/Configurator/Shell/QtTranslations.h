#pragma once
// The window's texts in the chosen language: Qt's own texts (the buttons of message boxes, the
// file dialogs) and the program's.

#include "Configurator/Core/Language.h"

#include <QString>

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

} // namespace Zelmar::Shell
