#include "Configurator/Document/SafeFile.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Document/FileHandle.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

// Named after the process that writes it, so that a later save can tell one left by a process
// that died from one being written now. Short, whatever the target's name: a folder entry takes
// no more than 255 bytes.
constexpr char kTempPrefix[] = ".z720-";
constexpr char kTempSuffix[] = "-XXXXXX";
// How long a temporary file must have lain untouched before it counts as left behind. Its
// process being gone is not enough on its own: a save from another machine or container into a
// shared folder has a process number that means nothing here.
constexpr std::time_t kStaleAfterSeconds = 60;
// The kernel's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(int AErrno) { throw std::system_error(AErrno, std::generic_category()); }
// A failure of a step that names what was tried; ATemplate's %1 is APath, %2 the system's reason.
[[noreturn]] void Fail(int AErrno, const char* ATemplate, const std::string& APath) {
  const std::error_code Code(AErrno, std::generic_category());
  throw TSaveError(Code, Args(Tr("Document", ATemplate), {APath, Code.message()}));
}

// What a target that is no regular file is, for the user: the system's ENOTSUP would say the
// file system lacks something.
const char* KindOf(mode_t AMode) {
  if (S_ISDIR(AMode)) return TrNoop("Document", "папка");
  if (S_ISFIFO(AMode)) return TrNoop("Document", "канал (FIFO)");
  if (S_ISCHR(AMode) || S_ISBLK(AMode)) return TrNoop("Document", "устройство");
  if (S_ISSOCK(AMode)) return TrNoop("Document", "сокет");
  return TrNoop("Document", "не обычный файл");
}

[[noreturn]] void FailNotAFile(mode_t AMode) {
  throw TSaveError(std::error_code(S_ISDIR(AMode) ? EISDIR : ENOTSUP, std::generic_category()),
                   Args(Tr("Document", "это %1, а сохранить можно только в обычный файл"),
                        {Tr("Document", KindOf(AMode))}));
}

std::string FolderOf(const std::string& APath) {
  const auto Separator = APath.rfind('/');
  return Separator == std::string::npos ? std::string() : APath.substr(0, Separator + 1);
}

// A file in AFolder for the new content; removed again unless it took the target's place.
class TTempFile {
public:
  explicit TTempFile(const std::string& AFolder)
      : FName(AFolder + kTempPrefix + std::to_string(::getpid()) + kTempSuffix),
        FFile(::mkostemp(FName.data(), O_CLOEXEC)) {
    if (FFile.Handle() < 0)
      Fail(errno, TrNoop("Document", "в папке \"%1\" не удалось создать временный файл: %2"),
           AFolder.empty() ? "." : AFolder);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() {
    if (!FRenamed) ::unlink(FName.c_str());
  }
  int Handle() const { return FFile.Handle(); }
  void RenameTo(const std::string& ATarget) {
    if (::rename(FName.c_str(), ATarget.c_str()) != 0)
      Fail(errno, TrNoop("Document", "новый файл не удалось поставить на место старого: %2"),
           ATarget);
    FRenamed = true;
  }

private:
  std::string FName;
  TFileHandle FFile;
  bool FRenamed = false;
};

// The process number in the name of one of our temporary files, or nothing for any other name.
std::optional<pid_t> WriterOf(const std::string& AName) {
  constexpr std::size_t PrefixSize = sizeof kTempPrefix - 1;
  constexpr std::size_t RandomSize = sizeof kTempSuffix - 2; // the X's
  if (AName.rfind(kTempPrefix, 0) != 0 || AName.size() < PrefixSize + 2 + RandomSize) return {};
  const std::size_t Dash = AName.size() - RandomSize - 1;
  if (AName[Dash] != '-' || Dash == PrefixSize || Dash - PrefixSize > 9) return {};
  pid_t Pid = 0;
  for (std::size_t I = PrefixSize; I < Dash; ++I) {
    if (AName[I] < '0' || AName[I] > '9') return {};
    Pid = Pid * 10 + (AName[I] - '0');
  }
  return Pid > 0 ? std::optional<pid_t>(Pid) : std::nullopt;
}

bool ProcessExists(pid_t APid) { return ::kill(APid, 0) == 0 || errno != ESRCH; }

// Removes from AFolder the temporary files that saves killed before their end left behind: ours
// by name, regular files, of a process that is gone, untouched for a while. A save still being
// written has its process, and is being touched. Whatever fails here leaves the file for later.
void ClearLeftTemporaries(const std::string& AFolder) {
  DIR* const Folder = ::opendir(AFolder.empty() ? "." : AFolder.c_str());
  if (!Folder) return;
  const std::time_t Now = std::time(nullptr);
  while (const dirent* Entry = ::readdir(Folder)) {
    const std::string Name = Entry->d_name;
    const auto Writer = WriterOf(Name);
    if (!Writer || ProcessExists(*Writer)) continue;
    struct stat Status;
    if (::fstatat(::dirfd(Folder), Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(Status.st_mode) || Now - Status.st_mtime < kStaleAfterSeconds) continue;
    (void)::unlinkat(::dirfd(Folder), Name.c_str(), 0);
  }
  ::closedir(Folder);
}

void WriteAll(int AFile, std::span<const std::uint8_t> ABytes) {
  std::size_t Done = 0;
  while (Done < ABytes.size()) {
    const ssize_t Result =
        ::pwrite(AFile, ABytes.data() + Done, ABytes.size() - Done, static_cast<off_t>(Done));
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) Fail(errno);
    if (Result == 0) Fail(ENOSPC);
    Done += static_cast<std::size_t>(Result);
  }
}

void Sync(int AFile) {
  if (::fsync(AFile) != 0) Fail(errno);
}

// The whole content, or nothing when the descriptor does not allow reading.
std::optional<std::vector<std::uint8_t>> ReadAll(int AFile) {
  std::vector<std::uint8_t> Bytes;
  std::uint8_t Buffer[65536];
  for (;;) {
    const ssize_t Result = ::pread(AFile, Buffer, sizeof Buffer, static_cast<off_t>(Bytes.size()));
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) return std::nullopt;
    if (Result == 0) return Bytes;
    Bytes.insert(Bytes.end(), Buffer, Buffer + Result);
  }
}

