#pragma once
// The tool's groups of commands, each in a file of its own, as main() dispatches them: a group's
// usage text, whether it takes a command, and running it (AArguments start with the command; the
// result is the exit status). The exit statuses are the same for every command.

#include <string>
#include <vector>

namespace Zelmar::Cli {

constexpr int kExitOk = 0;
constexpr int kExitError = 1;   // the unit, the line or a file failed
constexpr int kExitUsage = 2;   // the arguments (also no command at all)
constexpr int kExitDiffers = 3; // check or diff found something: never a failure's 1

// With a unit: ports, info, read, diff --port, write, restore, firmware, register-key,
// check-engine, calibrate (DeviceJobs.cpp).
extern const char* const kDeviceUsage;
bool IsDeviceJob(const std::string& ACommand);
bool IsUnitDiff(const std::vector<std::string>& AArguments); // diff with --port
int RunDeviceJob(const std::vector<std::string>& AArguments);
// Keeps the traffic with the units since the process began (masked) where report takes it,
// however the jobs ended; nothing when none reached a unit. A failure is traced, never told.
void KeepTraffic();

// The port assistant: doctor [--port P]; 0 when the port (or every port) is ready.
extern const char* const kDoctorUsage;
bool IsDoctorCommand(const std::string& ACommand);
int RunDoctorCommand(const std::vector<std::string>& AArguments);

// What is kept of the units, touching none: backups, history, restore's list.
extern const char* const kRecordUsage;
bool IsRecordCommand(const std::string& ACommand);
int RunRecordCommand(const std::vector<std::string>& AArguments);

// The diagnostic bundle: report.
extern const char* const kReportUsage;
bool IsReportCommand(const std::string& ACommand);
int RunReportCommand(const std::vector<std::string>& AArguments);

// Settings files (JSON): export, import.
extern const char* const kSettingsFileUsage;
bool IsSettingsFileCommand(const std::string& ACommand);
int RunSettingsFileCommand(const std::vector<std::string>& AArguments);

// The settings sheet as PDF: sheet.
extern const char* const kSheetUsage;
bool IsSheetCommand(const std::string& ACommand);
int RunSheetCommand(const std::vector<std::string>& AArguments);

// Many units at once: provision.
extern const char* const kProvisionUsage;
bool IsProvisionCommand(const std::string& ACommand);
int RunProvisionCommand(const std::vector<std::string>& AArguments);

} // namespace Zelmar::Cli
