// The three front ends run the same jobs: a write, and a firmware update, against the same
// faulty stand-in, through the window, provisioning and the command line, end the same way and
// leave the same record in the journal.

#include "Configurator/Jobs/Messages.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Provisioning/Provisioning.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Hardware/Protocol/PacketDefinitions.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zelmar::Shell {
namespace {

constexpr const char* kImei = "356938035643809"; // the stand-in's

enum class TFrontEnd { Window, Provisioning, CommandLine };

const char* Name(TFrontEnd AFrontEnd) {
  switch (AFrontEnd) {
  case TFrontEnd::Window:
    return "window";
  case TFrontEnd::Provisioning:
    return "provisioning";
  case TFrontEnd::CommandLine:
    return "command line";
  }
  return "";
}

// How a job ended in one front end: what the user was told and what the journal kept.
struct TEnd {
  std::string Told;
  std::optional<TJobRecord> Record; // none when the journal has none
  std::vector<std::uint8_t> Unit;   // the unit's image afterwards
};

// Where the user stops the job.
enum class TCancelAt {
  None,
  Backup, // while the unit's configuration is read for the backup
  Store,  // once the backup is kept, as the image is sent
  Check   // once the unit has taken the image, while it is read back
};

struct TCase {
  const char* Name;
  std::function<void(Simulator::TUnitOptions&)> Unit;
  bool Firmware = false;  // else a write
  bool NoBackups = false; // the backups' folder cannot be made
  TCancelAt CancelAt = TCancelAt::None;
  // What every front end ends with; an empty message is compared across the front ends only.
  bool Ok = false;
  TJournalMessage Message;
  TImageState Image = TImageState::Unconfirmed;
  bool Unknown = false; // the unit never told its IMEI (provisioning then keeps no record)
};

class FrontEndJobs : public MainWindow {
protected:
  void SetUp() override {
    MainWindow::SetUp();
    for (std::size_t I = 0; I < kConfigSize; ++I)
      Old.push_back(static_cast<std::uint8_t>(I % 251));
  }

  // A clean data folder and a unit holding the old image, before each front end's run.
  void Prepare(const TCase& ACase) {
    ASSERT_TRUE(QDir(Folder.filePath("Zelmar720")).removeRecursively());
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(reinterpret_cast<const char*>(Old.data()), static_cast<qint64>(Old.size()));
    File.close();
    if (ACase.NoBackups) {
      // A file where the backups' folder belongs: the journal beside it still takes records.
      ASSERT_TRUE(QDir().mkpath(Folder.filePath("Zelmar720")));
      QFile Blocker(Folder.filePath("Zelmar720/backups"));
      ASSERT_TRUE(Blocker.open(QIODevice::WriteOnly));
    }
  }
  Simulator::TUnitOptions Options(const TCase& ACase) {
    Simulator::TUnitOptions Result;
    Result.ConfigFile = Folder.filePath("unit.img").toStdString();
    Result.FirmwareCheckDelay = 10;
    // Slow enough for a cancel to meet the step under way.
    if (ACase.CancelAt != TCancelAt::None) Result.ReplyDelay = 20;
    Written = false;
    Result.Log = [this](const std::string& AText) {
      if (AText == "configuration written") Written = true;
    };
    if (ACase.Unit) ACase.Unit(Result);
    return Result;
  }
  // Whether the job has reached the step where the user stops it.
  bool AtCancel(const TCase& ACase, const Simulator::TUnitServer& AUnit) const {
    switch (ACase.CancelAt) {
    case TCancelAt::None:
      return false;
    case TCancelAt::Backup:
      for (const Simulator::TBody& Request : AUnit.Requests())
        if (!Request.empty() && Request[0] == kCommandReadConfig) return true;
      return false;
    case TCancelAt::Store:
      return BackupKept();
    case TCancelAt::Check: {
      // A read after the image's last chunk: the read-back.
      bool Committed = false;
      for (const Simulator::TBody& Request : AUnit.Requests()) {
        if (Request.empty()) continue;
        if (Request[0] == kCommandReadConfig && Committed) return true;
        if (Request[0] == kCommandWriteConfig) Committed = Written.load();
      }
      return false;
    }
    }
    return false;
  }
  bool BackupKept() const {
    try {
      return !TBackupStore().List(kImei).empty();
    } catch (const std::exception&) {
      return false;
    }
  }
  std::optional<TJobRecord> LastRecord() const {
    const auto Records = TJobJournal().Read().Records;
    if (Records.empty()) return std::nullopt;
    EXPECT_EQ(Records.size(), 1u);
    return Records.back();
  }
  std::vector<std::uint8_t> UnitImage() const {
    std::ifstream File(Folder.filePath("unit.img").toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(File), {}};
  }
  // The image every front end writes: the factory settings, unlike the unit's old image.
  std::vector<std::uint8_t> NewImage() {
    std::ifstream File(Folder.filePath("new.720").toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(File), {}};
  }

