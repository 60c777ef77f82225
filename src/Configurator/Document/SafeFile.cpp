#include "Configurator/Document/SafeFile.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

// Short, so that it fits beside a target whose own name takes the whole 255 bytes a folder
// entry may have.
constexpr char kTempPattern[] = ".z720-XXXXXX";
// The kernel's own limit on links followed in one path.
constexpr int kMaxLinkHops = 40;

[[noreturn]] void Fail(int AErrno) { throw std::system_error(AErrno, std::generic_category()); }

std::string FolderOf(const std::string& APath) {
  const auto Separator = APath.rfind('/');
  return Separator == std::string::npos ? std::string() : APath.substr(0, Separator + 1);
}

// The process's file-creation mask, read without changing it (other threads create files too).
mode_t CurrentUmask() {
  std::ifstream Status("/proc/self/status");
  std::string Line;
  while (std::getline(Status, Line))
    if (Line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(Line.substr(6), nullptr, 8));
  return 022;
}

class TFile {
public:
  explicit TFile(int AHandle = -1) : FHandle(AHandle) {}
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  ~TFile() {
    if (FHandle >= 0) ::close(FHandle);
  }
  int Handle() const { return FHandle; }

private:
  int FHandle;
};

// A file in AFolder for the new content; removed again unless it took the target's place.
class TTempFile {
public:
  explicit TTempFile(const std::string& AFolder)
      : FName(AFolder + kTempPattern), FFile(::mkostemp(FName.data(), O_CLOEXEC)) {
    if (FFile.Handle() < 0) Fail(errno);
  }
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  ~TTempFile() {
    if (!FRenamed) ::unlink(FName.c_str());
  }
  int Handle() const { return FFile.Handle(); }
  void RenameTo(const std::string& ATarget) {
    if (::rename(FName.c_str(), ATarget.c_str()) != 0) Fail(errno);
    FRenamed = true;
  }

private:
  std::string FName;
  TFile FFile;
  bool FRenamed = false;
};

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
  if (S_ISDIR(AStatus.st_mode)) Fail(EISDIR);
  // A FIFO or a device is never opened: the open of a FIFO blocks, and that of a device acts on
  // it (a serial line changes its modem lines).
  if (!S_ISREG(AStatus.st_mode)) Fail(ENOTSUP);
  // In case something else took its place since it was looked at, neither block nor follow a
  // link.
  const int Flags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
  int Handle = ::open(APath.c_str(), O_RDWR | Flags);
  if (Handle < 0 && errno == EACCES) Handle = ::open(APath.c_str(), O_WRONLY | Flags);
  if (Handle < 0) Fail(errno);
  return Handle;
}

// Gives the replacement the owner, group and permission bits of AOld; false when the user may
// not give them (another user's file), as the replacement would then change hands.
bool TakeOwnerAndMode(int ATemp, const struct stat& AOld) {
  struct stat Temp;
  if (::fstat(ATemp, &Temp) != 0) Fail(errno);
  // Owner first: changing it clears the set-user and set-group bits.
  if ((Temp.st_uid != AOld.st_uid || Temp.st_gid != AOld.st_gid) &&
      ::fchown(ATemp, AOld.st_uid, AOld.st_gid) != 0) {
    if (errno == EPERM) return false;
    Fail(errno);
  }
  if (::fchmod(ATemp, AOld.st_mode & 07777) != 0) Fail(errno);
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
  const TFile Folder(
      ::open(AFolder.empty() ? "." : AFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (Folder.Handle() >= 0) (void)::fsync(Folder.Handle());
}

} // namespace

void CheckFileWritable(const std::string& AFileName) {
  if (AFileName.empty()) Fail(ENOENT);
  const TTarget Target = Resolve(AFileName);
  // What the save would open and make, opened and made, and let go again.
  const TFile Existing(Target.Status ? OpenExisting(Target.Path, *Target.Status) : -1);
  const TTempFile Temp(FolderOf(Target.Path));
}

void WriteFileSafely(const std::string& AFileName, std::span<const std::uint8_t> ABytes) {
  if (AFileName.empty()) Fail(ENOENT);
  const TTarget Target = Resolve(AFileName);
  const std::string Folder = FolderOf(Target.Path);

  const TFile Existing(Target.Status ? OpenExisting(Target.Path, *Target.Status) : -1);
  struct stat Status {};
  if (Target.Status) {
    if (::fstat(Existing.Handle(), &Status) != 0) Fail(errno);
    if (!S_ISREG(Status.st_mode)) Fail(ENOTSUP); // something else took its place meanwhile
  }

  TTempFile Temp(Folder);
  WriteAll(Temp.Handle(), ABytes);
  // The file is replaced, unless other names would keep the old content or the replacement could
  // not carry its owner: then the content goes into the file itself.
  const bool InPlace =
      Target.Status && (Status.st_nlink > 1 || !TakeOwnerAndMode(Temp.Handle(), Status));
  if (!Target.Status && ::fchmod(Temp.Handle(), 0666 & ~CurrentUmask()) != 0) Fail(errno);
  Sync(Temp.Handle());
  if (InPlace) {
    RewriteInPlace(Existing.Handle(), ABytes);
    return;
  }
  Temp.RenameTo(Target.Path);
  SyncFolder(Folder);
}

} // namespace Zelmar