struct TTarget {
  std::string Path;
  std::optional<struct stat> Status; // nothing while the file does not exist
};

// The file AFileName names once symbolic links are followed. A link to a missing file names
// that missing file: it is created where the link points, so the link keeps working, provided
// the folder there exists (else the temporary file cannot be made and ENOENT refuses the save,
// as for any new file in a missing folder). Turning the link into a regular file would cut it
// without a word.
TTarget Resolve(const std::string& AFileName) {
  std::string Path = AFileName;
  for (int Hops = 0;; ++Hops) {
    struct stat Status;
    if (::lstat(Path.c_str(), &Status) != 0) {
      if (errno == ENOENT) return {Path, std::nullopt};
      Fail(errno);
    }
    if (!S_ISLNK(Status.st_mode)) return {Path, Status};
    if (Hops == kMaxLinkHops) Fail(ELOOP);
    std::string Link(PATH_MAX, '\0');
    const ssize_t Length = ::readlink(Path.c_str(), Link.data(), Link.size());
    if (Length < 0) Fail(errno);
    if (Length == 0) Fail(ENOENT);
    if (static_cast<std::size_t>(Length) == Link.size()) Fail(ENAMETOOLONG);
    Link.resize(static_cast<std::size_t>(Length));
    // A relative link is relative to the folder that holds it, not to the current one.
    Path = Link.front() == '/' ? Link : FolderOf(Path) + Link;
  }
}

// The existing target, opened for writing without truncation: the system's own answer to
// whether the user may write it (permission bits, ACLs, read-only mounts, immutable files).
// Readable too where allowed, for putting the old content back after a failure.
int OpenExisting(const std::string& APath, const struct stat& AStatus) {
  // A FIFO or a device is never opened: the open of a FIFO blocks, and that of a device acts on
  // it (a serial line changes its modem lines).
  if (!S_ISREG(AStatus.st_mode)) FailNotAFile(AStatus.st_mode);
  // In case something else took its place since it was looked at, neither block nor follow a
  // link.
  const int Flags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
  int Handle = ::open(APath.c_str(), O_RDWR | Flags);
  if (Handle < 0 && errno == EACCES) Handle = ::open(APath.c_str(), O_WRONLY | Flags);
  // The name is the caller's to give; a link followed may have led elsewhere.
  if (Handle < 0) Fail(errno, TrNoop("Document", "файл не открывается для записи: %2"), APath);
  return Handle;
}

// Gives the replacement the owner, group and permission bits of AOld; false when the user may
// not give them (another user's file), as the replacement would then change hands.
bool TakeOwnerAndMode(int ATemp, const struct stat& AOld, mode_t AMode) {
  struct stat Temp;
  if (::fstat(ATemp, &Temp) != 0) Fail(errno);
  // Owner first: changing it clears the set-user and set-group bits.
  if ((Temp.st_uid != AOld.st_uid || Temp.st_gid != AOld.st_gid) &&
      ::fchown(ATemp, AOld.st_uid, AOld.st_gid) != 0) {
    if (errno == EPERM) return false;
    Fail(errno);
  }
  if (::fchmod(ATemp, AMode) != 0) Fail(errno);
  return true;
}

