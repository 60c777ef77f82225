#pragma once
// The per-user journal of jobs done with units: what was done to which unit, when, and how it
// ended. Kept in <DataFolder()>/journal.log, one record per line:
//
//   Z720J2 <TAB> time <TAB> IMEI <TAB> firmware <TAB> job <TAB> result <TAB> image <TAB> SHA-256
//          <TAB> context <TAB> message [<TAB> argument]...
//
// time is UTC ISO 8601 (2026-12-13T19:33:02Z); job one of read, write, firmware, key, engine,
// calibration; result ok or failed; image what became of the image whose SHA-256 follows (empty,
// read, confirmed, unconfirmed); SHA-256 64 lower-case hex digits or empty. The message is kept
// apart from the language it was shown in: its Russian text with %1, %2 ... places, the context
// that translates it (empty: shown as it is), and its arguments, which are data. Windows and
// runs of the tool in different languages so write lines that each one shows in its own. In the
// text fields a backslash, tab, line feed and carriage return are written \\, \t, \n and \r,
// so any text keeps to its field and its line.
//
// Lines written before (tag Z720J1: time, IMEI, firmware, job, result, message as shown, SHA-256)
// are read too: their message is shown as it was written, and their image counts as read for a
// read, confirmed for a job that succeeded, unconfirmed for one that failed.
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

// What became of the image a record's SHA-256 is of.
enum class TImageState {
  None,       // the job read or sent no image
  Read,       // read from the unit
  Confirmed,  // sent, and the unit confirmed taking it whole (its read-back is the result's)
  Unconfirmed // sent, perhaps in part, and never confirmed: the unit may hold it, or not
};

// A message as the journal keeps it: not in any language, but the text it is shown with.
struct TJournalMessage {
  std::string Context;                // translates Text; empty: Text is shown as it is
  std::string Text;                   // Russian, with %1, %2 ... for the arguments
  std::vector<std::string> Arguments; // data (a path, a number, a setting's name)

  TJournalMessage() = default;
  // A text shown as it is: a key's code, or one that no translation knows.
  TJournalMessage(std::string AText) : Text(std::move(AText)) {}
  TJournalMessage(const char* AText) : Text(AText) {}
  TJournalMessage(std::string AContext, std::string AText, std::vector<std::string> AArguments = {})
      : Context(std::move(AContext)), Text(std::move(AText)), Arguments(std::move(AArguments)) {}
  bool operator==(const TJournalMessage&) const = default;
};

// A registered key's record: its slot (1 to 10), never its code, which is private.
TJournalMessage KeyRegistered(int ASlot);

// "read", "write", "firmware", "key", "engine", "calibration": as stored, and in --json.
std::string_view JobName(TJob AJob);
// "read", "ok", "unconfirmed" ...: as stored.
std::string_view ImageStateName(TImageState AState);
// The job or image state a stored name gives; nothing for a name the journal has no form for.
std::optional<TJob> JobFromName(std::string_view AName);
std::optional<TImageState> ImageStateFromName(std::string_view AName);
// UTC ISO 8601 in whole seconds, as the journal writes it: 2026-12-13T19:33:02Z.
std::string JournalTime(std::chrono::system_clock::time_point ATime);

struct TJobRecord {
  std::chrono::system_clock::time_point Time; // written in whole seconds
  std::string Imei;
  std::string Firmware;
  TJob Job = TJob::Read;
  bool Ok = false;
  TJournalMessage Message;
  std::string Sha256; // of the image read or sent; empty when there was none
  // What became of that image: None with no SHA-256. None with one is written as an old line is
  // read (Read for a read, else Confirmed when the job succeeded and Unconfirmed when it failed).
  TImageState Image = TImageState::None;
  // Kept by the shared store only (the journal file has no place for them): the id made on the
  // workstation, which makes a second send of the record harmless, and where and by whom the job
  // was done. Empty in records read from the journal file.
  std::string RecordId;
  std::string Workstation;
  std::string User;

  bool operator==(const TJobRecord&) const = default;
};

// A record as the user reads it, in the language chosen now (no Qt: the window and the tool
// show the same words). The job ("чтение"), the result ("успешно", "ошибка"), the message
// translated with its arguments in place, and the image: its SHA-256 and what became of it
// ("... (отправлен, устройство не подтвердило приём)"), empty when there is none.
std::string ShownJob(TJob AJob);
std::string ShownResult(bool AOk);
std::string ShownMessage(const TJournalMessage& AMessage);
std::string ShownImage(const TJobRecord& ARecord);

struct TJournalContent {
  std::vector<TJobRecord> Records; // in the order they were appended
  std::size_t Skipped = 0;         // torn or malformed lines
};

// ARecord as one line of the journal, its line feed included. Throws std::invalid_argument for a
// job, image or SHA-256 the journal has no form for (an image state without a SHA-256, too).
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
