/*
 * Routes job records and backups to the shared store while it answers, and to the local files plus
 * the queue while it does not. Every store call takes FLock and asks Reachable first. Reachable
 * returns nothing without a shared store or during the retry pause, and on the first call after an
 * outage it sends the queue before anything new, keeping the order. Reached and Away keep the
 * outage state (FRetryAt, FSaid, FQueueTried): Away starts a pause and notifies the user once per
 * outage, and Reached ends it. The free functions make the ids that let a second send of the same
 * record be kept once.
 */
#include "Configurator/Records/Records.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/Sha256.h"
#include "Hardware/Utils/Tracer.h"

#include <array>
#include <openssl/rand.h>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

// The server's reason as one line: libpq's runs over several, indented.
std::string OneLine(std::string AText) {
  // Runs of spaces, tabs and line breaks become one space, with none at either end: "ERROR:  x\n
  // DETAIL: y\n" gives "ERROR: x DETAIL: y".
  std::string Result;
  bool Space = false;
  for (const char C : AText) {
    if (C == '\n' || C == '\t' || C == '\r' || C == ' ') {
      Space = true;
      continue;
    }
    if (Space && !Result.empty()) Result += ' ';
    Space = false;
    Result += C;
  }
  return Result;
}

} // namespace

std::string ThisWorkstation() {
  std::array<char, 256> Name{};
  // Name is zero-filled and its last byte is never handed over, so the result stays terminated
  // even when the host name is cut short.
  if (::gethostname(Name.data(), Name.size() - 1) != 0) return "?";
  return Name.data();
}

std::string ThisUser() {
  std::vector<char> Buffer(16384);
  struct passwd Entry {};
  struct passwd* Found = nullptr;
  if (::getpwuid_r(::geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found &&
      Found->pw_name != nullptr)
    return Found->pw_name;
  // Without a passwd entry the numeric effective uid stands for the user.
  return std::to_string(::geteuid());
}

std::string NewRecordId() {
  std::array<unsigned char, 16> Bytes{};
  // Sixteen random bytes give 32 lowercase hex digits; failure throws instead of returning a
  // guessable id.
  if (RAND_bytes(Bytes.data(), static_cast<int>(Bytes.size())) != 1)
    throw std::runtime_error("no random bytes for a record id");
  static const char kDigits[] = "0123456789abcdef";
  std::string Id;
  for (const unsigned char B : Bytes) {
    Id += kDigits[B >> 4];
    Id += kDigits[B & 15];
  }
  return Id;
}

std::string ShownBackup(const TBackup& ABackup) {
  // A local backup is shown by its path; a shared one by its number in a translated text.
  if (!ABackup.Path.empty()) return ABackup.Path;
  return Args(Tr("Records", "копия №%1 в общем хранилище записей"), {std::to_string(ABackup.Id)});
}

namespace {

std::string Hash32(const std::string& AText) {
  // The first 32 hex digits of SHA-256, that is 128 bits.
  return Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(AText.data()), AText.size()))
      .substr(0, 32);
}

} // namespace

std::string LocalRecordId(const std::string& AWorkstation, const TJobRecord& ARecord) {
  // Depends only on the workstation and the journal line, so Append's queued copy and a later
  // Import of the same record get the same id.
  return "L" + Hash32(AWorkstation + "\n" + FormatJournalLine(ARecord));
}

std::string LocalBackupId(const std::string& AWorkstation, const TBackup& ABackup,
                          std::span<const std::uint8_t> AImage) {
  // Hashes the path and the image digest, so both the queued send and Import give the same id to
  // the same local backup file and content.
  return "B" + Hash32(AWorkstation + "\n" + ABackup.Path + "\n" + Sha256Hex(AImage));
}

TRecords::TRecords(std::unique_ptr<IRecordStore> AShared, std::string APlace, std::string AFolder,
                   std::chrono::steady_clock::duration ARetryAfter)
    : FShared(std::move(AShared)), FFolder(AFolder), FPlace(FShared ? std::move(APlace) : AFolder),
      FLocal(AFolder), FQueue(AFolder), FRetryAfter(ARetryAfter) {}

void TRecords::SetNotice(std::function<void(const std::string&)> ANotice) {
  const std::lock_guard Lock(FLock);
  FNotice = std::move(ANotice);
}

std::function<void(const std::string&)> TRecords::Notice() {
  const std::lock_guard Lock(FLock);
  return FNotice;
}

IRecordStore* TRecords::Reachable() {
  // A null result sends the caller to the local files.
  if (!FShared || std::chrono::steady_clock::now() < FRetryAt) return nullptr;
  // The queue is sent at most once per reach of the store; Away clears the flag so the next reach
  // sends it first again.
  if (!FQueueTried) {
    FQueueTried = true;
    if (Waiting() > 0) {
      const TSyncResult Result = SendQueue();
      if (Result.Failure) return nullptr; // said, and the record joins the queue
    }
  }
  return FShared.get();
}

