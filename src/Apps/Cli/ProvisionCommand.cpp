/*
 * Runs provision. It parses the options, then loads the template and the optional table of cars
 * into a plan before any unit is touched, and resolves the ports. Each chosen port is handed to
 * one TProvisioning run, and the command waits for all the outcomes. A background thread waits on
 * the interrupt and on an end event: it cancels the run on Ctrl-C and sets Stop, which also ends a
 * watch. Each finished unit is printed through a mutex-guarded printer, followed by a summary, the
 * exit status and an optional report file.
 */
#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/DiffText.h"
#include "Apps/Cli/Interrupt.h"
#include "Configurator/Communication/DeviceDefinitions.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Provisioning/PortWatch.h"
#include "Configurator/Provisioning/Provisioning.h"
#include "Configurator/Records/Templates.h"
#include "Hardware/Utils/ThreadContext.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace Zelmar::Cli {

using namespace Zelmar::Communication;

const char* const kProvisionUsage = TrNoop(
    "Cli",
    "Много устройств сразу:\n"
    "  provision --template ШАБЛОН [--values ТАБЛИЦА.csv]\n"
    "            [--ports P1,P2,...|--all-ports|--watch] [--report ОТЧЁТ.csv] [--dry-run]\n"
    "                            каждое подключённое устройство (все одновременно): опознать,\n"
    "                            вычитать в резервную копию, записать шаблон со строкой таблицы\n"
    "                            по IMEI (столбец IMEI, остальные — имена настроек, как у set),\n"
    "                            прочитать обратно для сравнения, записать в журнал работ;\n"
    "                            --watch — и те, что подключат позже, до Ctrl-C; --dry-run —\n"
    "                            всё, кроме записи, с перечнем настроек, которые изменятся;\n"
    "                            код выхода 0, только если все устройства успешно; ШАБЛОН —\n"
    "                            файл, если такой есть, если в нём есть \"/\" или он оканчивается\n"
    "                            на .720 или .json, иначе имя шаблона (см. templates)\n");

namespace {

// Options of provision as CLI11 fills them; Ports, AllPorts and Watch come from a group in which
// exactly one is given.
struct TProvisionArguments {
  std::string Template;
  std::optional<std::string> Values, Report;
  std::vector<std::string> Ports;
  bool AllPorts = false;
  bool Watch = false;
  bool DryRun = false;
};

// Splits a comma list and drops empty items: "a,,b," gives {"a","b"}, and "," gives nothing.
std::vector<std::string> Split(const std::string& AList) {
  std::vector<std::string> Result;
  std::istringstream Stream(AList);
  for (std::string Item; std::getline(Stream, Item, ',');)
    if (!Item.empty()) Result.push_back(Item);
  return Result;
}

void Declare(CLI::App& AApp, TProvisionArguments& AArguments) {
  AddValue(AApp, "--template", AArguments.Template)->required();
  AddValue(AApp, "--values", AArguments.Values);
  AddValue(AApp, "--report", AArguments.Report);
  AddFlag(AApp, "--dry-run", AArguments.DryRun);
  // The units come from exactly one of these.
  CLI::Option_group* Sources = AApp.add_option_group("sources");
  // require_option(1) makes CLI11 refuse both none and several of --ports, --all-ports and
  // --watch.
  Sources->require_option(1);
  Sources->add_option_function<std::string>("--ports", [&AArguments](const std::string& AList) {
    AArguments.Ports = Split(AList);
    // A list made only of commas, such as "--ports ,", splits to nothing and is refused here
    // instead of leaving no unit to serve.
    if (AArguments.Ports.empty()) throw CLI::ValidationError("--ports", "no port");
  });
  AddFlag(*Sources, "--all-ports", AArguments.AllPorts);
  AddFlag(*Sources, "--watch", AArguments.Watch);
}

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

// The ports a name of the list gives: a path as it is, else a published port's name.
std::optional<TCommPortRef> Resolve(const TAvailableCommPorts& APorts, const std::string& AName) {
  // A name with a slash is used directly as a device path, even when no such port was listed.
  if (AName.find('/') != std::string::npos) return std::make_shared<TCommPort>(AName, AName, 0);
  if (TCommPortRef Port = APorts.FindByName(AName)) return Port;
  return std::nullopt;
}

std::string Seconds(std::chrono::duration<double> ATime) {
  std::ostringstream Text;
  // One decimal place: 2.345 seconds prints as "2.3" followed by the translated unit.
  Text << std::fixed << std::setprecision(1) << ATime.count() << " " << TrCaption("с");
  return Text.str();
}

// One line per unit as it ends (a dry run's changes below it), never two at once.
class TPrinter {
public:
  // The whole text is built before the lock is taken, so only the single write to cout is
  // serialised, and units finishing together never interleave their lines.
  void Finished(const TUnitOutcome& AOutcome) {
    std::ostringstream Line;
    Line << AOutcome.Port << "  " << (AOutcome.Imei.empty() ? "-" : AOutcome.Imei) << "  "
         << (AOutcome.Ok ? Tr("Cli", "успешно") : Tr("Cli", "ошибка")) << "  "
         << Seconds(AOutcome.Time) << "  " << AOutcome.Message << "\n";
    Line << DiffText(AOutcome.Changes);
    std::lock_guard Lock(FGuard);
    std::cout << Line.str() << std::flush;
  }

private:
  std::mutex FGuard;
};

} // namespace

bool IsProvisionCommand(const std::string& ACommand) { return ACommand == "provision"; }

