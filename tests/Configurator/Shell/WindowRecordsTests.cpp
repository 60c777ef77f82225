// What the window keeps of its jobs: the backup before a write, the journal line after every
// job, the options of both, and the restore of a backup; against the stand-in unit.

#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Shell/Dialogs/AccelTune.h"
#include "Configurator/Shell/Dialogs/RestoreDialog.h"
#include "Hardware/Protocol/PacketDefinitions.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <fstream>
#include <iterator>

namespace Zelmar::Shell {
namespace {

// A journal message as the window shows it now, without the spaces a box's text loses.
std::string Shown(const TJournalMessage& AMessage) {
  // ShownMessage renders a journal message in the window's current language. Carriage returns are
  // removed and the ends trimmed so the result can be compared with a box's text, which is also
  // trimmed where it is compared.
  return QString::fromStdString(ShownMessage(AMessage)).remove('\r').trimmed().toStdString();
}

using namespace std::chrono_literals;

constexpr const char* kImei = "356938035643809"; // the stand-in's

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so a
// comparison with an image fails instead of throwing.
std::vector<std::uint8_t> FileBytes(const std::string& APath) {
  std::ifstream File(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(File), {}};
}

// A copy of the window's document image as it stands now; later edits to the window do not change
// it.
std::vector<std::uint8_t> Image(TMainForm& AWindow) {
  return {AWindow.Config().Data().begin(), AWindow.Config().Data().end()};
}

// Adds a known unit image, fresh readers of the journal and of the backups store, and a driver for
// the modal restore dialog to the main window fixture.
class WindowRecords : public MainWindow {
protected:
  // The unit's image before anything is written: no image the window would make.
  void UnitHoldsAPattern() {
    // Writes kConfigSize bytes of I % 251 to unit.img (byte 250 is 250, byte 251 is 0 again) and
    // appends them to OldImage, so callers must clear OldImage first. A failed ASSERT here returns
    // only from this helper, not from the test.
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    for (std::size_t I = 0; I < kConfigSize; ++I)
      OldImage.push_back(static_cast<std::uint8_t>(I % 251));
    File.write(reinterpret_cast<const char*>(OldImage.data()), kConfigSize);
  }
  // A new TJobJournal on each call, so every call reads what is stored now rather than a cached
  // list.
  std::vector<TJobRecord> Journal() const { return TJobJournal().Read().Records; }
  // Only backups kept under kImei are listed; backups of other units never count.
  std::vector<TBackup> Backups() const { return TBackupStore().List(kImei); }
  bool Wrote() const {
    for (const Simulator::TBody& Request : Unit->Requests())
      if (!Request.empty() && Request[0] == kCommandWriteConfig) return true;
    return false;
  }
  // Opens the restore dialog from the ribbon and has AUse act in it as the user.
  void InRestoreDialog(TMainForm& AWindow, const std::function<void(TRestoreDialog&)>& AUse) {
    // acRestore->trigger() runs the dialog's modal loop and returns only after it closes. A 10 ms
    // timer therefore finds the modal restore dialog from inside that loop, and Used makes AUse
    // run at most once.
    bool Used = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Dialog = dynamic_cast<TRestoreDialog*>(QApplication::activeModalWidget());
      if (!Dialog || Used) return;
      Used = true;
      AUse(*Dialog);
      if (Dialog->isVisible()) Dialog->reject(); // AUse failed halfway
    });
    Driver.start(10);
    // Actions are enabled from the window's current state, so it is refreshed before the enabled
    // check.
    AWindow.UpdateActions();
    ASSERT_TRUE(AWindow.Actions().acRestore->isEnabled());
    AWindow.Actions().acRestore->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Used && !QApplication::activeModalWidget(); }, kWaitMs));
  }
  // Clicks the centre of the row inside the viewport, so the selection arrives through mouse
  // handling and fires the same signals a user's click would. ARow must be an existing row.
  static void ClickRow(QListWidget& AList, int ARow) {
    QTest::mouseClick(AList.viewport(), Qt::LeftButton, {},
                      AList.visualItemRect(AList.item(ARow)).center());
  }

  // The pattern UnitHoldsAPattern wrote: what the unit held before any write, compared later with
  // backups and the unit's config.
  std::vector<std::uint8_t> OldImage;
};

