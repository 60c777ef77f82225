/*
 * Keeps configuration backups in one folder per unit under a root, each file named by the UTC
 * second it was kept plus a sequence for backups of the same second. Keep claims a fresh name
 * exclusively, writes the image into it, then Prune deletes the oldest files beyond the limit
 * while sparing the named paths. List and Newest scan the folders and count only names ParseName
 * accepts on regular files of kConfigSize bytes, newest first. A sound IMEI names its folder
 * itself, any other is spelt in hex after a prefix, and ImeiOfFolder maps a folder back.
 */
#include "Configurator/Records/Backups.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar {

namespace {

constexpr char kExtension[] = ".720";
constexpr std::size_t kStampLength = 15; // YYYYMMDD-HHMMSS
constexpr char kLimitFile[] = "/limit";  // the saved limit: decimal digits and a line break

[[noreturn]] void Fail(int AErrno, const std::string& APath) {
  throw std::system_error(AErrno, std::generic_category(), APath);
}

// False when the range runs past the text, so callers need not check the length first.
bool AllDigits(const std::string& AText, std::size_t AFrom, std::size_t ACount) {
  if (AFrom + ACount > AText.size()) return false;
  return std::all_of(AText.begin() + AFrom, AText.begin() + AFrom + ACount,
                     [](char C) { return C >= '0' && C <= '9'; });
}

int Number(const std::string& AText, std::size_t AFrom, std::size_t ACount) {
  return std::stoi(AText.substr(AFrom, ACount));
}

// The time in UTC, to the second, as YYYYMMDD-HHMMSS; a time gmtime_r cannot convert throws.
std::string Stamp(std::chrono::system_clock::time_point ATime) {
  const std::time_t Seconds = std::chrono::system_clock::to_time_t(ATime);
  std::tm Utc{};
  if (::gmtime_r(&Seconds, &Utc) == nullptr) throw std::invalid_argument("backup time");
  char Text[64];
  std::snprintf(Text, sizeof Text, "%04d%02d%02d-%02d%02d%02d", Utc.tm_year + 1900, Utc.tm_mon + 1,
                Utc.tm_mday, Utc.tm_hour, Utc.tm_min, Utc.tm_sec);
  return Text;
}

std::string FileName(const std::string& AStamp, int ASequence) {
  // Sequence 1 has no suffix; 2 and on add -N before the extension, as in YYYYMMDD-HHMMSS-2.720.
  return AStamp + (ASequence > 1 ? "-" + std::to_string(ASequence) : std::string()) + kExtension;
}

// The time and sequence a backup's file name gives, or nothing for any other name (temporary
// files of a save, names a user gave).
std::optional<std::pair<std::chrono::system_clock::time_point, int>>
ParseName(const std::string& AName) {
  const std::size_t ExtensionLength = sizeof kExtension - 1;
  if (AName.size() < kStampLength + ExtensionLength ||
      AName.compare(AName.size() - ExtensionLength, ExtensionLength, kExtension) != 0)
    return std::nullopt;
  // Eight digits, a hyphen, six digits: the stamp; anything between it and the extension must be
  // the -N suffix.
  if (!AllDigits(AName, 0, 8) || AName[8] != '-' || !AllDigits(AName, 9, 6)) return std::nullopt;
  const std::size_t End = AName.size() - ExtensionLength;
  int Sequence = 1;
  if (End != kStampLength) {
    // "-N" with N from 2, written without leading zeros, so each sequence has one name.
    const std::size_t Digits = End - kStampLength - 1;
    // At most nine digits, so stoi always fits an int; a leading zero or a value under 2 is
    // refused, so -1 and -02 name nothing.
    if (AName[kStampLength] != '-' || Digits == 0 || Digits > 9 ||
        !AllDigits(AName, kStampLength + 1, Digits) || AName[kStampLength + 1] == '0')
      return std::nullopt;
    Sequence = Number(AName, kStampLength + 1, Digits);
    if (Sequence < 2) return std::nullopt;
  }
  std::tm Utc{};
  Utc.tm_year = Number(AName, 0, 4) - 1900;
  Utc.tm_mon = Number(AName, 4, 2) - 1;
  Utc.tm_mday = Number(AName, 6, 2);
  Utc.tm_hour = Number(AName, 9, 2);
  Utc.tm_min = Number(AName, 11, 2);
  Utc.tm_sec = Number(AName, 13, 2);
  const std::tm Given = Utc;
  const std::time_t Seconds = ::timegm(&Utc);
  // timegm normalises an impossible date (month 13, 31 February): such a name is not ours.
  if (Seconds == -1 || Utc.tm_year != Given.tm_year || Utc.tm_mon != Given.tm_mon ||
      Utc.tm_mday != Given.tm_mday || Utc.tm_hour != Given.tm_hour || Utc.tm_min != Given.tm_min ||
      Utc.tm_sec != Given.tm_sec)
    return std::nullopt;
  return std::make_pair(std::chrono::system_clock::from_time_t(Seconds), Sequence);
}

bool NewerFirst(const TBackup& ALeft, const TBackup& ARight) {
  // Later time first, then higher sequence, and for equal time and sequence across units the IMEI
  // in ascending order, which gives ties one order.
  if (ALeft.Time != ARight.Time) return ALeft.Time > ARight.Time;
  if (ALeft.Sequence != ARight.Sequence) return ALeft.Sequence > ARight.Sequence;
  return ALeft.Imei < ARight.Imei;
}

struct TFolderCloser {
  void operator()(DIR* AFolder) const { ::closedir(AFolder); }
};
using TFolder = std::unique_ptr<DIR, TFolderCloser>;

// The names in AFolder; none when it does not exist.
std::vector<std::string> Names(const std::string& AFolder) {
  const TFolder Folder(::opendir(AFolder.c_str()));
  if (!Folder) {
    if (errno == ENOENT) return {};
    Fail(errno, AFolder);
  }
  std::vector<std::string> Result;
  // readdir returns null both at the end and on error; errno, cleared before each call, tells them
  // apart.
  errno = 0;
  while (const dirent* Entry = ::readdir(Folder.get())) {
    Result.emplace_back(Entry->d_name);
    errno = 0;
  }
  if (errno != 0) Fail(errno, AFolder);
  return Result;
}

constexpr char kOddPrefix[] = "imei-";
// Bytes of an odd IMEI spelt in a folder's name: 2 hex digits each, within a name's 255 bytes.
constexpr std::size_t kOddImeiBytes = 120;

// The unit whose backups folder AName is, or nothing for a name that is no unit's folder.
std::optional<std::string> ImeiOfFolder(const std::string& AName) {
  if (IsValidImei(AName)) return AName;
  const std::size_t Prefix = sizeof kOddPrefix - 1;
  // Past the prefix there must be an even count of hex digits; only lower-case ones decode.
  if (AName.compare(0, Prefix, kOddPrefix) != 0 || (AName.size() - Prefix) % 2 != 0)
    return std::nullopt;
  std::string Imei;
  for (std::size_t I = Prefix; I < AName.size(); I += 2) {
    const auto Digit = [](char C) {
      return C >= '0' && C <= '9' ? C - '0' : C >= 'a' && C <= 'f' ? C - 'a' + 10 : -1;
    };
    const int High = Digit(AName[I]), Low = Digit(AName[I + 1]);
    if (High < 0 || Low < 0) return std::nullopt;
    Imei += static_cast<char>(High * 16 + Low);
  }
  // Each unit has one folder: a sound IMEI's is the IMEI itself.
  if (IsValidImei(Imei) || UnitFolderName(Imei) != AName) return std::nullopt;
  return Imei;
}

std::vector<TBackup> UnitBackups(const std::string& ARoot, const std::string& AImei) {
  const std::string Folder = ARoot + "/" + UnitFolderName(AImei);
  std::vector<TBackup> Result;
  for (const std::string& Name : Names(Folder)) {
    const auto Parsed = ParseName(Name);
    if (!Parsed) continue;
    const std::string Path = Folder + "/" + Name;
    struct stat Status {};
    // Only a regular file of an image's size: a link or a half-made backup is none.
    if (::lstat(Path.c_str(), &Status) != 0 || !S_ISREG(Status.st_mode) ||
        static_cast<std::size_t>(Status.st_size) != kConfigSize)
      continue;
    Result.push_back({AImei, Parsed->first, Parsed->second, Path,
                      static_cast<std::uintmax_t>(Status.st_size), 0, ""});
  }
  return Result;
}

} // namespace

