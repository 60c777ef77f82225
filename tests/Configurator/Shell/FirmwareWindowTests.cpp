// The window's firmware update: the question before it, the files it refuses, and what it
// tells once an update has broken off.

#include "Configurator/Jobs/FirmwareFile.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Shell/Window/DeviceActions.h"
#include "Hardware/Protocol/PacketDefinitions.h"
#include "MainWindowFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>

namespace Zelmar::Shell {

namespace {

// Drives the main window's firmware update end to end and checks both what the user is shown and
// what is kept afterwards. The fixture writes firmware files into the test folder, hashes them,
// reads the job journal and counts the unit's backups. Update sets the file, refreshes the
// actions, triggers the store action and waits for the window to go idle; an action's enabled
// state follows UpdateActions, so that order matters. Each test then compares the recorded
// questions (Choices) and message boxes (Boxes) with the unit's firmware, the backup count and the
// journal records.
const std::string kImei = "356938035643809"; // the stand-in's

class FirmwareWindow : public MainWindow {
protected:
  // A firmware file of ASize bytes in the test's folder.
  QString MakeFirmware(const QString& AName, int ASize) {
    const QString Path = Folder.filePath(AName);
    QFile File(Path);
    // EXPECT rather than ASSERT: gtest's ASSERT macros only compile in functions returning void,
    // and this one returns the path.
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    QByteArray Bytes(ASize, '\0');
    for (int I = 0; I < ASize; ++I)
      Bytes[I] = static_cast<char>(I * 7 % 256);
    File.write(Bytes);
    return Path;
  }
  static std::string Sha(const QString& APath) {
    QFile File(APath);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    return Sha256Hex(std::vector<std::uint8_t>(Bytes.begin(), Bytes.end()));
  }
  static std::vector<TJobRecord> Journal() { return TJobJournal().Read().Records; }
  static std::size_t Backups() {
    // Any exception from the listing counts as no backups, so the count can be checked before
    // anything was ever stored.
    try {
      return TBackupStore().List(kImei).size();
    } catch (const std::exception&) {
      return 0;
    }
  }
  // Runs the update of AFile to its end.
  static void Update(TMainForm& AWindow, const QString& AFile) {
    AWindow.SetFirmwareFileName(AFile);
    AWindow.UpdateActions();
    AWindow.Actions().acStoreFirmware->trigger();
    // A fatal failure here returns only from Update; the calling test carries on after it.
    ASSERT_TRUE(Idle(AWindow));
  }
};

TEST_F(FirmwareWindow, TheQuestionNamesUnitAndFileAndEnterOrEscapeCancel) {
  Jobs::TFirmwareFacts Facts;
  Facts.FileName = "fw-7.21.bin";
  Facts.Size = 65536;
  // Sixteen 'a' then 48 'b': the question must show only the first 12 hex digits, all 'a',
  // followed by an ellipsis, which the check for 13 'a' in a row confirms.
  Facts.Sha256 = std::string(16, 'a') + std::string(48, 'b');
  Facts.Imei = kImei;
  Facts.FirmwareNow = "01.05.00.12";
  Facts.Area = 245760;
  // Return, Enter and Escape must each end on the cancel button: the first two press the default
  // button, Escape the escape button.
  for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(Key);
    const auto Box = FirmwareConfirmation(nullptr, Facts);
    EXPECT_EQ(Box->icon(), QMessageBox::Warning);
    for (const char* Fact :
         {"IMEI 356938035643809", "прошивка 01.05.00.12", "fw-7.21.bin", "65536 байт",
          "SHA-256: aaaaaaaaaaaa…", "245760 байт", "не выключайте его питание"})
      EXPECT_TRUE(Box->text().contains(QString::fromUtf8(Fact))) << Fact;
    EXPECT_FALSE(Box->text().contains("aaaaaaaaaaaaa")) << "12 hex digits only";
    QStringList Buttons;
    for (QAbstractButton* Button : Box->buttons())
      Buttons << Button->text();
    // Sorted so the comparison does not depend on the order the style lays the buttons out in.
    Buttons.sort();
    EXPECT_EQ(Buttons, (QStringList{"Обновить", "Отмена"}));
    ASSERT_NE(Box->defaultButton(), nullptr);
    EXPECT_EQ(Box->defaultButton()->text(), "Отмена");
    Box->show();
    QTest::keyClick(Box.get(), Key);
    ASSERT_NE(Box->clickedButton(), nullptr);
    EXPECT_EQ(Box->clickedButton()->text(), "Отмена");
  }
}

TEST_F(FirmwareWindow, AnUpdateAsksFirstAndANoSendsNothing) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.FirmwareCheckDelay = 10;
  Attach(*Window, Options);
  const QString File = MakeFirmware("unit.bin", 300);
  const std::string Digest = Sha(File);

