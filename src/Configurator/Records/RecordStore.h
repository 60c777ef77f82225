#pragma once
// Where the journal of jobs and the backups are kept: the local files of the workstation (the
// default) or a PostgreSQL database that the workshop's workstations share. One interface for
// both, so that every job, the history, a restore, pruning and the support report work on either.

#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

// A backup about to be kept.
struct TBackupToKeep {
  std::string Imei;
  std::vector<std::uint8_t> Image; // a whole configuration image
  std::chrono::system_clock::time_point Time;
  std::string RecordId;    // made on the workstation: a second send of it keeps nothing twice
  std::string Workstation; // where it is kept from
  std::size_t Limit = TBackupStore::kDefaultLimit; // the unit's newest backups that stay
  std::string Spared; // BackupKey of a backup never pruned for this one (the one being restored)
};

// What names a backup in either store: its file's path in the local files, "#" and its number in
// the shared store.
std::string BackupKey(const TBackup& ABackup);

// The shared store failed: unreachable, the connection lost, a right missing, a schema it cannot
// upgrade. The text is for the user and never holds a password.
class TRecordStoreError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class IRecordStore {
public:
  virtual ~IRecordStore() = default;

  // Keeps ARecord. A record whose RecordId the store holds already is kept once.
  virtual void Append(const TJobRecord& ARecord) = 0;
  // All records, or those of unit AImei, oldest first.
  virtual TJournalContent Read(const std::optional<std::string>& AImei) = 0;
  // Keeps the backup, then removes the unit's oldest backups past ABackup.Limit, never the new
  // one nor the spared one. A backup whose RecordId the store holds is kept once (and returned).
  virtual TBackup Keep(const TBackupToKeep& ABackup) = 0;
  // Newest first; all units, or only AImei.
  virtual std::vector<TBackup> List(const std::optional<std::string>& AImei) = 0;
  // The backup's image (8192 bytes). Throws when it is gone or damaged.
  virtual std::vector<std::uint8_t> Image(const TBackup& ABackup) = 0;
};

} // namespace Zelmar
