#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/DiffText.h"
#include "Apps/Cli/Interrupt.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Jobs/DeviceJobs.h"
#include "Configurator/Jobs/JobRecorder.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/Report.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <span>
#include <sstream>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar::Cli {

using namespace Zelmar::Communication;

const char* const kDeviceUsage = TrNoop(
    "Cli",
    "Команды с устройством (--port: имя из списка ports, постоянное имя адаптера или путь к\n"
    "терминалу):\n"
    "  ports                              последовательные порты: имя, путь и описание\n"
    "                                     адаптера через табуляцию\n"
    "  info --port P                      версия ПО, версия модема и IMEI\n"
    "  read --port P -o ФАЙЛ [--verify]   вычитать конфигурацию в ФАЙЛ; файл пишется,\n"
    "                                     только если чтение прошло целиком; с --verify\n"
    "                                     конфигурация читается дважды и сравнивается\n"
    "  diff --port P ФАЙЛ                 вычитать конфигурацию и вывести, чем она отличается\n"
    "                                     от ФАЙЛА, как diff двух файлов (устройство первым);\n"
    "                                     код выхода 0 — отличий нет, 3 — есть, 1 — ошибка\n"
    "  write --port P ФАЙЛ [--no-verify]  записать конфигурацию из ФАЙЛА в устройство и\n"
    "                                     прочитать обратно для сравнения (без сравнения\n"
    "                                     с --no-verify)\n"
    "  restore --port P [ФАЙЛ | --backup N]\n"
    "                                     записать в устройство ФАЙЛ, по умолчанию последнюю\n"
    "                                     резервную копию его конфигурации с любого рабочего\n"
    "                                     места (см. backups) или копию номер N из общего\n"
    "                                     хранилища записей\n"
    "  firmware --port P ФАЙЛ.bin [--yes] обновить программное обеспечение устройства; прежде\n"
    "                                     выводятся устройство и файл (размер, дата, SHA-256),\n"
    "                                     и на терминале спрашивается \"y\" (не с --yes)\n"
    "  register-key --port P --slot N     вывести код (12 шестнадцатеричных цифр) поднесённого\n"
    "                                     брелока для ключа N (1..10); Ctrl-C отменяет\n"
    "  check-engine --port P              определить холостые обороты двигателя\n"
    "  calibrate --port P                 калибровка акселерометра в шести положениях\n"
    "  --quiet                            без индикатора хода\n"
    "Отладочные сообщения устройства выводятся в поток ошибок по мере прихода. Ctrl-C\n"
    "отменяет команду; начатая проверка прошивки идёт до конца. Перед записью конфигурации\n"
    "и обновлением прошивки конфигурация устройства сохраняется в резервную копию; каждая\n"
    "работа с устройством записывается в журнал работ (см. backups, history).\n");

namespace {

struct TJobArguments {
  std::string Command;
  std::string Port;
  std::string Output;
  std::string File;
  std::optional<unsigned long> Slot;   // 1..10, read whole before the unit is asked
  std::optional<unsigned long> Backup; // restore: a backup of the shared store, by its number
  bool Quiet = false;
  bool Verify = false;   // read: twice, compared
  bool NoVerify = false; // write: not read back
  bool Yes = false;      // firmware: not asked on a terminal
};

void Port(CLI::App& AApp, TJobArguments& AJob) { AddValue(AApp, "--port", AJob.Port)->required(); }

// Each job's arguments besides --quiet, which all take. diff is a job only with --port.
const TDeclared<TJobArguments> kJobs[] = {
    {"ports", [](CLI::App&, TJobArguments&) {}},
    {"info", Port},
    {"read",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddValue(A, "-o", J.Output)->required();
       AddFlag(A, "--verify", J.Verify);
     }},
    {"diff",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddValue(A, "file", J.File)->required();
     }},
    {"write",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddValue(A, "file", J.File)->required();
       AddFlag(A, "--no-verify", J.NoVerify);
     }},
    {"restore",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddNumber(A, "--backup", J.Backup, 1, std::numeric_limits<std::int64_t>::max(),
                 [](const std::string& AText) {
                   return Args(Tr("Cli", "--backup — номер резервной копии (см. backups): \"%1\""),
                               {AText});
                 })
           ->excludes(AddValue(A, "file", J.File));
     }},
    {"firmware",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddValue(A, "file", J.File)->required();
       AddFlag(A, "--yes", J.Yes);
     }},
    {"register-key",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       // "1x" or " 2" is no slot, never slot 1 or 2.
       AddNumber(A, "--slot", J.Slot, 1, 10, [](const std::string& AText) {
         return Args(Tr("Cli", "--slot — номер ключа от 1 до 10: \"%1\""), {AText});
       })->required();
     }},
    {"check-engine", Port},
    {"calibrate", Port}};

