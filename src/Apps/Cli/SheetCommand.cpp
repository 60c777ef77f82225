#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Configurator/Catalogue/SettingsFileFormat.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Sheet/SheetContent.h"
#include "Configurator/Sheet/SheetDocument.h"

#include <QDate>
#include <QGuiApplication>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace Zelmar::Cli {

const char* const kSheetUsage = TrNoop(
    "Cli",
    "Лист настроек для клиента и мастерской:\n"
    "  sheet ФАЙЛ -o ФАЙЛ.pdf [--mask-phones] [--workshop НАЗВАНИЕ] [--technician ИМЯ]\n"
    "                            PDF (A4) с настройками ФАЙЛА (.720 или .json), отличными от\n"
    "                            заводских, занятыми ячейками ключей и телефонными номерами;\n"
    "                            коды ключей, пароль и код VALET не выводятся; --mask-phones\n"
    "                            скрывает номера, кроме двух последних цифр\n");

namespace {

struct TSheetArguments {
  std::string Input, Output, Workshop, Technician;
  bool MaskPhones = false;
};

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

int MakeSheetFile(const TSheetArguments& AArguments) {
  TCliSession Session(std::cerr); // corrections of the load are told, as show tells them
  TSettingsFileFormat SettingsFile;
  Session.Document.SetSettingsFileFormat(&SettingsFile);
  Session.Document.LoadConfig(AArguments.Input);
  const auto& Image = Session.Config.Data();
  TSheetOptions Options;
  Options.Workshop = AArguments.Workshop;
  Options.Technician = AArguments.Technician;
  Options.MaskPhones = AArguments.MaskPhones;
  // The fonts and the PDF need Qt's GUI, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's note that a root without a session has no runtime folder is no news to a script reading
  // the tool's errors; every other message of Qt goes on to the error stream.
  static QtMessageHandler Previous = nullptr;
  Previous = qInstallMessageHandler(
      [](QtMsgType AType, const QMessageLogContext& AContext, const QString& AText) {
        if (!AText.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
          Previous(AType, AContext, AText);
      });
  int Count = 1;
  char Name[] = "zelmar720-cli";
  char* Arguments[] = {Name, nullptr};
  QGuiApplication Application(Count, Arguments);
  Options.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  try {
    WriteSheetPdf(MakeSheet({Image.data(), Image.size()}, Options), AArguments.Output);
  } catch (const std::system_error& E) {
    Error(AArguments.Output + ": " + SaveFailureText(E));
    return kExitError;
  }
  return kExitOk;
}

} // namespace

bool IsSheetCommand(const std::string& ACommand) { return ACommand == "sheet"; }

int RunSheetCommand(const std::vector<std::string>& AArguments) {
  TSheetArguments Arguments;
  if (const auto Exit = ReadArguments(AArguments, kSheetUsage, [&](CLI::App& A) {
        AddValue(A, "file", Arguments.Input)->required();
        AddValue(A, "-o", Arguments.Output)->required();
        AddFlag(A, "--mask-phones", Arguments.MaskPhones);
        AddValue(A, "--workshop", Arguments.Workshop);
        AddValue(A, "--technician", Arguments.Technician);
      }))
    return *Exit;
  // A configuration is never overwritten by its sheet.
  if (!HasFileExtension(Arguments.Output, "pdf")) {
    Error(Args(Tr("Cli", "\"%1\": sheet пишет PDF, его имя оканчивается на .pdf"),
               {Arguments.Output}));
    return kExitUsage;
  }
  std::error_code Missing; // an output not there yet is no input
  if (std::filesystem::equivalent(Arguments.Input, Arguments.Output, Missing)) {
    Error(Arguments.Output + ": " + Tr("Cli", "файл, из которого читают, не перезаписывается"));
    return kExitError;
  }
  try {
    return MakeSheetFile(Arguments);
  } catch (const TDocumentError& E) {
    Error(E.what());
    return kExitError;
  }
}

} // namespace Zelmar::Cli
