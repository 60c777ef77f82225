/*
 * Turns a path into a firmware image and builds the confirmation text shown before that image is
 * written. LoadFirmwareFile checks, opens and reads the file into a TFirmwareFile with its size,
 * its modification time in whole seconds and its SHA-256. When it will not take the file, it
 * throws TFirmwareFileRefused carrying a journal message. GatherFirmwareFacts joins the file with
 * the unit's IMEI, firmware and area, and asks the user's journal when this unit last got the same
 * hash. FirmwareFactsText then renders those facts through Tr in the current language.
 */
#include "Configurator/Jobs/FirmwareFile.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/Sha256.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelmar::Jobs {

namespace {

// Closes a descriptor on every way out.
struct TDescriptor {
  int Fd;
  ~TDescriptor() {
    // A failed open leaves Fd negative, so the throw that follows it does not close an invalid
    // descriptor.
    if (Fd >= 0) ::close(Fd);
  }
};

// AError is the errno taken at the call site before anything else can change it; its strerror text
// fills %2 of the message.
[[noreturn]] void Unreadable(const std::string& APath, int AError) {
  throw TFirmwareFileRefused({"Jobs", kFirmwareUnreadable, {APath, std::strerror(AError)}});
}

void RefuseIrregular(const std::string& APath, const struct stat& AStatus) {
  if (!S_ISREG(AStatus.st_mode)) throw TFirmwareFileRefused({"Jobs", kFirmwareNotFile, {APath}});
}

} // namespace

std::string TFirmwareFile::Name() const {
  const auto Slash = Path.find_last_of('/');
  // Everything after the last slash: "/fw/unit.bin" gives "unit.bin", a path without a slash is
  // returned whole, and one ending in a slash gives an empty name.
  return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// what() holds the message as shown in the current language, while Why keeps it in no language for
// the journal.
TFirmwareFileRefused::TFirmwareFileRefused(TJournalMessage AWhy)
    : std::runtime_error(ShownMessage(AWhy)), FWhy(std::move(AWhy)) {}

TFirmwareFile LoadFirmwareFile(const std::string& APath) {
  struct stat Status {};
  if (::stat(APath.c_str(), &Status) != 0) Unreadable(APath, errno);
  RefuseIrregular(APath, Status);
  // Not blocking: should a FIFO take the file's place meanwhile, the open must not wait for a
  // writer; what was opened is looked at again before it is read.
  TDescriptor File{::open(APath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (File.Fd < 0) Unreadable(APath, errno);
  // fstat on the opened descriptor sees what open really got, which the stat by path above cannot
  // promise if the path changed in between.
  if (::fstat(File.Fd, &Status) != 0) Unreadable(APath, errno);
  RefuseIrregular(APath, Status);
  TFirmwareFile Result;
  Result.Path = APath;
  // Only whole seconds are kept; the nanoseconds of st_mtim are dropped.
  Result.Modified = std::chrono::system_clock::from_time_t(Status.st_mtim.tv_sec);
  char Buffer[65536];
  for (;;) {
    const ssize_t Read = ::read(File.Fd, Buffer, sizeof Buffer);
    // A read interrupted by a signal is retried; any other failure refuses the file with its
    // errno.
    if (Read < 0 && errno == EINTR) continue;
    if (Read < 0) Unreadable(APath, errno);
    if (Read == 0) break;
    Result.Bytes.insert(Result.Bytes.end(), Buffer, Buffer + Read);
  }
  // Emptiness is judged by the bytes actually read, not by the size stat reported.
  if (Result.Bytes.empty()) throw TFirmwareFileRefused({"Jobs", kFirmwareEmptyFile, {APath}});
  Result.Sha256 = Sha256Hex(Result.Bytes);
  return Result;
}

// A single pass keeping the latest matching time; with equal times the first record stays, and
// with no match the result is none.
std::optional<std::chrono::system_clock::time_point>
LastFirmwareWritten(const TJournalContent& AContent, const std::string& AImei,
                    const std::string& ASha256) {
  std::optional<std::chrono::system_clock::time_point> Last;
  for (const TJobRecord& Record : AContent.Records)
    if (Record.Job == TJob::Firmware && Record.Ok && Record.Imei == AImei &&
        Record.Sha256 == ASha256 && (!Last || Record.Time > *Last))
      Last = Record.Time;
  return Last;
}

TFirmwareFacts GatherFirmwareFacts(const TFirmwareFile& AFile, const std::string& AImei,
                                   const std::string& AFirmwareNow, std::uint32_t AArea) {
  TFirmwareFacts Facts{AFile.Name(), AFile.Bytes.size(), AFile.Modified, AFile.Sha256,
                       AImei,        AFirmwareNow,       AArea,          std::nullopt};
  Facts.LastWritten = LastFirmwareWrittenTo(AImei, AFile.Sha256);
  return Facts;
}

std::optional<std::chrono::system_clock::time_point>
LastFirmwareWrittenTo(const std::string& AImei, const std::string& ASha256) {
  try {
    return LastFirmwareWritten(Records()->Read(AImei), AImei, ASha256);
  } catch (const std::exception&) {
    return std::nullopt; // without the journal only the earlier write is not named
  }
}

std::string ShownLocalTime(std::chrono::system_clock::time_point ATime) {
  const std::time_t Time = std::chrono::system_clock::to_time_t(ATime);
  std::tm Local{};
  ::localtime_r(&Time, &Local);
  char Text[32];
  // dd.mm.yyyy hh:mm is 16 characters plus the terminator, well inside the 32-byte buffer.
  std::strftime(Text, sizeof Text, "%d.%m.%Y %H:%M", &Local);
  return Text;
}

std::string FirmwareFactsText(const TFirmwareFacts& AFacts) {
  // Only the first 12 of the 64 hex digits are shown, and the text itself adds the ellipsis.
  std::string Text =
      Args(Tr("Jobs", kFirmwareFactsUnit), {AFacts.Imei, AFacts.FirmwareNow}) + "\n" +
      Args(Tr("Jobs", kFirmwareFactsFile),
           {AFacts.FileName, std::to_string(AFacts.Size), ShownLocalTime(AFacts.Modified)}) +
      "\n" + Args(Tr("Jobs", kFirmwareFactsSha), {AFacts.Sha256.substr(0, 12)}) + "\n";
  // An area of 0 means the unit did not report one, so that line is left out.
  if (AFacts.Area != 0)
    Text += Args(Tr("Jobs", kFirmwareFactsArea), {std::to_string(AFacts.Area)}) + "\n";
  Text += AFacts.LastWritten
              ? Args(Tr("Jobs", kFirmwareWrittenBefore), {ShownLocalTime(*AFacts.LastWritten)})
              : Tr("Jobs", kFirmwareNeverWritten);
  return Text + "\n\n" + Tr("Jobs", kFirmwareKeepPowered);
}

} // namespace Zelmar::Jobs
