#include "Apps/Cli/Commands.h"

#include "Configurator/PortDiagnostics/PortAssistant.h"
#include "Configurator/Core/Tr.h"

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
  const bool One = AArguments.size() == 3 && AArguments[1] == "--port" && !AArguments[2].empty();
  if (AArguments.size() != 1 && !One) {
    std::cerr << Tr("Cli", kDoctorUsage);
    return kExitUsage;
  }
  const TPortAssistant Assistant({}, TPortUser::Current(), ::getpid());
  const std::vector<TPortReport> Reports =
      One ? std::vector<TPortReport>{Assistant.Examine(AArguments[2])} : Assistant.ExamineAll();
  std::cout << ReportsText(Reports);
  const bool Ready =
      !Reports.empty() &&
      std::all_of(Reports.begin(), Reports.end(), [](const TPortReport& R) { return R.Ready(); });
  return Ready ? kExitOk : kExitError;
}

} // namespace Zelmar::Cli
