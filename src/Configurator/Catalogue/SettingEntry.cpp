/*
 * Enters a value by name. It looks in the catalogue first, so the setting's own entry rules and
 * availability apply.
 */
#include "Configurator/Catalogue/SettingEntry.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/ControlValues.h"

namespace Zelmar {

bool EnterSetting(THeadlessPages& ASession, const std::vector<TSetting>& ASettings,
                  const std::string& AName, const std::string& AValue) {
  if (const TSetting* Setting = FindSetting(ASettings, AName)) {
    if (!Setting->Enabled()) throw TValueError(Tr("Values", "настройка сейчас недоступна"));
    Setting->Enter(AValue);
    return true;
  }
  // Only a name the catalogue lacks, such as a single radio button, reaches the controls directly.
  if (IControl* Control = ASession.Controls.Find(AName)) {
    EnterValue(*Control, AValue); // a radio button by its own name
    return true;
  }
  return false;
}

} // namespace Zelmar