int RunProvisionCommand(const std::vector<std::string>& AArguments) {
  TProvisionArguments Arguments;
  if (const auto Exit =
          ReadArguments(AArguments, kProvisionUsage, [&](CLI::App& A) { Declare(A, Arguments); }))
    return *Exit;
  // Everything is checked before the first unit is touched.
  TProvisionPlan Plan;
  Plan.DryRun = Arguments.DryRun;
  {
    TCliSession Session(std::cerr); // the template's corrections are told, as show tells them
    try {
      // TemplateFileOf chooses between a file and a stored template's name as the usage text
      // describes; both failures below exit 1 before any port is opened.
      Session.Document.LoadConfig(TemplateFileOf(Arguments.Template, TTemplateStore()));
    } catch (const TDocumentError& E) {
      Error(E.what());
      return kExitError;
    } catch (const TTemplateNotFound& E) {
      Error(E.what() + Tr("Cli", "; ни одно устройство не тронуто"));
      return kExitError;
    }
    Plan.Template.assign(Session.Config.Data().begin(), Session.Config.Data().end());
  }
  if (Arguments.Values) {
    try {
      Plan.Cars = TCarsTable::Parse(ReadTextFile(*Arguments.Values), IsSettingName);
    } catch (const TDocumentError& E) {
      Error(E.what() + Tr("Cli", "; ни одно устройство не тронуто"));
      return kExitError;
    } catch (const TCarsTableError& E) {
      Error(*Arguments.Values + ": " + E.what() + Tr("Cli", "; ни одно устройство не тронуто"));
      return kExitError;
    }
  }
  TAvailableCommPorts Ports;
  Ports.Refresh();
  std::vector<TCommPortRef> Chosen;
  // Names are resolved in order, and the first unknown name stops the whole command, so no unit is
  // touched when any name is wrong.
  for (const std::string& Name : Arguments.Ports) {
    const auto Port = Resolve(Ports, Name);
    if (!Port) {
      Error(Args(Tr("Cli", "порта \"%1\" нет (см. ports)"), {Name}));
      return kExitError;
    }
    // A port named twice is one unit.
    if (std::none_of(Chosen.begin(), Chosen.end(),
                     [&](const TCommPortRef& A) { return A->Path() == (*Port)->Path(); }))
      Chosen.push_back(*Port);
  }
  // --all-ports adds every listed port without the duplicate check; it excludes --ports, so Chosen
  // is empty before this loop runs.
  if (Arguments.AllPorts)
    for (int I = 0; I < Ports.Count(); ++I)
      Chosen.push_back(Ports.Items(I));
  // With --watch an empty start is allowed, because units may be plugged in later.
  if (Chosen.empty() && !Arguments.Watch) {
    Error(Tr("Cli", "нет ни одного порта (см. ports)"));
    return kExitError;
  }

  TInterrupt& Interrupt = TInterrupt::Instance();
  // Installed before the run starts, so a Ctrl-C during any unit reaches the canceller.
  Interrupt.Install();
  TPrinter Printer;
  TProvisioning Run(Plan, {{}, [&](const TUnitOutcome& AOutcome) { Printer.Finished(AOutcome); }});
  // Ended wakes the canceller when the block below is left; Stop, which the canceller sets
  // whichever way it wakes, is what ends WatchPorts.
  TEvent Ended{true}, Stop{true};
  std::vector<TUnitOutcome> Outcomes;
  {
    // Ctrl-C cancels every unit (each ends with its old image or its new one) and ends a watch.
    // Told to end however this block is left.
    std::jthread Canceller([&] {
      // Only a result of 1, the interrupt being second in the list, cancels the run; being woken
      // by Ended just leads on to Stop.
      if (WaitAlertable({&Ended, &Interrupt}) == 1) Run.Cancel();
      Stop.Set();
    });
    // A unique_ptr used as a scope guard: its deleter sets Ended on any exit, exceptions included.
    // It is declared after the thread, so it is destroyed first and Ended is set before the
    // jthread joins.
    const std::unique_ptr<TEvent, void (*)(TEvent*)> EndCanceller(&Ended,
                                                                  [](TEvent* A) { A->Set(); });
    for (const TCommPortRef& Port : Chosen)
      Run.Add(Port); // none once cancelled
    if (Arguments.Watch) {
      std::cerr << Tr("Cli", "Ожидание устройств; Ctrl-C — завершить") << "\n";
      WatchPorts(Run, Ports, Stop);
    }
    Outcomes = Run.Wait();
  }
  // Every unit's own link, each chunk with its link's number, as report bundles it.
  KeepTraffic();

  std::size_t Succeeded = 0;
  for (const TUnitOutcome& O : Outcomes)
    Succeeded += O.Ok;
  std::cout << Args(Tr("Cli", "Устройств: %1, успешно: %2, с ошибкой: %3"),
                    {std::to_string(Outcomes.size()), std::to_string(Succeeded),
                     std::to_string(Outcomes.size() - Succeeded)})
            << "\n";
  // No units at all counts as failure, so a watch stopped before anything was plugged in exits 1.
  int Result = !Outcomes.empty() && Succeeded == Outcomes.size() ? kExitOk : kExitError;
  if (Interrupt.Asked())
    std::cerr << "zelmar720-cli: " << DeviceErrorMessage(errorTerminateByUser) << "\n";
  if (Arguments.Report) {
    const std::string Text = ProvisionReport(Outcomes);
    // A report that cannot be saved turns an otherwise successful run into exit 1, after the
    // summary has already been printed.
    try {
      WriteFileSafely(*Arguments.Report,
                      {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()});
    } catch (const std::system_error& E) {
      Error(*Arguments.Report + ": " + SaveFailureText(E));
      Result = kExitError;
    }
  }
  return Result;
}

} // namespace Zelmar::Cli
