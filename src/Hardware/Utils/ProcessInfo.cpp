/*
 * Reads process and thread statistics from the /proc stat files. Clock ticks become 100-nanosecond
 * units, and start ticks become times through the boot time in /proc/stat. TProcessInfo::Refresh
 * builds a new TThreadInfo for each task directory and replaces the thread list only after the
 * whole walk has succeeded.
 */
#include "Hardware/Utils/ProcessInfo.h"

#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

// The fields of a /proc stat line after the command name, numbered from field 3 (state) on.
struct TStat {
  std::int64_t UserTicks = 0;   // field 14
  std::int64_t KernelTicks = 0; // field 15
  int Priority = 0;             // field 18
  std::int64_t StartTicks = 0;  // field 22, clock ticks after boot
};

TStat ReadStat(const std::string& APath) {
  std::ifstream File(APath);
  std::string Line;
  // A missing or empty file is reported as ENOENT, which Refresh takes to mean that the thread has
  // ended.
  if (!File || !std::getline(File, Line)) RaiseOSError(ENOENT);
  // The command name may hold blanks and parentheses: the fields start after the last ')'.
  std::istringstream Fields(Line.substr(Line.rfind(')') + 2));
  std::vector<std::string> Values;
  for (std::string Value; Fields >> Value;)
    Values.push_back(Value);
  // Field 22 is the twentieth value (index 19), so a line with fewer values lacks a needed field.
  if (Values.size() < 20) RaiseOSError(EIO);
  // Maps field numbers to indices by subtracting 3; for example, field 14 is Values[11].
  const auto Field = [&](int ANumber) { return std::stoll(Values[ANumber - 3]); };
  return {Field(14), Field(15), static_cast<int>(Field(18)), Field(22)};
}

TDateTime BootTime() {
  std::ifstream File("/proc/stat");
  for (std::string Key; File >> Key;) {
    if (Key == "btime") {
      std::int64_t Seconds = 0;
      File >> Seconds;
      return TDateTime(std::chrono::seconds(Seconds));
    }
  }
  RaiseOSError(EIO);
}

std::int64_t TicksTo100ns(std::int64_t ATicks) {
  // With 100 ticks per second, 250 ticks give 250 * 10,000,000 / 100 = 25,000,000 units, which is
  // 2.5 s.
  return ATicks * 10'000'000 / ::sysconf(_SC_CLK_TCK);
}

TDateTime TicksAfterBoot(std::int64_t ATicks) {
  // Rereads /proc/stat on every call.
  return BootTime() + std::chrono::microseconds(ATicks * 1'000'000 / ::sysconf(_SC_CLK_TCK));
}

} // namespace

TThreadInfo::TThreadInfo(pid_t AProcessId, TThreadId AThreadId)
    : FProcessId(AProcessId), FThreadId(AThreadId), FOpeningThreadId(CurrentThreadId()) {
  Refresh();
}

void TThreadInfo::Refresh() {
  const TStat Stat = ReadStat("/proc/" + std::to_string(FProcessId) + "/task/" +
                              std::to_string(FThreadId) + "/stat");
  FCreationTime = TicksAfterBoot(Stat.StartTicks);
  FKernelTime = TicksTo100ns(Stat.KernelTicks);
  FUserTime = TicksTo100ns(Stat.UserTicks);
  FThreadPriority = Stat.Priority;
  FName = TThreadFactory::GetInstance().GetThreadName(FThreadId);
}

TProcessInfo::TProcessInfo(pid_t AProcessId)
    : FProcessId(AProcessId), FOpeningProcessId(::getpid()) {
  Refresh();
}

TThreadInfo& TProcessInfo::ThreadInfo(std::int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= ThreadInfoCount()) throw TRuntimeError("Invalid index");
  return *FThreads[AIndex];
}

TProcessInfo& TProcessInfo::GetInstance() {
  // Allocated and never deleted, so the reference stays valid even during static destruction.
  static TProcessInfo* const Instance = new TProcessInfo(::getpid());
  return *Instance;
}

void TProcessInfo::Refresh() {
  const std::string Root = "/proc/" + std::to_string(FProcessId);
  const TStat Stat = ReadStat(Root + "/stat");
  FCreationTime = TicksAfterBoot(Stat.StartTicks);
  FKernelTime = static_cast<double>(TicksTo100ns(Stat.KernelTicks));
  FUserTime = static_cast<double>(TicksTo100ns(Stat.UserTicks));
  std::vector<std::unique_ptr<TThreadInfo>> Threads;
  std::error_code Error;
  // With the error_code overload, a failed open gives an empty range. The error is raised after
  // the loop, before FThreads is replaced.
  for (const auto& Entry : std::filesystem::directory_iterator(Root + "/task", Error)) {
    try {
      Threads.push_back(
          std::make_unique<TThreadInfo>(FProcessId, std::stoi(Entry.path().filename().string())));
    } catch (const TOSError&) {
      // The thread ended while the list was read.
    }
  }
  if (Error) RaiseOSError(Error.value());
  FThreads = std::move(Threads);
}

} // namespace Zelmar
