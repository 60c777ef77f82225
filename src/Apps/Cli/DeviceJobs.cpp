#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/DiffText.h"
#include "Apps/Cli/Interrupt.h"
#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandOneStep.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Communication/Device.h"
#include "Configurator/Records/TrafficMask.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Report.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Catalogue/Differences.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/TrafficRing.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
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
    "  restore --port P [ФАЙЛ]            записать в устройство ФАЙЛ, по умолчанию последнюю\n"
    "                                     резервную копию его конфигурации (см. backups)\n"
    "  firmware --port P ФАЙЛ.bin         обновить программное обеспечение устройства\n"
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

constexpr const char* kReadDone = TrNoop("Cli", "Конфигурация успешно вычитана");

void SayInterrupted() {
  std::cerr << "zelmar720-cli: " << DeviceErrorMessage(errorTerminateByUser) << "\n";
}

struct TJobArguments {
  std::string Command;
  std::string Port;
  std::string Output;
  std::string File;
  std::optional<unsigned long> Slot; // 1..10, read whole before the unit is asked
  bool Quiet = false;
  bool Verify = false;   // read: twice, compared
  bool NoVerify = false; // write: not read back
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
       AddValue(A, "file", J.File);
     }},
    {"firmware",
     [](CLI::App& A, TJobArguments& J) {
       Port(A, J);
       AddValue(A, "file", J.File)->required();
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

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& AName) {
  std::ifstream File(AName, std::ios::binary);
  if (!File) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(File), {});
}

// One connection running one command at a time, to its end, on behalf of the command line.
class TRunner {
public:
  explicit TRunner(bool AQuiet) : FBar(!AQuiet && ::isatty(STDERR_FILENO)) {
    FDevice.SwapEvents(
        {{},
         [this] { FEnded.Set(); },
         [](const std::string& AText, std::uint8_t) { std::cerr << AText << std::endl; },
         [this] {
           FLineLost = true;
           FLost.Set();
           FEnded.Set();
         }});
  }
  // Returns once the port has been given back (TDevice).
  ~TRunner() { FDevice.SetPort(nullptr); }
  TDevice& Device() { return FDevice; }

  // How the job ended, for the journal: the error said last, or the success said by Say.
  const TJournalMessage& Outcome() const { return FOutcome; }
  // The SHA-256 of the image the job read or sent; empty when none.
  const std::string& Sha256() const { return FSha256; }
  TImageState Image() const { return FImage; }
  // The image read, or about to be sent (AState Unconfirmed until the unit confirms it).
  void SetImage(std::span<const std::uint8_t> AImage, TImageState AState) {
    FSha256 = Sha256Hex(AImage);
    FImage = AState;
  }
  // The unit has taken the whole image sent.
  void ImageConfirmed() { FImage = TImageState::Confirmed; }
  // A job's result on the output, noted as its outcome.
  void Say(const TJournalMessage& AMessage) {
    std::cout << ShownMessage(AMessage) << "\n";
    FOutcome = AMessage;
  }
  // A success that prints nothing of its own (the output is the job's result), for the journal.
  void Note(const TJournalMessage& AMessage) { FOutcome = AMessage; }
  // An error of the job on the error stream, noted as its outcome.
  void Fail(const TJournalMessage& AMessage) {
    std::cerr << "zelmar720-cli: " << ShownMessage(AMessage) << "\n";
    FOutcome = AMessage;
  }

