#pragma once
// The port assistant from the command line: doctor [--port P].

#include <string>
#include <vector>

namespace Zelmar::Cli {

extern const char* const kDoctorUsage;

bool IsDoctorCommand(const std::string& ACommand);
// AArguments start with the command; 0 when the port (or every port) is ready, 1 otherwise.
int RunDoctorCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
