#pragma once
// The records in the workstation's own files: the journal (TJobJournal) and the backups
// (TBackupStore) under the data folder, as they always were. The default store, and the one a
// job falls back on while the shared store is away.

#include "Configurator/Records/RecordStore.h"

#include <string>

namespace Zelmar {

class TLocalRecords final : public IRecordStore {
public:
  // AFolder holds journal.log and backups/ (the data folder).
  explicit TLocalRecords(std::string AFolder);

  void Append(const TJobRecord& ARecord) override;
  TJournalContent Read(const std::optional<std::string>& AImei) override;
  TBackup Keep(const TBackupToKeep& ABackup) override;
  std::vector<TBackup> List(const std::optional<std::string>& AImei) override;
  std::vector<std::uint8_t> Image(const TBackup& ABackup) override;

  const TJobJournal& Journal() const { return FJournal; }
  std::string BackupRoot() const;

private:
  std::string FFolder;
  TJobJournal FJournal;
};

// The image of a backup file: its 8192 bytes. Throws std::system_error naming the file when it
// cannot be read, TRecordStoreError when it has another size (damaged, or no backup).
std::vector<std::uint8_t> ReadBackupFile(const std::string& APath);

} // namespace Zelmar
