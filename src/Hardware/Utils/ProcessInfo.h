#pragma once
// Process and thread information read from /proc: creation time, kernel and user times, and
// for a process its threads (with the names the thread factory gave them).

#include "Hardware/Utils/DateTime.h"
#include "Hardware/Utils/ThreadContext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelmar {

class TThreadInfo {
public:
  // Throws TOSError (ENOENT) when the thread does not exist.
  TThreadInfo(pid_t AProcessId, TThreadId AThreadId);
  void Refresh();

  TThreadId ThreadId() const { return FThreadId; }
  TThreadId OpeningThreadId() const { return FOpeningThreadId; }
  const std::string& Name() const { return FName; } // empty unless the factory made the thread
  int ThreadPriority() const { return FThreadPriority; }
  TDateTime CreationTime() const { return FCreationTime; }
  std::int64_t KernelTime() const { return FKernelTime; } // 100-nanosecond units
  std::int64_t UserTime() const { return FUserTime; }

private:
  pid_t FProcessId;
  TThreadId FThreadId;
  TThreadId FOpeningThreadId;
  std::string FName;
  int FThreadPriority = 0;
  TDateTime FCreationTime;
  std::int64_t FKernelTime = 0;
  std::int64_t FUserTime = 0;
};

class TProcessInfo {
public:
  // The running process, created on first use, never destroyed.
  static TProcessInfo& GetInstance();
  // Throws TOSError (ENOENT) when the process does not exist.
  explicit TProcessInfo(pid_t AProcessId);
  // Rereads the times and rebuilds the thread list.
  void Refresh();

  pid_t ProcessId() const { return FProcessId; }
  pid_t OpeningProcessId() const { return FOpeningProcessId; }
  TDateTime CreationTime() const { return FCreationTime; }
  double KernelTime() const { return FKernelTime; } // 100-nanosecond units
  double UserTime() const { return FUserTime; }
  std::int32_t ThreadInfoCount() const { return static_cast<std::int32_t>(FThreads.size()); }
  // Throws "Invalid index".
  TThreadInfo& ThreadInfo(std::int32_t AIndex) const;

private:
  pid_t FProcessId;
  pid_t FOpeningProcessId;
  TDateTime FCreationTime;
  double FKernelTime = 0;
  double FUserTime = 0;
  std::vector<std::unique_ptr<TThreadInfo>> FThreads;
};

} // namespace Zelmar
