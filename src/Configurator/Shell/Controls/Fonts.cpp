/*
 * Registers the Pulse font from resources for the manager's lifetime, removing it on destruction.
 * Resources are initialized once per process, however many managers exist.
 */
#include "Configurator/Shell/Controls/Fonts.h"

#include <QFontDatabase>
#include <QtGlobal>

// Kept outside the namespace, as Q_INIT_RESOURCE requires.
static void InitResourcesOnce() { Q_INIT_RESOURCE(Resources); }

namespace Zelmar::Shell {

void InitShellResources() {
  // A function-local static runs its initializer once, even across threads.
  static const bool Done = (InitResourcesOnce(), true);
  (void)Done;
}

TFontsManager::TFontsManager() {
  InitShellResources();
  const int Id = QFontDatabase::addApplicationFont(":/fonts/Pulse.ttf");
  if (Id >= 0) FFonts.push_back(Id); // a missing font leaves the symbols as plain characters
}

TFontsManager::~TFontsManager() {
  for (int Id : FFonts)
    QFontDatabase::removeApplicationFont(Id);
}

} // namespace Zelmar::Shell