bool IsValidImei(const std::string& AImei) {
  // One to twenty decimal digits; anything else is spelt as an odd IMEI.
  return !AImei.empty() && AImei.size() <= 20 && AllDigits(AImei, 0, AImei.size());
}

std::string UnitFolderName(const std::string& AImei) {
  if (IsValidImei(AImei)) return AImei;
  static const char kHex[] = "0123456789abcdef";
  std::string Name = kOddPrefix;
  // Only the first kOddImeiBytes bytes are spelt, keeping the name within 5 + 240 bytes.
  for (std::size_t I = 0; I < AImei.size() && I < kOddImeiBytes; ++I) {
    const auto Byte = static_cast<unsigned char>(AImei[I]);
    Name += kHex[Byte >> 4];
    Name += kHex[Byte & 15];
  }
  return Name;
}

std::string TBackupStore::DefaultRoot() { return DataFolder() + "/backups"; }

TBackupStore::TBackupStore(std::string ARoot) : FRoot(std::move(ARoot)) {
  // A missing or unreadable file, or one whose leading digits are not a limit from 1 to
  // kMaximalLimit, leaves the limit as it is; a file holding 40 and a line break sets 40.
  const int File = ::open((FRoot + kLimitFile).c_str(), O_RDONLY | O_CLOEXEC);
  if (File < 0) return;
  char Text[16] = {};
  const ssize_t Size = ::read(File, Text, sizeof Text - 1);
  ::close(File);
  std::size_t Digits = 0;
  while (Size > 0 && Digits < static_cast<std::size_t>(Size) && Text[Digits] >= '0' &&
         Text[Digits] <= '9')
    ++Digits;
  // More than six digits is refused before stoul, so the conversion cannot overflow.
  if (Digits == 0 || Digits > 6) return;
  const std::size_t Saved = std::stoul(std::string(Text, Digits));
  if (Saved >= 1 && Saved <= kMaximalLimit) FLimit = Saved;
}

