#pragma once
// provision: many units at once from a template and a table of cars.

#include <string>
#include <vector>

namespace Zelmar::Cli {

extern const char* const kProvisionUsage;

bool IsProvisionCommand(const std::string& ACommand);
// AArguments start with the command; returns the exit code.
int RunProvisionCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
