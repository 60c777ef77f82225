#pragma once
// The commands of the tool over what it keeps of the units: the backups of their configurations
// and the journal of jobs. They touch no unit.

#include <string>
#include <vector>

namespace Zelmar::Cli {

extern const char* const kRecordUsage;

bool IsRecordCommand(const std::string& ACommand);
// AArguments start with the command; returns the exit code.
int RunRecordCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
