// The look before a write: the window shows what "Записать" changes on the unit, as diff lists
// it, and sends nothing unless the user goes on; a unit that already holds the document is told
// so and not written; the option in "Сервис" turns the look off. Against the stand-in unit.

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Shell/Dialogs/WriteChangesDialog.h"
#include "Hardware/Protocol/PacketDefinitions.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace Zelmar::Shell {
namespace {

class WriteLook : public MainWindow {
protected:
  // The window, its unit holding the document's image as the window opened it; AEdit then
  // changes the document (or not).
  std::unique_ptr<TMainForm> OpenOnUnitLikeDocument(bool AEdit) {
    auto Window = Open();
    UnitBefore = Window->Document().ImageForUnit();
    QFile File(Folder.filePath("unit.img"));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(reinterpret_cast<const char*>(UnitBefore.data()),
               static_cast<qint64>(UnitBefore.size()));
    File.close();
    Attach(*Window);
    if (AEdit) Window->Controls().CheckBox("PassiveArming").SetChecked(true);
    Window->UpdateActions();
    return Window;
  }
  bool Stored() const {
    for (const Simulator::TBody& Request : Unit->Requests())
      if (!Request.empty() && Request[0] == kCommandWriteConfig) return true;
    return false;
  }
  static std::vector<TJobRecord> Journal() { return TJobJournal().Read().Records; }
  // What diff prints of the unit's image before against the document's.
  static QString Expected(const std::vector<std::uint8_t>& AUnit,
                          const std::vector<std::uint8_t>& ADocument) {
    return QString::fromStdString(DiffText(FindDifferences(AUnit, ADocument)));
  }
  static QString Told(const char* AText) {
    return QString::fromStdString(ShownMessage({"Jobs", AText}));
  }

  std::vector<std::uint8_t> UnitBefore;
};

TEST_F(WriteLook, TheWindowShowsWhatAWriteChangesAndWritesOnlyWhatTheUserLetsIt) {
  const struct {
    const char* Name;
    bool Look;   // the option in "Сервис"
    bool Edited; // the document differs from the unit
    bool Agrees; // the user's answer to the look
    bool Asked;
    bool Stored; // the image went to the unit
  } Cases[] = {
      {"changes shown, Записать", true, true, true, true, true},
      {"changes shown, Отмена", true, true, false, true, false},
      {"nothing differs", true, false, true, false, false},
      {"look off, changes", false, true, true, false, true},
      {"look off, nothing differs: written as ever", false, false, true, false, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QFile::remove(Folder.filePath("unit.img"));
    QFile::remove(QString::fromStdString(TJobJournal().Path()));
    Boxes.clear();
    WriteLooks.clear();
    WriteAnswer = Case.Agrees;
    auto Window = OpenOnUnitLikeDocument(Case.Edited);
    if (&Case == &Cases[0]) {
      EXPECT_TRUE(Window->ShowWriteChangesBox()->isChecked()) << "on at first";
    }
    if (Window->ShowWriteChangesBox()->isChecked() != Case.Look)
      Window->ShowWriteChangesBox()->click();
    EXPECT_EQ(QSettings().value("ShowWriteChanges", true).toBool(), Case.Look) << "remembered";
    const std::vector<std::uint8_t> Document = Window->Document().ImageForUnit();

    ASSERT_TRUE(Window->Actions().acStoreConfig->isEnabled());
    Window->Actions().acStoreConfig->trigger();
    ASSERT_TRUE(Idle(*Window));

    ASSERT_EQ(WriteLooks.size(), Case.Asked ? 1u : 0u);
    if (Case.Asked) {
      EXPECT_EQ(WriteLooks[0], Expected(UnitBefore, Document));
      EXPECT_EQ(WriteLooks[0].count('\n'), 2) << "a page's heading and the one setting changed";
      EXPECT_TRUE(WriteLooks[0].contains("PassiveArming")) << WriteLooks[0].toStdString();
    }
    EXPECT_EQ(Stored(), Case.Stored);
    EXPECT_EQ(Unit->Config(), Case.Stored ? Document : UnitBefore);

    const std::vector<TJobRecord> Records = Journal();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_EQ(Records[0].Job, TJob::Write);
    if (Case.Stored) {
      ASSERT_EQ(Boxes.size(), 1u);
      EXPECT_EQ(Boxes[0].Kind, mkSuccess);
      EXPECT_EQ(Boxes[0].Text, Told(Jobs::kWriteDone));
      EXPECT_EQ(Records[0].Image, TImageState::Confirmed);
    } else if (!Case.Edited) {
      ASSERT_EQ(Boxes.size(), 1u) << "told that there is nothing to write";
      EXPECT_EQ(Boxes[0].Kind, mkSuccess);
      EXPECT_EQ(Boxes[0].Text, Told(Jobs::kNothingToWrite));
      EXPECT_TRUE(Records[0].Ok);
      EXPECT_EQ(Records[0].Message, TJournalMessage("Jobs", Jobs::kNothingToWrite));
      EXPECT_EQ(Records[0].Image, TImageState::Read) << "read, never sent";
      EXPECT_EQ(Records[0].Sha256, Sha256Hex(Document));
      EXPECT_FALSE(Window->Config().Changed()) << "the unit holds the document";
    } else { // declined: as a cancel before the store
      EXPECT_TRUE(Boxes.empty());
      EXPECT_FALSE(Records[0].Ok);
      EXPECT_EQ(Records[0].Message, Jobs::Cancelled().Failure);
      EXPECT_EQ(Records[0].Sha256, Sha256Hex(Document)) << "the image it was for";
      EXPECT_TRUE(Window->Config().Changed()) << "the edit is not on the unit";
    }
  }
}

// The look as the user meets it: a dialog listing the changes, going back unless "Записать" is
// chosen.
TEST_F(WriteLook, TheDialogGoesBackUnlessWriteIsChosen) {
  const struct {
    const char* Name;
    std::function<void(TWriteChangesDialog&)> Answer;
    bool Stored;
  } Cases[] = {
      {"Отмена", [](auto& D) { D.CancelButton()->click(); }, false},
      {"Escape", [](auto& D) { QTest::keyClick(&D, Qt::Key_Escape); }, false},
      {"Enter: going back is the default", [](auto& D) { QTest::keyClick(&D, Qt::Key_Return); },
       false},
      {"Записать", [](auto& D) { D.WriteButton()->click(); }, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QFile::remove(Folder.filePath("unit.img"));
    auto Window = OpenOnUnitLikeDocument(true);
    Window->User().OnConfirmWrite = nullptr; // the window's own dialog
    const std::vector<std::uint8_t> Document = Window->Document().ImageForUnit();
    QString Shown;
    bool Answered = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Dialog = dynamic_cast<TWriteChangesDialog*>(QApplication::activeModalWidget());
      if (!Dialog || Answered) return;
      Answered = true;
      Shown = Dialog->Changes()->toPlainText();
      EXPECT_TRUE(Dialog->Changes()->isReadOnly());
      Case.Answer(*Dialog);
      if (Dialog->isVisible()) Dialog->done(QDialog::Rejected); // the answer did not close it
    });
    Driver.start(10);
    Window->Actions().acStoreConfig->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answered && !Window->Busy(); }, kWaitMs));
    EXPECT_EQ(Shown, Expected(UnitBefore, Document));
    EXPECT_EQ(Stored(), Case.Stored);
    EXPECT_EQ(Unit->Config(), Case.Stored ? Document : UnitBefore);
  }
}

