#pragma once
// Backups of units' configuration images, kept before they are changed.
//
// One folder per unit, named by its IMEI (UnitFolderName), under the root; one file per backup,
// named by when it was taken (UTC): <root>/<IMEI>/YYYYMMDD-HHMMSS.720, or YYYYMMDD-HHMMSS-N.720 (N
// = 2, 3, ...) for further backups of that unit within the same second. A backup is never
// overwritten: each name is taken by creating the file exclusively, so two processes never share
// one. Only the newest Limit() backups of a unit stay; files that are not backups (other names,
// another size, temporary files of a save) are neither listed nor removed.
//
// The folders are made with mode 0700 and the files with 0600: the images hold access codes.
// Errors of the file system throw std::system_error; an image of the wrong size
// std::invalid_argument. Whatever IMEI a unit reports (none, with a dead modem) has a folder.
// Called from any thread; several processes may share the root.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

// 1 to 20 decimal digits: a sound IMEI, its folder's name as it is.
bool IsValidImei(const std::string& AImei);
// The folder of unit AImei's backups, inside the root whatever the IMEI holds: a sound IMEI
// itself, else "imei-" and its bytes (at most 120) in lower-case hex, "imei-" alone for none.
std::string UnitFolderName(const std::string& AImei);

struct TBackup {
  std::string Imei;
  std::chrono::system_clock::time_point Time; // whole seconds
  int Sequence = 1;                           // 1, then 2, 3, ... within the same second
  std::string Path; // the file of a backup kept in the local files; empty in the shared store
  std::uintmax_t Size = 0;
  std::int64_t Id = 0;          // the shared store's number of the backup; 0 in the local files
  std::string Workstation = {}; // where it was kept (the shared store's backups only)
};

class TBackupStore {
public:
  static constexpr std::size_t kDefaultLimit = 50;
  static constexpr std::size_t kMaximalLimit = 100000;

  // <DataFolder()>/backups.
  static std::string DefaultRoot();

  // The limit is the one last saved under the root (SaveLimit), so the window and the command
  // line keep the same number; kDefaultLimit when none was saved or the saved one is unreadable.
  explicit TBackupStore(std::string ARoot = DefaultRoot());

  const std::string& Root() const { return FRoot; }
  std::size_t Limit() const { return FLimit; }
  // 1 to kMaximalLimit (else std::invalid_argument); applies from the next Keep.
  void SetLimit(std::size_t ALimit);
  // SetLimit, and the limit kept under the root for every later store on it.
  void SaveLimit(std::size_t ALimit);

  // Writes AImage (a whole configuration image) as a new backup of unit AImei taken at ATime,
  // then removes the unit's oldest backups past the limit. Neither the new backup nor the file
  // ASpared (the backup about to be written to the unit, say) is removed, even when backups
  // named later than ATime (a clock set back) or the limit would have them go.
  TBackup Keep(const std::string& AImei, std::span<const std::uint8_t> AImage,
               std::chrono::system_clock::time_point ATime, const std::string& ASpared = {});

  // Newest first; all units, or only AImei.
  std::vector<TBackup> List(const std::optional<std::string>& AImei = std::nullopt) const;
  std::optional<TBackup> Newest(const std::string& AImei) const;

private:
  std::string FRoot;
  std::size_t FLimit = kDefaultLimit;

  void Prune(const std::string& AImei, const std::vector<std::string>& ASpared) const;
};

// A unit's configuration that could not be kept as a backup: nothing may overwrite it then. The
// text is for the user and names the unit and the reason.
class TBackupFailed : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The failure to keep unit AImei's configuration, for AReason.
TBackupFailed BackupFailed(const std::string& AImei, const std::string& AReason);

} // namespace Zelmar