  // Shown on the error stream while the command runs, when it is a terminal.
  void Progress(int APercent) {
    if (!FBar) return;
    const int Filled = APercent / 5;
    std::fprintf(stderr, "\r[%s%s] %3d%%",
                 std::string(static_cast<std::size_t>(Filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(20 - Filled), '.').c_str(), APercent);
    std::fflush(stderr);
  }

  // A new phase of the running command, with its own progress from 0 %: the bar so far is
  // closed and the phase named, when there is a bar. On a framework thread, between progress.
  void Phase(const std::string& AName) {
    if (!FBar) return;
    std::fprintf(stderr, "\n%s\n", AName.c_str());
    std::fflush(stderr);
  }

  // From now on Ctrl-C does not cancel the running command: AWhy tells the user why, at each
  // Ctrl-C, translated there (a text of the "Cli" context). Any thread.
  void RefuseCancel(const char* AWhy) { FCancelRefused = AWhy; }

  // Runs ACommand; true on success, else the message is on the error stream. Nothing starts
  // once the user has asked to stop or the line is gone.
  bool Run(TCommand& ACommand) {
    if (!Startable()) return false;
    FEnded.Reset();
    FCancelRefused = nullptr;
    try {
      FDevice.Execute(ACommand);
    } catch (const TDeviceError& E) {
      // The line may have gone just now, taking the port with it.
      Fail(FLineLost.load() ? TJournalMessage("Cli", kLineLost) : TJournalMessage(E.what()));
      return false;
    }
    TInterrupt& Interrupt = TInterrupt::Instance();
    bool CancelAsked = false;
    // Asked before the command began: cancelled at once.
    bool Cancel = Interrupt.Asked();
    for (;;) {
      if (Cancel) {
        if (const char* Why = FCancelRefused.load()) {
          if (FBar) std::fprintf(stderr, "\n");
          std::cerr << "zelmar720-cli: " << Tr("Cli", Why) << std::endl;
        } else if (!CancelAsked) {
          CancelAsked = true;
          FDevice.Cancel();
        }
      }
      if (WaitAlertable({&FEnded, &Interrupt}) == 0) break;
      Cancel = true;
    }
    if (FBar) std::fprintf(stderr, "\n");
    if (FLineLost.load()) {
      Fail({"Cli", kLineLost});
      return false;
    }
    if (ACommand.ErrorCode() == errorTerminateByUser) {
      Interrupted();
      return false;
    }
    if (FDevice.HasErrors()) {
      // Kept apart from the language where it is the code's own message; a message made for
      // the case (a failed check, naming the address) is kept as it was shown.
      const std::string Shown = FDevice.ErrorMessage();
      const TDeviceErrorCode Code = ACommand.ErrorCode();
      Fail(Shown == DeviceErrorMessage(Code) ? TJournalMessage("Device", DeviceErrorText(Code))
                                             : TJournalMessage(Shown));
      return false;
    }
    return true;
  }

  // The next line typed (without its end), or none: the input has ended, the user has asked to
  // stop, or the line is gone (each said on the error stream).
  std::optional<std::string> ReadLine() {
    for (;;) {
      if (!Startable()) return std::nullopt;
      if (const auto End = FTyped.find('\n'); End != std::string::npos) {
        std::string Line = FTyped.substr(0, End);
        FTyped.erase(0, End + 1);
        return Line;
      }
      pollfd Waits[] = {{STDIN_FILENO, POLLIN, 0},
                        {TInterrupt::Instance().WaitHandle(), POLLIN, 0},
                        {FLost.WaitHandle(), POLLIN, 0}};
      if (::poll(Waits, 3, -1) < 0) {
        if (errno == EINTR) continue;
        return Ended();
      }
      if (Waits[0].revents == 0) continue;
      char Buffer[256];
      const ssize_t Read = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
      if (Read < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (Read <= 0) return Ended();
      FTyped.append(Buffer, static_cast<std::size_t>(Read));
    }
  }

private:
  static constexpr const char* kLineLost = TrNoop("Cli", "Канал связи более недоступен");

  // Whether a further step may begin; if not, says why.
  bool Startable() {
    if (FLineLost.load()) {
      Fail({"Cli", kLineLost});
      return false;
    }
    if (TInterrupt::Instance().Asked()) {
      Interrupted();
      return false;
    }
    return true;
  }
  // The input ended before the line it waited for: taken as the user stopping.
  std::optional<std::string> Ended() {
    Interrupted();
    return std::nullopt;
  }
  void Interrupted() {
    SayInterrupted();
    FOutcome = {"Device", DeviceErrorText(errorTerminateByUser)};
  }

  TDevice FDevice;
  TEvent FEnded{true};
  TEvent FLost{true};
  std::atomic<bool> FLineLost{false};
  std::atomic<const char*> FCancelRefused{nullptr};
  std::string FTyped; // read but not yet taken
  bool FBar;
  TJournalMessage FOutcome;
  std::string FSha256;
  TImageState FImage = TImageState::None;
};

// The unit's configuration as it is now, kept as a backup of its IMEI before anything
// overwrites it. False, once said why, when it cannot be read or kept: then nothing is written.
// ASpared (the file about to be written, perhaps a backup itself) is never pruned for it.
bool KeepBackup(TRunner& ARunner, const std::string& ASpared = {}) {
  TCommandGetConfig Read;
  if (!ARunner.Run(Read)) return false;
  try {
    TBackupStore Store;
    const TBackup Kept = KeepUnitConfiguration(Store, ARunner.Device().IMEI(), Read.Config(),
                                               std::chrono::system_clock::now(), ASpared);
    std::cerr << Tr("Cli", "Резервная копия конфигурации: ") << Kept.Path << std::endl;
    return true;
  } catch (const TBackupFailed& E) {
    ARunner.Fail(TJournalMessage(E.what()));
    return false;
  }
}

int Info(TRunner& ARunner) {
  TCommand Identify;
  if (!ARunner.Run(Identify)) return kExitError;
  std::cout << Tr("Cli", "Версия ПО: ") << ARunner.Device().Version() << "\n"
            << Tr("Cli", "Версия модема: ") << ARunner.Device().ModemVersion() << "\n"
            << "IMEI: " << ARunner.Device().IMEI() << "\n";
  return kExitOk;
}

int Read(TRunner& ARunner, const std::string& AOutput, bool AVerify) {
  TCommandGetConfig Read(AVerify);
  Read.OnPersentComplete = [&](int APercent) { ARunner.Progress(APercent); };
  Read.OnVerifyStarting = [&] { ARunner.Phase(Tr("Cli", "Проверка чтения")); };
  if (!ARunner.Run(Read)) return kExitError;
  // The unit's bytes as they are, saved safely. An area shorter than the image's 8192 bytes
  // leaves the rest as a new document has it (the factory defaults, zeros where no setting
  // lies); a longer one is cut to the image.
  const std::vector<std::uint8_t> Bytes = Read.Config();
  std::ofstream Discard;
  TCliSession Session(Discard);
  std::istringstream Stream(std::string(Bytes.begin(), Bytes.end()));
  Session.Config.Read(Stream);
  ARunner.SetImage(Session.Config.Data(), TImageState::Read);
  try {
    Session.Document.SaveConfig(AOutput);
  } catch (const TDocumentError& E) {
    ARunner.Fail(TJournalMessage(E.what()));
    return kExitError;
  }
  ARunner.Say({"Cli", kReadDone});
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
    ARunner.Fail(TJournalMessage(E.what()));
    return kExitError;
  }
  TCommandGetConfig Read;
  Read.OnPersentComplete = [&](int APercent) { ARunner.Progress(APercent); };
  if (!ARunner.Run(Read)) return kExitError;
  // Taken as read takes it into a file, then loaded as diff loads that file.
  const std::vector<std::uint8_t> Bytes = Read.Config();
  std::istringstream Stream(std::string(Bytes.begin(), Bytes.end()));
  Unit.Config.Read(Stream);
  const std::vector<std::uint8_t> Image(Unit.Config.Data().begin(), Unit.Config.Data().end());
  ARunner.SetImage(Image, TImageState::Read);
  Unit.Document.LoadImage(Image);
  const std::vector<TDifference> Differences = FindDifferences(Unit, File);
  std::cout << DiffText(Differences);
  ARunner.Note({"Cli", kReadDone});
  return Differences.empty() ? kExitOk : kExitDiffers;
}

int Write(TRunner& ARunner, const std::string& AFile, bool AVerify) {
  TCliSession Session(std::cerr);
  try {
    Session.Document.LoadConfig(AFile); // corrected as at the window, and told
  } catch (const TDocumentError& E) {
    ARunner.Fail(TJournalMessage(E.what()));
    return kExitError;
  }
  const std::vector<std::uint8_t> Image = Session.Document.ImageForUnit();
  if (!KeepBackup(ARunner, AFile)) return kExitError;
  TCommandStoreConfig Store(Image);
  Store.Verify = AVerify;
  Store.OnPersentComplete = [&](int APercent) { ARunner.Progress(APercent); };
  // The read-back begins once the unit has taken the last chunk: it holds the image now, and
  // the check says whether every byte arrived as sent.
  Store.OnVerifyStarting = [&] {
    ARunner.ImageConfirmed();
    ARunner.Phase(Tr("Cli", "Проверка записи"));
  };
  // From the first chunk on, the unit may hold part of it: recorded as sent, unconfirmed.
  ARunner.SetImage(Image, TImageState::Unconfirmed);
  if (!ARunner.Run(Store)) return kExitError;
  ARunner.ImageConfirmed();
  ARunner.Say({"Cli", TrNoop("Cli", "Конфигурация успешно записана")});
  return kExitOk;
}

int Firmware(TRunner& ARunner, const std::string& AFile) {
  const auto Bytes = ReadFile(AFile);
  if (!Bytes) {
    std::cerr << "zelmar720-cli: " << Args(Tr("Cli", "не удалось прочитать файл \"%1\""), {AFile})
              << "\n";
    return kExitError;
  }
  if (Bytes->empty()) {
    std::cerr << "zelmar720-cli: " << AFile << ": " << Tr("Device", "Файл прошивки пуст") << "\n";
    return kExitError;
  }
  // The unit refuses a chunk beyond its firmware area only once all before it are written: a
  // file too large is refused before the first. A unit that reports no size is not judged.
  TCommand Identify;
  if (!ARunner.Run(Identify)) return kExitError;
  const std::uint32_t Area = Identify.DeviceInfo().FirmwareSize;
  if (Area != 0 && Bytes->size() > Area) {
    std::cerr << "zelmar720-cli: " << AFile << ": "
              << Args(Tr("Cli",
                         "файл прошивки (%1 байт) больше области прошивки устройства (%2 байт)"),
                      {std::to_string(Bytes->size()), std::to_string(Area)})
              << "\n";
    return kExitError;
  }
  if (!KeepBackup(ARunner)) return kExitError;
  TCommandStoreFirmware Update(*Bytes);
  Update.OnPersentComplete = [&](int APercent) { ARunner.Progress(APercent); };
  Update.OnBeforeChecking = [&ARunner] {
    ARunner.RefuseCancel(TrNoop("Cli",
                                "Проверка контрольной суммы продолжается: прошивка уже записана, и "
                                "устройство проверяет её до конца; дождитесь результата"));
    std::cerr << Tr("Cli", "Выполняется проверка контрольной суммы...") << std::endl;
  };
  if (!ARunner.Run(Update)) return kExitError;
  ARunner.Say({"Cli", TrNoop("Cli", "Программное обеспечение успешно обновлено")});
  return kExitOk;
}

// AFile, or the newest backup of the unit's IMEI, written as write writes a file.
int Restore(TRunner& ARunner, std::string AFile) {
  if (AFile.empty()) {
    TCommand Identify;
    if (!ARunner.Run(Identify)) return kExitError;
    const std::string Imei = ARunner.Device().IMEI();
    std::optional<TBackup> Newest;
    try {
      Newest = TBackupStore().Newest(Imei);
    } catch (const std::exception& E) {
      ARunner.Fail(TJournalMessage(E.what()));
      return kExitError;
    }
    if (!Newest) {
      ARunner.Fail({"Cli",
                    TrNoop("Cli", "резервных копий конфигурации устройства с IMEI \"%1\" нет"),
                    {Imei}});
      return kExitError;
    }
    AFile = Newest->Path;
    std::cerr << Args(Tr("Cli", "Восстанавливается %1"), {AFile}) << std::endl;
  }
  return Write(ARunner, AFile, true);
}

int RegisterKey(TRunner& ARunner, int ASlot) {
  TCommandRegisterKey Register(static_cast<std::uint8_t>(ASlot - 1));
  std::cerr << Tr("Cli", "Поднесите брелок к считывателю") << std::endl;
  if (!ARunner.Run(Register)) return kExitError;
  // The code is the output; the journal names the slot only, as it keeps no private value.
  std::cout << Register.Key() << "\n";
  ARunner.Note(KeyRegistered(ASlot));
  return kExitOk;
}

int CheckEngine(TRunner& ARunner) {
  TCommandCheckEngine Check;
  if (!ARunner.Run(Check)) return kExitError;
  ARunner.Say({"Cli", TrNoop("Cli", "Проверка успешно завершена")});
  return kExitOk;
}

int Calibrate(TRunner& ARunner) {
  static const std::pair<TCommandAcceleratorTuneMode, const char*> kSteps[] = {
      {tmTop, TrNoop("Cli", "Зафиксируйте плату верхней стороной вверх")},
      {tmBottom, TrNoop("Cli", "Зафиксируйте плату нижней стороной вверх")},
      {tmRight, TrNoop("Cli", "Зафиксируйте плату правым ребром вверх")},
      {tmLeft, TrNoop("Cli", "Зафиксируйте плату левым ребром вверх")},
      {tmFront, TrNoop("Cli", "Зафиксируйте плату передним ребром вверх")},
      {tmBack, TrNoop("Cli", "Зафиксируйте плату задним ребром вверх")}};
  std::cerr << Tr("Cli", "Будет выполнена калибровка встроенного акселерометра.\n"
                         "Заводские настройки при этом будут утеряны.\n");
  int Step = 0;
  for (const auto& [Mode, Text] : kSteps) {
    ++Step;
    std::cerr << Args(Tr("Cli", "шаг %1 из 6: %2 и нажмите Enter"),
                      {std::to_string(Step), Tr("Cli", Text)})
              << std::endl;
    if (!ARunner.ReadLine()) return kExitError;
    TCommandAcceleratorTune Tune(Mode);
    if (!ARunner.Run(Tune)) return kExitError;
  }
  ARunner.Say({"Cli", TrNoop("Cli", "Калибровка успешно завершена.\n"
                                    "Значения сохранены в энергонезависимой памяти системы.")});
  return kExitOk;
}

} // namespace

