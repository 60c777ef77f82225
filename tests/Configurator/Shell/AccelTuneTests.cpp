// The accelerometer wizard against the stand-in unit, driven from the keyboard alone.

#include "Configurator/Shell/Dialogs/AccelTune.h"
#include "Simulator/UnitServer.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Zelmar::Shell {
namespace {

constexpr int kWaitMs = 20000; // bounded: a hang fails instead of stalling

// What the wizard runs on: a stand-in unit quick with its steps, and the connection to it.
struct TWizardLine {
  Simulator::TUnitServer Unit{[] {
    Simulator::TUnitOptions Options;
    Options.AccelDelay = 10;
    return Options;
  }()};
  TWindowThread Thread;
  TJobHolder Commands;
  Communication::TDevice Device;
  TWizardLine() {
    Device.SetPort(std::make_shared<Communication::TCommPort>(Unit.Path(), Unit.Path(), 0));
  }
};

TEST(AccelTuneWizard, EnterAloneLeadsThroughEveryStep) {
  TWizardLine Line;
  auto& Unit = Line.Unit;
  auto& Thread = Line.Thread;
  auto& Commands = Line.Commands;
  auto& Device = Line.Device;

  // Each Enter waits for the wizard to be ready for it: a stage not pressed yet, its button
  // enabled. Enter goes where a person's would: to the widget with the focus.
  std::vector<TAccelTuneStage> Pressed;
  std::vector<QString> Titles;
  QPointer<TfrmAccelTune> Seen;
  int Result = -1;
  bool Closed = false;
  int FocusElsewhere = 0;
  QTimer Driver;
  QObject::connect(&Driver, &QTimer::timeout, [&] {
    auto* Wizard = qobject_cast<TfrmAccelTune*>(QApplication::activeModalWidget());
    if (!Wizard) return;
    if (!Seen) {
      Seen = Wizard;
      QObject::connect(Wizard, &QDialog::finished, [&](int AResult) { Result = AResult; });
    }
    if (!Wizard->RunButton()->isEnabled() ||
        (!Pressed.empty() && Pressed.back() == Wizard->Stage()))
      return;
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus) return;
    Pressed.push_back(Wizard->Stage());
    Titles.push_back(Wizard->windowTitle());
    if (Focus != Wizard->RunButton()) ++FocusElsewhere;
    QTest::keyClick(Focus, Qt::Key_Return);
  });
  Driver.start(10);
  QTimer::singleShot(0, [&] {
    TfrmAccelTune::Execute(
        nullptr, Device, Thread, Commands,
        [](const QString& AText) { ADD_FAILURE() << AText.toStdString(); },
        [](const QString& AText) { return ADD_FAILURE() << AText.toStdString(), true; });
    Closed = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return Closed; }, kWaitMs));
  Driver.stop();
  Thread.Close();

  EXPECT_EQ(Result, QDialog::Accepted) << "closed by its last step, not cancelled";
  EXPECT_EQ(Pressed, (std::vector<TAccelTuneStage>{atsPrepare, atsTop, atsBottom, atsRight, atsLeft,
                                                   atsFront, atsBack, atsFinish}));
  EXPECT_EQ(FocusElsewhere, 0) << "each step gives the focus back to its button";
  EXPECT_EQ(Unit.Orientations(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(Titles.size(), 8u);
  EXPECT_EQ(Titles[1], "Настройка акселерометра, шаг 1 из 6");
}

TEST(AccelTuneWizard, EscapeAtAStepAsksAndSaysInWhatStateTheUnitIsLeft) {
  const struct {
    const char* Name;
    TAccelTuneStage At;    // where Escape is pressed, no step running
    const char* Said;      // in the question; none: no question
    std::vector<int> Sent; // the orientations the unit was given
  } Cases[] = {
      {"before the first step", atsPrepare, nullptr, {}},
      {"at step 1, nothing sent", atsTop, "Блок не изменён", {}},
      {"at step 3, two done", atsRight, "Выполнено шагов: 2 из 6", {1, 2}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TWizardLine Line;
    auto& Unit = Line.Unit;
    auto& Thread = Line.Thread;
    auto& Commands = Line.Commands;
    auto& Device = Line.Device;

    // The first question is answered "go on", the second "stop".
    std::vector<QString> Asked;
    int Result = -1;
    bool OpenAfterGoingOn = false;
    bool Closed = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Wizard = qobject_cast<TfrmAccelTune*>(QApplication::activeModalWidget());
      if (!Wizard || !Wizard->RunButton()->isEnabled() || Result != -1) return;
      if (Wizard->Stage() != Case.At) {
        Wizard->RunButton()->click();
        return;
      }
      QObject::connect(Wizard, &QDialog::finished, [&](int AResult) { Result = AResult; });
      QTest::keyClick(Wizard, Qt::Key_Escape);
      if (!Case.Said) return;
      OpenAfterGoingOn = Wizard->isVisible() && Result == -1;
      QTest::keyClick(Wizard, Qt::Key_Escape);
    });
    Driver.start(10);
    QTimer::singleShot(0, [&] {
      TfrmAccelTune::Execute(
          nullptr, Device, Thread, Commands,
          [](const QString& AText) { ADD_FAILURE() << AText.toStdString(); },
          [&](const QString& AText) {
            Asked.push_back(AText);
            return Asked.size() > 1;
          });
      Closed = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return Closed; }, kWaitMs));
    Driver.stop();
    Thread.Close();

    EXPECT_EQ(Result, QDialog::Rejected);
    EXPECT_EQ(Unit.Orientations(), Case.Sent);
    if (!Case.Said) {
      EXPECT_TRUE(Asked.empty()) << "nothing begun: closed at once";
      continue;
    }
    EXPECT_TRUE(OpenAfterGoingOn) << "the user chose to go on";
    ASSERT_EQ(Asked.size(), 2u);
    EXPECT_TRUE(Asked[0].startsWith("Прервать калибровку акселерометра?"));
    EXPECT_TRUE(Asked[0].contains(Case.Said)) << Asked[0].toStdString();
  }
}

} // namespace
} // namespace Zelmar::Shell
