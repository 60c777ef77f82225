#pragma once
// The main window on the offscreen platform, with its own settings and data folder, the user's
// answers and boxes recorded, and a stand-in unit on a pseudo-terminal to attach.

#include "Configurator/Core/Hints.h"
#include "Configurator/Shell/Controls/Fonts.h"
#include "Configurator/Shell/Dialogs/PortAssistantDialog.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Simulator/UnitServer.h"
#include "Support/WindowSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Zelmar::Shell {

inline constexpr int kWaitMs = 20000; // bounded: a hang fails instead of stalling

class MainWindow : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Testing::UseOwnWindowSettings(Folder, "MainFormTests");
    AllowPortFixes(false); // the machine's own adapters are not the tests' to change
  }
  void TearDown() override { QSettings().clear(); }

  // The window, with the user's answers and boxes recorded.
  std::unique_ptr<TMainForm> Open(const QStringList& AFiles = {}) {
    auto Window = std::make_unique<TMainForm>(Hints);
    Window->User().OnMessage = [this](TMessageKind AKind, const QString& AText,
                                      const QString& ADetails) {
      Boxes.push_back({AKind, AText, ADetails});
    };
    Window->User().OnAsk = [this](const QString& AText) {
      Questions.push_back(AText);
      return Answer;
    };
    Window->User().OnChoose = [this](const QString& AText, const QStringList& AButtons) {
      Choices.push_back({AText, AButtons});
      return Choice;
    };
    Window->User().OnConfirmWrite = [this](const QString& AChanges) {
      WriteLooks.push_back(AChanges);
      return WriteAnswer;
    };
    Window->Controls().SetErrorPresenter([](QWidget&, const std::string&) {});
    Started = Window->Start(AFiles);
    Window->show();
    return Window;
  }
  // A stand-in unit, listed under a name of its own and selected.
  void Attach(TMainForm& AWindow, Simulator::TUnitOptions AOptions = {}) {
    AOptions.ConfigFile = Folder.filePath("unit.img").toStdString();
    Unit = std::make_unique<Simulator::TUnitServer>(AOptions);
    UnitName = QString("Демо-блок %1").arg(++Units);
    AWindow.AddPort(UnitName, QString::fromStdString(Unit->Path()), true);
  }
  static bool Idle(TMainForm& AWindow) {
    return QTest::qWaitFor([&] { return !AWindow.Busy(); }, kWaitMs);
  }

  struct TBox {
    TMessageKind Kind;
    QString Text;
    QString Details;
  };
  QTemporaryDir Folder;
  TFontsManager Fonts;
  THintsManager Hints{"Zelmar720Hints.xml", "Russian"};
  std::unique_ptr<Simulator::TUnitServer> Unit;
  QString UnitName;
  int Units = 0;
  std::vector<TBox> Boxes;
  std::vector<QString> Questions;
  TAnswer Answer = anNo;
  struct TChoice {
    QString Text;
    QStringList Buttons;
  };
  std::vector<TChoice> Choices;
  int Choice = 0; // the index of the button chosen

  // What each write showed before it stored, and whether the user then writes.
  std::vector<QString> WriteLooks;
  bool WriteAnswer = true;
  bool Started = false;
};

} // namespace Zelmar::Shell