// The job's arguments, or none when they are refused or only help was asked for (AExit says
// how the tool ends then, all said).
std::optional<TJobArguments> Parse(const std::vector<std::string>& AArguments, int& AExit) {
  TJobArguments Job;
  Job.Command = AArguments[0];
  const std::optional<int> Exit = ReadArguments(AArguments, kDeviceUsage, [&](CLI::App& AApp) {
    AddFlag(AApp, "--quiet", Job.Quiet);
    FindDeclared(kJobs, Job.Command)->Declare(AApp, Job);
  });
  if (!Exit) return Job;
  AExit = *Exit;
  return std::nullopt;
}

// The port P names: a path as it is, else a published port's name.
std::optional<TCommPortRef> ResolvePort(const std::string& AName) {
  if (AName.find('/') != std::string::npos) return std::make_shared<TCommPort>(AName, AName, 0);
  TAvailableCommPorts Ports;
  Ports.Refresh();
  if (TCommPortRef Port = Ports.FindByName(AName)) return Port;
  return std::nullopt;
}

// What the command line shows while a job runs: the progress on the error stream when it is a
// terminal, each phase by name, the backup kept, and the unit's debug texts as they come.
class TCliObserver : public Jobs::IJobObserver {
public:
  explicit TCliObserver(bool AQuiet) : FBar(!AQuiet && ::isatty(STDERR_FILENO)) {}

  void Progress(int APercent) override {
    if (!FBar) return;
    const int Filled = APercent / 5;
    std::fprintf(stderr, "\r[%s%s] %3d%%",
                 std::string(static_cast<std::size_t>(Filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(20 - Filled), '.').c_str(), APercent);
    std::fflush(stderr);
  }
  void Phase(Jobs::TJobPhase APhase) override {
    if (APhase == Jobs::TJobPhase::FirmwareCheck) {
      std::cerr << Tr("Jobs", Jobs::kFirmwareCheckStarted) << std::endl;
      return;
    }
    // The bar so far is closed and the phase named, when there is a bar.
    if (!FBar) return;
    const char* Name = APhase == Jobs::TJobPhase::ReadCheck ? Jobs::kReadCheck : Jobs::kWriteCheck;
    std::fprintf(stderr, "\n%s\n", Tr("Jobs", Name).c_str());
    std::fflush(stderr);
  }
  // The facts always go to the error stream; then the user answers when Answer is set.
  bool ConfirmFirmware(const Jobs::TFirmwareFacts& AFacts) override {
    std::cerr << Jobs::FirmwareFactsText(AFacts) << std::endl;
    if (!Answer) return true;
    std::cerr << Tr("Jobs", Jobs::kFirmwareQuestion) << " [y/N] " << std::flush;
    const std::optional<std::string> Line = Answer();
    if (!Line) std::cerr << std::endl;
    return Line && (*Line == "y" || *Line == "Y");
  }
  void BackupKept(const std::string& APath) override {
    std::cerr << Tr("Cli", "Резервная копия конфигурации: ") << APath << std::endl;
  }
  // What a write changes, said before it stores; it goes on, as scripts expect it to.
  bool ConfirmWrite(const std::vector<TDifference>&, const std::string& AText) override {
    std::cerr << Tr("Cli", "В устройстве изменится (значение в устройстве | значение в файле):")
              << "\n"
              << AText << std::flush;
    return true;
  }
  // A command's end closes its bar.
  void CommandEnded() {
    if (FBar) std::fprintf(stderr, "\n");
  }
  void CancelRefused(const char* AWhy) {
    if (FBar) std::fprintf(stderr, "\n");
    std::cerr << "zelmar720-cli: " << Tr("Jobs", AWhy) << std::endl;
  }

  // The user's answer to a question: the next line typed, or none (the input ended, Ctrl-C).
  std::function<std::optional<std::string>()> Answer;

private:
  const bool FBar;
};

// One connection running one job at a time, to its end, on behalf of the command line; Ctrl-C
// cancels it.
class TRunner {
public:
  explicit TRunner(bool AQuiet)
      : FObserver(AQuiet),
        FConnection({TInterrupt::Instance(), [] { return TInterrupt::Instance().Asked(); }, true},
                    {[](const std::string& AText) { std::cerr << AText << std::endl; },
                     [this](const char* AWhy) { FObserver.CancelRefused(AWhy); },
                     [this] { FObserver.CommandEnded(); }}) {}
  TDevice& Device() { return FConnection.Device(); }
  TCliObserver& Observer() { return FObserver; }

