// The main window on the offscreen platform, against the stand-in unit on a pseudo-terminal.

#include "Configurator/Core/Hints.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Pages/FormGeneral.h"
#include "Configurator/Catalogue/Masking.h"
#include "Configurator/Shell/Dialogs/AccelTune.h"
#include "Configurator/Shell/Controls/Fonts.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Protocol/Packet.h"
#include "MainWindowFixture.h"
#include "Simulator/UnitServer.h"
#include "Support/SeenLine.h"
#include "Support/ZipEntries.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

#include <optional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace Zelmar::Shell {
namespace {

using namespace std::chrono_literals;

// A fresh window with no file argument and no port: the document and port actions are enabled, and
// so is acCancelCommand, though no command runs. The load, store and firmware commands stay
// disabled, and so do the page buttons that need a port.
TEST_F(MainWindow, StartsReadyWithOnlyTheDocumentActions) {
  auto Window = Open();
  EXPECT_EQ(Window->windowTitle(), "Конфигуратор Zelmar720");
  EXPECT_EQ(Window->StatusLabel()->text(), "Готов");
  EXPECT_FALSE(Window->ProgressBar()->isVisible());
  EXPECT_FALSE(Window->Actions().acDefaults->isEnabled()) << "the image holds the defaults";
  for (QAction* Enabled :
       {Window->Actions().acOpen, Window->Actions().acSave, Window->Actions().acSaveAs, Window->Actions().acSelectCommPort,
        Window->Actions().acFirmwareSelect, Window->Actions().acCancelCommand})
    EXPECT_TRUE(Enabled->isEnabled()) << Enabled->text().toStdString();
  for (QAction* Disabled : {Window->Actions().acLoadConfig, Window->Actions().acStoreConfig, Window->Actions().acShowFirmwareInfo,
                            Window->Actions().acStoreFirmware})
    EXPECT_FALSE(Disabled->isEnabled()) << Disabled->text().toStdString();
  EXPECT_FALSE(Window->PageButtons().CheckEngine->isEnabled());
  EXPECT_FALSE(Window->PageButtons().TuneAccelerometer->isEnabled()) << "no port";
  EXPECT_FALSE(Window->DebugLog()->isVisible()) << "no debug text yet";
  // This is an ASSERT rather than an EXPECT because the tabText lookups at 5 and 9 below need at
  // least ten tabs to be meaningful.
  ASSERT_EQ(Window->Pages()->count(), 10);
  EXPECT_EQ(Window->Pages()->tabText(5), "Ключи и постановки");
  EXPECT_EQ(Window->Pages()->tabText(9), "О программе");
  EXPECT_EQ(Window->VersionLabel()->text(), "Версия: 1.00");
  // A plain start with no file argument must show no message box of any kind.
  EXPECT_TRUE(Boxes.empty());
}

// Two different failures go through the same start path: a path that does not exist, and an
// existing 100-byte file. Each must end the start with exactly one error box that names the path.
TEST_F(MainWindow, AFileArgumentThatCannotBeOpenedEndsTheStartWithItsError) {
  const QString Short = Folder.filePath("short.720");
  {
    QFile File(Short);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QByteArray(100, '\x01'));
  }
  for (const QString& File : {Folder.filePath("missing.720"), Short}) {
    SCOPED_TRACE(File.toStdString());
    // Cleared on each pass so the count of one box applies to the current file only.
    Boxes.clear();
    auto Window = Open({File});
    // Started stays false, so no window is shown over an image that was never loaded.
    EXPECT_FALSE(Started) << "the program ends instead of showing an image nobody loaded";
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Kind, mkError);
    EXPECT_TRUE(Boxes[0].Text.contains(File)) << Boxes[0].Text.toStdString();
  }
}

// These keys are ones the window reads back on a normal run. A start that fails must leave them
// exactly as they were seeded, including the Cyrillic port name, page 4 and the folder.
TEST_F(MainWindow, AFailedStartLeavesWhatTheWindowRemembersAlone) {
  QSettings().setValue("PortName", "Блок у ворот");
  QSettings().setValue("ActivePage", 4);
  QSettings().setValue("ConfigurationsFolder", "/tmp");
  // reset() destroys the window at once, so anything it would save on destruction has already
  // happened before the values are compared.
  Open({Folder.filePath("missing.720")}).reset();
  EXPECT_FALSE(Started);
  EXPECT_EQ(QSettings().value("PortName").toString(), "Блок у ворот");
  EXPECT_EQ(QSettings().value("ActivePage").toInt(), 4);
  EXPECT_EQ(QSettings().value("ConfigurationsFolder").toString(), "/tmp");
}

