#pragma once
// One setting entered by name as the user would at the window: what 'set' does for each
// assignment and 'import' for each setting its file names.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/Settings.h"

#include <string>
#include <vector>

namespace Zelmar {

// Enters AValue into the setting AName of ASettings (the catalogue of ASession), or into a radio
// button by its own name. False when there is no such setting; throws TValueError when the
// setting is unavailable or refuses the value.
bool EnterSetting(THeadlessPages& ASession, const std::vector<TSetting>& ASettings,
                  const std::string& AName, const std::string& AValue);

} // namespace Zelmar
