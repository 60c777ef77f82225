#pragma once
// What one unit gets: the template's image with the unit's row of the cars table entered as
// 'set' enters values, and what that changes against the unit's own configuration.

#include "Configurator/Provisioning/CarsTable.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Differences.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmar {

using TImage = std::vector<std::uint8_t>;

// A value of the cars table that a page refused: the text begins with the setting's name and
// quotes the value (for the user who typed it); Setting names it alone, for where the value may
// not go (the journal: it may be a phone number or a code).
class TRowValueError : public TValueError {
public:
  TRowValueError(std::string ASetting, const std::string& AText)
      : TValueError(AText), Setting(std::move(ASetting)) {}
  std::string Setting;
};

// ATemplate (the 8192 bytes as a load leaves them) with ARow's values entered (none: as it is).
// A value refused throws TRowValueError.
TImage UnitImage(const TImage& ATemplate, const TCarRow* ARow);

// Whether AName names a setting (or a radio button) of the pages.
bool IsSettingName(const std::string& AName);

} // namespace Zelmar