TEST_F(WindowRecords, AWriteKeepsTheUnitsImageFirstAndIsJournalledAsItEnded) {
  struct TCase {
    const char* Name;
    std::function<void(Simulator::TUnitOptions&)> Unit;
    bool Ok;
    bool Kept;    // the backup: not when the unit's image could not be read
    bool Neutral; // the message is kept in no language (a difference found is told as shown)
  };
  // Four outcomes. A plain write succeeds. A flipped byte at address 1234 makes the read-back
  // differ. Error 4 refuses the write command. An armed unit lets nothing be read, so no backup is
  // kept and nothing is written.
  const TCase Cases[] = {
      {"taken", [](auto&) {}, true, true, true},
      {"read back otherwise", [](auto& AUnit) { AUnit.StoreFlipAddress = 1234; }, false, true,
       false},
      {"refused", [](auto& AUnit) { AUnit.CommandErrors[kCommandWriteConfig] = 4; }, false, true,
       true},
      {"armed: nothing read", [](auto& AUnit) { AUnit.Armed = true; }, false, false, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Removes the data folder so that each case starts with no backups or journal lines, and the
    // counts below are per case.
    ASSERT_TRUE(QDir(Folder.filePath("Zelmar720")).removeRecursively());
    // UnitHoldsAPattern appends, so without this the second case would compare against two
    // patterns.
    OldImage.clear();
    UnitHoldsAPattern();
    Boxes.clear();
    auto Window = Open();
    Simulator::TUnitOptions Options;
    Case.Unit(Options);
    Attach(*Window, Options);
    Window->UpdateActions();
    Window->Actions().acStoreConfig->trigger();
    ASSERT_TRUE(Idle(*Window));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, Case.Ok ? mkSuccess : mkError) << Boxes[0].Text.toStdString();

    const std::vector<TBackup> Kept = Backups();
    ASSERT_EQ(Kept.size(), Case.Kept ? 1u : 0u);
    if (Case.Kept) {
      // The backup holds the unit's image as read before the write, not the document that was
      // sent.
      EXPECT_EQ(FileBytes(Kept[0].Path), OldImage) << "the unit's image before";
    } else {
      EXPECT_FALSE(Wrote());
    }
    if (Case.Ok) {
      // Only a successful write is required to leave the unit holding exactly the document.
      EXPECT_EQ(Unit->Config(), Image(*Window));
    }

    const std::vector<TJobRecord> Records = Journal();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Job, TJob::Write);
    EXPECT_EQ(Records[0].Ok, Case.Ok);
    // The journal line says what the user was told in the single box.
    EXPECT_EQ(Shown(Records[0].Message), Boxes[0].Text.trimmed().toStdString());
    // Every case except the read-back difference stores its message without a language context,
    // and ShownMessage translates it later. The difference is stored as already shown.
    EXPECT_EQ(Records[0].Message.Context.empty(), !Case.Neutral) << "kept in no language";
    EXPECT_EQ(Records[0].Imei, kImei);
    EXPECT_EQ(Records[0].Firmware, Window->Device().Version());
    // The hash is of the window's image, the one sent, even when the write failed.
    EXPECT_EQ(Records[0].Sha256, Sha256Hex(Image(*Window))) << "of the image written";
  }
}

TEST_F(WindowRecords, ABackupThatCannotBeKeptStopsTheWrite) {
  UnitHoldsAPattern();
  // A data folder that is a file: neither backup nor journal can be kept there.
  QFile NotAFolder(Folder.filePath("data"));
  ASSERT_TRUE(NotAFolder.open(QIODevice::WriteOnly));
  // XDG_DATA_HOME points at a plain file, so no folder for backups or the journal can be made
  // beneath it.
  qputenv("XDG_DATA_HOME", NotAFolder.fileName().toLocal8Bit());
  auto Window = Open();
  Attach(*Window);
  Window->Controls().CheckBox("PassiveArming").SetChecked(true);
  Window->UpdateActions();
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_EQ(Boxes.size(), 1u) << "the job's own result, whatever became of its journal line";
  EXPECT_EQ(Boxes[0].Kind, mkError);
  EXPECT_TRUE(Boxes[0].Text.startsWith(
      "Резервная копия конфигурации устройства (IMEI \"356938035643809\") не сохранена"))
      << Boxes[0].Text.toStdString();
  EXPECT_FALSE(Wrote());
  // Without a backup the write is stopped before it starts: the unit keeps the pattern.
  EXPECT_EQ(Unit->Config(), OldImage);
  EXPECT_TRUE(Window->Config().Changed()) << "the edit is still unsent";
  // After the refusal the status returns to idle.
  EXPECT_EQ(Window->StatusLabel()->text(), "Готов");
}

