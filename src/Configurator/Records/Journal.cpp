/*
 * Writes and reads the tab-separated lines of the job journal. FormatLine checks the job, SHA-256
 * and image state, fills in a state when a SHA-256 comes with None, escapes the text fields and
 * joins them. ParseLine sends the old eight-field form to ParseOldLine and parses the current form
 * itself; both share ParseHead for fields 1 to 5. TJobJournal::Append writes one formatted line
 * through AppendLine, and Read walks the file, counting lines it cannot parse as skipped. The
 * Shown functions turn a record into text in the current language through Tr and Args.
 */
#include "Configurator/Records/Journal.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/LineFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Zelmar {

namespace {

constexpr std::string_view kTag = "Z720J2";
// The tag and nine fixed fields; each message argument adds one, so a KeyRegistered record has 11.
constexpr std::size_t kLeastFieldCount = 10; // with a message of no arguments
// Lines written before messages were kept apart from their language.
constexpr std::string_view kOldTag = "Z720J1";
// The tag and seven fields, exactly: an old line with any other count is not read.
constexpr std::size_t kOldFieldCount = 8;

// Used in both directions, for writing and for parsing names, so each name must stay unique.
constexpr std::array<std::pair<TJob, std::string_view>, 6> kJobNames{{
    {TJob::Read, "read"},
    {TJob::Write, "write"},
    {TJob::Firmware, "firmware"},
    {TJob::Key, "key"},
    {TJob::Engine, "engine"},
    {TJob::Calibration, "calibration"},
}};

// None's name is empty, so an empty image field parses back as None.
constexpr std::array<std::pair<TImageState, std::string_view>, 4> kImageNames{{
    {TImageState::None, ""},
    {TImageState::Read, "read"},
    {TImageState::Confirmed, "confirmed"},
    {TImageState::Unconfirmed, "unconfirmed"},
}};

// Only these four characters are escaped, so that no text can split a field or a line. For
// example, a tab inside an IMEI is written as a backslash followed by t.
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

// Inverts Escape; a lone trailing backslash or an unknown escape such as \x gives nothing, so the
// whole line is skipped.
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
  // gmtime_r fails for a time that std::tm cannot hold.
  if (::gmtime_r(&Seconds, &Utc) == nullptr) throw std::invalid_argument("journal time");
  char Text[64];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02dT%02d:%02d:%02dZ", Utc.tm_year + 1900,
                Utc.tm_mon + 1, Utc.tm_mday, Utc.tm_hour, Utc.tm_min, Utc.tm_sec);
  return Text;
}

std::optional<std::chrono::system_clock::time_point> ParseTime(const std::string& AText) {
  std::tm Utc{};
  int Used = 0;
  // The length 20 matches 2026-12-13T19:33:02Z, and %n must reach 20, so trailing characters fail
  // the parse.
  if (AText.size() != 20 ||
      std::sscanf(AText.c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &Utc.tm_year, &Utc.tm_mon,
                  &Utc.tm_mday, &Utc.tm_hour, &Utc.tm_min, &Utc.tm_sec, &Used) != 6 ||
      Used != 20)
    return std::nullopt;
  Utc.tm_year -= 1900;
  Utc.tm_mon -= 1;
  // timegm normalises fields out of range: 2026-02-30 becomes March 2, which the round-trip check
  // below rejects.
  const std::time_t Seconds = ::timegm(&Utc);
  if (Seconds == -1) return std::nullopt;
  const auto Time = std::chrono::system_clock::from_time_t(Seconds);
  // Written by this program, so it reads back as it was written; anything else is no record.
  if (FormatTime(Time) != AText) return std::nullopt;
  return Time;
}

bool IsSha256Hex(std::string_view AText) {
  // Empty means there is no image; capital hex digits are rejected, so written and parsed lines
  // agree.
  return AText.empty() ||
         (AText.size() == 64 && std::all_of(AText.begin(), AText.end(), [](char C) {
            return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f');
          }));
}

// What a record that does not say what became of its image is taken to mean: a read's image was
// read; a job that succeeded had its image confirmed; one that failed, perhaps never.
TImageState AssumedImageState(const TJobRecord& ARecord) {
  if (ARecord.Job == TJob::Read) return TImageState::Read;
  return ARecord.Ok ? TImageState::Confirmed : TImageState::Unconfirmed;
}

