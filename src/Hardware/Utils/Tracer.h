#pragma once
// TTracer: the plain-text trace log next to the program. Each line is stamped with the local
// date and time and the kernel thread id; the first line of a run is preceded by the module
// version and the process start time. The file is opened and closed per line so that lines of
// different threads never mix and a crash loses nothing; a line that cannot be written is
// dropped: tracing never raises.

#include "Hardware/Utils/DateTime.h"
#include "Hardware/Utils/ModuleInfo.h"
#include "Hardware/Utils/ProcessInfo.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Zelmar {

enum class TTraceType : std::uint8_t { ttComment, ttDebug, ttError };
using enum TTraceType;

class TTracer {
public:
  // The program's log (created on the first trace call), never destroyed.
  static TTracer& GetInstance();
  // A log of its own; AVersion none: a module without version information.
  TTracer(std::string AFileName, std::optional<TFileVersion> AVersion, TDateTime AProcessStart);

  // Writes Prefix + AText; ttComment lines (and values outside the type) are dropped.
  void Trace(std::string_view AText, TTraceType AType) noexcept;
  // Writes AText, " - " and the message of the exception being handled, ". ", its class name,
  // " at " and its address (ttError). Call it inside a catch block.
  void TraceException(std::string_view AText) noexcept;
  // Writes AText, " - " and the system's text for ACode (ttError). Pass the errno value taken
  // right after the failure: the default is read only after GetInstance() has run.
  void TraceOSError(std::string_view AText, int ACode = errno) noexcept;

  const std::string& FileName() const { return FFileName; }
  bool TraceThreadId() const { return FTraceThreadId.load(); }
  void SetTraceThreadId(bool AValue) { FTraceThreadId.store(AValue); }
  bool VersionRequired() const;

  // The program's path with its extension replaced by ".log".
  static std::string LogFileNameFor(const std::string& AModulePath);
  // "yyyy-mm-dd hh:nn:ss.zzz " in local time.
  static std::string FormatDateTime(TDateTime ATime);

private:
  std::atomic<bool> FTraceThreadId{true};
  std::string FFileName;
  bool FVersionRequired = true; // guarded
  std::optional<TFileVersion> FVersion;
  TDateTime FProcessStart;
  mutable std::mutex FTraceCriticalSection;
};

} // namespace Zelmar
