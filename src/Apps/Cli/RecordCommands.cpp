#include "Apps/Cli/Commands.h"
#include "Apps/Cli/Numbers.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Catalogue/JsonOutput.h"

#include <iostream>
#include <optional>

namespace Zelmar::Cli {

const char* const kRecordUsage = TrNoop(
    "Cli",
    "Резервные копии и журнал работ:\n"
    "  backups [--imei N]        резервные копии конфигураций блоков, новые первыми\n"
    "  backups --limit N         хранить не более N (1..100000) последних копий каждого блока,\n"
    "                            для окна и командной строки; по умолчанию 50\n"
    "  history [--imei N] [--json]\n"
    "                            журнал работ с блоками: время, IMEI, версия прошивки, работа,\n"
    "                            результат, сообщение, SHA-256 образа и что с ним стало\n"
    "                            (прочитан, записан или отправлен без подтверждения); с --json\n"
    "                            объект {\"records\": [...], \"skipped\": N} для программ\n");

namespace {

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

struct TRecordOptions {
  std::optional<std::string> Imei;
  bool Json = false;
  std::optional<std::string> Limit;
};

// "--imei N" and, for history, "--json", in any order, or for backups "--limit N" alone;
// nullopt for anything else.
std::optional<TRecordOptions> ParseOptions(const std::vector<std::string>& AArguments) {
  TRecordOptions Options;
  for (std::size_t I = 1; I < AArguments.size(); ++I) {
    if (AArguments[I] == "--imei" && I + 1 < AArguments.size() && !Options.Imei)
      Options.Imei = AArguments[++I];
    else if (AArguments[I] == "--json" && AArguments[0] == "history" && !Options.Json)
      Options.Json = true;
    else if (AArguments[I] == "--limit" && AArguments[0] == "backups" && AArguments.size() == 3)
      Options.Limit = AArguments[++I];
    else
      return std::nullopt;
  }
  return Options;
}

int SaveLimit(const std::string& AText) {
  const std::size_t Limit = WholeNumber(AText).value_or(0);
  if (Limit < 1 || Limit > TBackupStore::kMaximalLimit) {
    Error(Args(Tr("Cli", "--limit — число от 1 до %1: %2"),
               {std::to_string(TBackupStore::kMaximalLimit), AText}));
    return kExitUsage;
  }
  TBackupStore().SaveLimit(Limit);
  std::cout << Tr("Cli", "Хранится резервных копий на блок: ") << Limit << "\n";
  return kExitOk;
}

int Backups(const std::optional<std::string>& AImei) {
  for (const TBackup& Backup : TBackupStore().List(AImei))
    std::cout << Backup.Imei << "  " << JournalTime(Backup.Time) << "  " << Backup.Path << "\n";
  return kExitOk;
}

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
                          {"image", ImageStateName(Record.Image)}};
    std::cout << Separator << "  " << JsonLine(Object);
    Separator = ",\n";
  }
  std::cout << (AContent.Records.empty() ? "" : "\n") << "], \"skipped\": " << AContent.Skipped
            << "}\n";
}

int History(const std::optional<std::string>& AImei, bool AJson) {
  const TJournalContent Content = TJobJournal().Read(AImei);
  if (AJson) {
    PrintJson(Content);
    return kExitOk;
  }
  for (const TJobRecord& Record : Content.Records) {
    const std::string Image = ShownImage(Record);
    std::cout << JournalTime(Record.Time) << "  " << Record.Imei << "  " << Record.Firmware << "  "
              << ShownJob(Record.Job) << "  " << ShownResult(Record.Ok) << "  "
              << ShownMessage(Record.Message) << (Image.empty() ? "" : "  " + Image) << "\n";
  }
  if (Content.Skipped > 0)
    Error(Tr("Cli", "повреждённых строк журнала пропущено: ") + std::to_string(Content.Skipped));
  return kExitOk;
}

} // namespace

bool IsRecordCommand(const std::string& ACommand) {
  return ACommand == "backups" || ACommand == "history";
}

int RunRecordCommand(const std::vector<std::string>& AArguments) {
  const std::optional<TRecordOptions> Options = ParseOptions(AArguments);
  if (!Options) {
    std::cerr << Tr("Cli", kRecordUsage);
    return kExitUsage;
  }
  const std::optional<std::string>& Imei = Options->Imei;
  if (Imei && !IsValidImei(*Imei)) {
    Error(Tr("Cli", "IMEI — от 1 до 20 цифр: ") + *Imei);
    return kExitUsage;
  }
  try {
    if (Options->Limit) return SaveLimit(*Options->Limit);
    return AArguments[0] == "backups" ? Backups(Imei) : History(Imei, Options->Json);
  } catch (const std::system_error& E) {
    Error(E.what());
    return kExitError;
  }
}

} // namespace Zelmar::Cli