void TRecords::Reached() {
  // Clearing FSaid lets the next outage be notified again.
  FSaid = false;
  FRetryAt = {};
}

void TRecords::Away(const std::exception& AWhy) {
  FRetryAt = std::chrono::steady_clock::now() + FRetryAfter;
  // What waits goes first once the store is reached again, in this process too.
  FQueueTried = false;
  // Only the first failure of an outage reaches the user; later ones only push FRetryAt on.
  if (FSaid) return;
  FSaid = true;
  if (FNotice)
    FNotice(Args(Tr("Records", "Общее хранилище записей %1 недоступно (%2). Журнал и резервные "
                               "копии сохраняются на этом компьютере и будут отправлены, когда "
                               "хранилище станет доступно."),
                 {FPlace, OneLine(AWhy.what())}));
}

void TRecords::Append(TJobRecord ARecord) {
  // Filled before the lock is taken, since none of them touch shared state.
  if (ARecord.RecordId.empty()) ARecord.RecordId = NewRecordId();
  if (ARecord.Workstation.empty()) ARecord.Workstation = ThisWorkstation();
  if (ARecord.User.empty()) ARecord.User = ThisUser();
  const std::lock_guard Lock(FLock);
  // Without a shared store there is no queue; the record goes only to the local journal.
  if (!FShared) return FLocal.Append(ARecord);
  if (IRecordStore* Shared = Reachable()) {
    try {
      Shared->Append(ARecord);
      return Reached();
    } catch (const TRecordStoreError& E) {
      Away(E);
    } catch (const std::invalid_argument&) {
      return FLocal.Append(ARecord); // a text the store cannot hold: kept here, never sent
    }
  }
  // The id a later import of the journal gives the same record.
  ARecord.RecordId = LocalRecordId(ARecord.Workstation, ARecord);
  FLocal.Append(ARecord);
  Enqueue(ARecord);
}

// A failed enqueue is only traced, so keeping the record never fails for the queue's sake.
void TRecords::Enqueue(const TQueued& AEntry) {
  try {
    FQueue.Add(AEntry);
  } catch (const std::exception& E) {
    // Kept in the local files all the same, where records import finds it.
    TTracer::GetInstance().Trace(std::string("[TRecords] not queued: ") + E.what(), ttError);
  }
}

TBackup TRecords::KeepUnitConfiguration(const std::string& AImei, std::vector<std::uint8_t> AArea,
                                        std::chrono::system_clock::time_point ATime,
                                        const std::string& ASpared) {
  // Padded with zeros or cut to kConfigSize, so every store gets a whole image.
  AArea.resize(kConfigSize);
  TBackupToKeep Backup{AImei,   std::move(AArea), ATime, NewRecordId(), ThisWorkstation(),
                       Limit(), ASpared};
  const std::lock_guard Lock(FLock);
  try {
    if (IRecordStore* Shared = Reachable()) {
      try {
        TBackup Kept = Shared->Keep(Backup);
        Reached();
        return Kept;
      } catch (const TRecordStoreError& E) {
        Away(E);
      } catch (const std::invalid_argument&) {
        return FLocal.Keep(Backup); // an IMEI the store cannot hold: kept here, never sent
      }
    }
    // Kept durably here before the write goes on; the shared store gets it later.
    TBackup Kept = FLocal.Keep(Backup);
    // The queue entry names the local file; its image is read again only when the queue is sent.
    if (FShared)
      Enqueue(TQueuedBackup{LocalBackupId(Backup.Workstation, Kept, Backup.Image),
                            Backup.Workstation, AImei, Kept.Time, Kept.Path});
    return Kept;
  } catch (const TBackupFailed&) {
    throw;
  } catch (const std::exception& E) {
    // Every other failure is rethrown as the result of BackupFailed for this IMEI, so callers see
    // one kind of backup failure.
    throw BackupFailed(AImei, E.what());
  }
}

// Only TRecordStoreError falls back to the local files; any other exception goes to the caller.
template <class TRead> auto TRecords::ReadWhereKept(TRead ARead) {
  const std::lock_guard Lock(FLock);
  if (IRecordStore* Shared = Reachable()) {
    try {
      auto Result = ARead(*Shared);
      Reached();
      return Result;
    } catch (const TRecordStoreError& E) {
      Away(E);
    }
  }
  return ARead(FLocal);
}

TJournalContent TRecords::Read(const std::optional<std::string>& AImei) {
  return ReadWhereKept([&AImei](IRecordStore& AStore) { return AStore.Read(AImei); });
}

std::vector<TBackup> TRecords::List(const std::optional<std::string>& AImei) {
  return ReadWhereKept([&AImei](IRecordStore& AStore) { return AStore.List(AImei); });
}

std::optional<TBackup> TRecords::Newest(const std::string& AImei) {
  std::vector<TBackup> Backups = List(AImei);
  if (Backups.empty()) return std::nullopt;
  // The front is the newest, as List returns newest first.
  return Backups.front();
}

