#pragma once
// The commands between configuration files and settings files (JSON): export and import.

#include <string>
#include <vector>

namespace Zelmar::Cli {

extern const char* const kSettingsFileUsage;

bool IsSettingsFileCommand(const std::string& ACommand);
// AArguments start with the command; returns the exit code.
int RunSettingsFileCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