// An all-zero file of 8192 bytes opens, but many of its values are out of range. The start
// succeeds with one mkNotice box, not an error, and its Details hold the list of corrections.
TEST_F(MainWindow, TheNoticeOfALoadThatCorrectedValuesListsThem) {
  const QString Zero = Folder.filePath("zero.720");
  {
    QFile File(Zero);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(QByteArray(8192, '\0'));
  }
  auto Window = Open({Zero});
  EXPECT_TRUE(Started);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkNotice);
  EXPECT_EQ(Boxes[0].Text,
            "Некоторые значения выходят за допустимые границы.\nКонфигурация была исправлена.");
  // Each Details line gives the group, the setting name, its caption in «», then the old and new
  // values joined by " -> ". Here InputTrigger1 goes from 0.0 s to 0.1 s.
  EXPECT_TRUE(Boxes[0].Details.contains("Входы: InputTrigger1 «Вход 1: Сработка»: 0.0 с -> 0.1 с"))
      << Boxes[0].Details.toStdString();
  // SkipEmptyParts drops the empty piece after a trailing newline. That way every remaining line
  // can be required to contain " -> ", which proves that settings needing no correction are not
  // listed.
  const QStringList Lines = Boxes[0].Details.split('\n', Qt::SkipEmptyParts);
  EXPECT_GT(Lines.size(), 30) << "every corrected setting, one per line";
  for (const QString& Line : Lines)
    EXPECT_TRUE(Line.contains(" -> ")) << "only what was corrected: " << Line.toStdString();
  // After a corrected load the title still carries the file path, quoted, after " - ".
  EXPECT_EQ(Window->windowTitle(), "Конфигуратор Zelmar720 - \"" + Zero + "\"");
}

// The zero image is read straight into Config with no refresh, so no correction has run. Storing
// it must be refused before any device command starts, and the unit's image must stay byte for
// byte as before.
TEST_F(MainWindow, AnImageALoadWouldCorrectIsNeverSentToTheUnit) {
  auto Window = Open();
  Attach(*Window);
  // Snapshot of the unit's image, compared at the end to prove nothing was written.
  const auto Before = Unit->Config();
  // An image no refresh has seen, as the window showed when its start file could not be opened.
  std::istringstream Zero(std::string(8192, '\0'));
  Window->Config().Read(Zero);
  Window->UpdateActions();
  ASSERT_TRUE(Window->Actions().acStoreConfig->isEnabled());
  Window->Actions().acStoreConfig->trigger();
  // The refusal is counted with no wait, so it happens inside trigger(). The successful write
  // below, by contrast, needs Idle and a wait for its box.
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkError);
  EXPECT_TRUE(Boxes[0].Text.startsWith("Конфигурация не записана"));
  EXPECT_TRUE(Boxes[0].Text.contains("InputTrigger1")) << "the text names the settings";
  EXPECT_TRUE(Boxes[0].Details.contains("Входы: InputDelay1 «Вход 1: Задержка»: 0.0 с -> 1.0 с"));
  // Active() false shows the check ran before the device was asked to do anything.
  EXPECT_FALSE(Window->Device().Active()) << "nothing was started";
  EXPECT_EQ(Unit->Config(), Before);

  // Once refreshed (as any load does), the same write goes through.
  Window->Configurator().Update();
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 2; }, kWaitMs));
  EXPECT_EQ(Boxes.back().Text, "Конфигурация успешно записана");
}

// Installs Qt's Russian translations and checks two of Qt's own platform-theme strings. It then
// removes every translator the application object owns.
TEST(QtTranslations, QtsOwnButtonsSpeakRussian) {
  ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance(), TLanguage::Russian))
      << "Qt's translations are missing (Debian: qt6-translations-l10n)";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Да");
  // Qt's Russian would speak in the next tests' windows, whatever their language.
  for (QTranslator* Translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(Translator);
    delete Translator;
  }
}

// Every name known to the control registry must resolve to a widget whose top-level window is this
// main window. A control that was created but never put in a page layout fails here.
TEST_F(MainWindow, EveryControlOfThePagesIsOnScreen) {
  auto Window = Open();
  // ASSERT_NE stops at the first name with no widget, because calling window() on a null pointer
  // below would crash.
  for (const std::string& Name : Window->Controls().Names()) {
    QWidget* Widget = Window->Controls().Widget(Name);
    ASSERT_NE(Widget, nullptr) << Name;
    EXPECT_EQ(Widget->window(), Window.get()) << Name << " is placed on no page";
  }
}

TEST_F(MainWindow, ReadsTheUnitsConfigurationWithProgress) {
  auto Window = Open();
  // The unit holds input 1 in mode 2 ("С задержкой"); the window starts with mode 8.
  {
    // A kConfigSize image, all zero except byte 4810, which the existing comment says holds input
    // 1's mode.
    std::string Image(kConfigSize, '\0');
    Image[4810] = 2;
    QFile File(Folder.filePath("unit.img"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Image.data(), static_cast<qint64>(Image.size()));
  }
  Simulator::TUnitOptions Options;
  Options.Baud = 115200; // slow enough to see the progress
  Attach(*Window, Options);
  Window->UpdateActions();
  ASSERT_TRUE(Window->Actions().acLoadConfig->isEnabled());
  // Every valueChanged value is recorded. is_sorted allows repeats, so the checks below mean the
  // bar never moves backwards during one read and ends at 100.
  std::vector<int> Progress;
  QObject::connect(Window->ProgressBar(), &QProgressBar::valueChanged,
                   [&](int AValue) { Progress.push_back(AValue); });
  Window->Actions().acLoadConfig->trigger();
  // The busy status is checked with no event-loop turn after trigger(), so starting the command
  // sets it at once.
  EXPECT_EQ(Window->StatusLabel()->text(), "Выполнение команды");
  Window->UpdateActions();
  // While the command runs, document actions such as acOpen are disabled.
  EXPECT_FALSE(Window->Actions().acOpen->isEnabled()) << "document actions wait for the command";
  // Idle covers the command; the status text is then polled separately before the boxes are
  // counted.
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window->StatusLabel()->text() == "Готов"; }, kWaitMs));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkSuccess);
  EXPECT_EQ(Boxes[0].Text, "Конфигурация успешно вычитана");
  ASSERT_FALSE(Progress.empty());
  EXPECT_EQ(Progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
  EXPECT_FALSE(Window->ProgressBar()->isVisible());
  // The same value is checked in the combo box and in the raw image, proving the read reached both
  // the pages and Config.
  EXPECT_EQ(Window->Controls().ComboBox("InputMode1").ItemIndex(), 2) << "the pages show it";
  EXPECT_EQ(Window->Config().Data()[4810], 2);
}

