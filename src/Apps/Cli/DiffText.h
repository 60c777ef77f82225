#pragma once
// What diff prints: the differing settings under their pages, the first side's value first.
// Shared by the diff of two files and the diff of the unit against a file, so that a script
// reads both alike.

#include "Configurator/Settings/Differences.h"

#include <string>
#include <vector>

namespace Zelmar::Cli {

// Empty when there are no differences; else one line per page heading and per setting.
std::string DiffText(const std::vector<TDifference>& ADifferences);

} // namespace Zelmar::Cli
