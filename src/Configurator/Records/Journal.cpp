#include "Configurator/Records/Journal.h"

#include "Configurator/Document/FileHandle.h"
#include "Configurator/Records/DataFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

constexpr std::string_view kTag = "Z720J1";
constexpr std::size_t kFieldCount = 8;

constexpr std::array<std::pair<TJob, std::string_view>, 6> kJobNames{{
    {TJob::Read, "read"},
    {TJob::Write, "write"},
    {TJob::Firmware, "firmware"},
    {TJob::Key, "key"},
    {TJob::Engine, "engine"},
    {TJob::Calibration, "calibration"},
}};

[[noreturn]] void Fail(int AErrno, const std::string& APath) {
  throw std::system_error(AErrno, std::generic_category(), APath);
}

std::string Escape(std::string_view AText) {
  std::string Result;
  Result.reserve(AText.size());
  for (const char C : AText) {
    switch (C) {
    case '\\':
      Result += "\\\\";
      break;
    case '\t':
      Result += "\\t";
      break;
    case '\n':
      Result += "\\n";
      break;
    case '\r':
      Result += "\\r";
      break;
    default:
      Result += C;
    }
  }
  return Result;
}

std::optional<std::string> Unescape(std::string_view AText) {
  std::string Result;
  Result.reserve(AText.size());
  for (std::size_t I = 0; I < AText.size(); ++I) {
    if (AText[I] != '\\') {
      Result += AText[I];
      continue;
    }
    if (++I == AText.size()) return std::nullopt;
    switch (AText[I]) {
    case '\\':
      Result += '\\';
      break;
    case 't':
      Result += '\t';
      break;
    case 'n':
      Result += '\n';
      break;
    case 'r':
      Result += '\r';
      break;
    default:
      return std::nullopt;
    }
  }
  return Result;
}

std::string FormatTime(std::chrono::system_clock::time_point ATime) {
  const std::time_t Seconds = std::chrono::system_clock::to_time_t(ATime);
  std::tm Utc{};
  if (::gmtime_r(&Seconds, &Utc) == nullptr) throw std::invalid_argument("journal time");
  char Text[64];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02dT%02d:%02d:%02dZ", Utc.tm_year + 1900,
                Utc.tm_mon + 1, Utc.tm_mday, Utc.tm_hour, Utc.tm_min, Utc.tm_sec);
  return Text;
}

std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& AText) {
  std::tm Utc{};
  int Used = 0;
  if (AText.size() != 20 ||
      std::sscanf(AText.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &Utc.tm_year, &Utc.tm_mon,
                  &Utc.tm_mday, &Utc.tm_hour, &Utc.tm_min, &Utc.tm_sec, &Used) != 6 ||
      Used != 20)
    return std::nullopt;
  Utc.tm_year -= 1900;
  Utc.tm_mon -= 1;
  const std::time_t Seconds = ::timegm(&Utc);
  if (Seconds == -1) return std::nullopt;
  const auto Time = std::chrono::system_clock::from_time_t(Seconds);
  // Written by this program, so it reads back as it was written; anything else is no record.
  if (FormatTime(Time) != AText) return std::nullopt;
  return Time;
}

bool IsSha256Hex(std::string_view AText) {
  return AText.empty() ||
         (AText.size() == 64 && std::all_of(AText.begin(), AText.end(), [](char C) {
            return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f');
          }));
}

std::string FormatLine(const TJobRecord& ARecord) {
  const auto Job = std::find_if(kJobNames.begin(), kJobNames.end(),
                                [&](const auto& AName) { return AName.first == ARecord.Job; });
  if (Job == kJobNames.end()) throw std::invalid_argument("journal job");
  if (!IsSha256Hex(ARecord.Sha256)) throw std::invalid_argument("journal SHA-256");
  std::string Line(kTag);
  for (const std::string& Field :
       {FormatTime(ARecord.Time), Escape(ARecord.Imei), Escape(ARecord.Firmware),
        std::string(Job->second), std::string(ARecord.Ok ? "ok" : "failed"),
        Escape(ARecord.Message), ARecord.Sha256}) {
    Line += '\t';
    Line += Field;
  }
  Line += '\n';
  return Line;
}