// StoreFlipAddress 1234 makes the simulated unit keep one byte different from what it was sent.
// With verification on, the read-back finds it and reports the start address and a count of 1
// byte.
TEST_F(MainWindow, AWriteIsReadBackUnlessTheRememberedSettingTurnsItOff) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.StoreFlipAddress = 1234; // the unit keeps one byte changed
  Attach(*Window, Options);
  Window->UpdateActions();
  ASSERT_TRUE(Window->Actions().acStoreConfig->isEnabled());
  std::vector<int> Progress;
  QObject::connect(Window->ProgressBar(), &QProgressBar::valueChanged,
                   [&](int AValue) { Progress.push_back(AValue); });
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 1; }, kWaitMs));
  EXPECT_EQ(Boxes[0].Kind, mkError);
  EXPECT_EQ(Boxes[0].Text, "Проверка записи не пройдена: с адреса 1234 отличается 1 байт");
  // The backup's read, the write and the read-back each show their progress from the start.
  EXPECT_EQ(std::count(Progress.begin(), Progress.end(), 100), 3);

  // VerifyWrites is set between two stores on the same window, so the setting is read when a store
  // starts, not only when the window opens. With it off there is no read-back, and the same unit
  // reports success.
  QSettings().setValue("VerifyWrites", false);
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 2; }, kWaitMs));
  EXPECT_EQ(Boxes[1].Kind, mkSuccess);
  EXPECT_EQ(Boxes[1].Text, "Конфигурация успешно записана");
}

// Three commands run in turn on one window and one unit: a configuration write, a firmware update,
// and an engine check. Each ends in a success box, which the final loop checks.
TEST_F(MainWindow, WritesTheConfigurationUpdatesFirmwareAndChecksTheEngine) {
  auto Window = Open();
  Attach(*Window);
  // Write: the unit keeps the window's image, which then counts as saved to the unit.
  Window->Controls().CheckBox("PassiveArming").SetChecked(true);
  ASSERT_TRUE(Window->Config().Changed());
  Window->Actions().acStoreConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 1; }, kWaitMs));
  EXPECT_EQ(Boxes.back().Text, "Конфигурация успешно записана");
  const auto Kept = Unit->Config();
  // std::equal walks the unit's kept image and compares it with the window's data from the start,
  // over the unit image's length.
  EXPECT_TRUE(std::equal(Kept.begin(), Kept.end(), Window->Config().Data().begin()));
  // A successful write to the unit clears Changed(), just as saving a file would.
  EXPECT_FALSE(Window->Config().Changed());

  // Firmware: the check shows the popup, success a box.
  Window->UpdateActions();
  EXPECT_FALSE(Window->Actions().acStoreFirmware->isEnabled()) << "no file chosen";
  const QString Firmware = Folder.filePath("unit.bin");
  {
    QFile File(Firmware);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // 300 arbitrary bytes; the unit's firmware size is checked against the same count later.
    File.write(QByteArray(300, '\x5A'));
  }
  Window->SetFirmwareFileName(Firmware);
  EXPECT_EQ(Window->FirmwareLabel()->text(), "unit.bin");
  Window->UpdateActions();
  ASSERT_TRUE(Window->Actions().acStoreFirmware->isEnabled());
  bool PopupShown = false, CheckCancellable = false;
  // Polled every 5 ms because the checksum popup shows only while the command runs.
  // CheckCancellable is ORed, so a single sighting of an enabled Cancel button fails the test.
  QTimer Watch;
  QObject::connect(&Watch, &QTimer::timeout, [&] {
    if (Window->Popup().isVisible() &&
        Window->Popup().Message() == "Выполняется проверка контрольной суммы...") {
      PopupShown = true;
      CheckCancellable |= Window->Popup().CancelButton()->isEnabled();
    }
  });
  Watch.start(5);
  Window->Actions().acStoreFirmware->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 2; }, kWaitMs));
  EXPECT_EQ(Boxes.back().Text, "Программное обеспечение успешно обновлено (файл unit.bin)");
  EXPECT_TRUE(PopupShown);
  EXPECT_FALSE(CheckCancellable) << "a started check runs to its end";
  EXPECT_EQ(Unit->Firmware().size(), 300u);
  // The popup may hide after the success box arrives, so its disappearance is awaited separately.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->Popup().isVisible(); }, kWaitMs));

  // Engine check.
  Window->UpdateActions();
  Window->PageButtons().CheckEngine->click();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 3; }, kWaitMs));
  EXPECT_EQ(Boxes.back().Text, "Проверка успешно завершена");
  for (const TBox& Box : Boxes)
    EXPECT_EQ(Box.Kind, mkSuccess);
}

