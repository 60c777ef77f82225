// The window's keys as a person presses them: each goes to the control that has the focus.

#include "Hardware/Protocol/PacketDefinitions.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>

namespace Zelmar::Shell {
namespace {

class WindowKeys : public MainWindow {
protected:
  // Key clicks reach the shortcuts only in the active window. EXPECT is used because gtest's
  // ASSERT cannot stand in a function that returns a value.
  std::unique_ptr<TMainForm> OpenActive() {
    auto Window = Open();
    QApplication::setActiveWindow(Window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    return Window;
  }
  // To the control with the focus, or to the window when none has it.
  static void Press(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QWidget* Focus = QApplication::focusWidget();
    // With no focused control, keys go to the active window; the ASSERT fails when there is none.
    if (!Focus) Focus = QApplication::activeWindow();
    ASSERT_NE(Focus, nullptr) << "no window is active";
    QTest::keyClick(Focus, static_cast<Qt::Key>(AKey), AModifiers);
  }
  // Focuses a control of a page, with its page open.
  static QWidget* FocusControl(TMainForm& AWindow, int APage, const std::string& AName) {
    // The page is shown first, because Qt gives focus only to a visible widget.
    AWindow.Pages()->setCurrentIndex(APage);
    QWidget* Control = AWindow.Controls().Widget(AName);
    EXPECT_NE(Control, nullptr) << AName;
    if (!Control) return nullptr;
    Control->setFocus();
    // The focus can change after setFocus returns, so the helper waits up to kWaitMs for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Control; }, kWaitMs))
        << AName;
    return Control;
  }
};

TEST_F(WindowKeys, CtrlTabWalksEveryPageRoundAndBack) {
  auto Window = OpenActive();
  // The focus starts on a control, so the keys must work from inside a page.
  FocusControl(*Window, 0, "InputTrigger4");
  const int Count = Window->Pages()->count();
  for (int Step = 1; Step <= Count; ++Step) {
    Press(Qt::Key_Tab, Qt::ControlModifier);
    // Count presses wrap back to page 0. With 5 pages, steps 1..5 give pages 1,2,3,4,0.
    EXPECT_EQ(Window->Pages()->currentIndex(), Step % Count) << "Ctrl+Tab number " << Step;
  }
  for (int Step = 1; Step <= Count; ++Step) {
    Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    // Backwards from page 0, (Count - Step) % Count with 5 pages gives 4,3,2,1,0.
    EXPECT_EQ(Window->Pages()->currentIndex(), (Count - Step) % Count)
        << "Ctrl+Shift+Tab number " << Step;
  }
}

TEST_F(WindowKeys, PageKeysSwitchPagesAndNeverChangeTheFocusedValue) {
  auto Window = OpenActive();
  auto* Mode = qobject_cast<QComboBox*>(FocusControl(*Window, 1, "OutputMode1"));
  ASSERT_NE(Mode, nullptr);
  const int Chosen = Mode->currentIndex();
  ASSERT_GE(Chosen, 0);
  const auto Image = Window->Config().Data();
  struct TCase {
    int Key;
    int Page; // expected after the key
  };
  // From page 1, Ctrl+PageDown must give page 2 and Ctrl+PageUp page 0. The page is reset to 1
  // after each key.
  for (const TCase Case : {TCase{Qt::Key_PageDown, 2}, {Qt::Key_PageUp, 0}}) {
    Mode->setFocus(); // as if the user came back to it
    Press(Case.Key, Qt::ControlModifier);
    EXPECT_EQ(Window->Pages()->currentIndex(), Case.Page) << "key " << Case.Key;
    EXPECT_EQ(Mode->currentIndex(), Chosen) << "key " << Case.Key;
    Window->Pages()->setCurrentIndex(1);
  }
  // The whole image is compared, so no setting anywhere changed, not just the focused one.
  EXPECT_TRUE(Window->Config().Data() == Image) << "no setting changed";
}

TEST_F(WindowKeys, AfterEachDeviceCommandTheFocusIsWhereItWas) {
  auto Window = OpenActive();
  Attach(*Window);
  Window->UpdateActions();
  struct TCase {
    const char* What;
    int Page;
    const char* Control;
    std::function<void(TMainForm&)> Start;
  };
  const TCase Cases[] = {
      {"a read by its key", 0, "InputTrigger4",
       [](TMainForm&) { Press(Qt::Key_R, Qt::ControlModifier); }},
      {"the information", 1, "OutputMode1",
       [](TMainForm& AWindow) { AWindow.Actions().acShowFirmwareInfo->trigger(); }},
      {"a write by its key", 0, "InputTrigger4",
       [](TMainForm&) { Press(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier); }},
  };
  for (const TCase& Case : Cases) {
    QWidget* Control = FocusControl(*Window, Case.Page, Case.Control);
    ASSERT_NE(Control, nullptr);
    // The earlier count is kept, so each case waits for its own new message.
    const std::size_t BoxesBefore = Boxes.size();
    Case.Start(*Window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() > BoxesBefore; }, kWaitMs)) << Case.What;
    ASSERT_TRUE(Idle(*Window)) << Case.What;
    // Any message but an error passes; the error's text is printed on failure.
    EXPECT_NE(Boxes.back().Kind, mkError) << Case.What << ": " << Boxes.back().Text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Control)
        << Case.What << ": the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
  }
}

TEST_F(WindowKeys, EscapeCancelsARunningCommand) {
  auto Window = OpenActive();
  Simulator::TUnitOptions Slow;
  // The slow line keeps the read running long enough for Escape to arrive while it still runs.
  Slow.Baud = 9600; // a read of some seconds
  Attach(*Window, Slow);
  Window->UpdateActions();
  FocusControl(*Window, 0, "InputTrigger4");
  Press(Qt::Key_R, Qt::ControlModifier);
  // The command must still be running here, so the test checks a cancel rather than a finished
  // read.
  ASSERT_TRUE(Window->Device().Active());
  EXPECT_EQ(Window->Actions().acCancelCommand->toolTip(), "Отмена (Esc)");
  Press(Qt::Key_Escape);
  ASSERT_TRUE(Idle(*Window));
  EXPECT_TRUE(Boxes.empty()) << "cancelled, not read: " << Boxes.front().Text.toStdString();
  EXPECT_EQ(Window->StatusLabel()->text(), "Готов");
}

TEST_F(WindowKeys, EscapeClosesTheKeyRegistrationPopupAndStopsTheUnit) {
  auto Window = OpenActive();
  Attach(*Window); // the fob comes only when presented
  Window->UpdateActions();
  Window->PageButtons().RegisterKey[2]->click();
  // The test waits until the unit has the registration request, so Escape interrupts a
  // registration already under way.
  ASSERT_TRUE(Unit->AwaitRequest(kCommandRegisterKey, std::chrono::milliseconds(kWaitMs)));
  ASSERT_TRUE(Window->Popup().isVisible());
  QTest::keyClick(&Window->Popup(), Qt::Key_Escape);
  ASSERT_TRUE(Idle(*Window));
  // The unit's request log must come to hold this stop request.
  const Simulator::TBody Stop{kCommandStopKeyRegistration};
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const auto Requests = Unit->Requests();
        return std::find(Requests.begin(), Requests.end(), Stop) != Requests.end();
      },
      kWaitMs))
      << "the unit would stay waiting for a fob";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Window->Popup().isVisible(); }, kWaitMs));
  // The cancelled registration leaves slot 3 empty.
  EXPECT_EQ(Window->Controls().MaskEdit("Key3").Text(), "");
}

} // namespace
} // namespace Zelmar::Shell
