#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Report.h"
#include "Configurator/Records/TrafficMask.h"
#include "Hardware/Utils/ModuleInfo.h"
#include "Hardware/Utils/Tracer.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <system_error>

namespace Zelmar::Cli {

const char* const kReportUsage = TrNoop(
    "Cli",
    "Отчёт для поддержки:\n"
    "  report -o ФАЙЛ.zip [--config ФАЙЛ.720]\n"
    "                            собрать в архив версию программы, журнал трассировки, последний\n"
    "                            обмен с устройством и журнал работ (без данных конфигурации и\n"
    "                            кодов ключей) и, с --config, конфигурацию со скрытыми номерами\n"
    "                            телефонов, кодами ключей, паролем и кодом VALET\n");

namespace {

struct TReportArguments {
  std::string Output;
  std::optional<std::string> Config;
};

// What the last job with a unit left, masked again: the file was masked when kept, but it may
// come from an older version of the program or have been changed since. A line that is no
// chunk's is left out. Empty when no job has run yet.
std::string LastTraffic() {
  std::ifstream File(DefaultTrafficPath(), std::ios::binary);
  const std::string Kept(std::istreambuf_iterator<char>(File), {});
  return FormatTraffic(MaskPrivateTraffic(ParseTraffic(Kept)));
}

} // namespace

bool IsReportCommand(const std::string& ACommand) { return ACommand == "report"; }

int RunReportCommand(const std::vector<std::string>& AArguments) {
  TReportArguments Arguments;
  if (const auto Exit = ReadArguments(AArguments, kReportUsage, [&](CLI::App& A) {
        AddValue(A, "-o", Arguments.Output)->required();
        AddValue(A, "--config", Arguments.Config);
      }))
    return *Exit;
  const std::string ModulePath = TModuleInfo::GetInstance().ModulePath();
  TReportInputs Inputs{ProgramDescription(ModulePath, std::chrono::system_clock::now()),
                       TTracer::GetInstance().FileName(), LastTraffic(), TJobJournal::DefaultPath(),
                       std::nullopt};
  try {
    if (Arguments.Config) {
      TCliSession Session(std::cerr); // corrections of the load are told, as show tells them
      Session.Document.LoadConfig(*Arguments.Config);
      const auto& Data = Session.Config.Data();
      Inputs.Image.emplace(Data.begin(), Data.end());
    }
    TakeChosenRecords(Inputs);
    TDiagnosticReport(Inputs).Save(Arguments.Output);
  } catch (const TDocumentError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  } catch (const std::system_error& E) {
    std::cerr << "zelmar720-cli: "
              << Args(Tr("Cli", "Не удалось сохранить отчёт \"%1\": %2"),
                      {Arguments.Output, SaveFailureText(E)})
              << "\n";
    return kExitError;
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  std::cout << Tr("Cli", "Отчёт сохранён: ") << Arguments.Output << "\n";
  return kExitOk;
}

} // namespace Zelmar::Cli