// With Armed set, the simulated unit makes the load fail. The test waits for a box and for the
// ready status, then requires exactly one box, which catches a duplicate error.
TEST_F(MainWindow, AFailingCommandShowsOneError) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.Armed = true;
  Attach(*Window, Options);
  Window->Actions().acLoadConfig->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Boxes.empty(); }, kWaitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window->StatusLabel()->text() == "Готов"; }, kWaitMs));
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Kind, mkError);
  // The box text equals the device's own error message with carriage returns removed.
  EXPECT_EQ(Boxes[0].Text, QString::fromStdString(Window->Device().ErrorMessage()).remove('\r'));
}

// At 9600 baud the read lasts long enough that Active() is still true right after trigger(). This
// makes the cancel hit a running command.
TEST_F(MainWindow, ACancelledCommandShowsNoBox) {
  auto Window = Open();
  Simulator::TUnitOptions Slow;
  Slow.Baud = 9600;
  Attach(*Window, Slow);
  Window->Actions().acLoadConfig->trigger();
  ASSERT_TRUE(Window->Device().Active());
  Window->Actions().acCancelCommand->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window->StatusLabel()->text() == "Готов"; }, kWaitMs));
  // A cancelled command ends with the ready status and shows no box at all.
  EXPECT_TRUE(Boxes.empty()) << "cancelled: no box";
}

// The unsaved change makes the read ask first, and anNo lets it go on. Closing during the read is
// refused but remembered in CloseRequest. When the read ends, the window asks about the change
// again and, with anNo, closes.
TEST_F(MainWindow, ClosingDuringAReadClosesWhenItHasEnded) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.Baud = 9600;
  Attach(*Window, Options);
  Window->Controls().CheckBox("PassiveArming").SetChecked(true); // a change to ask about
  Answer = anNo;
  Window->Actions().acLoadConfig->trigger();
  ASSERT_EQ(Questions.size(), 1u) << "the read asks first";
  ASSERT_TRUE(Window->Device().Active());
  // close() returns false because the close event is ignored while the device is active.
  EXPECT_FALSE(Window->close()) << "stays open while the command runs";
  EXPECT_TRUE(Window->CloseRequest());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->isVisible(); }, kWaitMs));
  // The device is no longer active once the window has gone.
  EXPECT_FALSE(Window->Device().Active());
  EXPECT_EQ(Questions.size(), 2u) << "the cancelled read left the change: the close asks too";
  EXPECT_TRUE(Boxes.empty()) << "the cancelled read shows nothing";
}

// A deferred close whose question is answered with anCancel must be dropped. The window stays open
// and idle, and a later command's end must not revive the close.
TEST_F(MainWindow, ADeclinedDeferredCloseIsForgotten) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.Baud = 9600;
  Attach(*Window, Options);
  Window->Controls().CheckBox("PassiveArming").SetChecked(true);
  Answer = anNo; // the read goes on over the change
  Window->Actions().acLoadConfig->trigger();
  ASSERT_EQ(Questions.size(), 1u);
  // Questions is cleared so the next count covers only the question the deferred close asks.
  Questions.clear();
  Answer = anCancel;
  Window->close();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Questions.size() == 1; }, kWaitMs))
      << "the read's end goes on with the close, which asks";
  // A short wait gives a late close the chance to happen before visibility is checked.
  QTest::qWait(50);
  EXPECT_TRUE(Window->isVisible()) << "the user cancelled the question";
  EXPECT_FALSE(Window->CloseRequest());
  EXPECT_EQ(Window->StatusLabel()->text(), "Готов") << "and the window is idle again";
  Window->UpdateActions();
  EXPECT_TRUE(Window->Actions().acOpen->isEnabled());
  Window->Actions().acShowFirmwareInfo->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Boxes.empty(); }, kWaitMs)) << "its success box";
  // The same grace period after the second command, for the same reason.
  QTest::qWait(50);
  EXPECT_TRUE(Window->isVisible()) << "the next command's end does not close the window";
  EXPECT_EQ(Questions.size(), 1u);
  // Answer goes back to anNo after the anCancel used above.
  Answer = anNo;
}

// Registering a key shows a popup that disables the pages. Cancelling it hides the popup with no
// box and leaves the slot empty. A second attempt with a fob presented fills the slot.
TEST_F(MainWindow, KeyRegistrationShowsAPopupThatCancels) {
  auto Window = Open();
  Attach(*Window); // the fob comes only when presented
  EXPECT_FALSE(Window->Popup().isVisible());
  Window->UpdateActions();
  // Index 3 of RegisterKey is the slot whose control is named Key4.
  Window->PageButtons().RegisterKey[3]->click();
  ASSERT_TRUE(Window->Popup().isVisible());
  EXPECT_EQ(Window->Popup().Message(), "Поднесите брелок к считывателю");
  Window->UpdateActions();
  EXPECT_FALSE(Window->Pages()->isEnabled()) << "the pages wait while the popup shows";
  ASSERT_TRUE(Window->Popup().CancelButton()->isEnabled());
  Window->Popup().CancelButton()->click();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->Popup().isVisible(); }, kWaitMs));
  EXPECT_TRUE(Boxes.empty());
  EXPECT_EQ(Window->Controls().MaskEdit("Key4").Text(), "");

  // Presented fob: its code lands in the slot.
  Window->PageButtons().RegisterKey[3]->click();
  // PresentFob is retried until it returns true, which happens only once the unit is waiting for
  // the fob.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Unit->PresentFob(); }, kWaitMs));
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->Popup().isVisible(); }, kWaitMs));
  // The code is shown as six hex pairs joined by dashes, and its first byte is also in the image.
  EXPECT_EQ(Window->Controls().MaskEdit("Key4").Text(), "01-23-45-67-89-AB");
  EXPECT_EQ(Window->Config().Data()[4901], 0x01);
  Window->UpdateActions();
  ASSERT_TRUE(Window->PageButtons().DeleteKey[3]->isEnabled());
  Window->PageButtons().DeleteKey[3]->click();
  // Deleting takes effect at once, with no wait, and zeroes that byte.
  EXPECT_EQ(Window->Config().Data()[4901], 0);
}

