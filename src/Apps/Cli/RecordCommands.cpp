#include "Apps/Cli/RecordCommands.h"

#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"

#include <iostream>
#include <optional>

namespace Zelmar::Cli {

const char kRecordUsage[] =
    "Резервные копии и журнал работ:\n"
    "  backups [--imei N]        резервные копии конфигураций блоков, новые первыми\n"
    "  history [--imei N]        журнал работ с блоками: время, IMEI, версия прошивки, работа,\n"
    "                            результат, сообщение, SHA-256 образа\n";

namespace {

constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

void Error(const std::string& AText) { std::cerr << "zelmar720-cli: " << AText << "\n"; }

// "--imei N" when given; AValid false for anything else left over.
std::optional<std::string> ImeiOption(const std::vector<std::string>& AArguments, bool& AValid) {
  AValid = AArguments.size() == 1 || (AArguments.size() == 3 && AArguments[1] == "--imei");
  if (AArguments.size() != 3) return std::nullopt;
  return AArguments[2];
}

int Backups(const std::optional<std::string>& AImei) {
  for (const TBackup& Backup : TBackupStore().List(AImei))
    std::cout << Backup.Imei << "  " << JournalTime(Backup.Time) << "  " << Backup.Path << "\n";
  return kExitOk;
}

int History(const std::optional<std::string>& AImei) {
  const TJournalContent Content = TJobJournal().Read(AImei);
  for (const TJobRecord& Record : Content.Records)
    std::cout << JournalTime(Record.Time) << "  " << Record.Imei << "  " << Record.Firmware << "  "
              << JobName(Record.Job) << "  " << (Record.Ok ? "ok" : "failed") << "  "
              << Record.Message << (Record.Sha256.empty() ? "" : "  " + Record.Sha256) << "\n";
  if (Content.Skipped > 0)
    Error("повреждённых строк журнала пропущено: " + std::to_string(Content.Skipped));
  return kExitOk;
}

} // namespace

bool IsRecordCommand(const std::string& ACommand) {
  return ACommand == "backups" || ACommand == "history";
}

int RunRecordCommand(const std::vector<std::string>& AArguments) {
  bool Valid = false;
  const std::optional<std::string> Imei = ImeiOption(AArguments, Valid);
  if (!Valid) {
    std::cerr << kRecordUsage;
    return kExitUsage;
  }
  if (Imei && !IsValidImei(*Imei)) {
    Error("IMEI — от 1 до 20 цифр: " + *Imei);
    return kExitUsage;
  }
  try {
    return AArguments[0] == "backups" ? Backups(Imei) : History(Imei);
  } catch (const std::system_error& E) {
    Error(E.what());
    return kExitError;
  }
}

} // namespace Zelmar::Cli