void TBackupStore::SetLimit(std::size_t ALimit) {
  if (ALimit == 0 || ALimit > kMaximalLimit) throw std::invalid_argument("backup limit");
  FLimit = ALimit;
}

void TBackupStore::SaveLimit(std::size_t ALimit) {
  // Checked and set before the folder or file is touched, so a bad limit never reaches the file,
  // while a failed write still leaves the new limit in force for this store.
  SetLimit(ALimit);
  MakeFolders(FRoot);
  const std::string Text = std::to_string(ALimit) + "\n";
  WriteFileSafely(FRoot + kLimitFile,
                  std::span(reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()));
}

TBackup TBackupStore::Keep(const std::string& AImei, std::span<const std::uint8_t> AImage,
                           std::chrono::system_clock::time_point ATime,
                           const std::string& ASpared) {
  // Only a whole image is kept; KeepUnitConfiguration pads or cuts to this size first.
  if (AImage.size() != kConfigSize) throw std::invalid_argument("backup image size");
  const std::string Folder = FRoot + "/" + UnitFolderName(AImei);
  MakeFolders(Folder);
  const std::string StampText = Stamp(ATime);
  // The name is claimed by creating the file exclusively; the content then replaces the empty
  // claim, which keeps its mode. Until then the file has the wrong size and counts as no backup.
  for (int Sequence = 1;; ++Sequence) {
    // Two backups in the same second take sequences 1, 2 and so on: a name that exists (EEXIST)
    // moves on to the next.
    const std::string Path = Folder + "/" + FileName(StampText, Sequence);
    const int Claim = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (Claim < 0) {
      if (errno == EEXIST) continue;
      Fail(errno, Path);
    }
    ::close(Claim);
    // A failed write removes the claim, so no empty file is left under a backup's name.
    try {
      WriteFileSafely(Path, AImage);
    } catch (...) {
      ::unlink(Path.c_str());
      throw;
    }
    // The new backup is always spared, so a prune never removes what was just kept.
    Prune(AImei, {Path, ASpared});
    return {AImei,
            std::chrono::time_point_cast<std::chrono::seconds>(ATime),
            Sequence,
            Path,
            AImage.size(),
            0,
            ""};
  }
}