// A reply delay of 300 ms keeps the stop request's answer slow. Closing during a registration must
// send the stop command and wait for it before the port is let go.
TEST_F(MainWindow, ClosingDuringAKeyRegistrationStopsItAtTheUnitBeforeTheLineGoes) {
  auto Window = Open();
  Simulator::TUnitOptions Slow; // the stop request holds the line until its slow answer
  Slow.ReplyDelay = 300;
  Attach(*Window, Slow); // the fob comes only when presented
  Window->UpdateActions();
  Window->PageButtons().RegisterKey[0]->click();
  // The test waits until the unit has actually received the registration command, so there is
  // something for the close to stop.
  ASSERT_TRUE(Unit->AwaitRequest(kCommandRegisterKey, std::chrono::milliseconds(kWaitMs)));
  EXPECT_FALSE(Window->close()) << "stays open while the registration waits";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Window->isVisible(); }, kWaitMs));
  // Destroying the window releases the port before the line's state is inspected.
  Window.reset();
  EXPECT_EQ(Unit->Requests().back(), Simulator::TBody{kCommandStopKeyRegistration})
      << "the unit would stay waiting for a fob and refuse the next command";
  // Exclusive is 0 once no process holds the line.
  EXPECT_EQ(Testing::SeeLine(Unit->Path()).Exclusive, 0) << "the line is still held";
}

// Adding a port whose device path does not exist shows one error box at once. Its text starts with
// a fixed line and a blank line, followed by findings that name the path. No port command becomes
// enabled.
TEST_F(MainWindow, APortThatCannotBeOpenedSaysWhy) {
  auto Window = Open();
  Window->AddPort("Нет такого", "/dev/ttyZelmarNone", true);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes.front().Kind, mkError);
  // The port assistant's findings for the port, below the error.
  EXPECT_TRUE(Boxes.front().Text.startsWith(
      "Ошибка инициализации порта\n\nУстройства /dev/ttyZelmarNone нет. "))
      << Boxes.front().Text.toStdString();
  Window->UpdateActions();
  EXPECT_FALSE(Window->Actions().acLoadConfig->isEnabled()) << "no port";
}

// Debug text from the unit appears in the log and makes the log and its clear button visible.
// Clearing hides the log again. When the unit hangs up while idle, exactly one error box appears
// and the status stays ready.
TEST_F(MainWindow, DebugTextsAndALostLine) {
  auto Window = Open();
  Attach(*Window);
  Unit->SendDebugText("GSM: registered"); // the unit speaks single-byte text
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Window->DebugLog()->toPlainText().contains("GSM: registered"); }, kWaitMs));
  Window->UpdateActions();
  EXPECT_FALSE(Window->DebugLog()->isHidden());
  EXPECT_FALSE(Window->ClearLogButton()->isHidden());
  Window->ClearLogButton()->click();
  Window->UpdateActions();
  EXPECT_TRUE(Window->DebugLog()->isHidden()) << "an empty log is not shown";

  // The unit goes away while idle: the window says so once.
  Unit->HangUp();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Boxes.empty(); }, kWaitMs));
  // An extra 100 ms gives a duplicate box time to arrive before the count is checked.
  QTest::qWait(100);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes.front().Kind, mkError);
  EXPECT_EQ(Boxes.front().Text, "Канал связи более недоступен");
  EXPECT_EQ(Window->StatusLabel()->text(), "Готов");
  Window->UpdateActions();
  // After the hang-up the lost port no longer enables the load.
  EXPECT_FALSE(Window->Actions().acLoadConfig->isEnabled()) << "no port any more";
}

// SetDialogScript replaces the interactive OutputAction dialog with a callback. The callback
// records the caption, presses Type once and accepts. The double-click on cell {5, 4} then stores
// 0x03 in the image and shows "<" in the cell.
TEST_F(MainWindow, OutputActionsAreEditedInTheirDialog) {
  auto Window = Open();
  std::string Caption;
  Window->Controls().SetDialogScript(
      "OutputAction", [&](QDialog& ADialog, TQtControls& AControls, const std::string& ACaption) {
        Caption = ACaption;
        // One press of the type button: none -> positive.
        if (auto* Button = qobject_cast<QPushButton*>(AControls.Widget("Type"))) Button->click();
        ADialog.accept();
      });
  auto& Grid = Window->Controls().Grid("OutputActions");
  Grid.SetFocusedCell({5, 4});
  Grid.OnCellDoubleClick(Grid, {5, 4});
  EXPECT_EQ(Caption, "Выход 4, Вход 3: Восстановление");
  EXPECT_EQ(Window->Config().Data()[48 * 5 + 24], 0x03);
  EXPECT_EQ(Grid.CellText({5, 4}), "<");
}

