// Undo and redo in the window, and the marks of what changed against the baseline image, through
// the window's own widgets.

#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Shell/Window/HintHandler.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "MainWindowFixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace Zelmar::Shell {
namespace {

using TImage = TConfigAccessor::TData;

constexpr int kNotificationsTab = 2;
constexpr int kKeysTab = 5;

// Ends the event that made a store, as the user's next event would: its step closes.
void Settle() { QApplication::sendPostedEvents(); }

// The user's edits, each through its widget; each changes the image.
void StepExitTime(TMainForm& AWindow) {
  // The widget is looked up by name and cast; if it is missing or not a QDoubleSpinBox the cast
  // gives null, and the failed ASSERT leaves only this helper, so the calling test goes on with no
  // edit made.
  auto* Spin = qobject_cast<QDoubleSpinBox*>(AWindow.Controls().Widget("ExitTime"));
  ASSERT_NE(Spin, nullptr);
  // The edit helpers show the widget's page first, so it is on the visible tab when it is focused
  // or clicked.
  AWindow.Pages()->setCurrentIndex(kKeysTab);
  Spin->setFocus();
  QTest::keyClick(Spin, Qt::Key_Up); // the arrows commit at once
  // Without this, the store made by the key could still be open, and the history read next would
  // not count it as a step yet.
  Settle();
}

void ClickPassiveArming(TMainForm& AWindow) {
  auto* Box = qobject_cast<QCheckBox*>(AWindow.Controls().Widget("PassiveArming"));
  ASSERT_NE(Box, nullptr);
  AWindow.Pages()->setCurrentIndex(kKeysTab);
  // Each click toggles the box, so two calls bring the image back to where it was; the tests that
  // call this more than once rely on that.
  Box->click();
  Settle();
}

// A press on a notification cell steps it to its next value.
void PressNotification(TMainForm& AWindow, int AEvent, int ANumber) {
  auto* Table = qobject_cast<QTableWidget*>(AWindow.Controls().Widget("Notifications"));
  ASSERT_NE(Table, nullptr);
  AWindow.Pages()->setCurrentIndex(kNotificationsTab);
  // visualItemRect is in the viewport's coordinates, which is why the click goes to the viewport
  // and not to the table itself.
  const QRect Cell = Table->visualItemRect(Table->item(AEvent, ANumber));
  QTest::mouseClick(Table->viewport(), Qt::LeftButton, {}, Cell.center());
  Settle();
}

QString Shown(TMainForm& AWindow, const char* AName) {
  QWidget* Widget = AWindow.Controls().Widget(AName);
  // A spin box gives its text as shown, suffix included; a check box is reduced to one of two
  // fixed words; any other widget, or a name with no widget, gives an empty string.
  if (auto* Spin = qobject_cast<QAbstractSpinBox*>(Widget)) return Spin->text();
  if (auto* Box = qobject_cast<QCheckBox*>(Widget)) return Box->isChecked() ? "да" : "нет";
  return {};
}

QString CellText(TMainForm& AWindow, int AEvent, int ANumber) {
  // Reads the cell through the controls' grid interface, not through QTableWidget, so it gets the
  // text the window's own grid reports.
  return QString::fromStdString(
      AWindow.Controls().Grid("Notifications").CellText({AEvent, ANumber}));
}

TEST_F(MainWindow, UndoAndRedoTakeBackAndGiveAgainEachStoreOfAnEdit) {
  const struct {
    const char* Name;
    std::function<void(TMainForm&)> Edit;
    std::function<QString(TMainForm&)> Shows;
  } Cases[] = {
      {"spin edit", StepExitTime, [](TMainForm& AWindow) { return Shown(AWindow, "ExitTime"); }},
      {"check box", ClickPassiveArming,
       [](TMainForm& AWindow) { return Shown(AWindow, "PassiveArming"); }},
      {"table cell", [](TMainForm& AWindow) { PressNotification(AWindow, 3, 2); },
       [](TMainForm& AWindow) { return CellText(AWindow, 3, 2); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Each case gets a new window, so the history starts empty and the first check that Undo is
    // disabled holds.
    auto Window = Open();
    Window->activateWindow(); // the keys go to the active window
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    const TImage Before = Window->Config().Data();
    const QString ShownBefore = Case.Shows(*Window);
    EXPECT_FALSE(Window->Actions().acUndo->isEnabled());
    Case.Edit(*Window);
    const TImage After = Window->Config().Data();
    ASSERT_NE(After, Before);
    const QString ShownAfter = Case.Shows(*Window);
    ASSERT_NE(ShownAfter, ShownBefore);
    // Exactly one step is expected, whatever widget made the edit; a spin key that stored twice
    // would give two.
    EXPECT_EQ(Window->History().UndoCount(), 1u) << "one store, one step";

    // By the keys, also where an edit has the focus.
    QWidget* Focus = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    // The key goes to the focused widget, which for the spin case is the spin box itself, so the
    // window's undo has to work even while an editor has the focus.
    QTest::keyClick(Focus, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Window->Config().Data(), Before);
    EXPECT_EQ(Case.Shows(*Window), ShownBefore) << "the page shows the image again";
    EXPECT_FALSE(Window->Config().Changed()) << "back where the document started";
    // The actions' enabled states are refreshed by this call before they are read.
    Window->UpdateActions();
    EXPECT_FALSE(Window->Actions().acUndo->isEnabled());
    ASSERT_TRUE(Window->Actions().acRedo->isEnabled());
    QTest::keyClick(Focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Window->Config().Data(), After);
    EXPECT_EQ(Case.Shows(*Window), ShownAfter);
    EXPECT_TRUE(Window->Config().Changed());
    Window->UpdateActions();
    EXPECT_FALSE(Window->Actions().acRedo->isEnabled());

    // A new edit after an undo drops what could have been redone.
    Window->Actions().acUndo->trigger();
    // After an undo, a second edit of the same kind rebuilds the step, and the redo stack is
    // emptied even where the image ends up the same as After.
    Case.Edit(*Window);
    EXPECT_FALSE(Window->History().CanRedo());
  }
}

TEST_F(MainWindow, AResetALoadAndAReadAreOneStepEach) {
  auto Window = Open();
  // One window serves all three cases, so the history keeps growing from case to case.
  Attach(*Window);
  {
    // The unit holds something else than the window: its read changes the image.
    std::string Image(kConfigSize, '\0');
    Image[4810] = 2;
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Image.data(), static_cast<qint64>(Image.size()));
  }
  const struct {
    const char* Name;
    std::function<void()> Act;
  } Cases[] = {
      {"Сброс настроек", [&] { Window->Actions().acDefaults->trigger(); }},
      {"the notifications page's reset",
       [&] { Window->PageButtons().ClearNotifications->click(); }},
      {"a read from the unit",
       [&] {
         Window->UpdateActions();
         Window->Actions().acLoadConfig->trigger();
         ASSERT_TRUE(Idle(*Window));
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Edits on two pages, so that the action changes more than one setting.
    PressNotification(*Window, 0, 1);
    PressNotification(*Window, 5, 3);
    ClickPassiveArming(*Window);
    const TImage Before = Window->Config().Data();
    const QString CellBefore = CellText(*Window, 5, 3);
    // The step count is taken fresh each round, because the edits and actions of earlier rounds
    // stay in the history.
    const std::size_t Steps = Window->History().UndoCount();
    Window->UpdateActions();
    // For the read, the action is refreshed and then triggered, and Idle waits for the command to
    // end inside Act, so the image taken next is the one that was read.
    Case.Act();
    Settle();
    const TImage After = Window->Config().Data();
    ASSERT_NE(After, Before);
    // One action is one step, even when it changes settings on more than one page.
    EXPECT_EQ(Window->History().UndoCount(), Steps + 1);
    Window->Actions().acUndo->trigger();
    EXPECT_EQ(Window->Config().Data(), Before);
    // Cell (5, 3) was edited before the action; after the undo its text matches that edit again.
    EXPECT_EQ(CellText(*Window, 5, 3), CellBefore) << "the page shows the image again";
    Window->Actions().acRedo->trigger();
    EXPECT_EQ(Window->Config().Data(), After);
  }
}

TEST_F(MainWindow, TheStepsOutliveASaveAndEndWithANewDocument) {
  auto Window = Open();
  const QString File = Folder.filePath("saved.720");
  // The stub ignores its argument and always returns the same path, so both Save As and the Open
  // below use saved.720 without a dialog.
  Window->User().OnChooseFile = [&](bool) { return std::optional(File.toStdString()); };
  ClickPassiveArming(*Window);
  StepExitTime(*Window);
  Window->Actions().acSaveAs->trigger();
  ASSERT_FALSE(Window->Config().Changed());
  const TImage Saved = Window->Config().Data();
  // Two edits make two steps; saving adds none and removes none.
  EXPECT_EQ(Window->History().UndoCount(), 2u);

  Window->Actions().acUndo->trigger();
  EXPECT_TRUE(Window->Config().Changed()) << "the file holds the undone edit";
  Window->Actions().acRedo->trigger();
  EXPECT_EQ(Window->Config().Data(), Saved);
  EXPECT_FALSE(Window->Config().Changed()) << "back at what the file holds";

  // Opening loads the file just saved, and the history of the old document is cleared.
  Window->Actions().acOpen->trigger();
  EXPECT_FALSE(Window->History().CanUndo());
  EXPECT_FALSE(Window->History().CanRedo());
  Window->UpdateActions();
  EXPECT_FALSE(Window->Actions().acUndo->isEnabled());
}

TEST_F(MainWindow, OnlyTheNewestStepsAreKept) {
  auto Window = Open();
  ICheckBox& Box = Window->Controls().CheckBox("PassiveArming");
  const TImage Start = Window->Config().Data();
  // After kStepLimit plus 5 toggles, only the newest kStepLimit are kept. Undoing them all leads
  // back to the image after the fifth toggle, and five flips leave the box opposite to Start,
  // hence the inequality below.
  constexpr std::size_t kBeyond = 5; // odd: the oldest step kept starts from the other image
  for (std::size_t Edit = 0; Edit < TEditHistory::kStepLimit + kBeyond; ++Edit) {
    // The box is driven through the ICheckBox interface, and Settle after each toggle makes every
    // toggle a step of its own.
    Box.SetChecked(!Box.Checked());
    Settle();
  }
  EXPECT_EQ(Window->History().UndoCount(), TEditHistory::kStepLimit);
  // More undos are asked for than there are steps; the extra ones find nothing left to take back.
  for (std::size_t Undo = 0; Undo < TEditHistory::kStepLimit + kBeyond; ++Undo)
    Window->Actions().acUndo->trigger();
  EXPECT_NE(Window->Config().Data(), Start) << "the oldest steps are gone";
  EXPECT_EQ(Window->History().RedoCount(), TEditHistory::kStepLimit);
}

TEST_F(MainWindow, AnUndoAskedWhileACommandRunsWaitsForItsEnd) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.Baud = 115200; // slow enough to ask while it runs
  Attach(*Window, Options);
  const TImage Before = Window->Config().Data();
  ClickPassiveArming(*Window);
  const TImage Edited = Window->Config().Data();
  Window->UpdateActions();
  Window->Actions().acStoreConfig->trigger();
  // The store runs in the background: right after the trigger the window is busy, and the undo
  // below comes while the command is still running.
  ASSERT_TRUE(Window->Busy());
  Window->Actions().acUndo->trigger();
  EXPECT_EQ(Window->Config().Data(), Edited) << "the image being written stays";
  ASSERT_TRUE(Idle(*Window));
  EXPECT_EQ(Window->Config().Data(), Before) << "the undo went on at the command's end";
  const auto Kept = Unit->Config();
  // std::equal compares element by element, so the unit's image can be checked against a TImage
  // without the two needing the same container type.
  EXPECT_TRUE(std::equal(Kept.begin(), Kept.end(), Edited.begin(), Edited.end()))
      << "the unit got the image as it was when the write started";
  EXPECT_TRUE(Window->Config().Changed()) << "the unit holds the edit";
  // The undone check box shows the word Shown gives for an unchecked box.
  EXPECT_EQ(Shown(*Window, "PassiveArming"), "нет");
}

// A read makes a step of its own; an undo asked for meanwhile would take back the edit beneath
// it, not what the user sees at the end: it is dropped, and the read stays.
TEST_F(MainWindow, AnUndoAskedDuringAReadThatChangesTheImageIsDropped) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.Baud = 115200;
  {
    // The unit holds the window's image but for input 1's mode.
    TImage Image = Window->Config().Data();
    Image[4810] = 2;
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(reinterpret_cast<const char*>(Image.data()), static_cast<qint64>(Image.size()));
  }
  Attach(*Window, Options);
  // The edit made before the read leaves the undo something to take back while the read runs.
  ClickPassiveArming(*Window);
  Window->UpdateActions();
  Window->Actions().acLoadConfig->trigger();
  ASSERT_TRUE(Window->Busy());
  Window->Actions().acUndo->trigger();
  ASSERT_TRUE(Idle(*Window));
  const TImage Read = Window->Config().Data();
  // The byte written into the unit's file is still there after the read, so the dropped undo did
  // not run afterwards.
  EXPECT_EQ(Read[4810], 2) << "the unit's image stays in the window";
  // The image just read is the new baseline, so nothing counts as changed.
  EXPECT_FALSE(Window->Config().Changed());
  Window->Actions().acUndo->trigger();
  EXPECT_NE(Window->Config().Data(), Read) << "an undo now takes the read back";
}

TEST_F(MainWindow, WhatDiffersFromTheBaselineIsTintedCountedAndHintedWithItsOldValue) {
  auto Window = Open();
  QWidget* Spin = Window->Controls().Widget("ExitTime");
  QWidget* Other = Window->Controls().Widget("PassiveArmingTime");
  auto* Table = qobject_cast<QTableWidget*>(Window->Controls().Widget("Notifications"));
  const QString KeysCaption = Window->Pages()->tabText(kKeysTab);
  const QString NotificationsCaption = Window->Pages()->tabText(kNotificationsTab);
  const QString OldCell = QString::fromStdString(
      TFormMessages::Meanings().at(Window->Config().Data()[TFormMessages::CellAddress(3, 2)]));
  const QString OldTime =
      QString::number(qobject_cast<QDoubleSpinBox*>(Spin)->value()) + " с"; // as `show` has it
  const QString Hint = Window->HintAt(Spin, {});
  const QString Key = THintHandler::HintKeyOf(Spin);
  ASSERT_FALSE(Hint.isEmpty());

  auto ExpectMarked = [&](bool AMarked) {
    // Each of the two edits is on its own page, so each marked page's caption gets a count of one,
    // and page 0 keeps its caption in both states.
    const QString Count = AMarked ? "\n(1)" : "";
    EXPECT_EQ(Window->Pages()->tabText(kKeysTab), KeysCaption + Count);
    EXPECT_EQ(Window->Pages()->tabText(kNotificationsTab), NotificationsCaption + Count);
    EXPECT_EQ(Window->Pages()->tabText(0), "Входы");
    EXPECT_EQ(Spin->palette().color(QPalette::Base) == ChangedTint(), AMarked);
    // PassiveArmingTime is never edited here, so it must never carry the tint.
    EXPECT_NE(Other->palette().color(QPalette::Base), ChangedTint());
    // The hint keeps the control's own text and adds the old value.
    EXPECT_EQ(Window->HintAt(Spin, {}), AMarked ? Hint + "\nБыло: " + OldTime : Hint);
    EXPECT_EQ(THintHandler::HintKeyOf(Spin), Key) << "the status bar's key stays the control's";
    const QRect Cell = Table->visualItemRect(Table->item(3, 2));
    const QString CellHint =
        Window->HintAt(Table->viewport(), Table->viewport()->mapToGlobal(Cell.center()));
    EXPECT_EQ(CellHint.endsWith("\nБыло: " + OldCell), AMarked) << CellHint.toStdString();
    // The old value is kept in the item's data only for the edited cell; the cell next to it never
    // gets it.
    EXPECT_EQ(Table->item(3, 2)->data(kOldValueRole).isValid(), AMarked);
    EXPECT_FALSE(Table->item(3, 1)->data(kOldValueRole).isValid());
  };
  ExpectMarked(false);
  StepExitTime(*Window);
  PressNotification(*Window, 3, 2);
  ExpectMarked(true);

  Window->Actions().acUndo->trigger();
  // Two undos take back both edits, the spin and the cell, so every mark goes.
  Window->Actions().acUndo->trigger();
  ExpectMarked(false);

  Window->Actions().acRedo->trigger();
  Window->Actions().acRedo->trigger();
  ExpectMarked(true);
  const QString File = Folder.filePath("saved.720");
  Window->User().OnChooseFile = [&](bool) { return std::optional(File.toStdString()); };
  // After saving, the saved image is the baseline and the marks clear, though no undo was made.
  Window->Actions().acSaveAs->trigger();
  Window->UpdateActions();
  EXPECT_EQ(Window->Pages()->tabText(kKeysTab), KeysCaption) << "the saved image is the baseline";
  EXPECT_NE(Spin->palette().color(QPalette::Base), ChangedTint());
  EXPECT_EQ(Window->HintAt(Spin, {}), Hint);
}

} // namespace
} // namespace Zelmar::Shell
