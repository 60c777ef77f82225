#pragma once
// TThreadFactory: starts named threads and remembers their names (for the thread information
// and the trace). The name is also given to the system, cut to its 15 characters, so that
// debuggers and ps show it; the factory keeps the full name.

#include "Hardware/Utils/ThreadContext.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Zelmar {

using TThreadExecutionRoutine = std::function<void(void* AParameter)>;

class TThreadFactory {
public:
  // Created on first use, never destroyed.
  static TThreadFactory& GetInstance();

  // Starts a thread that registers AName under its id, runs AExecutionRoutine(AParameter) and
  // removes the name again. Returns once the thread runs; AThreadId receives its id. Returns
  // no handle (errno set) when the system refuses the thread. An exception leaving the routine
  // is traced, and the thread ends.
  TThreadHandle CreateThread(const std::string& AName, TThreadExecutionRoutine AExecutionRoutine,
                             void* AParameter, TThreadId& AThreadId);
  // The name registered for the thread, or empty.
  std::string GetThreadName(TThreadId AThreadId) const;

private:
  TThreadFactory() = default;

  std::unordered_map<TThreadId, std::string> FThreadNameMap; // guarded
  mutable std::mutex FThreadNameMapGuard;
};

} // namespace Zelmar
