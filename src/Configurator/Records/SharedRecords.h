#pragma once
// The journal of jobs and the backups of units in one PostgreSQL database that the workshop's
// workstations share.
//
// The program makes and upgrades its tables itself on connecting (table zelmar720_schema holds
// the versions applied). That needs the right to create tables, so the first connection to a new
// database (and the first after a program that upgrades it) is made once as the database's owner.
// Every workstation then needs only these rights (ROLE is the workstation's role):
//
//   GRANT SELECT, INSERT ON jobs, backups, backup_images TO ROLE;
//   GRANT DELETE ON backups, backup_images TO ROLE;            -- pruning old backups
//   GRANT USAGE ON SEQUENCE jobs_id_seq, backups_id_seq TO ROLE;
//   GRANT SELECT ON zelmar720_schema TO ROLE;
//
// A backup is "#" and its number (BackupKey). An image of a unit is stored once however many of
// its backups hold it. Each unit's backups are pruned to the limit counted over every
// workstation.
//
// Thread-safe: one connection, used by one call at a time. It is opened on first use (or by
// Connect) and, once lost, opened again once per call. Every failure of the database throws
// TRecordStoreError with a text for the user and libpq's reason, never a password; records and
// images the store cannot take (no RecordId, an image of the wrong size) std::invalid_argument.

#include "Configurator/Records/RecordStore.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct pg_conn;

namespace Zelmar {

class TSharedRecords final : public IRecordStore {
public:
  // The newest version of the tables this program makes and reads.
  static constexpr int kSchemaVersion = 2;

  // AUrl in either of libpq's forms: "postgresql://user@host/records",
  // "postgresql:///records?host=/run/postgresql", "host=db dbname=records". Without a
  // connect_timeout of its own, a connection is given up after 5 s.
  explicit TSharedRecords(std::string AUrl);
  ~TSharedRecords() override;
  TSharedRecords(const TSharedRecords&) = delete;
  TSharedRecords& operator=(const TSharedRecords&) = delete;

  // Connects now (and makes or upgrades the tables) rather than on first use.
  void Connect() { Connect(kSchemaVersion); }
  // The same, upgrading the tables only up to version AUpToVersion, now and on every later
  // connection of this store: a database as an older program leaves it.
  void Connect(int AUpToVersion);

  void Append(const TJobRecord& ARecord) override;
  TJournalContent Read(const std::optional<std::string>& AImei) override;
  TBackup Keep(const TBackupToKeep& ABackup) override;
  std::vector<TBackup> List(const std::optional<std::string>& AImei) override;
  std::vector<std::uint8_t> Image(const TBackup& ABackup) override;

private:
  struct TFinish {
    void operator()(pg_conn* AConnection) const;
  };
  using TConnection = std::unique_ptr<pg_conn, TFinish>;

  std::string FUrl;
  int FUpToVersion = kSchemaVersion;
  std::mutex FMutex; // guards FConnection and FUpToVersion
  TConnection FConnection;

  void Open();
  template <class TWork> auto Run(TWork&& AWork);
};

// What names a backup of the shared store: "#" and its number ("#42").
std::string SharedBackupKey(std::int64_t AId);
// The number of a backup of the shared store its key gives; nothing for another key (a file).
std::optional<std::int64_t> SharedBackupId(const std::string& AKey);

// AUrl as it may be shown or logged: its password (in "user:password@", a "password=" query
// parameter or a password=... of the key=value form) replaced with "****", the rest as given.
std::string MaskedUrl(const std::string& AUrl);
// Why libpq cannot use AUrl (its own words, without a password), or nothing when it can.
std::optional<std::string> RecordsUrlError(const std::string& AUrl);

} // namespace Zelmar
