/*
 * Turns queued job records and backups into tab-separated lines and back, and serialises access to
 * the queue file through an flock on a separate lock file. Add formats its entry outside the lock
 * and appends it under it. Send holds the lock across reading, handing each parsed entry to the
 * caller, and rewriting the file with whatever was not consumed, so an Add from another process
 * waits rather than being overwritten. Waiting counts whole lines without the lock.
 */
#include "Configurator/Records/RecordQueue.h"

#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/LineFile.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar {

namespace {

[[noreturn]] void Fail(int AErrno, const std::string& APath) {
  throw std::system_error(AErrno, std::generic_category(), APath);
}

// A host's or a user's name as one field: they hold no tab nor line break, but a field must not
// depend on that.
std::string Field(const std::string& AText) {
  // Every control character, tab and line feed included, becomes '?', so a field can never split a
  // line or shift the fields after it.
  std::string Result = AText;
  for (char& C : Result)
    if (static_cast<unsigned char>(C) < 0x20) C = '?';
  return Result;
}

// The IMEI is written as lowercase hex so any byte survives the line format: "35" becomes "3335".
std::string Hex(const std::string& AText) {
  static const char kDigits[] = "0123456789abcdef";
  std::string Result;
  for (const unsigned char C : AText) {
    Result += kDigits[C >> 4];
    Result += kDigits[C & 15];
  }
  return Result;
}

std::optional<std::string> FromHex(std::string_view AText) {
  // Odd lengths cannot be whole bytes. Each pair must parse fully: "3g" parses only "3", End stops
  // short and the whole text is refused.
  if (AText.size() % 2 != 0) return std::nullopt;
  std::string Result;
  for (std::size_t I = 0; I < AText.size(); I += 2) {
    unsigned Byte = 0;
    const auto [End, Error] = std::from_chars(AText.data() + I, AText.data() + I + 2, Byte, 16);
    if (Error != std::errc() || End != AText.data() + I + 2) return std::nullopt;
    Result += static_cast<char>(Byte);
  }
  return Result;
}

std::string Format(const TQueued& AEntry) {
  if (const auto* Record = std::get_if<TJobRecord>(&AEntry))
    return "J\t" + Field(Record->RecordId) + "\t" + Field(Record->Workstation) + "\t" +
           Field(Record->User) + "\t" + FormatJournalLine(*Record);
  const auto& Backup = std::get<TQueuedBackup>(AEntry);
  const auto Seconds =
      std::chrono::duration_cast<std::chrono::seconds>(Backup.Time.time_since_epoch()).count();
  return "B\t" + Field(Backup.RecordId) + "\t" + Field(Backup.Workstation) + "\t" +
         Hex(Backup.Imei) + "\t" + std::to_string(Seconds) + "\t" + Field(Backup.Path) + "\n";
}

// The first ACount tab-separated fields of ALine and the rest after them.
std::optional<std::vector<std::string_view>> Fields(std::string_view ALine, std::size_t ACount) {
  // With ACount 5, "B\ta\tb\tc\td\te\tf" gives B, a, b, c, d and the rest "e\tf"; the last field
  // keeps any tabs, which is why the journal line and the path come last.
  std::vector<std::string_view> Result;
  for (std::size_t I = 0; I < ACount; ++I) {
    const std::size_t Tab = ALine.find('\t');
    if (Tab == std::string_view::npos) return std::nullopt;
    Result.push_back(ALine.substr(0, Tab));
    ALine.remove_prefix(Tab + 1);
  }
  Result.push_back(ALine);
  return Result;
}

std::optional<TQueued> Parse(std::string_view ALine) {
  if (ALine.starts_with("J\t")) {
    const auto F = Fields(ALine, 4);
    if (!F) return std::nullopt;
    auto Record = ParseJournalLine((*F)[4]);
    // A J line needs a parsable journal line and a non-empty record id; the workstation and user
    // may be empty.
    if (!Record || (*F)[1].empty()) return std::nullopt;
    Record->RecordId = std::string((*F)[1]);
    Record->Workstation = std::string((*F)[2]);
    Record->User = std::string((*F)[3]);
    return *Record;
  }
  if (ALine.starts_with("B\t")) {
    const auto F = Fields(ALine, 5);
    if (!F) return std::nullopt;
    const auto Imei = FromHex((*F)[3]);
    long long Seconds = 0;
    const std::string_view Time = (*F)[4];
    const auto [End, Error] = std::from_chars(Time.data(), Time.data() + Time.size(), Seconds);
    // The time must be a whole integer field, and both the record id and the path must be
    // non-empty.
    if (!Imei || Error != std::errc() || End != Time.data() + Time.size() || (*F)[1].empty() ||
        (*F)[5].empty())
      return std::nullopt;
    return TQueuedBackup{std::string((*F)[1]), std::string((*F)[2]), *Imei,
                         std::chrono::system_clock::time_point(std::chrono::seconds(Seconds)),
                         std::string((*F)[5])};
  }
  // A line with any other tag is unreadable; Send counts it in ADropped and drops it.
  return std::nullopt;
}

// Held while the queue is appended to or sent: by every process on the folder.
class TQueueLock {
public:
  explicit TQueueLock(const std::string& AFolder) {
    MakeFolders(AFolder);
    const std::string Path = AFolder + "/records-queue.lock";
    FHandle = ::open(Path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (FHandle < 0) Fail(errno, Path);
    // flock is retried when a signal interrupts the wait. On any other error the descriptor is
    // closed here, because a throwing constructor never runs the destructor.
    while (::flock(FHandle, LOCK_EX) != 0)
      if (errno != EINTR) {
        const int Error = errno;
        ::close(FHandle);
        Fail(Error, Path);
      }
  }
  TQueueLock(const TQueueLock&) = delete;
  TQueueLock& operator=(const TQueueLock&) = delete;
  ~TQueueLock() { ::close(FHandle); } // the lock goes with the descriptor

private:
  int FHandle = -1;
};

std::string ReadAll(const std::string& APath) { return ReadLineFile(APath).value_or(""); }

// The whole lines of AText; a torn last one (a write that did not finish) is left out.
std::vector<std::string_view> Lines(std::string_view AText) {
  std::vector<std::string_view> Result;
  for (;;) {
    const std::size_t End = AText.find('\n');
    if (End == std::string_view::npos) return Result;
    // Empty lines are skipped, and text after the last line feed (a torn write) is never returned:
    // "a\n\nb" gives only "a".
    if (End > 0) Result.push_back(AText.substr(0, End));
    AText.remove_prefix(End + 1);
  }
}

} // namespace

TRecordQueue::TRecordQueue(std::string AFolder)
    : FFolder(std::move(AFolder)), FPath(FFolder + "/records-queue.log") {}

void TRecordQueue::Add(const TQueued& AEntry) const {
  // Formatted before the lock is taken, so the lock covers only the append.
  std::string Line = Format(AEntry);
  const TQueueLock Lock(FFolder);
  AppendLine(FPath, std::move(Line));
}

// Counts every whole line, including ones Send would drop as unreadable.
std::size_t TRecordQueue::Waiting() const { return Lines(ReadAll(FPath)).size(); }

std::size_t TRecordQueue::Send(const std::function<bool(const TQueued&)>& ASend,
                               std::size_t& ADropped) const {
  const TQueueLock Lock(FFolder);
  const std::string Text = ReadAll(FPath);
  const std::vector<std::string_view> All = Lines(Text);
  std::size_t Next = 0, Taken = 0;
  // What was not taken goes back, whole lines in order, whatever ended the sending.
  const auto KeepRest = [&] {
    std::string Rest;
    for (std::size_t I = Next; I < All.size(); ++I)
      (Rest += All[I]) += '\n';
    // Nothing left: the file goes, and a file that is already gone is not an error.
    if (Rest.empty()) {
      if (::unlink(FPath.c_str()) != 0 && errno != ENOENT) Fail(errno, FPath);
    } else if (Next > 0 || Rest.size() != Text.size()) {
      WritePrivateFileSafely(
          FPath, std::span(reinterpret_cast<const std::uint8_t*>(Rest.data()), Rest.size()));
    }
  };
  try {
    for (; Next < All.size(); ++Next) {
      const std::optional<TQueued> Entry = Parse(All[Next]);
      if (!Entry) {
        ++ADropped;
        continue;
      }
      // A refused entry stays at Next and is kept by KeepRest; the unreadable lines before it are
      // gone for good.
      if (!ASend(*Entry)) break;
      ++Taken;
    }
  } catch (...) {
    // The entry whose sending threw is at Next and is kept, then the exception goes on to the
    // caller.
    KeepRest();
    throw;
  }
  KeepRest();
  return Taken;
}

} // namespace Zelmar
