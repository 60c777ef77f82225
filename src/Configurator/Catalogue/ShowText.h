#pragma once
// The settings as the command line's show prints them, for the terminal and for the diagnostic
// bundle.

#include "Configurator/Catalogue/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmar {

// The value as shown: secrets as "****" unless ASecrets.
std::string ShownValue(const TSetting& ASetting, bool ASecrets);

// The value as shown, an item (yes and no included) in the chosen language; no unit.
std::string ShownItem(const TSetting& ASetting, bool ASecrets);

// The value as a line of show gives it: with its unit, whether it is unavailable, its problem.
std::string ShownState(const TSetting& ASetting, bool ASecrets);

// Page by page ("== Page =="), one line per setting: name, value and unit, whether it is
// unavailable, its problem, and its caption.
std::string ShowText(const std::vector<TSetting>& ASettings, bool ASecrets);

// The text for AImage (at least 8192 bytes) once loaded as a file is loaded, secrets hidden.
std::string ShowImage(const std::vector<std::uint8_t>& AImage);

} // namespace Zelmar
