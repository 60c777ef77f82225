#pragma once
// The diagnostic bundle a user sends to support: one zip archive with
//
//   version.txt        the program, its version and build date, the system, when the bundle was
//                      made, and which of the parts below were missing
//   trace.log          the program's trace log, as it is
//   traffic.txt        the last bytes said to and by the unit, both ways, as FormatTraffic gives
//                      them, masked by the caller (MaskPrivateTraffic) before formatting
//   journal.log        the journal of jobs as its reader takes it, the fob codes of key jobs
//                      masked (each hex digit 0); lines it skips are left out and counted in
//                      version.txt; with the shared store, its records (version.txt names the
//                      store by its URL, whose password the caller has masked)
//   configuration.720  the open configuration with its private settings masked
//   configuration.txt  that masked configuration as show prints it
//
// The two configuration entries only when a configuration is given. The archive is saved as
// WritePrivateFileSafely saves (mode 0600): it holds the traffic with the unit.

#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Traffic.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelmar {

struct TReportInputs {
  std::string Version;     // see ProgramDescription
  std::string TracePath;   // a missing file is noted, not an error
  std::string Traffic;     // masked, then formatted; empty: no traffic was recorded
  std::string JournalPath; // a missing file is noted, not an error
  std::optional<std::vector<std::uint8_t>> Image; // unmasked; at least 8192 bytes
  // The shared store's masked URL and the records read from it; empty: the local journal file.
  std::string SharedRecords = {};
  std::optional<TJournalContent> SharedJournal = {};
};

// "Конфигуратор Zelmar720", the version as the about page shows it, the program's path and its
// build date (the date of the file, as the about page takes it), the system (uname) and ANow.
std::string ProgramDescription(const std::string& AModulePath,
                               std::chrono::system_clock::time_point ANow);

// Fills AInputs' journal from the records this process keeps (Records()): the shared store's
// records and masked URL when one is chosen, else the local journal file's path.
void TakeChosenRecords(TReportInputs& AInputs);

class TDiagnosticReport {
public:
  // Reads the files and masks the image at once. Throws std::invalid_argument for an image too
  // short.
  explicit TDiagnosticReport(const TReportInputs& AInputs);

  // Name and content of each entry, in the archive's order.
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return FEntries; }
  // The zip archive's bytes; throws std::runtime_error when the archive cannot be made.
  std::vector<std::uint8_t> Archive() const;
  // Saves the archive; throws std::system_error (the system's reason) or std::runtime_error.
  void Save(const std::string& AFileName) const;

private:
  std::vector<std::pair<std::string, std::string>> FEntries;
};

} // namespace Zelmar