std::string FormatLine(const TJobRecord& ARecord) {
  const auto Job = std::find_if(kJobNames.begin(), kJobNames.end(),
                                [&](const auto& AName) { return AName.first == ARecord.Job; });
  // Reached only for a TJob value outside the table.
  if (Job == kJobNames.end()) throw std::invalid_argument("journal job");
  if (!IsSha256Hex(ARecord.Sha256)) throw std::invalid_argument("journal SHA-256");
  // For example, a failed Write with a SHA-256 and Image None is written as unconfirmed, as an old
  // line would be read.
  const TImageState State = ARecord.Image == TImageState::None && !ARecord.Sha256.empty()
                                ? AssumedImageState(ARecord)
                                : ARecord.Image;
  const auto Image = std::find_if(kImageNames.begin(), kImageNames.end(),
                                  [&](const auto& AName) { return AName.first == State; });
  // A SHA-256 must come with a state other than None, and a state other than None with a SHA-256.
  // Confirmed with no SHA-256 throws.
  if (Image == kImageNames.end() || ARecord.Sha256.empty() != (State == TImageState::None))
    throw std::invalid_argument("journal image");
  std::string Line(kTag);
  // These are fields 1 to 9 after the tag. The job, result, image and SHA-256 are written
  // unescaped because none of them can hold a tab or a line feed.
  for (const std::string& Field :
       {FormatTime(ARecord.Time), Escape(ARecord.Imei), Escape(ARecord.Firmware),
        std::string(Job->second), std::string(ARecord.Ok ? "ok" : "failed"),
        std::string(Image->second), ARecord.Sha256, Escape(ARecord.Message.Context),
        Escape(ARecord.Message.Text)}) {
    Line += '\t';
    Line += Field;
  }
  for (const std::string& Argument : ARecord.Message.Arguments) {
    Line += '\t';
    Line += Escape(Argument);
  }
  // Read counts a last line without this feed as torn.
  Line += '\n';
  return Line;
}

// Always returns at least one field: an empty line gives one empty field, and "a\t" gives "a" and
// "". Fields[0] is therefore always present.
std::vector<std::string_view> SplitFields(std::string_view ALine) {
  std::vector<std::string_view> Fields;
  for (std::size_t Start = 0;;) {
    const std::size_t Tab = ALine.find('\t', Start);
    Fields.push_back(ALine.substr(Start, Tab == std::string_view::npos ? Tab : Tab - Start));
    if (Tab == std::string_view::npos) break;
    Start = Tab + 1;
  }
  return Fields;
}

// Time, IMEI, firmware, job and result: the fields 1 to 5 of both forms of a line.
bool ParseHead(const std::vector<std::string_view>& AFields, TJobRecord& ARecord) {
  // Callers have already checked the field count (8, or at least 10), so fields 1 to 5 exist.
  const auto Time = ParseTime(std::string(AFields[1]));
  auto Imei = Unescape(AFields[2]);
  auto Firmware = Unescape(AFields[3]);
  const auto Job = std::find_if(kJobNames.begin(), kJobNames.end(),
                                [&](const auto& AName) { return AName.second == AFields[4]; });
  if (!Time || !Imei || !Firmware || Job == kJobNames.end() ||
      (AFields[5] != "ok" && AFields[5] != "failed"))
    return false;
  ARecord.Time = *Time;
  ARecord.Imei = std::move(*Imei);
  ARecord.Firmware = std::move(*Firmware);
  ARecord.Job = Job->first;
  ARecord.Ok = AFields[5] == "ok";
  return true;
}

// Field 6 is the message as it was shown and field 7 the SHA-256; with no context, the message is
// shown as it was written.
std::optional<TJobRecord> ParseOldLine(const std::vector<std::string_view>& AFields) {
  TJobRecord Record;
  auto Message = Unescape(AFields[6]);
  if (!ParseHead(AFields, Record) || !Message || !IsSha256Hex(AFields[7])) return std::nullopt;
  Record.Message = TJournalMessage(std::move(*Message));
  Record.Sha256 = std::string(AFields[7]);
  if (!Record.Sha256.empty()) Record.Image = AssumedImageState(Record);
  return Record;
}

std::optional<TJobRecord> ParseLine(std::string_view ALine) {
  const std::vector<std::string_view> Fields = SplitFields(ALine);
  // An old line with any count other than 8 falls through to the check below and fails it, because
  // its tag differs.
  if (Fields[0] == kOldTag && Fields.size() == kOldFieldCount) return ParseOldLine(Fields);
  if (Fields.size() < kLeastFieldCount || Fields[0] != kTag) return std::nullopt;
  TJobRecord Record;
  const auto Image = std::find_if(kImageNames.begin(), kImageNames.end(),
                                  [&](const auto& AName) { return AName.second == Fields[6]; });
  auto Context = Unescape(Fields[8]);
  auto Text = Unescape(Fields[9]);
  // The SHA-256 and the image state must agree as they do in FormatLine, so every line read can be
  // written again.
  if (!ParseHead(Fields, Record) || Image == kImageNames.end() || !IsSha256Hex(Fields[7]) ||
      Fields[7].empty() != (Image->first == TImageState::None) || !Context || !Text)
    return std::nullopt;
  Record.Image = Image->first;
  Record.Sha256 = std::string(Fields[7]);
  Record.Message = TJournalMessage(std::move(*Context), std::move(*Text));
  // Every field after the ninth is an argument; one bad escape rejects the whole line.
  for (std::size_t I = kLeastFieldCount; I < Fields.size(); ++I) {
    auto Argument = Unescape(Fields[I]);
    if (!Argument) return std::nullopt;
    Record.Message.Arguments.push_back(std::move(*Argument));
  }
  return Record;
}

} // namespace