void TBackupStore::Prune(const std::string& AImei, const std::vector<std::string>& ASpared) const {
  std::vector<TBackup> Backups = UnitBackups(FRoot, AImei);
  // Nothing is removed until the unit has more backups than the limit.
  if (Backups.size() <= FLimit) return;
  std::sort(Backups.begin(), Backups.end(), NewerFirst);
  const auto Spared = [&ASpared](const TBackup& ABackup) {
    // With an error_code, equivalent gives false for a path that does not exist instead of
    // throwing.
    std::error_code Error;
    return std::any_of(ASpared.begin(), ASpared.end(), [&](const std::string& APath) {
      return !APath.empty() && std::filesystem::equivalent(ABackup.Path, APath, Error);
    });
  };
  // The spared ones count towards the limit first; the rest keep the places left, newest first.
  std::vector<const TBackup*> Others;
  std::size_t Kept = 0;
  for (const TBackup& Backup : Backups)
    if (Spared(Backup))
      ++Kept;
    else
      Others.push_back(&Backup);
  // With limit 3, five backups and one spared: Kept 1, Places 2, so the two newest others stay and
  // the two oldest are removed; spared ones reaching the limit leave no places at all.
  const std::size_t Places = FLimit > Kept ? FLimit - Kept : 0;
  for (std::size_t I = Places; I < Others.size(); ++I)
    // Another process may have removed it already.
    if (::unlink(Others[I]->Path.c_str()) != 0 && errno != ENOENT) Fail(errno, Others[I]->Path);
}

std::vector<TBackup> TBackupStore::List(const std::optional<std::string>& AImei) const {
  std::vector<TBackup> Result;
  if (AImei) {
    Result = UnitBackups(FRoot, *AImei);
  } else {
    // Without an IMEI every root entry ImeiOfFolder accepts is read; other entries are skipped.
    for (const std::string& Name : Names(FRoot)) {
      const std::optional<std::string> Imei = ImeiOfFolder(Name);
      if (!Imei) continue;
      std::vector<TBackup> Unit = UnitBackups(FRoot, *Imei);
      Result.insert(Result.end(), Unit.begin(), Unit.end());
    }
  }
  std::sort(Result.begin(), Result.end(), NewerFirst);
  return Result;
}

std::optional<TBackup> TBackupStore::Newest(const std::string& AImei) const {
  std::vector<TBackup> Backups = List(AImei);
  if (Backups.empty()) return std::nullopt;
  return Backups.front();
}

TBackup KeepUnitConfiguration(TBackupStore& AStore, const std::string& AImei,
                              std::vector<std::uint8_t> AArea,
                              std::chrono::system_clock::time_point ATime,
                              const std::string& ASpared) {
  // Resized to the image size, zero-padded or cut, so Keep's size check passes.
  AArea.resize(kConfigSize);
  try {
    return AStore.Keep(AImei, AArea, ATime, ASpared);
  } catch (const std::exception& E) {
    throw TBackupFailed(Args(Tr("Records", "резервная копия конфигурации устройства (IMEI \"%1\") "
                                           "не сохранена, запись отменена: %2"),
                             {AImei, E.what()}));
  }
}

} // namespace Zelmar
