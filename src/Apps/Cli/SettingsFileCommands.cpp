/*
 * Runs the export and import commands between configuration files and JSON settings files.
 * RunSettingsFileCommand parses the arguments through the kSettingsFileCommands table, checks that
 * the output's extension fits the direction, and refuses an output that is the input or the base.
 * It then hands off to ExportFile or ImportFile. Export loads a configuration into a TCliSession,
 * turns its settings into text with ExportSettings and writes it as a private file. Import enters
 * the JSON's settings into the session's configuration (or the base file's) with ImportSettings
 * and saves to the output only when every value was accepted.
 */
#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Catalogue/SettingsFile.h"
#include "Configurator/Catalogue/SettingsFileFormat.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace Zelmar::Cli {

// Marked with TrNoop and kept untranslated here; it is translated each time it is printed, as
// main's PrintUsage passes it through Tr.
const char* const kSettingsFileUsage = TrNoop(
    "Cli",
    "Файлы настроек (JSON):\n"
    "  export ФАЙЛ -o ФАЙЛ.json  все настройки с их значениями, как их выводит show (пароль и\n"
    "                            код VALET тоже), в JSON: {\"format\": \"zelmar720-settings\",\n"
    "                            \"version\": 1, \"settings\": {\"ИМЯ\": \"ЗНАЧЕНИЕ\", ...}}; "
    "файл\n"
    "                            доступен только владельцу\n"
    "  import ФАЙЛ.json -o ФАЙЛ.720 [--base БАЗА]\n"
    "                            заводская конфигурация (или файл БАЗА), в которую введены\n"
    "                            названные в ФАЙЛ.json настройки, как это делает set; при\n"
    "                            недопустимом значении ФАЙЛ не записывается; значения,\n"
    "                            которые нельзя ввести (см. check), export не переносит\n");

namespace {

// Shared by both commands; only import declares Base.
struct TFileArguments {
  std::string Input;
  std::string Output;
  std::optional<std::string> Base;
};

// Both IsSettingsFileCommand and RunSettingsFileCommand look commands up here, so an entry added
// here is both recognised and parsed.
const TDeclared<TFileArguments> kSettingsFileCommands[] = {
    {"export",
     [](CLI::App& A, TFileArguments& F) {
       AddValue(A, "file", F.Input)->required();
       AddValue(A, "-o", F.Output)->required();
     }},
    {"import", [](CLI::App& A, TFileArguments& F) {
       AddValue(A, "file", F.Input)->required();
       AddValue(A, "-o", F.Output)->required();
       AddValue(A, "--base", F.Base);
     }}};

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

// Each file of its own kind: a settings file never lands in a configuration's name, nor the
// other way round. Said when the output's name is of the other kind; false then.
bool OutputOfItsKind(const TFileArguments& AArguments, bool AExport) {
  // Settings is true for a .json name. For example, export to "a.json" gives true == true and
  // passes, while import to "a.json" gives true != false and is refused.
  const bool Settings = HasFileExtension(AArguments.Output, TSettingsFileFormat().Extension());
  if (Settings == AExport) return true;
  Error(Args(AExport
                 ? Tr("Cli", "\"%1\": export пишет файл настроек, его имя оканчивается на .json")
                 : Tr("Cli", "\"%1\": import пишет конфигурацию, её имя не оканчивается на .json"),
             {AArguments.Output}));
  return false;
}

// A TDocumentError from LoadConfig is not caught here; RunSettingsFileCommand turns it into
// kExitError.
int ExportFile(const TFileArguments& AArguments) {
  TCliSession Session(std::cerr); // corrections of the load are told, as show tells them
  Session.Document.LoadConfig(AArguments.Input);
  std::string Text;
  try {
    Text = ExportSettings(Settings(Session));
  } catch (const TExportError& E) {
    Error(AArguments.Input + ": " + E.what() + Tr("Cli", "; исправьте их (check --fix, set)"));
    return kExitError;
  }
  // The write comes only after ExportSettings succeeded, so an export error leaves any existing
  // output file as it was.
  try {
    // The password and the VALET code are in it: the file is the user's own, and only theirs.
    WritePrivateFileSafely(AArguments.Output,
                           {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()});
  } catch (const std::system_error& E) {
    Error(AArguments.Output + ": " + SaveFailureText(E));
    return kExitError;
  }
  return kExitOk;
}

int ImportFile(const TFileArguments& AArguments) {
  // On a TImportError the function returns before SetChosenFile and SaveAs, so nothing is written
  // to the output.
  const std::string Text = ReadTextFile(AArguments.Input);
  TCliSession Session(std::cerr);
  if (AArguments.Base) Session.Document.LoadConfig(*AArguments.Base);
  try {
    ImportSettings(Session, Text);
  } catch (const TImportError& E) {
    Error(AArguments.Input + ": " + E.what() + Tr("Cli", "; файл не записан"));
    return kExitError;
  }
  // SaveAs writes to the chosen file, so the file must be chosen first.
  Session.User.SetChosenFile(AArguments.Output);
  Session.Document.SaveAs();
  return kExitOk;
}

} // namespace

bool IsSettingsFileCommand(const std::string& ACommand) {
  return FindDeclared(kSettingsFileCommands, ACommand) != nullptr;
}

int RunSettingsFileCommand(const std::vector<std::string>& AArguments) {
  // Only "export" and "import" pass IsSettingsFileCommand, so anything that is not export here is
  // import.
  const bool Export = AArguments[0] == "export";
  TFileArguments Arguments;
  if (const auto Exit = ReadArguments(AArguments, kSettingsFileUsage, [&](CLI::App& A) {
        // Cannot be null: main calls this function only after IsSettingsFileCommand found the
        // command in the same table.
        FindDeclared(kSettingsFileCommands, AArguments[0])->Declare(A, Arguments);
      }))
    return *Exit;
  // A misnamed output is a usage error (kExitUsage), unlike the refusals below.
  if (!OutputOfItsKind(Arguments, Export)) return kExitUsage;
  // The error_code overload does not throw. When a path does not exist, equivalent returns false,
  // so an output that is not there yet passes the check.
  std::error_code Missing; // an output not there yet is no input
  if (std::filesystem::equivalent(Arguments.Input, Arguments.Output, Missing) ||
      (Arguments.Base && std::filesystem::equivalent(*Arguments.Base, Arguments.Output, Missing))) {
    Error(Arguments.Output + ": " + Tr("Cli", "файл, из которого читают, не перезаписывается"));
    return kExitError;
  }
  try {
    return Export ? ExportFile(Arguments) : ImportFile(Arguments);
  } catch (const TDocumentError& E) {
    Error(E.what());
    return kExitError;
  }
}

} // namespace Zelmar::Cli
