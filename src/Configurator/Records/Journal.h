#pragma once
// The per-user journal of jobs done with units: what was done to which unit, when, and how it
// ended. Kept in <DataFolder()>/journal.log, one record per line:
//
//   Z720J1 <TAB> time <TAB> IMEI <TAB> firmware <TAB> job <TAB> result <TAB> message <TAB> SHA-256
//
// time is UTC ISO 8601 (2026-12-13T19:33:02Z); job one of read, write, firmware, key, engine,
// calibration; result ok or failed; SHA-256 64 lower-case hex digits or empty. In the text
// fields a backslash, tab, line feed and carriage return are written \\, \t, \n and \r, so any
// text keeps to its field and its line.
//
// Each record goes to the file in one write() on a descriptor opened with O_APPEND: records of
// several processes never interleave, and a crash leaves at most a torn last line. Reading skips
// such a line, and the next record starts on a line of its own.
//
// Errors of the file system throw std::system_error. Called from any thread.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmar {

enum class TJob { Read, Write, Firmware, Key, Engine, Calibration };

// "read", "write", "firmware", "key", "engine", "calibration".
std::string_view JobName(TJob AJob);
// UTC ISO 8601 in whole seconds, as the journal writes it: 2026-12-13T19:33:02Z.
std::string JournalTime(std::chrono::system_clock::time_point ATime);

struct TJobRecord {
  std::chrono::system_clock::time_point Time; // written in whole seconds
  std::string Imei;
  std::string Firmware;
  TJob Job = TJob::Read;
  bool Ok = false;
  std::string Message;
  std::string Sha256; // of the image read or written; empty when there was none

  bool operator==(const TJobRecord&) const = default;
};

struct TJournalContent {
  std::vector<TJobRecord> Records; // in the order they were appended
  std::size_t Skipped = 0;         // torn or malformed lines
};

// ARecord as one line of the journal, its line feed included. Throws std::invalid_argument for a
// job or SHA-256 the journal has no form for.
std::string FormatJournalLine(const TJobRecord& ARecord);

class TJobJournal {
public:
  // <DataFolder()>/journal.log.
  static std::string DefaultPath();

  explicit TJobJournal(std::string APath = DefaultPath());

  const std::string& Path() const { return FPath; }

  // Creates the file (mode 0600) and its folders (0700) when missing.
  void Append(const TJobRecord& ARecord) const;
  // All records, or those of unit AImei; a missing journal has none.
  TJournalContent Read(const std::optional<std::string>& AImei = std::nullopt) const;

private:
  std::string FPath;
};

} // namespace Zelmar
