// zelmar720: the configurator's window. With --demo it brings its own stand-in unit on a
// pseudo-terminal, listed in the port box as "Демо-блок", so every action can be tried without a
// unit.

#include "Configurator/Controls/Headless/HeadlessControls.h"
#include "Configurator/Core/Hints.h"
#include "Configurator/Core/Language.h"
#include "Configurator/Jobs/FirmwareFile.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Shell/Controls/Fonts.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Window/DeviceActions.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Simulator/UnitServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Zelmar::Shell::TrQ;

using namespace Zelmar;

// The stand-in unit of the demo: factory settings, a fob read three seconds after a
// registration starts, paced like a real line.
std::unique_ptr<Simulator::TUnitServer> StartDemoUnit(const QTemporaryDir& AFolder) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator(Config, Controls);
  CreatePages(Configurator);
  Configurator.MakeAsDefault();
  const std::string ImageFile = AFolder.filePath("unit.img").toStdString();
  {
    std::ofstream Image(ImageFile, std::ios::binary);
    Config.Store(Image);
  }
  Simulator::TUnitOptions Options;
  Options.ConfigFile = ImageFile;
  Options.FirmwareFile = AFolder.filePath("firmware.bin").toStdString();
  Options.KeyDelay = 3000;
  Options.Baud = 115200;
  return std::make_unique<Simulator::TUnitServer>(Options);
}

// "Язык окна: ru, uk или en (...)", the codes from the list of languages.
QString LanguageHelp() {
  QStringList Codes;
  for (const TLanguageRow& Language : Languages())
    Codes << QString::fromUtf8(Language.Code);
  const QString Last = Codes.takeLast();
  return TrQ("Window", "Язык окна: %1 или %2 (по умолчанию — язык системы).")
      .arg(Codes.join(", "), Last);
}

// Every tab of the window as a picture: "01-Входы.png" and so on; then the question before a
// firmware update, as the stand-in unit has it asked ("firmware-confirm.png").
int SaveScreenshots(Shell::TMainForm& AWindow, const QString& AFolder) {
  QDir().mkpath(AFolder);
  for (int Index = 0; Index < AWindow.Pages()->count(); ++Index) {
    AWindow.Pages()->setCurrentIndex(Index);
    QApplication::processEvents();
    const QString Name = QString("%1/%2-%3.png")
                             .arg(AFolder)
                             .arg(Index + 1, 2, 10, QChar('0'))
                             .arg(AWindow.Pages()->tabText(Index));
    if (!AWindow.grab().save(Name)) return 1;
  }
  const Simulator::TUnitOptions Unit;
  std::vector<std::uint8_t> Firmware(65536);
  for (std::size_t I = 0; I < Firmware.size(); ++I)
    Firmware[I] = static_cast<std::uint8_t>(I * 31 % 251);
  const Jobs::TFirmwareFacts Facts{
      "zelmar720-01.05.01.bin",
      Firmware.size(),
      std::chrono::system_clock::now(),
      Sha256Hex(Firmware),
      Unit.Imei,
      QString::asprintf("%02u.%02u.%02u.%02u", Unit.FirmwareVersion[0], Unit.FirmwareVersion[1],
                        Unit.FirmwareVersion[2], Unit.FirmwareVersion[3])
          .toStdString(),
      Unit.FirmwareSize,
      std::nullopt};
  const auto Question = Shell::FirmwareConfirmation(&AWindow, Facts);
  Question->show();
  QApplication::processEvents();
  return Question->grab().save(AFolder + "/firmware-confirm.png") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  QApplication::setOrganizationName("Zelmar720");
  QApplication::setApplicationName("Zelmar720");
  // No display name: Qt would append it to every window's title, which is the program's own.
  // The language first, so that the help below is in it too.
  std::vector<std::string> Arguments(argv + 1, argv + argc);
  std::string LanguageError;
  if (!TakeLanguageOption(Arguments, LanguageError)) {
    std::fprintf(stderr, "zelmar720: %s\n", LanguageError.c_str());
    return 2;
  }
  Shell::InstallQtTranslations(Application, CurrentLanguage());

  QCommandLineParser Parser;
  Parser.setApplicationDescription(TrQ("Window", "Конфигуратор Zelmar720"));
  Parser.addHelpOption();
  Parser.addOption({"lang", LanguageHelp(), QString::fromStdString(LanguageCodes("|"))});
  Parser.addOption({"demo", TrQ("Window", "Работать со встроенным демо-блоком (без устройства).")});
  Parser.addOption({"screenshots", TrQ("Window", "Сохранить снимки всех вкладок в ПАПКУ и выйти."),
                    TrQ("Window", "ПАПКА")});
  Parser.addOption(
      {"quit-after-ms",
       TrQ("Window", "Закрыть окно через МС миллисекунд работы (для проверки установки)."),
       TrQ("Window", "МС")});
  Parser.addPositionalArgument(TrQ("Window", "файл"),
                               TrQ("Window", "Файл конфигурации (.720), который открыть."));
  Parser.process(Application);
  int QuitAfter = -1;
  if (Parser.isSet("quit-after-ms")) {
    bool Valid = false;
    const QString Given = Parser.value("quit-after-ms");
    QuitAfter = Given.toInt(&Valid);
    // Digits only: toInt would pass over spaces and take a sign.
    if (!Valid || QuitAfter < 0 || !QRegularExpression("^[0-9]+$").match(Given).hasMatch()) {
      std::fprintf(stderr, "zelmar720: --quit-after-ms: %s\n",
                   qPrintable(TrQ("Window", "нужно число миллисекунд")));
      return 2;
    }
  }

  Shell::TFontsManager Fonts;
  THintsManager Hints("Zelmar720Hints.xml", "Russian");

  QTemporaryDir DemoFolder;
  // Pictures of the window as it first opens, whatever this user's window remembers, and
  // without touching what it remembers.
  if (Parser.isSet("screenshots"))
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, DemoFolder.path());
  std::unique_ptr<Simulator::TUnitServer> DemoUnit;
  if (Parser.isSet("demo")) {
    try {
      DemoUnit = StartDemoUnit(DemoFolder);
    } catch (const std::exception& E) {
      QMessageBox::critical(nullptr, TrQ("Window", Shell::kProgramTitle),
                            TrQ("Window", "Не удалось запустить демо-блок: %1").arg(E.what()));
    }
  }

  int Result = 0;
  {
    Shell::TMainForm Window(Hints);
    if (!Window.Start(Parser.positionalArguments())) return 1;
    Window.RestoreProperties();
    if (DemoUnit)
      Window.AddPort(TrQ("Window", "Демо-блок"), QString::fromStdString(DemoUnit->Path()), true);
    Window.show();
    if (Parser.isSet("screenshots")) return SaveScreenshots(Window, Parser.value("screenshots"));
    // Closed as the user would close it, so the same checks and saves run on the way out.
    if (QuitAfter >= 0) QTimer::singleShot(QuitAfter, &Window, &QWidget::close);
    Result = QApplication::exec();
  }
  return Result;
}
