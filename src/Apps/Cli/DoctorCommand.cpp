/*
 * Runs the doctor command. It reads an optional --port, has the port assistant examine that port
 * or every port, prints the reports and turns their readiness into the exit status.
 */
#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/PortDiagnostics/PortAssistant.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace Zelmar::Cli {

using namespace Zelmar::Communication;

const char* const kDoctorUsage = TrNoop(
    "Cli",
    "Помощник порта:\n"
    "  doctor [--port P]         что мешает работать с портом P (по умолчанию — со всеми\n"
    "                            портами) и как это исправить; код выхода 0, если порт готов\n"
    "                            к работе, 1, если нет\n");

bool IsDoctorCommand(const std::string& ACommand) { return ACommand == "doctor"; }

int RunDoctorCommand(const std::vector<std::string>& AArguments) {
  std::optional<std::string> Port;
  // ReadArguments gives an exit status when the arguments end the command; otherwise it is empty
  // and the command goes on.
  if (const auto Exit = ReadArguments(AArguments, kDoctorUsage,
                                      [&](CLI::App& A) { AddValue(A, "--port", Port); }))
    return *Exit;
  const TPortAssistant Assistant({}, TPortUser::Current(), ::getpid());
  const std::vector<TPortReport> Reports =
      Port ? std::vector<TPortReport>{Assistant.Examine(*Port)} : Assistant.ExamineAll();
  std::cout << ReportsText(Reports);
  // An empty report list counts as not ready, so with no ports at all doctor exits 1; otherwise
  // every single report must be ready.
  const bool Ready =
      !Reports.empty() &&
      std::all_of(Reports.begin(), Reports.end(), [](const TPortReport& R) { return R.Ready(); });
  return Ready ? kExitOk : kExitError;
}

} // namespace Zelmar::Cli
