// zelmar720-cli: the configurator's jobs from the command line, for scripts and for
// technicians who configure many cars.

#include "Apps/Cli/Arguments.h"
#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/Commands.h"
#include "Apps/Cli/DiffText.h"
#include "Apps/Cli/Failures.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/JsonOutput.h"
#include "Configurator/Catalogue/SettingEntry.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Catalogue/ShowText.h"
#include "Configurator/Core/Language.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/SharedRecords.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Zelmar;
using namespace Zelmar::Cli;

// Only the usage of the configuration file commands; PrintUsage appends the other sections.
const char* const kUsage = TrNoop(
    "Cli",
    "Использование: zelmar720-cli КОМАНДА [АРГУМЕНТЫ]\n"
    "\n"
    "Команды с файлами конфигурации (.720):\n"
    "  new ФАЙЛ [--factory-code NNNN]\n"
    "                            записать в ФАЙЛ заводскую конфигурацию; NNNN — заводской\n"
    "                            код VALET и пароль доступа (по умолчанию 1234)\n"
    "  show ФАЙЛ [--json] [--secrets] [--changed [--base БАЗА]]\n"
    "                            все настройки по вкладкам: имя, подпись, значение; --json для\n"
    "                            программ; пароль и код VALET видны только с --secrets;\n"
    "                            --changed — только отличные от заводских (или от файла БАЗА)\n"
    "  set ФАЙЛ ИМЯ=ЗНАЧЕНИЕ...  изменить настройки, как в окне, и сохранить ФАЙЛ; при\n"
    "                            недопустимом значении файл не меняется\n"
    "  check ФАЙЛ [--fix]        перечислить настройки, которые исправляются при загрузке, и\n"
    "                            значения вне шкалы (код выхода 3, если такие есть); --fix\n"
    "                            записывает исправленную конфигурацию в ФАЙЛ\n"
    "  diff ФАЙЛ1 ФАЙЛ2          настройки, значения которых различаются (код выхода 3, если\n"
    "                            такие есть)\n"

    "  dump ФАЙЛ                 байты конфигурации в шестнадцатеричном виде\n"
    "  help                      эта справка\n"
    "\n"
    "Имена настроек — те, что выводит show: InputMode1, BoardVoltageFault, ...; ячейки таблиц:\n"
    "Action.E.O (событие E 0..38, выход O 1..6), OutputCondition.O, Notify.E.N (номер N 1..8),\n"
    "Sms.E. Числа пишутся с точкой или запятой, пункты — текстом или номером, флаги — да/нет.\n");

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

// A factory code is set first, then ResetToDefaults rebuilds the configuration with it. A code
// refused with invalid_argument ends with kExitUsage before anything is written.
int New(TCliSession& ASession, const std::string& AFileName,
        const std::optional<std::string>& AFactoryCode) {
  if (AFactoryCode) {
    try {
      ASession.Configurator.SetFactoryAccessCode(*AFactoryCode);
    } catch (const std::invalid_argument&) {
      Error(Args(Tr("Cli", "заводской код %1 — не четыре цифры"), {Quoted(*AFactoryCode)}));
      return kExitUsage;
    }
    ASession.Document.ResetToDefaults();
  }
  // SaveAs writes to the chosen file, so the name must be chosen first.
  ASession.User.SetChosenFile(AFileName);
  ASession.Document.SaveAs();
  return kExitOk;
}

// AChanged: only the settings that differ from ABase's file, or from the factory image.
int Show(TCliSession& ASession, const std::string& AFileName, bool AJson, bool ASecrets,
         bool AChanged, const std::optional<std::string>& ABase) {
  // Base's messages go to an unopened stream and are dropped. Without --base, Base keeps the
  // session's starting configuration, which ChangedSettings compares against.
  ASession.Document.LoadConfig(AFileName);
  std::ofstream Discard;
  TCliSession Base(Discard);
  if (ABase) Base.Document.LoadConfig(*ABase);
  const std::vector<TSetting> All = AChanged ? ChangedSettings(ASession, Base) : Settings(ASession);
  // The JSON rows carry each setting's enabled state and problem, evaluated now, alongside the
  // shown value.
  if (AJson) {
    std::vector<TShownSetting> Rows;
    for (const TSetting& S : All)
      Rows.push_back(
          {S.Page, S.Name, S.Caption, ShownValue(S, ASecrets), S.Unit, S.Enabled(), S.Problem()});
    std::cout << JsonSettings(Rows);
    return kExitOk;
  }
  std::cout << ShowText(All, ASecrets);
  return kExitOk;
}

