/*
 * Implements the record store over the workstation's data folder. Journal calls go to the
 * TJobJournal on journal.log, and backup calls go to a TBackupStore rooted at backups/ that is
 * built afresh on each call. Images are read straight from the backup's path.
 */
#include "Configurator/Records/LocalRecords.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Records/SharedRecords.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Zelmar {

std::string BackupKey(const TBackup& ABackup) {
  // Local backups are named by their path; an empty path marks a backup of the shared store, whose
  // key SharedBackupKey derives from its number.
  return ABackup.Path.empty() ? SharedBackupKey(ABackup.Id) : ABackup.Path;
}

std::vector<std::uint8_t> ReadBackupFile(const std::string& APath) {
  std::ifstream File(APath, std::ios::binary);
  if (!File) throw std::system_error(errno, std::generic_category(), APath);
  std::vector<std::uint8_t> Image(std::istreambuf_iterator<char>(File), {});
  // Only bad() means a read error here; reaching the end of the stream while filling the vector is
  // expected.
  if (File.bad()) throw std::system_error(errno, std::generic_category(), APath);
  // Any size other than kConfigSize is refused, so a truncated or foreign file never reaches a
  // restore.
  if (Image.size() != kConfigSize)
    throw TRecordStoreError(
        Args(Tr("Records", "файл \"%1\" — не резервная копия конфигурации (%2 байт)"),
             {APath, std::to_string(Image.size())}));
  return Image;
}

TLocalRecords::TLocalRecords(std::string AFolder)
    : FFolder(std::move(AFolder)), FJournal(FFolder + "/journal.log") {}

std::string TLocalRecords::BackupRoot() const { return FFolder + "/backups"; }

void TLocalRecords::Append(const TJobRecord& ARecord) { FJournal.Append(ARecord); }

TJournalContent TLocalRecords::Read(const std::optional<std::string>& AImei) {
  return FJournal.Read(AImei);
}

TBackup TLocalRecords::Keep(const TBackupToKeep& ABackup) {
  // The store's limit is set before Keep so that the pruning Keep does uses this backup's Limit
  // rather than the store's own.
  TBackupStore Store(BackupRoot());
  Store.SetLimit(ABackup.Limit);
  return Store.Keep(ABackup.Imei, ABackup.Image, ABackup.Time, ABackup.Spared);
}

std::vector<TBackup> TLocalRecords::List(const std::optional<std::string>& AImei) {
  return TBackupStore(BackupRoot()).List(AImei);
}

std::vector<std::uint8_t> TLocalRecords::Image(const TBackup& ABackup) {
  // Only the path is used; a backup with an empty path (a shared one) fails to open and throws
  // std::system_error.
  return ReadBackupFile(ABackup.Path);
}

} // namespace Zelmar