std::optional<TJobRecord> ParseLine(std::string_view ALine) {
  std::vector<std::string_view> Fields;
  for (std::size_t Start = 0;;) {
    const std::size_t Tab = ALine.find('\t', Start);
    Fields.push_back(ALine.substr(Start, Tab == std::string_view::npos ? Tab : Tab - Start));
    if (Tab == std::string_view::npos) break;
    Start = Tab + 1;
  }
  if (Fields.size() != kFieldCount || Fields[0] != kTag) return std::nullopt;
  TJobRecord Record;
  const auto Time = ParseTime(std::string(Fields[1]));
  auto Imei = Unescape(Fields[2]);
  auto Firmware = Unescape(Fields[3]);
  auto Message = Unescape(Fields[6]);
  const auto Job = std::find_if(kJobNames.begin(), kJobNames.end(),
                                [&](const auto& AName) { return AName.second == Fields[4]; });
  if (!Time || !Imei || !Firmware || !Message || Job == kJobNames.end() ||
      (Fields[5] != "ok" && Fields[5] != "failed") || !IsSha256Hex(Fields[7]))
    return std::nullopt;
  Record.Time = *Time;
  Record.Imei = std::move(*Imei);
  Record.Firmware = std::move(*Firmware);
  Record.Job = Job->first;
  Record.Ok = Fields[5] == "ok";
  Record.Message = std::move(*Message);
  Record.Sha256 = std::string(Fields[7]);
  return Record;
}

std::string FolderOf(const std::string& APath) {
  const auto Separator = APath.rfind('/');
  return Separator == std::string::npos || Separator == 0 ? std::string()
                                                          : APath.substr(0, Separator);
}

void WriteOnce(int AFile, const std::string& AText, const std::string& APath) {
  for (;;) {
    const ssize_t Written = ::write(AFile, AText.data(), AText.size());
    if (Written < 0 && errno == EINTR) continue;
    if (Written < 0) Fail(errno, APath);
    // A short write (a full disk) leaves a torn line, which reading skips and the next record
    // steps over.
    if (static_cast<std::size_t>(Written) != AText.size()) Fail(ENOSPC, APath);
    return;
  }
}

} // namespace

std::string_view JobName(TJob AJob) {
  for (const auto& [Job, Name] : kJobNames)
    if (Job == AJob) return Name;
  return {};
}

std::string JournalTime(std::chrono::system_clock::time_point ATime) { return FormatTime(ATime); }

std::string FormatJournalLine(const TJobRecord& ARecord) { return FormatLine(ARecord); }

std::string TJobJournal::DefaultPath() { return DataFolder() + "/journal.log"; }

TJobJournal::TJobJournal(std::string APath) : FPath(std::move(APath)) {}

void TJobJournal::Append(const TJobRecord& ARecord) const {
  std::string Line = FormatLine(ARecord);
  MakeFolders(FolderOf(FPath));
  // Readable too, to look at the last byte; writes go to the end whatever the offset.
  const TFileHandle File(::open(FPath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (File.Handle() < 0) Fail(errno, FPath);
  // After a torn line the record starts on a line of its own, not glued onto the torn one.
  struct stat Status {};
  if (::fstat(File.Handle(), &Status) != 0) Fail(errno, FPath);
  if (Status.st_size > 0) {
    char Last = '\n';
    if (::pread(File.Handle(), &Last, 1, Status.st_size - 1) != 1) Fail(errno, FPath);
    if (Last != '\n') Line.insert(Line.begin(), '\n');
  }
  WriteOnce(File.Handle(), Line, FPath);
}

TJournalContent TJobJournal::Read(const std::optional<std::string>& AImei) const {
  TJournalContent Content;
  const TFileHandle File(::open(FPath.c_str(), O_RDONLY | O_CLOEXEC));
  if (File.Handle() < 0) {
    if (errno == ENOENT) return Content;
    Fail(errno, FPath);
  }
  std::string Text;
  char Buffer[65536];
  for (;;) {
    const ssize_t Result = ::read(File.Handle(), Buffer, sizeof Buffer);
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) Fail(errno, FPath);
    if (Result == 0) break;
    Text.append(Buffer, static_cast<std::size_t>(Result));
  }
  std::string_view Rest(Text);
  while (!Rest.empty()) {
    const std::size_t End = Rest.find('\n');
    // A last line without its line feed is a write that did not finish.
    if (End == std::string_view::npos) {
      ++Content.Skipped;
      break;
    }
    const std::string_view Line = Rest.substr(0, End);
    Rest.remove_prefix(End + 1);
    if (Line.empty()) continue; // holds no record
    auto Record = ParseLine(Line);
    if (!Record) {
      ++Content.Skipped;
      continue;
    }
    if (!AImei || Record->Imei == *AImei) Content.Records.push_back(std::move(*Record));
  }
  return Content;
}

} // namespace Zelmar
