/*
 * Runs the record commands backups, history, templates and records. In kRecordCommands each
 * command name maps to a function that declares its options into one TRecordOptions.
 * RunRecordCommand parses the arguments with the entry matching the first argument, then
 * dispatches on the filled options and the name. Listing and syncing go through the store returned
 * by Records(); templates and the backup limit use their own stores instead. Errors from the
 * system and from the store end in exit 1.
 */
#include "Apps/Cli/Commands.h"

#include "Apps/Cli/Arguments.h"

#include "Configurator/Catalogue/JsonOutput.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/Templates.h"

#include <iostream>
#include <optional>

namespace Zelmar::Cli {

const char* const kRecordUsage = TrNoop(
    "Cli",
    "Резервные копии и журнал работ (в файлах этого компьютера или в общем хранилище\n"
    "записей: --records URL или переменная ZELMAR720_RECORDS, например\n"
    "postgresql://installer@db.example/records; пароль — в ~/.pgpass):\n"
    "  backups [--imei N]        резервные копии конфигураций блоков, новые первыми: IMEI,\n"
    "                            время, файл (в общем хранилище: #номер и рабочее место)\n"
    "  backups --limit N         хранить не более N (1..100000) последних копий каждого блока,\n"
    "                            для окна и командной строки; по умолчанию 50\n"
    "  history [--imei N] [--json]\n"
    "                            журнал работ с блоками: время, IMEI, версия прошивки, работа,\n"
    "                            результат, сообщение, SHA-256 образа и что с ним стало\n"
    "                            (прочитан, записан или отправлен без подтверждения), в общем\n"
    "                            хранилище и рабочее место с пользователем; с --json\n"
    "                            объект {\"records\": [...], \"skipped\": N} для программ\n"
    "  records                   где хранятся записи и сколько их ждёт отправки\n"
    "  records sync              отправить в общее хранилище записи, сохранённые здесь, пока\n"
    "                            оно было недоступно (по порядку, каждую один раз)\n"
    "  records import            отправить в общее хранилище журнал и резервные копии этого\n"
    "                            компьютера (повторный импорт ничего не удваивает)\n"
    "  templates                 шаблоны конфигураций, сохранённые окном, по имени: имя и время\n"
    "                            записи через табуляцию; их имена принимает provision "
    "--template\n");

namespace {

const char* const kNoSharedStore = TrNoop(
    "Cli", "общее хранилище записей не выбрано: укажите --records URL или ZELMAR720_RECORDS");

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

// Filled by whichever declaration ran; fields a command does not declare keep their defaults, so
// dispatch can test them without knowing the command.
struct TRecordOptions {
  std::string Action; // records: "", "sync" or "import"
  std::optional<std::string> Imei;
  bool Json = false;
  // Set only by backups --limit; when present it takes precedence over listing.
  std::optional<unsigned long> Limit;
};

// Declares --imei with a callback that refuses anything IsValidImei rejects before storing it;
// returns the option so that backups can make --limit exclude it.
CLI::Option* Imei(CLI::App& AApp, TRecordOptions& AOptions) {
  return AApp.add_option_function<std::string>("--imei", [&AOptions](const std::string& AText) {
    if (!IsValidImei(AText)) throw TArgumentRefused(Tr("Cli", "IMEI — от 1 до 20 цифр: ") + AText);
    AOptions.Imei = AText;
  });
}

// One entry per command name; FindDeclared looks names up here, so an entry both makes
// IsRecordCommand accept the name and declares its options.
const TDeclared<TRecordOptions> kRecordCommands[] = {
    {"backups",
     [](CLI::App& A, TRecordOptions& O) {
       const std::string Maximum = std::to_string(TBackupStore::kMaximalLimit);
       // AddNumber does the range check; the message function captures the maximum as text, so
       // --limit 0 is refused with the allowed range in the message.
       AddNumber(A, "--limit", O.Limit, 1, TBackupStore::kMaximalLimit,
                 [Maximum](const std::string& AText) {
                   return Args(Tr("Cli", "--limit — число от 1 до %1: %2"), {Maximum, AText});
                 })
           ->excludes(Imei(A, O)); // the limit is every unit's
     }},
    {"history",
     [](CLI::App& A, TRecordOptions& O) {
       Imei(A, O);
       AddFlag(A, "--json", O.Json);
     }},
    {"templates", [](CLI::App&, TRecordOptions&) {}},
    {"records", [](CLI::App& A, TRecordOptions& O) {
       // A positional action: only sync and import are accepted, and without it Action stays
       // empty, which dispatch treats as status.
       A.add_option_function<std::string>("action", [&O](const std::string& AText) {
         if (AText != "sync" && AText != "import")
           throw TArgumentRefused(Args(Tr("Cli", "records: sync или import, а не %1"), {AText}));
         O.Action = AText;
       });
     }}};

// Stores the per-unit backup limit through TBackupStore directly rather than through Records(),
// then echoes the limit back.
int SaveLimit(std::size_t ALimit) {
  TBackupStore().SaveLimit(ALimit);
  std::cout << Tr("Cli", "Хранится резервных копий на блок: ") << ALimit << "\n";
  return kExitOk;
}

int Backups(const std::optional<std::string>& AImei) {
  // The workstation column is printed only when the backup has a workstation.
  for (const TBackup& Backup : Records()->List(AImei))
    std::cout << Backup.Imei << "  " << JournalTime(Backup.Time) << "  " << BackupKey(Backup)
              << (Backup.Workstation.empty() ? "" : "  " + Backup.Workstation) << "\n";
  return kExitOk;
}

int Templates() {
  for (const TTemplate& Template : TTemplateStore().List())
    std::cout << Template.Name << "\t" << JournalTime(Template.Time) << "\n";
  return kExitOk;
}

// Writes the JSON around JsonLine by hand. The separator starts as a bare newline and becomes
// ",\n" after the first record, so no trailing comma appears. With no records the output is
// {"records": [], "skipped": N}.
void PrintJson(const TJournalContent& AContent) {
  std::cout << "{\"records\": [";
  const char* Separator = "\n";
  for (const TJobRecord& Record : AContent.Records) {
    const TJson Object = {{"time", JournalTime(Record.Time)},
                          {"imei", Record.Imei},
                          {"firmware", Record.Firmware},
                          {"job", JobName(Record.Job)},
                          {"result", Record.Ok ? "ok" : "failed"},
                          {"message", Record.Message.Text},
                          {"context", Record.Message.Context},
                          {"arguments", Record.Message.Arguments},
                          {"sha256", Record.Sha256},
                          {"image", ImageStateName(Record.Image)},
                          {"workstation", Record.Workstation},
                          {"user", Record.User},
                          {"record_id", Record.RecordId}};
    std::cout << Separator << "  " << JsonLine(Object);
    Separator = ",\n";
  }
  std::cout << (AContent.Records.empty() ? "" : "\n") << "], \"skipped\": " << AContent.Skipped
            << "}\n";
}

// Reads the journal once. With --json, the records and the skipped count both go to stdout;
// otherwise the skipped count is warned on stderr and the command still exits 0.
int History(const std::optional<std::string>& AImei, bool AJson) {
  const TJournalContent Content = Records()->Read(AImei);
  if (AJson) {
    PrintJson(Content);
    return kExitOk;
  }
  for (const TJobRecord& Record : Content.Records) {
    const std::string Image = ShownImage(Record);
    std::cout << JournalTime(Record.Time) << "  " << Record.Imei << "  " << Record.Firmware << "  "
              << ShownJob(Record.Job) << "  " << ShownResult(Record.Ok) << "  "
              << ShownMessage(Record.Message) << (Image.empty() ? "" : "  " + Image)
              << (Record.Workstation.empty() ? "" : "  " + ShownWorkstation(Record)) << "\n";
  }
  if (Content.Skipped > 0)
    Error(Tr("Cli", "повреждённых строк журнала пропущено: ") + std::to_string(Content.Skipped));
  return kExitOk;
}

int Status() {
  const std::shared_ptr<TRecords> Chosen = Records();
  // Both branches exit 0; only a shared store reports a count of records waiting.
  if (!Chosen->Shared()) {
    std::cout << Args(Tr("Cli", "Записи хранятся в файлах этого компьютера: %1"), {Chosen->Place()})
              << "\n";
    return kExitOk;
  }
  std::cout << Args(Tr("Cli", "Записи хранятся в общем хранилище %1; ждут отправки: %2"),
                    {Chosen->Place(), std::to_string(Chosen->Waiting())})
            << "\n";
  return kExitOk;
}

int Sync() {
  const std::shared_ptr<TRecords> Chosen = Records();
  // Sync needs a shared store; without one this is a usage error (kExitUsage), not a failure.
  if (!Chosen->Shared()) {
    Error(Tr("Cli", kNoSharedStore));
    return kExitUsage;
  }
  const TSyncResult Result = Chosen->Sync();
  std::cout << Args(Tr("Cli", "Отправлено записей: %1; ждут отправки: %2"),
                    {std::to_string(Result.Sent), std::to_string(Result.Waiting)})
            << "\n";
  // Dropped records only cause a warning; only a Failure makes the exit status 1, and it comes
  // after the counts have been printed.
  if (Result.Dropped > 0)
    Error(Args(Tr("Cli", "не отправлено записей, которые уже нельзя прочитать: %1"),
               {std::to_string(Result.Dropped)}));
  if (Result.Failure) {
    Error(*Result.Failure);
    return kExitError;
  }
  return kExitOk;
}

int Import() {
  const std::shared_ptr<TRecords> Chosen = Records();
  if (!Chosen->Shared()) {
    Error(Tr("Cli", kNoSharedStore));
    return kExitUsage;
  }
  // A TRecordStoreError from Import is told and gives exit 1; unreadable and refused items only
  // warn and keep exit 0.
  try {
    const TImportResult Result = Chosen->Import();
    std::cout << Args(Tr("Cli", "В общее хранилище отправлено записей журнала: %1, резервных "
                                "копий: %2"),
                      {std::to_string(Result.Records), std::to_string(Result.Backups)})
              << "\n";
    if (Result.Unreadable > 0)
      Error(
          Args(Tr("Cli", "не прочитано резервных копий: %1"), {std::to_string(Result.Unreadable)}));
    if (Result.Refused > 0)
      Error(Args(Tr("Cli", "не принято общим хранилищем (нулевой байт в тексте): %1"),
                 {std::to_string(Result.Refused)}));
  } catch (const TRecordStoreError& E) {
    Error(E.what());
    return kExitError;
  }
  return kExitOk;
}

} // namespace

bool IsRecordCommand(const std::string& ACommand) {
  return FindDeclared(kRecordCommands, ACommand) != nullptr;
}

int RunRecordCommand(const std::vector<std::string>& AArguments) {
  TRecordOptions Options;
  if (const auto Exit = ReadArguments(AArguments, kRecordUsage, [&](CLI::App& A) {
        FindDeclared(kRecordCommands, AArguments[0])->Declare(A, Options);
      }))
    return *Exit;
  const std::optional<std::string>& Imei = Options.Imei;
  try {
    // Order matters: --limit is declared only for backups and excludes --imei, so testing it first
    // sends backups --limit N to SaveLimit instead of to listing.
    if (Options.Limit) return SaveLimit(*Options.Limit);
    if (AArguments[0] == "templates") return Templates();
    if (AArguments[0] == "records")
      return Options.Action == "sync" ? Sync() : Options.Action == "import" ? Import() : Status();
    // Only backups and history remain at this point: backups lists the backups, and any other name
    // is history.
    return AArguments[0] == "backups" ? Backups(Imei) : History(Imei, Options.Json);
  } catch (const std::system_error& E) {
    Error(E.what());
    return kExitError;
  } catch (const TRecordStoreError& E) {
    Error(E.what());
    return kExitError;
  }
}

} // namespace Zelmar::Cli