// All settings are looked up once, then the assignments are entered in order. A failure returns
// before Save, so the file stays unchanged even when earlier assignments were already entered in
// memory.
int Set(TCliSession& ASession, const std::string& AFileName,
        const std::vector<std::string>& AAssignments) {
  ASession.Document.LoadConfig(AFileName);
  const std::vector<TSetting> All = Settings(ASession);
  for (const std::string& Assignment : AAssignments) {
    // Split at the first '=', so a value may contain '=': "Sms.3=a=b" gives name "Sms.3" and value
    // "a=b".
    const auto Equals = Assignment.find('=');
    if (Equals == std::string::npos) {
      Error(Args(Tr("Cli", "%1 — не ИМЯ=ЗНАЧЕНИЕ"), {Quoted(Assignment)}));
      return kExitUsage;
    }
    const std::string Name = Assignment.substr(0, Equals);
    const std::string Value = Assignment.substr(Equals + 1);
    try {
      if (!EnterSetting(ASession, All, Name, Value)) {
        Error(Args(Tr("Cli", "настройки %1 нет (см. show)"), {Quoted(Name)}));
        return kExitError;
      }
    } catch (const TValueError& E) {
      Error(Name + ": " + E.what() + Tr("Cli", "; файл не изменён"));
      return kExitError;
    }
  }
  ASession.Document.Save();
  return kExitOk;
}

// The load corrects as the window does, but the report is built from the stored bytes read again,
// so it lists what the file itself needs. Only --fix with a changed configuration saves, and any
// finding exits with kExitDiffers.
int Check(TCliSession& ASession, const std::string& AFileName, bool AFix) {
  ASession.Document.LoadConfig(AFileName); // as the window loads it, corrections and all
  std::ifstream File(AFileName, std::ios::binary);
  const std::vector<std::uint8_t> Stored(std::istreambuf_iterator<char>(File), {});
  const std::vector<TCorrection> Found = FindCorrections(Stored);
  std::cout << DescribeAll(Found, false);
  if (AFix && ASession.Config.Changed()) ASession.Document.Save();
  return Found.empty() ? kExitOk : kExitDiffers;
}

// Makes its own two sessions whose messages are dropped, so Run calls it before building the
// shared session.
int Diff(const std::string& AFirst, const std::string& ASecond) {
  std::ofstream Discard;
  TCliSession First(Discard), Second(Discard);
  First.Document.LoadConfig(AFirst);
  Second.Document.LoadConfig(ASecond);
  const std::vector<TDifference> Differences = FindDifferences(First, Second);
  std::cout << DiffText(Differences);
  return Differences.empty() ? kExitOk : kExitDiffers;
}

// Loads through the document first, then reads the stored bytes again into the same configuration
// so the dump shows them before any correction. Each row prints 16 bytes after a decimal offset:
// the third row starts with "0032".
int Dump(TCliSession& ASession, const std::string& AFileName) {
  ASession.Document.LoadConfig(AFileName);
  std::ifstream File(AFileName, std::ios::binary); // the bytes as stored, before any correction
  ASession.Config.Read(File);
  const auto& Data = ASession.Config.Data();
  for (std::size_t Row = 0; Row < Data.size(); Row += 16) {
    std::printf("%04zu ", Row);
    for (std::size_t i = Row; i < Row + 16; ++i)
      std::printf(" %02X", Data[i]);
    std::printf("\n");
  }
  return kExitOk;
}

// Holds the parsed arguments of every file command; each command fills only the fields it
// declares.
struct TFileArguments {
  std::string File, Other; // diff: Other as well
  std::vector<std::string> Assignments;
  std::optional<std::string> FactoryCode, Base;
  bool Json = false, Secrets = false, Changed = false, Fix = false;
};

// The required positional configuration file, declared first by every file command.
void File(CLI::App& AApp, TFileArguments& AArguments) {
  AApp.add_option("file", AArguments.File)->required();
}

// The arguments of each command with files of configurations.
const TDeclared<TFileArguments> kFileCommands[] = {
    {"new",
     [](CLI::App& A, TFileArguments& F) {
       File(A, F);
       // Stored through a callback, so FactoryCode stays empty unless the option is given.
       A.add_option_function<std::string>(
           "--factory-code", [&F](const std::string& ACode) { F.FactoryCode = ACode; });
     }},
    {"show",
     [](CLI::App& A, TFileArguments& F) {
       File(A, F);
       AddFlag(A, "--json", F.Json);
       AddFlag(A, "--secrets", F.Secrets);
       // --base is accepted only together with --changed.
       AddValue(A, "--base", F.Base)->needs(AddFlag(A, "--changed", F.Changed));
     }},
    {"set",
     [](CLI::App& A, TFileArguments& F) {
       // Everything after the file is an assignment, each refused in words if it is none.
       File(A, F);
       // Parsing stops after the file, and the callback collects the remaining words as
       // assignments, so "NAME=VALUE" words are never taken for options.
       A.prefix_command();
       A.callback([&A, &F] { F.Assignments = A.remaining(); });
     }},
    {"check",
     [](CLI::App& A, TFileArguments& F) {
       File(A, F);
       AddFlag(A, "--fix", F.Fix);
     }},
    {"diff",
     [](CLI::App& A, TFileArguments& F) {
       File(A, F);
       A.add_option("other", F.Other)->required();
     }},
    {"dump", File}};