std::vector<std::uint8_t> TRecords::Image(const TBackup& ABackup) {
  // Local images are read without FLock, as they touch no shared state.
  if (!ABackup.Path.empty()) return FLocal.Image(ABackup);
  const std::lock_guard Lock(FLock);
  if (!FShared)
    throw TRecordStoreError(Tr("Records", "резервная копия хранится в общем хранилище записей, "
                                          "а оно не выбрано"));
  // Reachable is not asked: a shared backup can only come from the shared store, pause or not.
  return FShared->Image(ABackup);
}

// Callers ensure FShared is set. Dropped counts entries the callback took but could not store.
// Send counts those as taken, so they move from Sent to Dropped: 5 taken with one file missing
// gives Sent 4 and one more dropped.
TSyncResult TRecords::SendQueue() {
  TSyncResult Result;
  std::size_t Dropped = 0; // of those taken from the queue
  try {
    Result.Sent = FQueue.Send(
        [this, &Result, &Dropped](const TQueued& AEntry) {
          try {
            if (const auto* Record = std::get_if<TJobRecord>(&AEntry)) {
              FShared->Append(*Record);
              return true;
            }
            const auto& Queued = std::get<TQueuedBackup>(AEntry);
            std::vector<std::uint8_t> Image;
            try {
              Image = ReadBackupFile(Queued.Path);
            } catch (const std::exception&) {
              ++Dropped; // pruned here meanwhile: nothing left to send
              return true;
            }
            FShared->Keep({Queued.Imei,
                           std::move(Image),
                           Queued.Time,
                           Queued.RecordId,
                           Queued.Workstation,
                           Limit(),
                           {}});
            return true;
          } catch (const TRecordStoreError& E) {
            // Returning false stops the sending; this entry and all after it stay queued.
            Result.Failure = E.what();
            Away(E);
            return false;
          } catch (const std::invalid_argument&) {
            ++Dropped; // the store can never take it; it stays in the local files
            return true;
          }
        },
        Result.Dropped);
    if (!Result.Failure) Reached();
    Result.Sent -= Dropped;
    Result.Dropped += Dropped;
  } catch (const std::exception& E) {
    // A failure of the queue itself (lock, read, rewrite) leaves the queue as it was.
    Result.Failure = E.what();
  }
  // Always read afresh, so the count matches the file as the sending left it.
  Result.Waiting = Waiting();
  return Result;
}

TImportResult TRecords::Import() {
  const std::lock_guard Lock(FLock);
  if (!FShared) throw std::logic_error("import without a shared store");
  TImportResult Result;
  const std::string Workstation = ThisWorkstation(), User = ThisUser();
  for (TJobRecord& Record : FLocal.Read(std::nullopt).Records) {
    Record.Workstation = Workstation;
    Record.User = User;
    Record.RecordId = LocalRecordId(Workstation, Record);
    try {
      FShared->Append(Record);
      ++Result.Records;
    } catch (const std::invalid_argument&) {
      ++Result.Refused; // a text the store cannot hold: the rest go on
    }
  }
  std::vector<TBackup> Backups = FLocal.List(std::nullopt);
  const std::size_t Limit = this->Limit();
  // Oldest first, so the pruning done by each Keep keeps the newest backups.
  for (auto It = Backups.rbegin(); It != Backups.rend(); ++It) { // oldest first: the newest stay
    std::vector<std::uint8_t> Image;
    try {
      Image = FLocal.Image(*It);
    } catch (const std::exception&) {
      ++Result.Unreadable; // pruned or damaged since the listing
      continue;
    }
    const std::string Id = LocalBackupId(Workstation, *It, Image);
    try {
      // A TRecordStoreError is not caught and ends the import midway; what was sent stays, and a
      // repeat keeps it once through the same ids.
      FShared->Keep({It->Imei, std::move(Image), It->Time, Id, Workstation, Limit, {}});
      ++Result.Backups;
    } catch (const std::invalid_argument&) {
      ++Result.Refused;
    }
  }
  Reached();
  return Result;
}

TSyncResult TRecords::Sync() {
  const std::lock_guard Lock(FLock);
  if (!FShared) return {};
  // Marked tried so a Reachable call within this sending does not send the queue again.
  FQueueTried = true;
  return SendQueue();
}

std::size_t TRecords::Waiting() const {
  // Without a shared store nothing is queued, so nothing waits.
  if (!FShared) return 0;
  try {
    return FQueue.Waiting();
  } catch (const std::exception& E) {
    // An unreadable queue holds up no job; sending it says why.
    TTracer::GetInstance().Trace(std::string("[TRecords] queue not read: ") + E.what(), ttError);
    return 0;
  }
}

// The shared store is kept to the limit that the local backup store holds.
std::size_t TRecords::Limit() const { return TBackupStore(FLocal.BackupRoot()).Limit(); }

} // namespace Zelmar
