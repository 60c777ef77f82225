#pragma once
// The tool's last line of defence: a fault of its own (a failed check, an exception nobody
// expected) ends the command with a message and exit status 1, never with an abort. Commands
// write their files only when they succeed, so every file stays as it was.

#include <functional>
#include <iosfwd>

namespace Zelmar::Cli {

// Runs ACommand and returns its exit status; any exception it lets out is told on AErrors and
// gives 1.
int RunReportingFailures(const std::function<int()>& ACommand, std::ostream& AErrors);

} // namespace Zelmar::Cli
