// The settings sheet's dialog offscreen: its preview follows the fields, the workshop and the
// technician are remembered, and the PDF it saves reads back as text without any secret.

#include "Configurator/Shell/Dialogs/SettingsSheetDialog.h"
#include "MainWindowFixture.h"
#include "Support/SettingsImage.h"
#include "Support/WindowSettings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zelmar::Shell {
namespace {

using testing::HasSubstr;
using testing::Not;

// These are the setting names and the text entered for each. Open passes them through ImageWith,
// so every dialog in this fixture starts from the same edited image.
const std::vector<std::pair<std::string, std::string>> kEdits = {
    {"ExitTime", "45"},
    {"PhoneNumber1", "+79161234567"},
    {"Key3", "0a1b2c3d4e5f"},
    {"ValetCode", "8642"},
};
// kSecrets holds Key3's value written as upper-case hex pairs separated by hyphens, and the valet
// code as entered. Neither the preview nor the saved or printed PDF may contain either one.
const char* const kSecrets[] = {"0A-1B-2C-3D-4E-5F", "8642"};

class SettingsSheetDialog : public testing::Test {
protected:
  // Window settings are pointed at this test's own folder under this name. What one dialog
  // remembers is then seen by the next dialog in the same test, and nothing carries over from
  // elsewhere.
  void SetUp() override { Testing::UseOwnWindowSettings(Folder, "SettingsSheetDialogTests"); }

  // The dialog has no parent and uses the fixture's User. Leaving AUnit empty gives a dialog
  // without a unit checkbox, which the test below checks.
  std::unique_ptr<TSettingsSheetDialog> Open(std::optional<TSheetUnit> AUnit = std::nullopt) {
    return std::make_unique<TSettingsSheetDialog>(nullptr, User, ImageWith(kEdits), AUnit,
                                                  Folder.path());
  }
  static std::string Preview(const TSettingsSheetDialog& ADialog) {
    return ADialog.Preview()->toPlainText().toStdString();
  }

  QTemporaryDir Folder;
  TWindowUser User{nullptr};
};

TEST_F(SettingsSheetDialog, PreviewFollowsTheFieldsAndShowsNoSecret) {
  const auto Dialog = Open(TSheetUnit{"356938035643809", "2.14"});
  Dialog->WorkshopEdit()->setText("Автосервис Север");
  Dialog->TechnicianEdit()->setText("Иванов И.");
  // Each case sets both checkboxes and then lists text that must appear and text that must not.
  // Masking keeps the "+" and the last two digits: "+79161234567" has eleven digits, so nine
  // become dots, giving "+•••••••••67". The unmasked case forbids "•" altogether.
  const struct {
    bool MaskPhones, Unit;
    std::vector<std::string> Present, Absent;
  } Cases[] = {
      {false, true, {"+79161234567", "356938035643809", "2.14"}, {"•"}},
      {true, true, {"+•••••••••67", "356938035643809"}, {"+79161234567"}},
      {false, false, {"+79161234567"}, {"356938035643809"}},
  };
  for (const auto& Case : Cases) {
    Dialog->MaskPhonesBox()->setChecked(Case.MaskPhones);
    Dialog->UnitBox()->setChecked(Case.Unit);
    const std::string Text = Preview(*Dialog);
    SCOPED_TRACE(Text);
    // These strings must appear whatever the boxes say: the workshop, the technician, the label
    // and value coming from the ExitTime edit of 45, and the Key3 row label (but not its value).
    for (const char* Always : {"Автосервис Север", "Иванов И.", "Время на выход", "45 с", "Ключ 3"})
      EXPECT_THAT(Text, HasSubstr(Always));
    for (const std::string& Present : Case.Present)
      EXPECT_THAT(Text, HasSubstr(Present));
    for (const std::string& Absent : Case.Absent)
      EXPECT_THAT(Text, Not(HasSubstr(Absent)));
    for (const char* Secret : kSecrets)
      EXPECT_THAT(Text, Not(HasSubstr(Secret)));
  }
}

TEST_F(SettingsSheetDialog, RemembersTheWorkshopAndTheTechnicianAndOffersNoUnitItDoesNotKnow) {
  {
    const auto First = Open();
    EXPECT_EQ(First->UnitBox(), nullptr);
    First->WorkshopEdit()->setText("Автосервис Север");
    First->TechnicianEdit()->setText("Иванов И.");
  }
  const auto Second = Open();
  EXPECT_EQ(Second->WorkshopEdit()->text(), "Автосервис Север");
  EXPECT_EQ(Second->TechnicianEdit()->text(), "Иванов И.");
  EXPECT_THAT(Preview(*Second), HasSubstr("Автосервис Север"));
}

// The text of a PDF as pdftotext reads it. Spawned, not forked: the thread sanitizer cannot
// follow a fork of this threaded process (QProcess forks).
std::string PdfText(const QString& APdftotext, const QString& AFile) {
  const std::string Program = APdftotext.toStdString();
  const std::string Input = AFile.toStdString();
  const std::string Output = Input + ".txt";
  // argv must be an array of non-const char*, hence the casts. The strings it points into live
  // until the function returns, which is after the child has exited.
  char* const Argv[] = {const_cast<char*>(Program.c_str()), const_cast<char*>(Input.c_str()),
                        const_cast<char*>(Output.c_str()), nullptr};
  pid_t Reader = 0;
  // posix_spawn does not search PATH, so Argv[0] must be the full path that findExecutable
  // returned. A marker text is returned instead of failing, so that the substring checks print it
  // in their message.
  if (posix_spawn(&Reader, Argv[0], nullptr, nullptr, Argv, environ) != 0)
    return "(pdftotext failed to start)";
  int Status = 0;
  // waitpid is retried while a signal interrupts it. Any other error ends the loop with Status
  // still 0, which reads as a normal exit.
  while (waitpid(Reader, &Status, 0) < 0 && errno == EINTR) {
  }
  // Any exit other than a normal exit with code 0 counts as a failure, including being killed by a
  // signal.
  if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) return "(pdftotext failed)";
  // pdftotext was told to write to Input + ".txt". That file is read whole; if it is missing, the
  // result is an empty string.
  std::ifstream Text(Output);
  return std::string(std::istreambuf_iterator<char>(Text), {});
}

