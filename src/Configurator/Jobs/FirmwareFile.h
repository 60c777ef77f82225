#pragma once
// A firmware file as the jobs take it, and what the user is told of it before it is written:
// the window and the command line show the same facts, made here once.

#include "Configurator/Records/Journal.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar::Jobs {

struct TFirmwareFile {
  std::string Path;
  std::vector<std::uint8_t> Bytes;
  std::chrono::system_clock::time_point Modified;
  std::string Sha256; // of Bytes, 64 lower-case hex digits
  // The file's name without its folder.
  std::string Name() const;
};

// Why a file is not taken as firmware; a message of the journal's kind, shown by the front end.
class TFirmwareFileRefused : public std::runtime_error {
public:
  explicit TFirmwareFileRefused(TJournalMessage AWhy);
  const TJournalMessage& Why() const { return FWhy; }

private:
  TJournalMessage FWhy;
};

// Reads APath as firmware. Refuses what is not a regular file (looked at before it is opened,
// so a FIFO, a device or a folder is never read), an empty file and one that cannot be read.
TFirmwareFile LoadFirmwareFile(const std::string& APath);

// What the user confirms: the file, the unit, and whether this unit already had this file.
struct TFirmwareFacts {
  std::string FileName; // without its folder
  std::uint64_t Size = 0;
  std::chrono::system_clock::time_point Modified;
  std::string Sha256;
  std::string Imei;
  std::string FirmwareNow;
  std::uint32_t Area = 0; // the unit's firmware area in bytes; 0 when the unit does not tell
  std::optional<std::chrono::system_clock::time_point> LastWritten;
};

// The facts of AFile for the unit AImei with firmware AFirmwareNow and area AArea, its last
// write of the same file looked up in the user's journal (none when the journal cannot be read).
TFirmwareFacts GatherFirmwareFacts(const TFirmwareFile& AFile, const std::string& AImei,
                                   const std::string& AFirmwareNow, std::uint32_t AArea);

// The facts as lines in the language chosen now, ending with the warning to keep the unit
// connected and powered.
std::string FirmwareFactsText(const TFirmwareFacts& AFacts);

// When the unit AImei last had the firmware of SHA-256 ASha256 written: the newest firmware
// record of AContent for that unit and file that succeeded.
std::optional<std::chrono::system_clock::time_point>
LastFirmwareWritten(const TJournalContent& AContent, const std::string& AImei,
                    const std::string& ASha256);

// The same, looked up in the user's journal; none also when the journal cannot be read (the
// question and the hint stand without it).
std::optional<std::chrono::system_clock::time_point>
LastFirmwareWrittenTo(const std::string& AImei, const std::string& ASha256);

// A time as the user reads it, in local time: 14.12.2026 12:30.
std::string ShownLocalTime(std::chrono::system_clock::time_point ATime);

} // namespace Zelmar::Jobs
