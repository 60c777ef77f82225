#pragma once
// What one unit gets: the template's image with the unit's row of the cars table entered as
// 'set' enters values, and what that changes against the unit's own configuration.

#include "Configurator/Provisioning/CarsTable.h"
#include "Configurator/Settings/Differences.h"

#include <cstdint>
#include <vector>

namespace Zelmar {

using TImage = std::vector<std::uint8_t>;

// ATemplate (the 8192 bytes as a load leaves them) with ARow's values entered (none: as it is).
// A value refused throws TValueError whose text begins with the setting's name.
TImage UnitImage(const TImage& ATemplate, const TCarRow* ARow);

// Whether AName names a setting (or a radio button) of the pages.
bool IsSettingName(const std::string& AName);

} // namespace Zelmar