// The first save goes into a subfolder that does not exist. It must give exactly one error box
// naming the path and leave no file behind. The second save goes into the folder itself and must
// succeed.
TEST_F(SettingsSheetDialog, SavesAPdfWhoseTextReadsBackOrSaysWhyNot) {
  const QString Pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (Pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const auto Dialog = Open();
  Dialog->WorkshopEdit()->setText("Автосервис Север");
  std::vector<std::pair<TMessageKind, QString>> Messages;
  User.OnMessage = [&](TMessageKind AKind, const QString& AText, const QString&) {
    Messages.emplace_back(AKind, AText);
  };
  std::string Chosen;
  // Chosen is captured by reference, so each click gets the path assigned just before it. ASave
  // must be true because the button only saves.
  User.OnChooseFile = [&](bool ASave) -> std::optional<std::string> {
    EXPECT_TRUE(ASave);
    return Chosen;
  };

  Chosen = Folder.filePath("missing/sheet.pdf").toStdString();
  Dialog->SaveButton()->click();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].first, mkError);
  EXPECT_THAT(Messages[0].second.toStdString(), HasSubstr("missing/sheet.pdf"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Chosen)));

  Chosen = Folder.filePath("sheet.pdf").toStdString();
  Dialog->SaveButton()->click();
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[1].first, mkSuccess);
  // What the print dialog's printer prints is the same sheet.
  QPrinter Printer;
  // Printing to a PDF printer lets the print path be read back with pdftotext and checked against
  // the same rules as the saved file.
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Folder.filePath("printed.pdf"));
  Dialog->PrintOn(Printer);
  for (const QString& File : {QString::fromStdString(Chosen), Printer.outputFileName()}) {
    const std::string Text = PdfText(Pdftotext, File);
    SCOPED_TRACE(File.toStdString() + ":\n" + Text);
    for (const char* Present :
         {"Лист настроек", "Автосервис Север", "Время на выход", "+79161234567"})
      EXPECT_THAT(Text, HasSubstr(Present));
    for (const char* Secret : kSecrets)
      EXPECT_THAT(Text, Not(HasSubstr(Secret)));
  }
}

class SettingsSheetWindow : public MainWindow {
protected:
  // The sheet's dialog as "Лист настроек…" opens it, closed once AUse has looked at it.
  static void InSheetDialog(TMainForm& AWindow,
                            const std::function<void(TSettingsSheetDialog&)>& AUse) {
    // trigger blocks inside the dialog's modal loop. A timer therefore polls every 10 ms for the
    // active modal widget. Used makes the callback act only once, and close ends the modal loop so
    // that trigger returns.
    bool Used = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
      auto* Dialog = dynamic_cast<TSettingsSheetDialog*>(QApplication::activeModalWidget());
      if (!Dialog || Used) return;
      Used = true;
      AUse(*Dialog);
      Dialog->close();
    });
    Driver.start(10);
    AWindow.Actions().acSettingsSheet->trigger();
    // The wait ends only once AUse has run and no modal widget remains. If the dialog never
    // opened, this check fails after kWaitMs.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Used && !QApplication::activeModalWidget(); }, kWaitMs));
  }
};

TEST_F(SettingsSheetWindow, ShowsTheOpenDocumentAndOffersTheUnitOnceOneIsIdentified) {
  const QString File = Folder.filePath("car.720");
  {
    // The document is written as a .720 file with ExitTime set to 45, so "45 с" in the preview
    // shows that the sheet is built from the open document.
    const std::vector<std::uint8_t> Image = ImageWith({{"ExitTime", "45"}});
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(reinterpret_cast<const char*>(Image.data()), static_cast<qint64>(Image.size()));
  }
  auto Window = Open({File});
  EXPECT_TRUE(
      Window->OptionsButton()->menu()->actions().contains(Window->Actions().acSettingsSheet));
  InSheetDialog(*Window, [](TSettingsSheetDialog& ADialog) {
    EXPECT_EQ(ADialog.UnitBox(), nullptr);
    EXPECT_THAT(ADialog.Preview()->toPlainText().toStdString(), HasSubstr("45 с"));
  });

  // Until the firmware info has been read, the window knows no unit and the dialog offers none.
  // After reading it, the unit checkbox exists, starts checked, and its number appears in the
  // preview.
  Attach(*Window);
  Window->Actions().acShowFirmwareInfo->trigger();
  ASSERT_TRUE(Idle(*Window));
  InSheetDialog(*Window, [](TSettingsSheetDialog& ADialog) {
    ASSERT_NE(ADialog.UnitBox(), nullptr);
    EXPECT_TRUE(ADialog.UnitBox()->isChecked());
    const std::string Text = ADialog.Preview()->toPlainText().toStdString();
    EXPECT_THAT(Text, HasSubstr("356938035643809"));
    EXPECT_THAT(Text, HasSubstr("45 с"));
  });
}

} // namespace
} // namespace Zelmar::Shell
