#include "Hardware/Utils/LockWaits.h"

#include "Hardware/Utils/ThreadContext.h"

#include <algorithm>
#include <vector>

namespace Zelmar {

namespace {
// The noted locks the calling thread holds, in the order taken (a recursive lock repeats).
std::vector<const void*>& HeldLocks() {
  thread_local std::vector<const void*> Held;
  return Held;
}
} // namespace

TBlockedOnLock::TBlockedOnLock(const void* ALock) {
  TThreadContext::Current()->SetBlockedOn(ALock);
}

TBlockedOnLock::~TBlockedOnLock() { TThreadContext::Current()->SetBlockedOn(nullptr); }

void NoteLockTaken(const void* ALock) { HeldLocks().push_back(ALock); }

void NoteLockReleased(const void* ALock) {
  auto& Held = HeldLocks();
  const auto Found = std::find(Held.rbegin(), Held.rend(), ALock);
  if (Found != Held.rend()) Held.erase(std::next(Found).base());
}

bool IsBlockedOnMyLock(const TThreadContext& AThread) {
  if (AThread.Id() == CurrentThreadId()) return false;
  const void* Lock = AThread.BlockedOn();
  if (Lock == nullptr) return false;
  const auto& Held = HeldLocks();
  return std::find(Held.begin(), Held.end(), Lock) != Held.end();
}

} // namespace Zelmar