// A control's hint is looked up without a point. A grid header's hint depends on the pointer, so a
// screen point over header column 1 must be found first.
TEST_F(MainWindow, HintsForControlsAndCells) {
  auto Window = Open();
  QWidget* Password = Window->Controls().Widget("Password");
  EXPECT_EQ(Window->HintAt(Password, {}),
            "Пароль используется для удаленного доступа: состоит из 4х цифр");
  QWidget* Notifications = Window->Controls().Widget("Notifications");
  // Page 2 is made current so the Notifications grid is laid out and can map points to cells.
  Window->Pages()->setCurrentIndex(2);
  // Row -1 is the header row of column 1.
  const TGridCell Header{-1, 1};
  auto& Grid = Window->Controls().Grid("Notifications");
  // The caption under the pointer: found through the page, then looked up.
  QPoint Point;
  // The scan steps 5 px across and 3 px down the top 60 px, up to four times the widget's width.
  // It stops at the first screen point that CellAt maps to the header.
  for (int X = 0; X < Notifications->width() * 4 && Point.isNull(); X += 5)
    for (int Y = 0; Y < 60 && Point.isNull(); Y += 3) {
      const QPoint Screen = Notifications->mapToGlobal(QPoint(X, Y));
      if (Grid.CellAt({Screen.x(), Screen.y()}) == std::optional<TGridCell>(Header)) Point = Screen;
    }
  ASSERT_FALSE(Point.isNull()) << "the caption of column 1 is on screen";
  EXPECT_EQ(Window->HintAt(Notifications, Point), Hints.GetHint("Номер 1"));
}

// The first window, with a port attached and page 3 current, is destroyed at the end of its block.
// The second window sees the same port added and then restores the page, the port box text and the
// selected port.
TEST_F(MainWindow, RemembersItsProperties) {
  {
    auto Window = Open();
    Attach(*Window);
    Window->Pages()->setCurrentIndex(3);
  }
  auto Window = Open();
  // The port is added before RestoreProperties so the remembered port name has an entry to match.
  Window->AddPort(UnitName, QString::fromStdString(Unit->Path()), false);
  Window->RestoreProperties();
  EXPECT_EQ(Window->Pages()->currentIndex(), 3);
  EXPECT_EQ(Window->PortBox()->currentText(), UnitName);
  EXPECT_TRUE(Window->Device().Port() != nullptr) << "the remembered port is selected";
}

TEST_F(MainWindow, TheAboutPageShowsTheJournalOfJobsNewestFirst) {
  // The journal is written under Folder in a Zelmar720 subfolder before the window opens.
  ASSERT_TRUE(QDir().mkpath(Folder.filePath("Zelmar720")));
  {
    QFile Journal(Folder.filePath("Zelmar720/journal.log"));
    ASSERT_TRUE(Journal.open(QIODevice::WriteOnly));
    // Each line holds tab-separated fields: a marker, a time, a number, a version, a job, a
    // result, a text, and an empty last field.
    Journal.write("Z720J1\t2026-12-13T09:30:00Z\t350000000000001\t1.68\twrite\tok\tЗаписано\t\n"
                  "Z720J1\t2026-12-13T09:31:00Z\t350000000000002\t1.68\tread\tfailed\tНет "
                  "ответа\t\n");
  }
  auto Window = Open();
  // The about page is the last tab.
  Window->Pages()->setCurrentIndex(Window->Pages()->count() - 1);
  const auto* Journal = Window->findChild<QTableWidget*>("JobJournal");
  ASSERT_NE(Journal, nullptr);
  ASSERT_EQ(Journal->rowCount(), 2);
  // The line written last comes out as row 0, so the rows are newest first. The job and result
  // words are shown translated.
  EXPECT_EQ(Journal->item(0, 1)->text(), "350000000000002");
  EXPECT_EQ(Journal->item(0, 3)->text(), "чтение"); // the job in the window's language
  EXPECT_EQ(Journal->item(0, 4)->text(), "ошибка");
  EXPECT_EQ(Journal->item(0, 5)->text(), "Нет ответа");
  EXPECT_EQ(Journal->item(1, 1)->text(), "350000000000001"); // its time: TheJournalShowsLocalTime
}