  // Choice indexes the question's buttons in the order listed below, so 1 is the second one.
  Choice = 1; // "Отмена"
  Update(*Window, File);
  ASSERT_EQ(Choices.size(), 1u);
  EXPECT_EQ(Choices[0].Buttons, (QStringList{"Обновить", "Отмена"}));
  for (const std::string& Fact :
       {"IMEI " + kImei, std::string("unit.bin, 300 байт"), "SHA-256: " + Digest.substr(0, 12),
        std::string("Этот файл в это устройство ещё не записывался")})
    EXPECT_TRUE(Choices[0].Text.contains(QString::fromStdString(Fact))) << Fact;
  // A "no" leaves the unit's firmware empty, makes no backup, no journal record and no box.
  EXPECT_TRUE(Unit->Firmware().empty());
  EXPECT_EQ(Backups(), 0u) << "no backup before the user says yes";
  EXPECT_TRUE(Journal().empty()) << "a unit only asked who it is is not journalled";
  EXPECT_TRUE(Boxes.empty()) << "the user's own no needs no box";

  Choice = 0; // "Обновить"
  Update(*Window, File);
  EXPECT_EQ(Unit->Firmware().size(), 300u);
  EXPECT_EQ(Backups(), 1u);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkSuccess);
  EXPECT_EQ(Boxes[0].Text, "Программное обеспечение успешно обновлено (файл unit.bin)");
  const std::vector<TJobRecord> Records = Journal();
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_EQ(Records[0].Job, TJob::Firmware);
  EXPECT_EQ(Records[0].Sha256, Digest);
  EXPECT_EQ(Records[0].Image, TImageState::Confirmed);
  EXPECT_EQ(Records[0].Message.Arguments, std::vector<std::string>{"unit.bin"});
  // Beside the chosen file, and in the next question: when this unit had it written.
  const QString Written = QString::fromStdString(
      Args(Tr("Jobs", Jobs::kFirmwareWrittenBefore), {Jobs::ShownLocalTime(Records[0].Time)}));
  EXPECT_TRUE(Window->FirmwareLabel()->toolTip().contains(Written))
      << Window->FirmwareLabel()->toolTip().toStdString();
  Choice = 1;
  Update(*Window, File);
  // Three questions so far: the first "no", the "yes", and this "no", which now names when the
  // file was written.
  ASSERT_EQ(Choices.size(), 3u);
  EXPECT_TRUE(Choices[2].Text.contains(Written)) << Choices[2].Text.toStdString();
  // Another file is another firmware, whatever its name.
  const QString Other = MakeFirmware("other.bin", 301);
  // Choice is still 1, so this is answered "no" as well and only adds the fourth question.
  Update(*Window, Other);
  ASSERT_EQ(Choices.size(), 4u);
  EXPECT_TRUE(Choices[3].Text.contains("ещё не записывался")) << Choices[3].Text.toStdString();
  EXPECT_FALSE(Window->FirmwareLabel()->toolTip().contains(Written));
}

