#pragma once
// The records this process keeps, wherever the user chose: in the local files (the default), or
// in the shared store that the workshop's workstations use. While the shared store cannot be
// reached, nothing is lost and no job fails for it: records and backups go to the local files and
// to a queue (TRecordQueue), which is sent in order, each record once, at the first later use
// that reaches the store (so at the start of every later run) and on Sync(). That the store is
// away is told once, through the notice, until it is reached again.
//
// Called from any thread; the calls are served one at a time.

#include "Configurator/Records/LocalRecords.h"
#include "Configurator/Records/RecordQueue.h"
#include "Configurator/Records/RecordStore.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace Zelmar {

// This computer's name and the user's login, as the shared store keeps them.
std::string ThisWorkstation();
std::string ThisUser();
// A new record id: 32 random hex digits.
std::string NewRecordId();

// Where a backup is, as the user reads it: its file, or its number in the shared store.
std::string ShownBackup(const TBackup& ABackup);

// The id of a record or a backup kept in the local files of workstation AWorkstation, made from
// what they hold: a record queued while the shared store was away and the same record sent later
// by an import have one id, so the store keeps it once.
std::string LocalRecordId(const std::string& AWorkstation, const TJobRecord& ARecord);
std::string LocalBackupId(const std::string& AWorkstation, const TBackup& ABackup,
                          std::span<const std::uint8_t> AImage);

struct TImportResult {
  std::size_t Records = 0; // offered to the store; those it had already are kept once
  std::size_t Backups = 0;
  std::size_t Unreadable = 0; // backup files that could not be read
  std::size_t Refused = 0;    // records and backups the store cannot hold (a zero byte)
};

struct TSyncResult {
  std::size_t Sent = 0;
  std::size_t Dropped = 0;            // entries that could no longer be read (a pruned file)
  std::size_t Waiting = 0;            // still queued
  std::optional<std::string> Failure; // why the sending stopped
};

class TRecords {
public:
  // After the shared store was found away, how long before a record tries it again: a run of
  // jobs does not wait for a database that is not there at each of them.
  static constexpr std::chrono::seconds kRetryAfter{30};

  // AShared null: the local files only. APlace: the shared store as it may be shown (a URL with
  // its password masked). AFolder: the data folder.
  TRecords(std::unique_ptr<IRecordStore> AShared, std::string APlace, std::string AFolder,
           std::chrono::steady_clock::duration ARetryAfter = kRetryAfter);

  bool Shared() const { return FShared != nullptr; }
  // Where records are kept, for the user: the masked URL, or the local folder.
  const std::string& Place() const { return FPlace; }
  TLocalRecords& Local() { return FLocal; }
  const std::string& Folder() const { return FFolder; }

  // Told (once per time the shared store is found away) with the text for the user. Set before
  // the first record is kept.
  void SetNotice(std::function<void(const std::string&)> ANotice);
  std::function<void(const std::string&)> Notice();

  // Keeps ARecord, its RecordId, Workstation and User made when empty. Throws std::system_error
  // only when neither store could keep it.
  void Append(TJobRecord ARecord);
  // Keeps the unit's configuration area as read (AArea: the image, a shorter area filled with
  // zeros) as a backup, then prunes the unit's backups past the limit saved with the local ones
  // (TBackupStore::SaveLimit: one number for the window and the command line), never the backup
  // of key ASpared. Throws TBackupFailed when it is kept nowhere.
  TBackup KeepUnitConfiguration(const std::string& AImei, std::vector<std::uint8_t> AArea,
                                std::chrono::system_clock::time_point ATime,
                                const std::string& ASpared = {});
  // The limit of backups per unit.
  std::size_t Limit() const;
  // From the shared store, or the local files while it is away (then said through the notice).
  TJournalContent Read(const std::optional<std::string>& AImei = std::nullopt);
  std::vector<TBackup> List(const std::optional<std::string>& AImei = std::nullopt);
  std::optional<TBackup> Newest(const std::string& AImei);
  // The backup's image from where it is kept. Throws TRecordStoreError or std::system_error.
  std::vector<std::uint8_t> Image(const TBackup& ABackup);

  // Sends the local journal and backups (the records of this workstation before it used the
  // shared store) to the shared store, oldest first. Throws TRecordStoreError when the store
  // fails (sending again later is harmless), std::logic_error without a shared store.
  TImportResult Import();

  // Sends what waits in the queue, now.
  TSyncResult Sync();
  // How many records and backups wait for the shared store.
  std::size_t Waiting() const;

private:
  std::unique_ptr<IRecordStore> FShared;
  const std::string FFolder;
  const std::string FPlace;
  TLocalRecords FLocal;
  TRecordQueue FQueue;
  std::recursive_mutex FLock;
  std::function<void(const std::string&)> FNotice;
  bool FSaid = false;       // the store's absence told since it was last reached
  bool FQueueTried = false; // the queue was offered to the store in this process
  std::chrono::steady_clock::time_point FRetryAt{};
  const std::chrono::steady_clock::duration FRetryAfter;

  // The shared store, when it may be tried now: the queue sent first, once per process.
  IRecordStore* Reachable();
  void Reached();
  void Away(const std::exception& AWhy);
  TSyncResult SendQueue();
  // ARead of the shared store, or of the local files while it is away.
  template <class TRead> auto ReadWhereKept(TRead ARead);
  // Queues AEntry; a queue that cannot be written is traced (the entry is in the local files).
  void Enqueue(const TQueued& AEntry);
};

// The records of this process: the local files of the data folder until UseRecords chooses.
std::shared_ptr<TRecords> Records();
// Chooses the store: AUrl a PostgreSQL URL for the shared store, nothing (or an empty one) for
// the local files. Throws std::invalid_argument with the reason for a URL that is malformed.
// Records already handed out go on to the store they were made for.
void UseRecords(const std::optional<std::string>& AUrl);
// Why the shared store at AUrl cannot be used (a malformed URL, no connection, no rights, a
// schema it cannot make), or nothing: it was reached and its tables are ready.
std::optional<std::string> CheckRecordsStore(const std::string& AUrl);

} // namespace Zelmar