// The support report zips the traffic log, the configuration with private settings masked, its
// text form and the version. The file is saved with permissions 0600. A path whose folder is gone
// gives one error box with the system's reason, and a cancelled dialog gives nothing.
TEST_F(MainWindow, TheReportForSupportBundlesTheWindowsMaskedTrafficAndItsMaskedDocument) {
  auto Window = Open();
  Attach(*Window);
  // Clearing the shared traffic log keeps other tests' traffic out of the report.
  TChannelParser::Traffic().Clear(); // this window's talk with the unit only
  Window->Actions().acShowFirmwareInfo->trigger();
  ASSERT_TRUE(Idle(*Window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Boxes.size() == 1; }, kWaitMs));
  // A fob's code as a unit reports it, on a link of its own.
  const TRef<T2APacket> KeyReply = T2APacket::NewPacket();
  KeyReply->SetBytes(0, 9, {kReplyKeyCode, 2, 6, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F});
  TPacket2AData Wire{};
  TChannelParser::Traffic().Record(tdReceived, 999, Wire.data(),
                                   static_cast<std::size_t>(KeyReply->SaveToBuffer(Wire.data())));
  auto& Phones = *Window->Configurator().GetForm<TFormGeneral>().FНомераТелефонов;
  // A known phone number is put in the image so its masking can be checked.
  Phones.Phones()[0]->FNumber->SetValue(std::string("+79161234567"));
  const std::string Path = Folder.filePath("отчёт.zip").toStdString();
  std::vector<bool> Asked;
  Window->User().OnChooseFile = [&](bool ASave) -> std::optional<std::string> {
    Asked.push_back(ASave);
    return Path;
  };

  Window->Actions().acSaveReport->trigger();

  EXPECT_EQ(Asked, std::vector<bool>{true}) << "a save dialog";
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1].Kind, mkSuccess);
  EXPECT_EQ(Boxes[1].Text.toStdString(), "Отчёт сохранён: " + Path);
  // Masking with 07777 keeps only the permission bits, and 0600 means read and write for the owner
  // alone.
  struct stat Status {};
  ASSERT_EQ(::stat(Path.c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0600u);
  const auto Entries = Testing::ZipEntries(Path);
  const std::string& Traffic = Entries.at("traffic.txt");
  EXPECT_NE(Traffic.find(" -> "), std::string::npos) << Traffic;
  EXPECT_NE(Traffic.find(" <- "), std::string::npos) << Traffic;
  // The received entry on link 999 keeps its header bytes, while the six code bytes are written as
  // 00.
  EXPECT_NE(Traffic.find(" <- 999 2A "), std::string::npos) << Traffic;
  EXPECT_NE(Traffic.find(" 0A 02 06 00 00 00 00 00 00 "), std::string::npos) << Traffic;
  EXPECT_EQ(Traffic.find("0A 1B 2C 3D 4E 5F"), std::string::npos) << Traffic;
  const auto& Image = Window->Config().Data();
  // The number must be present in the live image. Otherwise its absence from the masked copy would
  // prove nothing.
  ASSERT_NE(std::string(Image.begin(), Image.end()).find("+79161234567"), std::string::npos);
  const std::string Masked = Entries.at("configuration.720");
  // The zipped configuration must equal MaskPrivateSettings applied to the window's image.
  EXPECT_TRUE(std::vector<std::uint8_t>(Masked.begin(), Masked.end()) ==
              MaskPrivateSettings({Image.begin(), Image.end()}));
  EXPECT_EQ(Masked.find("9161234567"), std::string::npos);
  EXPECT_NE(Entries.at("configuration.txt").find("PhoneNumber1 = +00000000000  «"),
            std::string::npos);
  // rfind with position 0 tests whether the text starts with the given prefix.
  EXPECT_EQ(Entries.at("version.txt").rfind("Конфигуратор Zelmar720\nВерсия: 1.00", 0), 0u);

  // A folder that is gone: the error box says where and why; a cancelled dialog does nothing.
  Window->User().OnChooseFile = [&](bool) -> std::optional<std::string> {
    return Folder.filePath("gone/отчёт.zip").toStdString();
  };
  Window->Actions().acSaveReport->trigger();
  ASSERT_EQ(Boxes.size(), 3u);
  EXPECT_EQ(Boxes[2].Kind, mkError);
  EXPECT_EQ(Boxes[2].Text, "Не удалось сохранить отчёт \"" + Folder.filePath("gone/отчёт.zip") +
                               "\": No such file or directory");
  // Returning nullopt stands for a cancelled dialog, and the box count stays at 3.
  Window->User().OnChooseFile = [](bool) { return std::nullopt; };
  Window->Actions().acSaveReport->trigger();
  EXPECT_EQ(Boxes.size(), 3u);
}

// ConfigurationsFolder points to a folder that was never created, so it falls back to the current
// directory. FirmwareFolder exists and is restored.
TEST_F(MainWindow, AFolderRemovedSinceItWasRememberedIsNotRestored) {
  const QString Kept = Folder.filePath("kept"), Gone = Folder.filePath("gone");
  ASSERT_TRUE(QDir().mkpath(Kept));
  QSettings().setValue("ConfigurationsFolder", Gone);
  QSettings().setValue("FirmwareFolder", Kept);
  auto Window = Open();
  Window->RestoreProperties();
  EXPECT_EQ(QString::fromStdString(Window->Document().ConfigurationsFolder()), QDir::currentPath());
  EXPECT_EQ(Window->FirmwareFolder(), Kept);
}