TEST_F(FirmwareWindow, ALineLostWhileTheQuestionIsOpenEndsTheUpdateOnceItIsAnswered) {
  auto Window = Open();
  Attach(*Window);
  const QString File = MakeFirmware("unit.bin", 300);
  // "Обновить": the line's loss is told; "Отмена": the user's own no, which needs no box.
  for (const auto& [Answer, Told] : {std::pair{0, true}, {1, false}}) {
    SCOPED_TRACE(Answer);
    Boxes.clear();
    // The unit is dropped inside the question callback, and the callback waits until the port list
    // model resets or loses rows, so the window already knows the line is gone when the answer
    // returns.
    Window->User().OnChoose = [&, Answer = Answer](const QString&, const QStringList&) {
      // The unit unplugged while the user reads: the window learns it (its port list is read
      // anew) before the answer comes.
      bool Refreshed = false;
      QAbstractItemModel* Ports = Window->PortBox()->model();
      const QMetaObject::Connection Connections[] = {
          QObject::connect(Ports, &QAbstractItemModel::modelReset, [&] { Refreshed = true; }),
          QObject::connect(Ports, &QAbstractItemModel::rowsRemoved, [&] { Refreshed = true; })};
      Unit.reset();
      EXPECT_TRUE(QTest::qWaitFor([&] { return Refreshed; }, kWaitMs));
      // The lambdas hold Refreshed by reference; they are disconnected before the callback returns
      // and that variable goes out of scope.
      for (const QMetaObject::Connection& Connection : Connections)
        QObject::disconnect(Connection);
      return Answer;
    };
    Update(*Window, File);
    ASSERT_EQ(Boxes.size(), Told ? 1u : 0u);
    if (Told) {
      EXPECT_EQ(Boxes[0].Text.toStdString(), Tr("Jobs", Jobs::kLineLost));
    }
    EXPECT_EQ(Window->StatusLabel()->text(), "Готов");
    // Unit.reset() dropped the unit, so a new one is attached for the next answer.
    Attach(*Window);
  }
  // The update answered yes failed for its line; the one answered no is not journalled.
  const std::vector<TJobRecord> Records = Journal();
  // Only the "yes" run is journalled, and it failed because the line was lost.
  ASSERT_EQ(Records.size(), 1u);
  EXPECT_FALSE(Records[0].Ok);
}

TEST_F(FirmwareWindow, FilesTheUpdateCannotTakeAreRefusedBeforeTheUnitIsAsked) {
  auto Window = Open();
  Attach(*Window);
  // What is no file is not offered at all; what becomes no file once chosen (the action still
  // on) is refused in words, never read: a FIFO would hold the window.
  enum class TMade { Empty, Fifo, Folder, Missing };
  const struct {
    const char* Name;
    TMade Made;
    const char* Why;
  } Cases[] = {{"empty.bin", TMade::Empty, "пуст"},
               {"fifo.bin", TMade::Fifo, "не обычный файл"},
               {"folder.bin", TMade::Folder, "не обычный файл"},
               {"missing.bin", TMade::Missing, "Не удалось прочитать"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A real 10-byte file first, so the store action becomes enabled; it is then replaced, as a
    // file that changes after being chosen.
    const QString Path = MakeFirmware(Case.Name, 10);
    Window->SetFirmwareFileName(Path);
    Window->UpdateActions();
    ASSERT_TRUE(Window->Actions().acStoreFirmware->isEnabled());
    ASSERT_TRUE(QFile::remove(Path));
    switch (Case.Made) {
    case TMade::Empty:
      MakeFirmware(Case.Name, 0);
      break;
    case TMade::Fifo:
      // A FIFO at the chosen path: opening it for reading would block until a writer appears.
      ASSERT_EQ(::mkfifo(Path.toUtf8().constData(), 0600), 0);
      break;
    case TMade::Folder:
      ASSERT_TRUE(QDir(Folder.path()).mkdir(Case.Name));
      break;
    case TMade::Missing:
      break;
    }
    Boxes.clear();
    Window->Actions().acStoreFirmware->trigger();
    ASSERT_TRUE(Idle(*Window));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, mkError);
    EXPECT_TRUE(Boxes[0].Text.contains(Path)) << Boxes[0].Text.toStdString();
    EXPECT_TRUE(Boxes[0].Text.contains(QString::fromUtf8(Case.Why))) << Boxes[0].Text.toStdString();
    Window->UpdateActions();
    // Only the empty file is still a regular file, so only it keeps the action enabled once the
    // actions are refreshed.
    EXPECT_EQ(Window->Actions().acStoreFirmware->isEnabled(), Case.Made == TMade::Empty);
  }
  EXPECT_TRUE(Choices.empty());
  // None of the four cases reached the unit, not even with a request for its identity.
  EXPECT_TRUE(Unit->Requests().empty()) << "not even asked who it is";
  EXPECT_TRUE(Journal().empty());
}