TJournalMessage KeyRegistered(int ASlot) {
  // TrNoop keeps the Russian text for later translation; the slot goes in only as an argument.
  return {"Journal", TrNoop("Journal", "Ключ %1 зарегистрирован"), {std::to_string(ASlot)}};
}

std::string_view JobName(TJob AJob) {
  for (const auto& [Job, Name] : kJobNames)
    if (Job == AJob) return Name;
  return {};
}

std::string_view ImageStateName(TImageState AState) {
  for (const auto& [State, Name] : kImageNames)
    if (State == AState) return Name;
  return {};
}

std::optional<TJob> JobFromName(std::string_view AName) {
  for (const auto& [Job, Name] : kJobNames)
    if (Name == AName) return Job;
  return std::nullopt;
}

std::optional<TImageState> ImageStateFromName(std::string_view AName) {
  for (const auto& [State, Name] : kImageNames)
    if (Name == AName) return State;
  return std::nullopt;
}

std::string ShownJob(TJob AJob) {
  switch (AJob) {
  case TJob::Read:
    return Tr("Records", "чтение");
  case TJob::Write:
    return Tr("Records", "запись");
  case TJob::Firmware:
    return Tr("Records", "прошивка");
  case TJob::Key:
    return Tr("Records", "ключ");
  case TJob::Engine:
    return Tr("Records", "проверка двигателя");
  case TJob::Calibration:
    return Tr("Records", "калибровка");
  }
  // Reached only for a value outside the enum, where JobName returns an empty name.
  return std::string(JobName(AJob));
}

std::string ShownResult(bool AOk) {
  return AOk ? Tr("Records", "успешно") : Tr("Records", "ошибка");
}

std::string ShownMessage(const TJournalMessage& AMessage) {
  if (AMessage.Context.empty()) return AMessage.Text;
  // The text is translated under its own context, and %1, %2 ... are then replaced by the
  // arguments.
  return Args(Tr(AMessage.Context.c_str(), AMessage.Text.c_str()), AMessage.Arguments);
}

std::string ShownImage(const TJobRecord& ARecord) {
  switch (ARecord.Image) {
  case TImageState::None:
    return {};
  case TImageState::Read:
    return Args(Tr("Records", "%1 (прочитан из устройства)"), {ARecord.Sha256});
  case TImageState::Confirmed:
    return Args(Tr("Records", "%1 (записан, устройство подтвердило)"), {ARecord.Sha256});
  case TImageState::Unconfirmed:
    return Args(Tr("Records", "%1 (отправлен, устройство приём не подтвердило)"), {ARecord.Sha256});
  }
  // Reached only for a state outside the enum: the bare SHA-256.
  return ARecord.Sha256;
}

std::string JournalTime(std::chrono::system_clock::time_point ATime) { return FormatTime(ATime); }

std::string ShownWorkstation(const TJobRecord& ARecord) {
  if (ARecord.Workstation.empty()) return {};
  return ARecord.Workstation + " (" + ARecord.User + ")";
}

std::string FormatJournalLine(const TJobRecord& ARecord) { return FormatLine(ARecord); }

std::optional<TJobRecord> ParseJournalLine(std::string_view ALine) { return ParseLine(ALine); }

std::string TJobJournal::DefaultPath() { return DataFolder() + "/journal.log"; }

TJobJournal::TJobJournal(std::string APath) : FPath(std::move(APath)) {}

void TJobJournal::Append(const TJobRecord& ARecord) const {
  // The whole line, its feed included, goes to AppendLine in a single call.
  AppendLine(FPath, FormatLine(ARecord));
}

TJournalContent TJobJournal::Read(const std::optional<std::string>& AImei) const {
  TJournalContent Content;
  // A missing journal gives no text and so empty content, with nothing skipped.
  const std::optional<std::string> Text = ReadLineFile(FPath);
  if (!Text) return Content;
  std::string_view Rest(*Text);
  while (!Rest.empty()) {
    // For example, "A\nB" yields record A, and B counts as skipped.
    const std::size_t End = Rest.find('\n');
    // A last line without its line feed is a write that did not finish.
    if (End == std::string_view::npos) {
      ++Content.Skipped;
      break;
    }
    const std::string_view Line = Rest.substr(0, End);
    Rest.remove_prefix(End + 1);
    // An empty line is neither a record nor counted as skipped.
    if (Line.empty()) continue; // holds no record
    auto Record = ParseLine(Line);
    if (!Record) {
      ++Content.Skipped;
      continue;
    }
    // The IMEI filter applies after parsing, so malformed lines of any unit still count in
    // Skipped.
    if (!AImei || Record->Imei == *AImei) Content.Records.push_back(std::move(*Record));
  }
  return Content;
}

} // namespace Zelmar
