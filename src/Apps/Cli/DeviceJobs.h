#pragma once
// The command line's jobs with the unit: ports, info, read, diff, write, firmware, register-key,
// check-engine, calibrate. They run the same commands as the window, through one connection.

#include <string>
#include <vector>

namespace Zelmar::Cli {

// Whether ACommand is one of these jobs.
bool IsDeviceJob(const std::string& ACommand);
// Whether AArguments ask for diff against the unit: diff with --port.
bool IsUnitDiff(const std::vector<std::string>& AArguments);
// Runs the job named by AArguments[0]; the tool's exit status.
int RunDeviceJob(const std::vector<std::string>& AArguments);

extern const char* const kDeviceUsage;

} // namespace Zelmar::Cli