  TEnd RunWindow(const TCase& ACase) {
    auto Window = Open({Folder.filePath("new.720")});
    Attach(*Window, Options(ACase));
    Boxes.clear();
    Window->UpdateActions();
    if (ACase.Firmware) {
      Window->SetFirmwareFileName(Folder.filePath("new.bin"));
      Window->UpdateActions();
      Window->Actions().acStoreFirmware->trigger();
    } else {
      Window->Actions().acStoreConfig->trigger();
    }
    if (ACase.CancelAt != TCancelAt::None) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return AtCancel(ACase, *Unit); }, kWaitMs));
      Window->Actions().acCancelCommand->trigger();
    }
    EXPECT_TRUE(Idle(*Window));
    Unit.reset();
    return RunEnded(Boxes.empty() ? std::string() : Boxes.back().Text.toStdString());
  }

  TEnd RunProvisioning(const TCase& ACase) {
    auto Server = std::make_unique<Simulator::TUnitServer>(Options(ACase));
    TProvisionPlan Plan;
    Plan.Template = NewImage();
    auto Run = std::make_unique<TProvisioning>(Plan, TProvisioning::TEvents{});
    Run->Add(std::make_shared<Communication::TCommPort>(Server->Path(), Server->Path(), 0));
    if (ACase.CancelAt != TCancelAt::None) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return AtCancel(ACase, *Server); }, kWaitMs));
      Run->Cancel();
    }
    const std::vector<TUnitOutcome> Outcomes = Run->Wait();
    Run.reset();
    Server.reset();
    return RunEnded(Outcomes.empty() ? std::string() : Outcomes[0].Message);
  }

  // The tool as a program of its own: spawned without a fork of this process (which the thread
  // sanitizer cannot follow), its output and errors in files.
  TEnd RunCommandLine(const TCase& ACase) {
    auto Server = std::make_unique<Simulator::TUnitServer>(Options(ACase));
    const std::string Output = Folder.filePath("cli.out").toStdString();
    const std::string Errors = Folder.filePath("cli.err").toStdString();
    std::vector<std::string> Arguments{
        ZELMAR720_CLI,
        "--lang",
        "ru",
        ACase.Firmware ? "firmware" : "write",
        "--port",
        Server->Path(),
        Folder.filePath(ACase.Firmware ? "new.bin" : "new.720").toStdString()};
    std::vector<char*> Argv;
    for (std::string& Argument : Arguments)
      Argv.push_back(Argument.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Files;
    posix_spawn_file_actions_init(&Files);
    posix_spawn_file_actions_addopen(&Files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Files, STDOUT_FILENO, Output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Files, STDERR_FILENO, Errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t Cli = 0;
    const int Spawned = posix_spawn(&Cli, Argv[0], &Files, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Files);
    EXPECT_EQ(Spawned, 0);
    int Status = 0;
    const auto Ended = [&] { return ::waitpid(Cli, &Status, WNOHANG) == Cli; };
    if (ACase.CancelAt != TCancelAt::None) {
      // As Ctrl-C would: the tool takes SIGTERM the same way.
      EXPECT_TRUE(QTest::qWaitFor([&] { return AtCancel(ACase, *Server); }, kWaitMs));
      ::kill(Cli, SIGTERM);
    }
    const bool Done = QTest::qWaitFor(Ended, kWaitMs);
    if (!Done) {
      ::kill(Cli, SIGKILL);
      ::waitpid(Cli, &Status, 0);
    }
    EXPECT_TRUE(Done);
    Server.reset();
    const bool Succeeded = WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
    std::ifstream Said(Succeeded ? Output : Errors);
    // A result on the output, an error as the last of the error stream's messages.
    const QString Prefix = "zelmar720-cli: ";
    QString Text =
        QString::fromStdString(std::string(std::istreambuf_iterator<char>(Said), {})).trimmed();
    if (const auto At = Text.lastIndexOf(Prefix); At >= 0) Text = Text.mid(At + Prefix.size());
    return RunEnded(Text.toStdString());
  }

  // A front end's run has ended, having told ATold: what the journal and the unit hold now.
  TEnd RunEnded(std::string ATold) const { return {std::move(ATold), LastRecord(), UnitImage()}; }

  std::vector<std::uint8_t> Old;
  std::atomic<bool> Written{false}; // the unit has committed an image
};

TEST_F(FrontEndJobs, EveryFrontEndEndsAJobAlikeAndJournalsItAlike) {
  const TJournalMessage Cancelled = Jobs::Cancelled().Failure;
// The cases name only what sets them apart; the rest keeps its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
  const TCase Cases[] = {
      {.Name = "written",
       .Ok = true,
       .Message = {"Jobs", Jobs::kWriteDone},
       .Image = TImageState::Confirmed},
      {.Name = "a silent unit", .Unit = [](auto& AUnit) { AUnit.Silent = true; }, .Unknown = true},
      {.Name = "armed: nothing read", .Unit = [](auto& AUnit) { AUnit.Armed = true; }},
      {.Name = "a chunk refused",
       .Unit = [](auto& AUnit) { AUnit.CommandErrors[kCommandWriteConfig] = 4; }},
      {.Name = "the line lost in the store",
       .Unit = [](auto& AUnit) { AUnit.CutAfterStoreChunk = 3; },
       .Message = {"Jobs", Jobs::kLineLost}},
      {.Name = "no backup can be kept", .NoBackups = true},
      {.Name = "cancelled in the backup's read",
       .CancelAt = TCancelAt::Backup,
       .Message = Cancelled},
      {.Name = "cancelled in the store", .CancelAt = TCancelAt::Store, .Message = Cancelled},
      {.Name = "cancelled in the read-back",
       .CancelAt = TCancelAt::Check,
       .Message = Cancelled,
       .Image = TImageState::Confirmed},
      {.Name = "firmware updated",
       .Firmware = true,
       .Ok = true,
       .Message = {"Jobs", Jobs::kFirmwareDone, {"new.bin"}},
       .Image = TImageState::Confirmed},
      {.Name = "firmware larger than the area",
       .Unit = [](auto& AUnit) { AUnit.FirmwareSize = 16; },
       .Firmware = true,
       .Message = {"Jobs", Jobs::kFirmwareTooLarge, {"64", "16"}}},
  };
#pragma GCC diagnostic pop
  // The document every front end writes, and a firmware of 64 bytes.
  {
    auto Window = Open(); // the factory settings
    ASSERT_NO_THROW(Window->Document().SaveConfig(Folder.filePath("new.720").toStdString()));
    std::ofstream Firmware(Folder.filePath("new.bin").toStdString(), std::ios::binary);
    Firmware << std::string(64, '\x5A');
  }
  const std::vector<std::uint8_t> New = NewImage();
  ASSERT_EQ(New.size(), kConfigSize);

  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::vector<std::pair<TFrontEnd, TEnd>> Ends;
    for (const TFrontEnd FrontEnd :
         {TFrontEnd::Window, TFrontEnd::Provisioning, TFrontEnd::CommandLine}) {
      if (Case.Firmware && FrontEnd == TFrontEnd::Provisioning) continue; // it writes images only
      SCOPED_TRACE(Name(FrontEnd));
      Prepare(Case);
      if (HasFatalFailure()) {
        return;
      }
      Ends.emplace_back(FrontEnd, FrontEnd == TFrontEnd::Window         ? RunWindow(Case)
                                  : FrontEnd == TFrontEnd::Provisioning ? RunProvisioning(Case)
                                                                        : RunCommandLine(Case));
    }
    const TEnd& First = Ends.front().second;
    ASSERT_TRUE(First.Record.has_value());
    for (const auto& [FrontEnd, End] : Ends) {
      SCOPED_TRACE(Name(FrontEnd));
      // The same words to the user, the first letter aside (a box's sentence, a tool's line
      // after the file it names; provisioning says a write that lacks its check was made).
      const auto Plain = [](const std::string& AText) {
        return QString::fromStdString(AText).remove('\r').trimmed().toLower().toStdString();
      };
      const bool Untold = FrontEnd == TFrontEnd::Window && End.Record &&
                          End.Record->Message == Cancelled; // the user's own: in no box
      if (!Untold) {
        EXPECT_TRUE(Plain(End.Told).ends_with(Plain(ShownMessage(First.Record->Message))))
            << End.Told;
      }
      if (!Case.Firmware) {
        EXPECT_EQ(End.Unit, Case.Image == TImageState::Confirmed ? New : Old);
      }
      if (Case.Unknown && FrontEnd == TFrontEnd::Provisioning) {
        EXPECT_FALSE(End.Record.has_value()) << "no record of a unit it never knew";
        continue;
      }
      ASSERT_TRUE(End.Record.has_value());
      const TJobRecord& Record = *End.Record;
      EXPECT_EQ(Record.Ok, Case.Ok);
      EXPECT_EQ(Record.Job, Case.Firmware ? TJob::Firmware : TJob::Write);
      EXPECT_EQ(Record.Imei, Case.Unknown ? "" : kImei);
      if (!Case.Message.Text.empty()) {
        EXPECT_EQ(Record.Message, Case.Message);
      }
      // The same record, the time aside.
      EXPECT_EQ(Record.Message, First.Record->Message);
      EXPECT_EQ(Record.Image, Case.Image);
      EXPECT_EQ(Record.Sha256, First.Record->Sha256);
      EXPECT_EQ(Record.Firmware, First.Record->Firmware);
    }
  }
}

} // namespace
} // namespace Zelmar::Shell