TEST_F(WindowRecords, EveryJobWithTheUnitLeavesOneJournalLine) {
  UnitHoldsAPattern();
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.AccelDelay = 10;
  Attach(*Window, Options);
  const QString Firmware = Folder.filePath("unit.bin");
  {
    QFile File(Firmware);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // 300 bytes of 0x5A form the firmware file. Its SHA-256 is what the firmware case expects in
    // the journal.
    File.write(QByteArray(300, '\x5A'));
  }
  Window->SetFirmwareFileName(Firmware);
  struct TCase {
    TJob Job;
    std::function<void()> Run;
    std::string Message;
    std::string Sha256;
    std::size_t Backups; // after the job
  };
  // Jobs run in this order on one window. Only the firmware update keeps a backup, so the expected
  // backup count goes from 0 to 1 and then stays at 1.
  const TCase Cases[] = {
      {TJob::Read, [&] { Window->Actions().acLoadConfig->trigger(); }, "Конфигурация успешно вычитана",
       Sha256Hex(OldImage), 0},
      {TJob::Firmware, [&] { Window->Actions().acStoreFirmware->trigger(); },
       "Программное обеспечение успешно обновлено (файл unit.bin)",
       Sha256Hex(std::vector<std::uint8_t>(300, 0x5A)), 1},
      {TJob::Engine, [&] { Window->PageButtons().CheckEngine->click(); },
       "Проверка успешно завершена", "", 1},
      {TJob::Key,
       [&] {
         Window->PageButtons().RegisterKey[0]->click();
         ASSERT_TRUE(QTest::qWaitFor([&] { return Unit->PresentFob(); }, kWaitMs));
       },
       "Ключ 1 зарегистрирован", "", 1}, // its slot: the code is private
      {TJob::Calibration,
       [&] {
         QTimer Driver; // "Далее >" whenever it can be pressed, to the end
         QObject::connect(&Driver, &QTimer::timeout, [&] {
           auto* Wizard = qobject_cast<TfrmAccelTune*>(QApplication::activeModalWidget());
           if (Wizard && Wizard->RunButton()->isEnabled()) Wizard->RunButton()->click();
         });
         Driver.start(10);
         // Clicking directly would block in the wizard's modal loop before the waits below could
         // run. Posting the click lets it happen inside qWaitFor's event processing, where the
         // Driver timer keeps pressing the run button.
         QTimer::singleShot(0, Window->PageButtons().TuneAccelerometer, &QPushButton::click);
         ASSERT_TRUE(QTest::qWaitFor([&] { return Unit->Orientations().size() == 6; }, kWaitMs));
         ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; },
                                     kWaitMs));
       },
       "Калибровка успешно завершена.\nЗначения сохранены в энергонезависимой памяти системы.", "",
       1},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(JobName(Case.Job)));
    // The journal accumulates across cases, so each case counts its own line against the count
    // taken before it.
    const std::size_t Before = Journal().size();
    Window->UpdateActions();
    Case.Run();
    ASSERT_TRUE(Idle(*Window));
    const std::vector<TJobRecord> Records = Journal();
    ASSERT_EQ(Records.size(), Before + 1);
    EXPECT_EQ(Records.back().Job, Case.Job);
    EXPECT_TRUE(Records.back().Ok) << ShownMessage(Records.back().Message);
    EXPECT_EQ(Shown(Records.back().Message), Case.Message);
    EXPECT_FALSE(Records.back().Message.Context.empty()) << "kept in no language";
    EXPECT_EQ(Records.back().Sha256, Case.Sha256);
    EXPECT_EQ(Backups().size(), Case.Backups);
  }
  // The one backup, kept before the firmware update, holds the unit's image from before any job.
  EXPECT_EQ(FileBytes(Backups().front().Path), OldImage) << "kept before the firmware update";
  for (const TBox& Box : Boxes)
    EXPECT_EQ(Box.Kind, mkSuccess) << Box.Text.toStdString();
}