// What happens to the window while the look is shown ends the write before the store.
TEST_F(WriteLook, ALostLineOrACloseDuringTheLookSendsNothing) {
  const struct {
    const char* Name;
    std::function<void(TMainForm&)> Meanwhile;
    bool Closed;
    const char* Told; // the error box, if any
  } Cases[] = {
      {"the unit unplugged",
       [this](TMainForm& AWindow) {
         // Until the window has taken the loss: it lists the ports anew.
         bool Listed = false;
         const QMetaObject::Connection Listing = QObject::connect(
             AWindow.PortBox()->model(), &QAbstractItemModel::rowsRemoved, [&] { Listed = true; });
         Unit->HangUp();
         EXPECT_TRUE(QTest::qWaitFor([&] { return Listed; }, kWaitMs));
         QObject::disconnect(Listing);
       },
       false, Jobs::kLineLost},
      {"the window closed", [](TMainForm& AWindow) { AWindow.close(); }, true, nullptr},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QFile::remove(Folder.filePath("unit.img"));
    QFile::remove(QString::fromStdString(TJobJournal().Path()));
    Boxes.clear();
    Answer = anNo; // the edit is not saved on closing
    auto Window = OpenOnUnitLikeDocument(true);
    TMainForm& Shown = *Window;
    Window->User().OnConfirmWrite = [&](const QString&) {
      Case.Meanwhile(Shown);
      return true; // "Записать", too late
    };
    Window->Actions().acStoreConfig->trigger();
    ASSERT_TRUE(Idle(*Window));
    EXPECT_FALSE(Stored());
    EXPECT_EQ(Unit->Config(), UnitBefore);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window->isVisible() != Case.Closed; }, kWaitMs));
    ASSERT_EQ(Boxes.size(), Case.Told ? 1u : 0u);
    if (Case.Told) {
      EXPECT_EQ(Boxes[0].Text, Told(Case.Told));
    }
    const std::vector<TJobRecord> Records = Journal();
    ASSERT_EQ(Records.size(), 1u);
    EXPECT_FALSE(Records[0].Ok);
  }
}

} // namespace
} // namespace Zelmar::Shell
