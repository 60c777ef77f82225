#pragma once
// Item lists that more than one page shows.

#include <string>
#include <vector>

namespace Zelmar {

inline constexpr int kEventCount = 39;
// The phone numbers the unit knows, numbered 1 to 8 on every page that names them.
inline constexpr int kPhoneCount = 8;

// The unit's events, the index being the event code; the first column of the outputs,
// notifications and SMS grids.
const std::vector<std::string>& EventTexts();

// A signal edge: the polarity of the inputs and of the oil-pressure sensor, shown as icons.
const std::vector<std::string>& FrontOrShear();
const std::vector<std::string>& FrontOrShearIcons();

} // namespace Zelmar