TEST_F(WindowRecords, TheOptionsTurnTheReadBackOffAndLimitTheBackups) {
  auto Window = Open();
  EXPECT_TRUE(Window->VerifyWritesBox()->isChecked());
  EXPECT_EQ(Window->BackupLimitBox()->value(), 50);
  EXPECT_EQ(Window->BackupLimitBox()->minimum(), 1);
  EXPECT_EQ(Window->BackupLimitBox()->maximum(), 100000);
  // "15" typed over "50" is saved when it is whole, never as a limit of 1 on the way.
  QSpinBox& LimitBox = *Window->BackupLimitBox();
  LimitBox.selectAll();
  QTest::keyClicks(&LimitBox, "15");
  // Typing alone does not save the limit; only Return does, so the intermediate value 1 is never
  // stored.
  EXPECT_EQ(TBackupStore().Limit(), 50u);
  QTest::keyClick(&LimitBox, Qt::Key_Return);
  EXPECT_EQ(TBackupStore().Limit(), 15u);
  // Either decimal mark is one (the C locale's group separator would make "1,5" fifteen); a
  // text that is no number is refused in words and the limit stays.
  const QLocale Before = LimitBox.locale();
  // Under the C locale a comma is a group separator. The box is made to read either mark as a
  // decimal point and round: "1,5" becomes 2 and "2.4" becomes 2.
  LimitBox.setLocale(QLocale::c());
  for (const auto& [Typed, Limit] : {std::pair{"1,5", 2u}, {"2.4", 2u}, {"7", 7u}}) {
    LimitBox.selectAll();
    QTest::keyClicks(&LimitBox, Typed);
    QTest::keyClick(&LimitBox, Qt::Key_Return);
    EXPECT_EQ(TBackupStore().Limit(), Limit) << Typed;
  }
  QString Refusal;
  QTimer Reader;
  // The refusal is a modal message box; this timer reads its text and accepts it so that the
  // keyClick returns.
  QObject::connect(&Reader, &QTimer::timeout, [&] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      Refusal = Box->text();
      Box->accept();
    }
  });
  Reader.start(10);
  LimitBox.selectAll();
  QTest::keyClicks(&LimitBox, "x9");
  EXPECT_EQ(LimitBox.text(), "x9"); // nothing typed is dropped unseen
  QTest::keyClick(&LimitBox, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Refusal.isEmpty(); }, kWaitMs));
  EXPECT_TRUE(Refusal.contains("x9")) << Refusal.toStdString();
  // The refused text leaves the previous limit of 7 both stored and shown.
  EXPECT_EQ(TBackupStore().Limit(), 7u);
  EXPECT_EQ(LimitBox.value(), 7);
  LimitBox.setLocale(Before);
  // One click unchecks read-back verification, which starts checked.
  Window->VerifyWritesBox()->click();
  Window->BackupLimitBox()->setValue(1);
  EXPECT_FALSE(QSettings().value("VerifyWrites").toBool());
  EXPECT_EQ(TBackupStore().Limit(), 1u) << "saved beside the backups, for the command line too";

  Simulator::TUnitOptions Options;
  Options.StoreFlipAddress = 1234; // a read-back would fail each write
  Attach(*Window, Options);
  // With verification off, a write whose read-back would differ is reported as a success, once for
  // each write.
  for (int Write = 0; Write < 2; ++Write) {
    Window->UpdateActions();
    Window->Actions().acStoreConfig->trigger();
    ASSERT_TRUE(Idle(*Window));
  }
  ASSERT_EQ(Boxes.size(), 2u);
  for (const TBox& Box : Boxes)
    EXPECT_EQ(Box.Text, "Конфигурация успешно записана");
  const std::vector<TBackup> Kept = Backups();
  // With a limit of 1, the second write's backup, which is the unit after the first write,
  // replaces the first.
  ASSERT_EQ(Kept.size(), 1u) << "only the newest";
  EXPECT_EQ(FileBytes(Kept[0].Path), Unit->Config()) << "what the first write left";
}