  // Runs AJob; true on success, else its message is on the error stream. ABeforeEach as the
  // connection takes it. The journal and the traffic keep it, however it ended.
  bool Run(Jobs::TUnitJob& AJob, const std::function<bool()>& ABeforeEach = {}) {
    const Jobs::TJobOutcome& Outcome = FConnection.RunJob(AJob, ABeforeEach);
    if (!Outcome.Ok) std::cerr << "zelmar720-cli: " << ShownMessage(Outcome.Message) << "\n";
    if (const auto Aftermath = AJob.Aftermath()) std::cerr << ShownMessage(*Aftermath) << "\n";
    Record(AJob);
    return Outcome.Ok;
  }
  // A result on the output.
  void Say(const TJournalMessage& AMessage) { std::cout << ShownMessage(AMessage) << "\n"; }

  // The next line typed (without its end), or none: the input has ended, the user has asked to
  // stop, or the line is gone.
  std::optional<std::string> ReadLine() {
    for (;;) {
      if (TInterrupt::Instance().Asked()) return std::nullopt;
      if (const auto End = FTyped.find('\n'); End != std::string::npos) {
        std::string Line = FTyped.substr(0, End);
        FTyped.erase(0, End + 1);
        return Line;
      }
      pollfd Waits[] = {{STDIN_FILENO, POLLIN, 0},
                        {TInterrupt::Instance().WaitHandle(), POLLIN, 0},
                        {FConnection.LineLostSignal().WaitHandle(), POLLIN, 0}};
      if (::poll(Waits, 3, -1) < 0) {
        if (errno == EINTR) continue;
        return std::nullopt;
      }
      if (Waits[2].revents != 0 || Waits[1].revents != 0) return std::nullopt;
      if (Waits[0].revents == 0) continue;
      char Buffer[256];
      const ssize_t Read = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
      if (Read < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (Read <= 0) return std::nullopt;
      FTyped.append(Buffer, static_cast<std::size_t>(Read));
    }
  }

private:
  void Record(const Jobs::TUnitJob& AJob) {
    // A journal that cannot be written is said, and the job's own result stands.
    if (const auto Failure = FRecorder.Record(AJob, Device().IMEI(), Device().Version()))
      std::cerr << "zelmar720-cli: " << Tr("Cli", "журнал работ не дописан: ") << *Failure << "\n";
  }

  TCliObserver FObserver;
  Jobs::TUnitConnection FConnection;
  Jobs::TJobRecorder FRecorder{Jobs::TJobRecorder::TTraffic::Process};
  std::string FTyped; // read but not yet taken
};

// The unit's area as a file holds it: an area shorter than the image's 8192 bytes leaves the
// rest as a new document has it (the factory defaults, zeros where no setting lies); a longer
// one is cut to the image.
void TakeArea(TCliSession& ASession, const std::vector<std::uint8_t>& AArea) {
  std::istringstream Stream(std::string(AArea.begin(), AArea.end()));
  ASession.Config.Read(Stream);
}

int Info(TRunner& ARunner) {
  Jobs::TIdentifyJob Identify;
  if (!ARunner.Run(Identify)) return kExitError;
  std::cout << Tr("Cli", "Версия ПО: ") << ARunner.Device().Version() << "\n"
            << Tr("Cli", "Версия модема: ") << ARunner.Device().ModemVersion() << "\n"
            << "IMEI: " << ARunner.Device().IMEI() << "\n";
  return kExitOk;
}

int Read(TRunner& ARunner, const std::string& AOutput, bool AVerify) {
  Jobs::TReadJob Read(ARunner.Observer(), AVerify);
  if (!ARunner.Run(Read)) return kExitError;
  std::ofstream Discard;
  TCliSession Session(Discard);
  TakeArea(Session, Read.Area());
  try {
    Session.Document.SaveConfig(AOutput);
  } catch (const TDocumentError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  ARunner.Say(Read.Outcome().Message);
  return kExitOk;
}

// The unit's configuration against AFile's, printed as diff prints two files', the unit's first.
// The file is loaded first: one that cannot be would waste the read.
int Diff(TRunner& ARunner, const std::string& AFile) {
  std::ofstream Discard;
  TCliSession File(Discard), Unit(Discard);
  try {
    File.Document.LoadConfig(AFile);
  } catch (const TDocumentError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  Jobs::TReadJob Read(ARunner.Observer());
  if (!ARunner.Run(Read)) return kExitError;
  // Taken as read takes it into a file, then loaded as diff loads that file.
  TakeArea(Unit, Read.Area());
  Unit.Document.LoadImage(
      std::vector<std::uint8_t>(Unit.Config.Data().begin(), Unit.Config.Data().end()));
  const std::vector<TDifference> Differences = FindDifferences(Unit, File);
  std::cout << DiffText(Differences);
  return Differences.empty() ? kExitOk : kExitDiffers;
}

int Write(TRunner& ARunner, const std::string& AFile, bool AVerify) {
  TCliSession Session(std::cerr);
  try {
    Session.Document.LoadConfig(AFile); // corrected as at the window, and told
  } catch (const TDocumentError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  Jobs::TWriteJob Write(ARunner.Device(), ARunner.Observer(), Session.Document.ImageForUnit(),
                        {AVerify, AFile, {}, false});
  if (!ARunner.Run(Write)) return kExitError;
  ARunner.Say(Write.Outcome().Message);
  return kExitOk;
}

// On a terminal the user says "y" to the facts, unless AYes; a script goes on as it is.
int Firmware(TRunner& ARunner, const std::string& AFile, bool AYes) {
  Jobs::TFirmwareFile File;
  try {
    File = Jobs::LoadFirmwareFile(AFile);
  } catch (const Jobs::TFirmwareFileRefused& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  if (!AYes && ::isatty(STDIN_FILENO))
    ARunner.Observer().Answer = [&ARunner] { return ARunner.ReadLine(); };
  Jobs::TFirmwareJob Update(ARunner.Device(), ARunner.Observer(), std::move(File));
  if (!ARunner.Run(Update)) return kExitError;
  ARunner.Say(Update.Outcome().Message);
  return kExitOk;
}

// The backup's image, loaded as a file's would be, written as write writes a file: only to the
// unit it was kept of, and spared by the backup the write keeps first.
int WriteBackup(TRunner& ARunner, const TBackup& ABackup) {
  TCliSession Session(std::cerr);
  try {
    Session.Document.LoadImage(Records()->Image(ABackup));
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  std::cerr << Args(Tr("Cli", "Восстанавливается %1"), {ShownBackup(ABackup)}) << std::endl;
  Jobs::TWriteJob Write(ARunner.Device(), ARunner.Observer(), Session.Document.ImageForUnit(),
                        {true, BackupKey(ABackup), ABackup.Imei, false});
  if (!ARunner.Run(Write)) return kExitError;
  ARunner.Say(Write.Outcome().Message);
  return kExitOk;
}

// AFile; else the unit's backup number ABackup, or its newest one from any workstation.
int Restore(TRunner& ARunner, const std::string& AFile, std::optional<unsigned long> ABackup) {
  if (!AFile.empty()) return Write(ARunner, AFile, true);
  Jobs::TIdentifyJob Identify;
  if (!ARunner.Run(Identify)) return kExitError;
  const std::string Imei = ARunner.Device().IMEI();
  std::optional<TBackup> Chosen;
  try {
    for (const TBackup& Backup : Records()->List(Imei))
      if (!ABackup || Backup.Id == static_cast<std::int64_t>(*ABackup)) {
        Chosen = Backup;
        break;
      }
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  if (!Chosen) {
    std::cerr << "zelmar720-cli: "
              << (ABackup ? Args(Tr("Cli", "резервной копии номер %1 устройства с IMEI \"%2\" "
                                           "нет в общем хранилище записей"),
                                 {std::to_string(*ABackup), Imei})
                          : Args(Tr("Cli", "резервных копий конфигурации устройства с IMEI "
                                           "\"%1\" нет"),
                                 {Imei}))
              << "\n";
    return kExitError;
  }
  return WriteBackup(ARunner, *Chosen);
}

int RegisterKey(TRunner& ARunner, int ASlot) {
  Jobs::TKeyJob Register(ASlot);
  std::cerr << Tr("Jobs", Jobs::kPresentFob) << std::endl;
  if (!ARunner.Run(Register)) return kExitError;
  // The code is the output; the journal names the slot only, as it keeps no private value.
  std::cout << Register.Key() << "\n";
  return kExitOk;
}

int CheckEngine(TRunner& ARunner) {
  Jobs::TEngineCheckJob Check;
  if (!ARunner.Run(Check)) return kExitError;
  ARunner.Say(Check.Outcome().Message);
  return kExitOk;
}

int Calibrate(TRunner& ARunner) {
  // In the job's order of the orientations.
  static const char* const kSteps[Jobs::TCalibrationJob::kSteps] = {
      TrNoop("Cli", "Зафиксируйте плату верхней стороной вверх"),
      TrNoop("Cli", "Зафиксируйте плату нижней стороной вверх"),
      TrNoop("Cli", "Зафиксируйте плату правым ребром вверх"),
      TrNoop("Cli", "Зафиксируйте плату левым ребром вверх"),
      TrNoop("Cli", "Зафиксируйте плату передним ребром вверх"),
      TrNoop("Cli", "Зафиксируйте плату задним ребром вверх")};
  std::cerr << Tr("Cli", "Будет выполнена калибровка встроенного акселерометра.\n"
                         "Заводские настройки при этом будут утеряны.\n");
  Jobs::TCalibrationJob Calibration;
  // Before each orientation's request the user turns the board and presses Enter.
  const bool Ok = ARunner.Run(Calibration, [&] {
    std::cerr << Args(Tr("Cli", "шаг %1 из 6: %2 и нажмите Enter"),
                      {std::to_string(Calibration.Step() + 1),
                       Tr("Cli", kSteps[Calibration.Step()])})
              << std::endl;
    return ARunner.ReadLine().has_value();
  });
  if (!Ok) return kExitError;
  ARunner.Say(Calibration.Outcome().Message);
  return kExitOk;
}

} // namespace

// The traffic of the jobs this process ran, for the diagnostic bundle that a later run makes.
void KeepTraffic() { Jobs::TJobRecorder(Jobs::TJobRecorder::TTraffic::Process).KeepTraffic({}); }

bool IsUnitDiff(const std::vector<std::string>& AArguments) {
  if (AArguments.empty() || AArguments[0] != "diff") return false;
  for (const std::string& Argument : AArguments)
    if (Argument == "--port" || Argument.starts_with("--port=")) return true;
  return false;
}

bool IsDeviceJob(const std::string& ACommand) {
  return ACommand != "diff" && FindDeclared(kJobs, ACommand);
}

int RunDeviceJob(const std::vector<std::string>& AArguments) {
  int Exit = kExitUsage;
  const auto Job = Parse(AArguments, Exit);
  if (!Job) return Exit;
  std::optional<int> Slot;
  if (Job->Slot) Slot = static_cast<int>(*Job->Slot);
  if (Job->Command == "ports") {
    TAvailableCommPorts Ports;
    Ports.Refresh();
    for (int I = 0; I < Ports.Count(); ++I)
      std::cout << Ports.Items(I)->Name() << "\t" << Ports.Items(I)->Path() << "\t"
                << Ports.Items(I)->Adapter().Description() << "\n";
    return kExitOk;
  }
  if (Job->Command == "read") {
    // Before the unit is asked: a file that cannot be written would waste the whole read.
    try {
      CheckFileWritable(Job->Output);
    } catch (const std::system_error& E) {
      std::cerr << "zelmar720-cli: "
                << Args(Tr("Document", "Не удалось сохранить файл \"%1\": %2"),
                        {Job->Output, SaveFailureText(E)})
                << "\n";
      return kExitError;
    }
  }
  const auto Port = ResolvePort(Job->Port);
  if (!Port) {
    std::cerr << "zelmar720-cli: " << Args(Tr("Cli", "порта \"%1\" нет (см. ports)"), {Job->Port})
              << "\n";
    return kExitError;
  }
  TInterrupt::Instance().Install();
  TRunner Runner(Job->Quiet);
  try {
    Runner.Device().SetPort(*Port);
  } catch (const TDeviceError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
  const std::string& C = Job->Command;
  if (C == "info") return Info(Runner);
  if (C == "read") return Read(Runner, Job->Output, Job->Verify);
  if (C == "diff") return Diff(Runner, Job->File);
  if (C == "write") return Write(Runner, Job->File, !Job->NoVerify);
  if (C == "restore") return Restore(Runner, Job->File, Job->Backup);
  if (C == "firmware") return Firmware(Runner, Job->File, Job->Yes);
  if (C == "register-key") return RegisterKey(Runner, *Slot);
  if (C == "check-engine") return CheckEngine(Runner);
  return Calibrate(Runner);
}

} // namespace Zelmar::Cli