TEST_F(FirmwareWindow, AnUpdateBrokenOffTellsTheUnitMayLackFirmwareAndWhereItsConfigurationIs) {
  enum class TEnd { Busy, Cancelled, TooLarge };
  const struct {
    const char* Name;
    TEnd End;
    bool Aftermath; // chunks may have gone
  } Cases[] = {{"a chunk refused", TEnd::Busy, true},
               {"cancelled while the chunks go", TEnd::Cancelled, true},
               {"larger than the area, refused before the first chunk", TEnd::TooLarge, false}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Zelmar720 in the test folder holds the backups, so removing it lets each case expect exactly
    // one backup of its own.
    ASSERT_TRUE(QDir(Folder.filePath("Zelmar720")).removeRecursively());
    auto Window = Open();
    Simulator::TUnitOptions Options;
    if (Case.End == TEnd::Busy) Options.CommandErrors[kCommandWriteFirmware] = 1;
    if (Case.End == TEnd::Cancelled) Options.ReplyDelay = 20; // time for the cancel to meet it
    // The unit's area of 1000 bytes is smaller than the 20000-byte file, so the update is refused
    // before any chunk and the message names the file's size.
    if (Case.End == TEnd::TooLarge) Options.FirmwareSize = 1000;
    Attach(*Window, Options);
    Boxes.clear();
    Window->SetFirmwareFileName(MakeFirmware("unit.bin", 20000));
    Window->UpdateActions();
    Window->Actions().acStoreFirmware->trigger();
    // The cancel is sent only once a write-firmware request is seen, so it arrives while chunks
    // are being sent.
    if (Case.End == TEnd::Cancelled) {
      ASSERT_TRUE(QTest::qWaitFor(
          [&] {
            for (const Simulator::TBody& Request : Unit->Requests())
              if (!Request.empty() && Request[0] == kCommandWriteFirmware) return true;
            return false;
          },
          kWaitMs));
      Window->Actions().acCancelCommand->trigger();
    }
    ASSERT_TRUE(Idle(*Window));
    ASSERT_EQ(Boxes.size(), 1u);
    const QString Text = Boxes[0].Text;
    EXPECT_EQ(Boxes[0].Kind, mkError);
    // Only cases in which chunks may have reached the unit warn that it may be left without
    // working firmware.
    EXPECT_EQ(Text.contains("может остаться без рабочей прошивки"), Case.Aftermath)
        << Text.toStdString();
    if (Case.Aftermath) {
      const std::vector<TBackup> Kept = TBackupStore().List(kImei);
      ASSERT_EQ(Kept.size(), 1u);
      EXPECT_TRUE(Text.contains(QString::fromStdString(Kept[0].Path))) << Text.toStdString();
      EXPECT_TRUE(Text.contains("выполните обновление ещё раз")) << Text.toStdString();
      // Only the refused chunk reports the unit as busy; a cancel does not.
      EXPECT_EQ(Text.contains("Устройство занято"), Case.End == TEnd::Busy) << Text.toStdString();
      ASSERT_FALSE(Journal().empty());
      // The last record marks the image as unconfirmed, since the update never finished.
      EXPECT_EQ(Journal().back().Image, TImageState::Unconfirmed);
    } else {
      EXPECT_TRUE(Text.contains("20000 байт")) << Text.toStdString();
    }
  }
}

} // namespace

} // namespace Zelmar::Shell
