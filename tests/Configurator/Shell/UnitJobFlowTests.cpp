// The window's jobs with the unit where they meet the user's own work: unsaved edits before a
// read, a save after a write, a fob already in another slot, the accelerometer wizard's last page.

#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace Zelmar::Shell {
namespace {

// The closing's question about a document without a file.
constexpr const char* kSaveQuestion = "Конфигурация была изменена. Сохранить?";

// The unit holds input 1 in mode 2; the window starts with mode 8.
void GiveTheUnitAnImageOfItsOwn(const QTemporaryDir& AFolder) {
  std::string Image(kConfigSize, '\0');
  Image[4810] = 2;
  QFile File(AFolder.filePath("unit.img"));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Image.data(), static_cast<qint64>(Image.size()));
}

TEST_F(MainWindow, AReadOverUnsavedEditsAsksAsClosingDoes) {
  const struct {
    const char* Name;
    TAnswer Answer;
    bool Read;  // the unit's image replaces the edits
    bool Saved; // the edits went to a file first
  } Cases[] = {
      {"Отмена: nothing is read", anCancel, false, false},
      {"Нет: the read replaces the edits", anNo, true, false},
      {"Да: saved, then read", anYes, true, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Questions.clear();
    Boxes.clear();
    GiveTheUnitAnImageOfItsOwn(Folder);
    auto Window = Open();
    Attach(*Window);
    const QString File = Folder.filePath(QString("edits-%1.720").arg(int(Case.Answer)));
    Window->User().OnChooseFile = [&](bool ASave) {
      EXPECT_TRUE(ASave);
      return std::optional(File.toStdString());
    };
    Window->Controls().CheckBox("PassiveArming").SetChecked(true);
    const auto Edited = Window->Config().Data();
    Answer = Case.Answer;
    Window->UpdateActions();
    Window->Actions().acLoadConfig->trigger();
    ASSERT_TRUE(Idle(*Window));
    ASSERT_EQ(Questions.size(), 1u);
    EXPECT_EQ(Questions[0], kSaveQuestion);
    EXPECT_EQ(Window->Config().Data()[4810] == 2, Case.Read);
    if (!Case.Read) {
      EXPECT_EQ(Window->Config().Data(), Edited) << "the edits are kept";
      EXPECT_TRUE(Window->Config().Changed());
      EXPECT_TRUE(Unit->Requests().empty()) << "the unit was not asked";
    }
    ASSERT_EQ(QFile::exists(File), Case.Saved);
    if (Case.Saved) {
      QFile Saved(File);
      ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
      const QByteArray Bytes = Saved.readAll();
      ASSERT_EQ(Bytes.size(), static_cast<qsizetype>(Edited.size()));
      for (std::size_t I = 0; I < Edited.size(); ++I)
        ASSERT_EQ(static_cast<std::uint8_t>(Bytes[static_cast<qsizetype>(I)]), Edited[I]) << I;
    }
    Answer = anNo;
  }
}

TEST_F(MainWindow, ADocumentWithoutAFileIsSavedAsOnCtrlSEvenAfterTheUnitTookIt) {
  auto Window = Open();
  Attach(*Window);
  const QString File = Folder.filePath("written.720");
  int Chosen = 0;
  Window->User().OnChooseFile = [&](bool ASave) {
    EXPECT_TRUE(ASave);
    ++Chosen;
    return std::optional(File.toStdString());
  };
  Window->Controls().CheckBox("PassiveArming").SetChecked(true);
  Window->UpdateActions();
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 1; }, kWaitMs));
  ASSERT_EQ(Boxes[0].Kind, mkSuccess);
  ASSERT_FALSE(Window->Config().Changed()) << "the unit holds it";
  Window->UpdateActions();
  Window->activateWindow(); // the keys go to the active window
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Chosen, 1) << "asked where to save it";
  EXPECT_TRUE(QFile::exists(File));
  EXPECT_EQ(Window->Document().ConfigFileName(), File.toStdString());

  // Named now: Ctrl+S without a change has nothing to do.
  Window->UpdateActions();
  QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Chosen, 1);
}

TEST_F(MainWindow, AFobAlreadyInAnotherSlotIsPlacedAsTheUserChooses) {
  // The stand-in unit's fob, as the page shows it.
  const std::string Fob = "01-23-45-67-89-AB";
  const struct {
    const char* Choice;
    std::string Key2; // the slot that held it
    std::string Key4; // the slot it was read for
  } Cases[] = {
      {"Перенести", "", Fob},
      {"Оставить в обоих", Fob, Fob},
      {"Отмена", Fob, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Choice);
    auto Window = Open();
    Attach(*Window); // the fob comes only when presented
    std::vector<QString> Asked;
    Window->User().OnChoose = [&](const QString& AText, const QStringList& AButtons) {
      Asked.push_back(AText);
      EXPECT_EQ(AButtons.back(), "Отмена") << "Escape leaves both slots alone";
      return static_cast<int>(AButtons.indexOf(Case.Choice));
    };
    Window->Configurator().GetForm<TFormAccessCodes>().SetAccessCode(1, Fob);
    Window->UpdateActions();
    Window->PageButtons().RegisterKey[3]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Unit->PresentFob(); }, kWaitMs));
    ASSERT_TRUE(Idle(*Window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked.empty(); }, kWaitMs));
    EXPECT_TRUE(Asked[0].contains(QString::fromStdString(Fob)));
    EXPECT_TRUE(Asked[0].contains("«Ключ 2»")) << "names the slot that holds it";
    EXPECT_TRUE(Asked[0].contains("«Ключ 4»"));
    EXPECT_EQ(Window->Controls().MaskEdit("Key2").Text(), Case.Key2);
    EXPECT_EQ(Window->Controls().MaskEdit("Key4").Text(), Case.Key4);
    EXPECT_TRUE(Boxes.empty());
  }

  // A fob no other slot holds lands without a question.
  auto Window = Open();
  Attach(*Window);
  int Asked = 0;
  Window->User().OnChoose = [&](const QString&, const QStringList&) { return ++Asked, 0; };
  Window->Configurator().GetForm<TFormAccessCodes>().SetAccessCode(1, "0A1B2C3D4E5F");
  Window->UpdateActions();
  Window->PageButtons().RegisterKey[3]->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Unit->PresentFob(); }, kWaitMs));
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Window->Controls().MaskEdit("Key4").Text() == Fob; }, kWaitMs));
  EXPECT_EQ(Asked, 0);
}

} // namespace
} // namespace Zelmar::Shell
