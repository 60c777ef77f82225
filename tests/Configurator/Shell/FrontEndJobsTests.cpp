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
#include <QProcess>
#include <QTimer>

#include <fstream>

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

struct TCase {
  const char* Name;
  std::function<void(Simulator::TUnitOptions&)> Unit;
  bool Firmware = false;      // else a write
  bool NoBackups = false;     // the backups' folder cannot be made
  bool CancelAtStore = false; // the user stops the job once the backup is kept
  // What every front end ends with.
  bool Ok;
  TJournalMessage Message;
  TImageState Image;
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
    // Slow enough for a cancel to meet the store under way.
    if (ACase.CancelAtStore) Result.ReplyDelay = 20;
    if (ACase.Unit) ACase.Unit(Result);
    return Result;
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
    QTimer Canceller;
    QObject::connect(&Canceller, &QTimer::timeout, [&] {
      if (BackupKept()) {
        Window->Actions().acCancelCommand->trigger();
        Canceller.stop();
      }
    });
    if (ACase.CancelAtStore) Canceller.start(1);
    Window->UpdateActions();
    if (ACase.Firmware) {
      Window->SetFirmwareFileName(Folder.filePath("new.bin"));
      Window->UpdateActions();
      Window->Actions().acStoreFirmware->trigger();
    } else {
      Window->Actions().acStoreConfig->trigger();
    }
    EXPECT_TRUE(Idle(*Window));
    Unit.reset();
    TEnd End;
    if (!Boxes.empty()) End.Told = Boxes.back().Text.toStdString();
    End.Record = LastRecord();
    End.Unit = UnitImage();
    return End;
  }

  TEnd RunProvisioning(const TCase& ACase) {
    auto Server = std::make_unique<Simulator::TUnitServer>(Options(ACase));
    TProvisionPlan Plan;
    Plan.Template = NewImage();
    std::unique_ptr<TProvisioning> Run;
    std::atomic<bool> Cancelled{false};
    Run = std::make_unique<TProvisioning>(
        Plan, TProvisioning::TEvents{[&](std::size_t, TUnitPhase APhase, int) {
                                       if (ACase.CancelAtStore && APhase == TUnitPhase::upWriting &&
                                           !Cancelled.exchange(true))
                                         Run->Cancel();
                                     },
                                     {}});
    Run->Add(std::make_shared<Communication::TCommPort>(Server->Path(), Server->Path(), 0));
    const std::vector<TUnitOutcome> Outcomes = Run->Wait();
    Run.reset();
    Server.reset();
    TEnd End;
    if (!Outcomes.empty()) End.Told = Outcomes[0].Message;
    End.Record = LastRecord();
    End.Unit = UnitImage();
    return End;
  }

  TEnd RunCommandLine(const TCase& ACase) {
    auto Server = std::make_unique<Simulator::TUnitServer>(Options(ACase));
    QProcess Cli;
    Cli.setProgram(ZELMAR720_CLI);
    const QString Port = QString::fromStdString(Server->Path());
    Cli.setArguments(
        ACase.Firmware
            ? QStringList{"--lang", "ru", "firmware", "--port", Port, Folder.filePath("new.bin")}
            : QStringList{"--lang", "ru", "write", "--port", Port, Folder.filePath("new.720")});
    Cli.start();
    EXPECT_TRUE(Cli.waitForStarted(kWaitMs));
    if (ACase.CancelAtStore) {
      // As Ctrl-C would: the tool takes SIGTERM the same way.
      EXPECT_TRUE(QTest::qWaitFor([&] { return BackupKept(); }, kWaitMs));
      Cli.terminate();
    }
    EXPECT_TRUE(Cli.waitForFinished(kWaitMs));
    Server.reset();
    TEnd End;
    // A result on the output, an error as the last of the error stream's messages.
    const QString Prefix = "zelmar720-cli: ";
    QString Said = QString::fromUtf8(Cli.exitCode() == 0 ? Cli.readAllStandardOutput()
                                                         : Cli.readAllStandardError())
                       .trimmed();
    if (const auto At = Said.lastIndexOf(Prefix); At >= 0) Said = Said.mid(At + Prefix.size());
    End.Told = Said.toStdString();
    End.Record = LastRecord();
    End.Unit = UnitImage();
    return End;
  }

  std::vector<std::uint8_t> Old;
};

TEST_F(FrontEndJobs, EveryFrontEndEndsAJobAlikeAndJournalsItAlike) {
  const TCase Cases[] = {
      {"written",
       {},
       false,
       false,
       false,
       true,
       {"Jobs", Jobs::kWriteDone},
       TImageState::Confirmed},
      {"armed: nothing read",
       [](auto& AUnit) { AUnit.Armed = true; },
       false,
       false,
       false,
       false,
       {},
       TImageState::Unconfirmed},
      {"a chunk refused",
       [](auto& AUnit) { AUnit.CommandErrors[kCommandWriteConfig] = 4; },
       false,
       false,
       false,
       false,
       {},
       TImageState::Unconfirmed},
      {"the line lost in the store",
       [](auto& AUnit) { AUnit.CutAfterStoreChunk = 3; },
       false,
       false,
       false,
       false,
       {"Jobs", Jobs::kLineLost},
       TImageState::Unconfirmed},
      {"no backup can be kept", {}, false, true, false, false, {}, TImageState::Unconfirmed},
      {"cancelled in the store",
       {},
       false,
       false,
       true,
       false,
       Jobs::Cancelled().Failure,
       TImageState::Unconfirmed},
      {"firmware updated",
       {},
       true,
       false,
       false,
       true,
       {"Jobs", Jobs::kFirmwareDone},
       TImageState::None},
      {"firmware larger than the area",
       [](auto& AUnit) { AUnit.FirmwareSize = 16; },
       true,
       false,
       false,
       false,
       {"Jobs", Jobs::kFirmwareTooLarge, {"64", "16"}},
       TImageState::None},
  };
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
      ASSERT_TRUE(End.Record.has_value());
      const TJobRecord& Record = *End.Record;
      EXPECT_EQ(Record.Ok, Case.Ok);
      EXPECT_EQ(Record.Job, Case.Firmware ? TJob::Firmware : TJob::Write);
      EXPECT_EQ(Record.Imei, kImei);
      if (!Case.Message.Text.empty()) {
        EXPECT_EQ(Record.Message, Case.Message);
      }
      // The same record, the time aside; the same words to the user, the first letter aside.
      EXPECT_EQ(Record.Message, First.Record->Message);
      EXPECT_EQ(Record.Image, Case.Image);
      EXPECT_EQ(Record.Sha256, First.Record->Sha256);
      // A cancel is the user's own: the window tells it in no box.
      const bool Untold =
          FrontEnd == TFrontEnd::Window && !Case.Ok && Record.Message == Jobs::Cancelled().Failure;
      const auto Plain = [](const std::string& AText) {
        return QString::fromStdString(AText).remove('\r').trimmed().toLower().toStdString();
      };
      EXPECT_EQ(Plain(End.Told), Untold ? "" : Plain(ShownMessage(Record.Message)));
      // The unit holds the new image only once the job succeeded.
      if (!Case.Firmware) {
        EXPECT_EQ(End.Unit, Case.Ok ? New : Old);
      }
    }
  }
}

} // namespace
} // namespace Zelmar::Shell