TEST_F(WindowRecords, TheRestoreDialogShowsTheUnitsBackupsAgainstTheDocument) {
  auto Window = Open();
  Attach(*Window);
  InRestoreDialog(*Window, [](TRestoreDialog& ADialog) {
    // With no backups the caption says so and Write stays disabled.
    EXPECT_EQ(ADialog.Caption()->text().toStdString(), "Резервных копий этого устройства нет");
    EXPECT_EQ(ADialog.List()->count(), 0);
    EXPECT_FALSE(ADialog.WriteButton()->isEnabled());
    ADialog.reject();
  });

  // Two backups, the older with a setting the document does not have.
  auto& PassiveArming = Window->Controls().CheckBox("PassiveArming");
  PassiveArming.SetChecked(true);
  // Changed has PassiveArming on; Document is the same image with it off, as the window holds it
  // afterwards.
  const std::vector<std::uint8_t> Changed = Image(*Window);
  PassiveArming.SetChecked(false);
  const std::vector<std::uint8_t> Document = Image(*Window);
  const auto Older = std::chrono::system_clock::from_time_t(1'780'000'000);
  const auto Newer = Older + 5min;
  TBackupStore Store;
  Store.Keep(kImei, Changed, Older);
  Store.Keep(kImei, Document, Newer);
  // Formats a time the way the dialog lists it, in the local time zone.
  const auto Local = [](std::chrono::system_clock::time_point ATime) {
    return QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(ATime))
        .toLocalTime()
        .toString("dd.MM.yyyy HH:mm:ss");
  };
  InRestoreDialog(*Window, [&](TRestoreDialog& ADialog) {
    QListWidget& List = *ADialog.List();
    ASSERT_EQ(List.count(), 2);
    // The list is ordered newest first.
    EXPECT_EQ(List.item(0)->text().toStdString(), Local(Newer).toStdString());
    EXPECT_EQ(List.item(1)->text().toStdString(), Local(Older).toStdString());
    ClickRow(List, 0);
    EXPECT_EQ(ADialog.Differences()->toPlainText().toStdString(),
              "Копия не отличается от документа");
    ClickRow(List, 1);
    EXPECT_EQ(ADialog.Differences()->toPlainText().toStdString(),
              "Ключи и постановки: Пассивная постановка: нет -> да");
    ADialog.WriteButton()->click();
  });
  ASSERT_TRUE(Idle(*Window));
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back().Text.toStdString(), "Конфигурация успешно записана");
  // Writing the older backup sends it to the unit but leaves the document untouched.
  EXPECT_EQ(Unit->Config(), Changed);
  // The two stored backups plus the unit's image, kept before the restore was written.
  EXPECT_EQ(Backups().size(), 3u) << "the unit's image was kept before";
  EXPECT_FALSE(PassiveArming.Checked()) << "the document stays as it was";

  const QString Title = Window->windowTitle();
  const std::size_t Steps = Window->History().UndoCount();
  InRestoreDialog(*Window, [&](TRestoreDialog& ADialog) {
    // Row 2 is the backup with PassiveArming on: after loading it, the checkbox is checked.
    ClickRow(*ADialog.List(), 2);
    ADialog.LoadButton()->click();
  });
  EXPECT_TRUE(PassiveArming.Checked());
  EXPECT_TRUE(Window->Config().Changed());
  EXPECT_EQ(Window->windowTitle(), Title) << "the document keeps its name";
  // A load: one undo step, and what the marks compare with.
  constexpr int kKeysTab = 5;
  // Loading a backup is a single undoable step, and the changed marks then compare with the loaded
  // image.
  EXPECT_EQ(Window->History().UndoCount(), Steps + 1);
  EXPECT_EQ(Window->Pages()->tabText(kKeysTab), "Ключи и постановки");
  Window->Actions().acUndo->trigger();
  EXPECT_FALSE(PassiveArming.Checked());
  // After undo, the Keys tab shows one setting that differs from the loaded image.
  EXPECT_EQ(Window->Pages()->tabText(kKeysTab), "Ключи и постановки\n(1)");
}

TEST_F(WindowRecords, ABackupWrittenBackIsNeverPrunedForTheBackupKeptBeforeIt) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.StoreFlipAddress = 1234; // the write fails its read-back
  Attach(*Window, Options);
  TBackupStore Store;
  // A limit of 1 means keeping the unit's image would normally prune the older chosen backup.
  Store.SaveLimit(1);
  const auto Older = std::chrono::system_clock::from_time_t(1'780'000'000);
  std::vector<std::uint8_t> Chosen = Image(*Window);
  Chosen[100] ^= 0x01; // no setting shows it, so no load corrects it
  const TBackup Oldest = Store.Keep(kImei, Chosen, Older);
  InRestoreDialog(*Window, [&](TRestoreDialog& ADialog) {
    ClickRow(*ADialog.List(), 0);
    ADialog.WriteButton()->click();
  });
  ASSERT_TRUE(Idle(*Window));
  ASSERT_FALSE(Boxes.empty());
  EXPECT_EQ(Boxes.back().Kind, mkError);
  // The chosen backup survives even though the limit was exceeded.
  EXPECT_EQ(FileBytes(Oldest.Path), Chosen) << "the write failed: the backup is all there is";
  EXPECT_EQ(Backups().size(), 2u) << "and the unit's image was kept beside it";
}

TEST(RestoreDialog, BytesNoSettingShowsAreCounted) {
  THeadlessPages Pages;
  Pages.Configurator.Update();
  std::vector<std::uint8_t> Document(Pages.Config.Data().begin(), Pages.Config.Data().end());
  std::vector<std::uint8_t> Backup = Document;
  // Flips every bit of the last byte, at address kConfigSize - 1, which no setting covers. The
  // description then reports the bytes rather than any setting.
  Backup[kConfigSize - 1] ^= 0xFF;
  EXPECT_EQ(DescribeBackup(Document, Backup).toStdString(),
            "Настройки совпадают, но отличаются байты: с адреса 8191 отличается 1 байт");
}

} // namespace
} // namespace Zelmar::Shell
