/*
 * Writes trace lines to a log file, and describes exceptions and system errors as such lines. The
 * single program tracer is built from the module's path, its version information and the process
 * start time. Trace filters by type and takes the lock. It builds the stamp prefix, puts the
 * version header before the first line that gets written, and appends everything to a file it
 * opens for that line only. TraceException and TraceOSError build their text and pass it to Trace
 * as errors, swallowing anything that fails on the way.
 */
#include "Hardware/Utils/Tracer.h"

#include "Hardware/Utils/RuntimeError.h"

#include <cstdio>
#include <ctime>
#include <cxxabi.h>
#include <exception>
#include <filesystem>
#include <memory>
#include <typeinfo>

namespace Zelmar {

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string Demangle(const char* AName) {
  int Status = 0;
  // __cxa_demangle returns a malloc'd buffer, so it is freed with std::free. On a nonzero status
  // or a null result, the mangled name is returned as it is.
  std::unique_ptr<char, void (*)(void*)> Name(abi::__cxa_demangle(AName, nullptr, nullptr, &Status),
                                              &std::free);
  return Status == 0 && Name ? Name.get() : AName;
}

} // namespace

TTracer& TTracer::GetInstance() {
  // Created once under concurrent first use (a failure lets the next caller retry); never
  // destroyed, so worker threads may trace until the process ends.
  static TTracer* const Instance = [] {
    const TModuleInfo& Module = TModuleInfo::GetInstance();
    std::optional<TFileVersion> Version;
    // A module without version information leaves Version empty, so the header later has no
    // version line.
    if (Module.VersionInfo() != nullptr) Version = Module.VersionInfo()->FileVersion();
    return new TTracer(LogFileNameFor(Module.ModulePath()), Version,
                       TProcessInfo::GetInstance().CreationTime());
  }();
  return *Instance;
}

TTracer::TTracer(std::string AFileName, std::optional<TFileVersion> AVersion,
                 TDateTime AProcessStart)
    : FFileName(std::move(AFileName)), FVersion(AVersion), FProcessStart(AProcessStart) {}

std::string TTracer::LogFileNameFor(const std::string& AModulePath) {
  std::filesystem::path Path(AModulePath);
  Path.replace_extension(".log");
  return Path.string();
}

std::string TTracer::FormatDateTime(TDateTime ATime) {
  const std::time_t Seconds = std::chrono::system_clock::to_time_t(ATime);
  // The milliseconds come from the full count since the epoch. For example, 1234567 ms gives 567,
  // and to_time_t supplies the whole seconds.
  const auto Milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(ATime.time_since_epoch()).count() %
      1000;
  std::tm Local{};
  ::localtime_r(&Seconds, &Local);
  char Text[80];
  std::snprintf(Text, sizeof Text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", Local.tm_year + 1900,
                Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec,
                static_cast<int>(Milliseconds));
  return Text;
}

bool TTracer::VersionRequired() const {
  std::lock_guard Lock(FTraceCriticalSection);
  return FVersionRequired;
}

void TTracer::Trace(std::string_view AText, TTraceType AType) noexcept {
  // ttComment, and any value outside the enum, returns before the lock is taken.
  if (AType != ttDebug && AType != ttError) return;
  try {
    std::lock_guard Lock(FTraceCriticalSection);
    std::string Prefix = FormatDateTime(std::chrono::system_clock::now());
    // The kernel thread id is shown as eight hex digits, so 4660 becomes "00001234".
    if (FTraceThreadId.load()) {
      char Id[24];
      std::snprintf(Id, sizeof Id, "  [%8.8X]  ", static_cast<unsigned>(CurrentThreadId()));
      Prefix += Id;
    }
    std::string Lines;
    // The header lines share the prefix of the line that triggers them.
    if (FVersionRequired) {
      if (FVersion)
        Lines += Prefix + "Module version: " +
                 TModuleVersionInfo::VersionToString(*FVersion, fvrcoIncludeIfNotZero,
                                                     fvbcoIncludeIfNotZeroAsBuildString) +
                 kLineEnd;
      Lines += Prefix + "Module started: " + FormatDateTime(FProcessStart) + kLineEnd;
    }
    Lines += Prefix;
    Lines += AText;
    Lines += kLineEnd;
    // A file that cannot be opened drops the line, and the header stays required.
    std::FILE* File = std::fopen(FFileName.c_str(), "ab");
    if (File == nullptr) return;
    const bool Written = std::fwrite(Lines.data(), 1, Lines.size(), File) == Lines.size();
    // The header flag is cleared only when both the write and the close succeed. After a failed
    // write, the next line carries the header again.
    if (std::fclose(File) == 0 && Written) FVersionRequired = false;
  } catch (...) {
    // The line is lost; the program goes on.
  }
}

void TTracer::TraceException(std::string_view AText) noexcept {
  try {
    std::string Message;
    std::string ClassName = "nil";
    const void* Address = nullptr;
    // Outside a handler this type is null, so the class stays "nil", the message stays empty and
    // the address is zero.
    if (const std::type_info* Type = abi::__cxa_current_exception_type()) {
      ClassName = Demangle(Type->name());
      try {
        // Rethrowing inside a nested try gives access to the exception object. Only a
        // std::exception yields a message and an address; anything else leaves both unset.
        throw;
      } catch (const std::exception& E) {
        Message = std::string(" - ") + E.what();
        Address = &E;
      } catch (...) {
      }
    }
    char Tail[64];
    // The address is printed as sixteen hex digits, all zeros when it is unknown.
    std::snprintf(Tail, sizeof Tail, " at %016zX", reinterpret_cast<std::size_t>(Address));
    Trace(std::string(AText) + Message + ". " + ClassName + Tail, ttError);
  } catch (...) {
  }
}

void TTracer::TraceOSError(std::string_view AText, int ACode) noexcept {
  try {
    Trace(std::string(AText) + " - " + OSErrorText(ACode), ttError);
  } catch (...) {
  }
}

} // namespace Zelmar