// A 20 ms timer drives the modal wizard. It presses Run whenever Run is enabled and records each
// caption, plus whether Cancel is visible at the finish stage. The wait needs at least eight
// presses and no modal left. The unit must have received the six orientations 1 to 6 in order.
TEST_F(MainWindow, TheAccelerometerWizardRunsItsEightPresses) {
  auto Window = Open();
  Simulator::TUnitOptions Options;
  Options.AccelDelay = 10;
  Attach(*Window, Options);
  std::vector<QString> Captions;
  std::optional<bool> CancelShownAtTheEnd;
  QTimer Driver;
  int Presses = 0;
  QObject::connect(&Driver, &QTimer::timeout, [&] {
    auto* Wizard = qobject_cast<TfrmAccelTune*>(QApplication::activeModalWidget());
    // Ticks are skipped while no wizard is modal or while Run is disabled during a step, so each
    // press lands on a ready stage.
    if (!Wizard || !Wizard->RunButton()->isEnabled()) return;
    Captions.push_back(Wizard->windowTitle());
    if (Wizard->Stage() == atsFinish) CancelShownAtTheEnd = Wizard->CancelButton()->isVisible();
    ++Presses;
    Wizard->RunButton()->click();
  });
  Driver.start(20);
  // Clicking from the event loop lets this call return at once, so qWaitFor runs while the wizard
  // is modal.
  QTimer::singleShot(0, Window->PageButtons().TuneAccelerometer, &QPushButton::click);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Presses >= 8 && QApplication::activeModalWidget() == nullptr; }, kWaitMs));
  Driver.stop();
  EXPECT_EQ(Unit->Orientations(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_FALSE(Captions.empty());
  EXPECT_EQ(Captions.front(), "Настройка акселерометра, подготовка...");
  EXPECT_EQ(Captions.back(), "Настройка акселерометра") << "no step to name, no comma";
  ASSERT_TRUE(CancelShownAtTheEnd.has_value());
  EXPECT_FALSE(*CancelShownAtTheEnd) << "\"Закрыть\" alone";
  // The wizard shows its messages itself, so no box reaches the window's box handler.
  EXPECT_TRUE(Boxes.empty()) << "the wizard shows its own messages";
}

// The mouse state records the last event's action, its global position and the widget that
// received it. Each observed event also raises the callback of the recorded action. Releasing the
// left button and pressing the middle one therefore raise "left down" again.
TEST(Mouse, RecordsTheLastMouseEventAndRaisesItsAction) {
  TMouse Mouse;
  QWidget Widget;
  Widget.resize(100, 100);
  // The widget is shown so QTest's mouse events are delivered and mapToGlobal gives screen
  // positions.
  Widget.show();
  std::vector<std::string> Raised;
  Mouse.OnMove = [&] { Raised.push_back("move"); };
  Mouse.OnLeftDown = [&] { Raised.push_back("left down"); };
  Mouse.OnMiddleClick = [&] { Raised.push_back("middle click"); };
  Mouse.OnWheelUp = [&] { Raised.push_back("wheel up"); };
  Mouse.OnWheelWown = [&] { Raised.push_back("wheel down"); };

  QTest::mouseMove(&Widget, {10, 20});
  EXPECT_EQ(Mouse.State().Action, maMove);
  EXPECT_EQ(Mouse.State().Position, Widget.mapToGlobal(QPoint(10, 20)));
  EXPECT_EQ(Mouse.State().ReceiveWindow, &Widget);
  QTest::mousePress(&Widget, Qt::LeftButton, {}, {10, 20});
  QTest::mouseRelease(&Widget, Qt::LeftButton, {}, {10, 20});
  EXPECT_EQ(Mouse.State().Action, maLeftDown) << "letting go leaves the action";
  QTest::mousePress(&Widget, Qt::MiddleButton, {}, {10, 20});
  // The middle press only sets MiddleButtonPressed; the release records maMiddleClick and clears
  // the flag.
  EXPECT_TRUE(Mouse.State().MiddleButtonPressed);
  QTest::mouseRelease(&Widget, Qt::MiddleButton, {}, {10, 20});
  EXPECT_EQ(Mouse.State().Action, maMiddleClick);
  EXPECT_FALSE(Mouse.State().MiddleButtonPressed);
  // The three wheel events with deltas 120, 240 and -120 account for the last three expected
  // entries: up, down, down.
  for (int Delta : {120, 240, -120}) {
    QWheelEvent Wheel({5, 5}, Widget.mapToGlobal(QPoint(5, 5)), {}, {0, Delta}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Widget, &Wheel);
  }
  // Every observed event raises the recorded action's: letting go of the left button and
  // pressing the middle one leave "left down" recorded.
  EXPECT_EQ(Raised,
            (std::vector<std::string>{"move", "left down", "left down", "left down", "middle click",
                                      "wheel up", "wheel down", "wheel down"}));
}

// PrevMousePos follows the pointer only on a move that changes both coordinates. A move along one
// axis leaves the stored position alone.
TEST_F(MainWindow, AHintGoesOnlyWithADiagonalMove) {
  auto Window = Open();
  QWidget* Target = Window->Controls().Widget("Password");
  Window->Pages()->setCurrentIndex(4);
  // Moving from (5, 5) to (6, 6) is diagonal, so the stored position becomes the second point in
  // global coordinates.
  QTest::mouseMove(Target, {5, 5});
  QTest::mouseMove(Target, {6, 6});
  const QPoint Start = Window->PrevMousePos();
  EXPECT_EQ(Start, Target->mapToGlobal(QPoint(6, 6)));
  QTest::mouseMove(Target, {25, 6}); // along one axis
  EXPECT_EQ(Window->PrevMousePos(), Start);
  QTest::mouseMove(Target, {30, 9}); // diagonal
  EXPECT_EQ(Window->PrevMousePos(), Target->mapToGlobal(QPoint(30, 9)));
}

} // namespace
} // namespace Zelmar::Shell
