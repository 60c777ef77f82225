#pragma once
// The command that gathers the diagnostic bundle for support: report -o FILE.zip [--config FILE].

#include <string>
#include <vector>

namespace Zelmar::Cli {

extern const char* const kReportUsage;

bool IsReportCommand(const std::string& ACommand);
// AArguments start with the command; returns the exit code.
int RunReportCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