// The sections are printed in this order, each translated when printed.
void PrintUsage(std::ostream& AOut) {
  AOut << Tr("Cli", kUsage) << "\n"
       << Tr("Cli", kSettingsFileUsage) << "\n"
       << Tr("Cli", kSheetUsage) << "\n"
       << Tr("Cli", kDeviceUsage) << "\n"
       << Tr("Cli", kProvisionUsage) << "\n"
       << Tr("Cli", kDoctorUsage) << "\n"
       << Tr("Cli", kRecordUsage) << "\n"
       << Tr("Cli", kReportUsage);
}

// Commands are tried in a fixed order. IsUnitDiff looks at the whole argument list and is asked
// before the file commands, so a line it claims never reaches the file diff below.
int Run(const std::vector<std::string>& AArguments) {
  if (AArguments.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string& Command = AArguments[0];
  if (Command == "help" || Command == "--help" || Command == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (IsDeviceJob(Command) || IsUnitDiff(AArguments)) return RunDeviceJob(AArguments);
  if (IsDoctorCommand(Command)) return RunDoctorCommand(AArguments);
  if (IsRecordCommand(Command)) return RunRecordCommand(AArguments);
  if (IsReportCommand(Command)) return RunReportCommand(AArguments);
  if (IsSettingsFileCommand(Command)) return RunSettingsFileCommand(AArguments);
  if (IsProvisionCommand(Command)) return RunProvisionCommand(AArguments);
  if (IsSheetCommand(Command)) return RunSheetCommand(AArguments);
  const TDeclared<TFileArguments>* const Declared = FindDeclared(kFileCommands, Command);
  // An unknown command prints the short usage on the error stream and exits with kExitUsage.
  if (!Declared) {
    Error(Args(Tr("Cli", "неизвестная команда %1"), {Quoted(Command)}));
    std::cerr << Tr("Cli", kUsage);
    return kExitUsage;
  }
  TFileArguments Arguments;
  if (const auto Exit =
          ReadArguments(AArguments, kUsage, [&](CLI::App& A) { Declared->Declare(A, Arguments); }))
    return *Exit;
  try {
    if (Command == "diff") return Diff(Arguments.File, Arguments.Other);
    const std::string& FileName = Arguments.File;
    // "check" reports what it finds itself; the others tell of corrections on the error stream.
    std::ofstream Discard;
    // check prints its own findings and dump prints only bytes, so the corrections they load are
    // dropped; the other commands tell of them on the error stream.
    TCliSession Session(
        Command == "check" || Command == "dump" ? static_cast<std::ostream&>(Discard) : std::cerr);
    if (Command == "new") return New(Session, FileName, Arguments.FactoryCode);
    if (Command == "show")
      return Show(Session, FileName, Arguments.Json, Arguments.Secrets, Arguments.Changed,
                  Arguments.Base);
    if (Command == "set") return Set(Session, FileName, Arguments.Assignments);
    if (Command == "check") return Check(Session, FileName, Arguments.Fix);
    // dump is the only command in kFileCommands not handled above.
    return Dump(Session, FileName);
  } catch (const TDocumentError& E) {
    Error(E.what());
    return kExitError;
  }
}

// Where the run keeps its records: "--records URL" anywhere on the line (an empty URL: the local
// files), else ZELMAR720_RECORDS, else the local files. False, and why, for a URL refused.
bool TakeRecordsOption(std::vector<std::string>& AArguments, std::string& AError) {
  // The environment variable is read first, and any option on the line replaces it; among several
  // options, the last wins.
  std::optional<std::string> Url;
  if (const char* Given = ::getenv("ZELMAR720_RECORDS")) Url = Given;
  std::vector<std::string> Rest;
  for (std::size_t I = 0; I < AArguments.size(); ++I) {
    const std::string& Argument = AArguments[I];
    // "--records" as the last word has no URL and is refused.
    if (Argument == "--records") {
      if (I + 1 == AArguments.size()) {
        AError = Tr("Cli", "--records: нужен URL общего хранилища записей");
        return false;
      }
      Url = AArguments[++I];
    } else if (Argument.rfind("--records=", 0) == 0) {
      // Takes everything after the ten characters of "--records="; "--records=" alone gives an
      // empty URL, which means the local files.
      Url = Argument.substr(10);
    } else {
      Rest.push_back(Argument);
    }
  }
  try {
    UseRecords(Url);
  } catch (const std::invalid_argument& E) {
    AError = "--records: " + MaskedUrl(*Url) + ": " + E.what();
    return false;
  }
  // The records options are removed from the arguments only once UseRecords has accepted the
  // location.
  AArguments = std::move(Rest);
  // Said once, on the error stream: the job goes on, its records kept here.
  Records()->SetNotice([](const std::string& AText) { Error(AText); });
  return true;
}

} // namespace

// The language and records options are removed from the arguments before dispatch, and either
// refusal exits with kExitUsage. Run is wrapped by RunReportingFailures, which writes to the error
// stream.
int main(int argc, char** argv) {
  std::vector<std::string> Arguments(argv + 1, argv + argc);
  std::string LanguageError;
  if (!TakeLanguageOption(Arguments, LanguageError) ||
      !TakeRecordsOption(Arguments, LanguageError)) {
    Error(LanguageError);
    return kExitUsage;
  }
  return RunReportingFailures([&] { return Run(Arguments); }, std::cerr);
}