// The content goes into the file itself, so that its other names, its owner and its group stay.
// The complete copy beside it was written first, so a full disk or quota usually shows there;
// should this write still fail, the old content is put back as far as it could be read.
void RewriteInPlace(int AFile, std::span<const std::uint8_t> ABytes) {
  const auto Old = ReadAll(AFile);
  try {
    WriteAll(AFile, ABytes);
    if (::ftruncate(AFile, static_cast<off_t>(ABytes.size())) != 0) Fail(errno);
    Sync(AFile);
  } catch (const std::system_error&) {
    if (Old) {
      try {
        WriteAll(AFile, *Old);
      } catch (const std::system_error&) {
        // the first error is the one to report
      }
      (void)::ftruncate(AFile, static_cast<off_t>(Old->size()));
      (void)::fsync(AFile);
    }
    throw;
  }
}

// Makes the rename itself durable; the save has succeeded by now, so a failure here is not one.
void SyncFolder(const std::string& AFolder) {
  const TFileHandle Folder(
      ::open(AFolder.empty() ? "." : AFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Folder.Handle() >= 0) (void)::fsync(Folder.Handle());
}

} // namespace

TSaveError::TSaveError(std::error_code ACode, std::string AText)
    : std::system_error(ACode), FText(std::move(AText)) {}

std::string SaveFailureText(const std::system_error& AError) {
  if (const auto* Save = dynamic_cast<const TSaveError*>(&AError)) return Save->what();
  return AError.code().message();
}

void CheckFileWritable(const std::string& AFileName) {
  if (AFileName.empty()) Fail(ENOENT);
  const TTarget Target = Resolve(AFileName);
  // What the save would open and make, opened and made, and let go again.
  const TFileHandle Existing(Target.Status ? OpenExisting(Target.Path, *Target.Status) : -1);
  const TTempFile Temp(FolderOf(Target.Path));
}

namespace {

// APrivate: the file ends up readable and writable by its owner only, whatever it was before.
void WriteWhole(const std::string& AFileName, std::span<const std::uint8_t> ABytes, bool APrivate) {
  if (AFileName.empty()) Fail(ENOENT);
  const TTarget Target = Resolve(AFileName);
  const std::string Folder = FolderOf(Target.Path);

  const TFileHandle Existing(Target.Status ? OpenExisting(Target.Path, *Target.Status) : -1);
  struct stat Status {};
  if (Target.Status) {
    if (::fstat(Existing.Handle(), &Status) != 0) Fail(errno);
    // something else took its place meanwhile
    if (!S_ISREG(Status.st_mode)) FailNotAFile(Status.st_mode);
  }

  ClearLeftTemporaries(Folder);
  TTempFile Temp(Folder);
  WriteAll(Temp.Handle(), ABytes);
  // The file is replaced, unless other names would keep the old content or the replacement could
  // not carry its owner: then the content goes into the file itself.
  // A private file's temporary keeps the 0600 it was made with: its content is never open to
  // others, not even for a moment.
  const bool InPlace =
      Target.Status &&
      (Status.st_nlink > 1 ||
       !TakeOwnerAndMode(Temp.Handle(), Status, APrivate ? 0600 : Status.st_mode & 07777));
  // A new file is its owner's alone: configurations hold phone numbers and access codes, and
  // the user widens the mode where wanted, which later saves keep.
  if (!Target.Status && ::fchmod(Temp.Handle(), 0600) != 0) Fail(errno);
  Sync(Temp.Handle());
  if (InPlace) {
    // Narrowed before the new content goes in, never after.
    if (APrivate && ::fchmod(Existing.Handle(), 0600) != 0) Fail(errno);
    RewriteInPlace(Existing.Handle(), ABytes);
    return;
  }
  Temp.RenameTo(Target.Path);
  SyncFolder(Folder);
}

} // namespace

void WriteFileSafely(const std::string& AFileName, std::span<const std::uint8_t> ABytes) {
  WriteWhole(AFileName, ABytes, false);
}

void WritePrivateFileSafely(const std::string& AFileName, std::span<const std::uint8_t> ABytes) {
  WriteWhole(AFileName, ABytes, true);
}

} // namespace Zelmar