// The job's traffic with the unit, however the job ended, for the diagnostic bundle that a later
// run of the tool makes; masked already, so that the file holds no secrets either. A job that
// never reached the unit leaves the last job's traffic in place. A failure to keep it is traced
// and leaves the job's result alone.
void KeepTraffic() {
  try {
    const std::vector<TTrafficChunk> Traffic = TChannelParser::Traffic().Snapshot();
    if (Traffic.empty()) return;
    SaveTraffic(FormatTraffic(MaskPrivateTraffic(Traffic)));
  } catch (const std::exception& E) {
    TTracer::GetInstance().Trace(std::string("[KeepTraffic] traffic not saved: ") + E.what(),
                                 ttError);
  }
}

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
  if (C == "info") {
    const int Result = Info(Runner);
    KeepTraffic();
    return Result;
  }
  const auto [Kind, Result] = [&]() -> std::pair<TJob, int> {
    if (C == "read") return {TJob::Read, Read(Runner, Job->Output, Job->Verify)};
    if (C == "diff") return {TJob::Read, Diff(Runner, Job->File)};
    if (C == "write") return {TJob::Write, Write(Runner, Job->File, !Job->NoVerify)};
    if (C == "restore") return {TJob::Write, Restore(Runner, Job->File)};
    if (C == "firmware") return {TJob::Firmware, Firmware(Runner, Job->File)};
    if (C == "register-key") return {TJob::Key, RegisterKey(Runner, *Slot)};
    if (C == "check-engine") return {TJob::Engine, CheckEngine(Runner)};
    return {TJob::Calibration, Calibrate(Runner)};
  }();
  KeepTraffic();
  // Every job with the unit goes into the journal, however it ended; a journal that cannot be
  // written is said, and the job's own result stands.
  try {
    TJobJournal().Append({std::chrono::system_clock::now(), Runner.Device().IMEI(),
                          Runner.Device().Version(), Kind,
                          Result == kExitOk || (C == "diff" && Result == kExitDiffers),
                          Runner.Outcome(), Runner.Sha256(), Runner.Image()});
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-cli: " << Tr("Cli", "журнал работ не дописан: ") << E.what() << "\n";
  }
  return Result;
}

} // namespace Zelmar::Cli
