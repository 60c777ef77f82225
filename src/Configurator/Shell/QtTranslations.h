#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs) in Russian, like the program's.

class QCoreApplication;

namespace Zelmar::Shell {

// Installs Qt's Russian translations from the system's Qt (Debian: qt6-translations-l10n).
// False when they are not installed; Qt's texts then stay English.
bool InstallQtTranslations(QCoreApplication& AApplication);

} // namespace Zelmar::Shell
