/*
 * Keeps two lists per thread, the noted locks it holds and the work deferred until it holds none,
 * and publishes through the thread context the lock a thread is blocked on. NoteLockTaken and
 * NoteLockReleased maintain the held list. RunWhenUnlocked queues work while that list is
 * non-empty, and RunDeferredIfUnlocked or TakeDeferredIfUnlocked empty the queue once it is empty.
 * IsBlockedOnMyLock reads another thread's published lock and looks it up in the caller's held
 * list.
 */
#include "Hardware/Utils/LockWaits.h"

#include "Hardware/Utils/ThreadContext.h"
#include "Hardware/Utils/Tracer.h"

#include <algorithm>
#include <vector>

namespace Zelmar {

namespace {
// The noted locks the calling thread holds, in the order taken (a recursive lock repeats).
std::vector<const void*>& HeldLocks() {
  thread_local std::vector<const void*> Held;
  return Held;
}

std::vector<std::function<void()>>& Deferred() {
  thread_local std::vector<std::function<void()>> Actions;
  return Actions;
}

void RunGuarded(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (...) {
    TTracer::GetInstance().TraceException("Exception in deferred work");
  }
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
  // The search starts from the newest entry, so for a recursive lock only the latest taking is
  // removed; std::next(Found).base() turns the reverse iterator into a forward one on the same
  // element. A lock that was never noted is ignored.
  if (Found != Held.rend()) Held.erase(std::next(Found).base());
}

bool HoldsNotedLock() { return !HeldLocks().empty(); }

void RunWhenUnlocked(std::function<void()> AAction) {
  if (HoldsNotedLock())
    Deferred().push_back(std::move(AAction));
  else
    RunGuarded(AAction);
}

void RunDeferredIfUnlocked() {
  // Work run here may lock and defer again: each round takes what is queued at its start.
  while (!HoldsNotedLock() && !Deferred().empty()) {
    std::vector<std::function<void()>> Actions;
    Actions.swap(Deferred());
    for (const auto& Action : Actions)
      RunGuarded(Action);
  }
}

std::vector<std::function<void()>> TakeDeferredIfUnlocked() {
  std::vector<std::function<void()>> Actions;
  if (!HoldsNotedLock()) Actions.swap(Deferred());
  return Actions;
}

bool IsBlockedOnMyLock(const TThreadContext& AThread) {
  if (AThread.Id() == CurrentThreadId()) return false;
  const void* Lock = AThread.BlockedOn();
  if (Lock == nullptr) return false;
  const auto& Held = HeldLocks();
  return std::find(Held.begin(), Held.end(), Lock) != Held.end();
}

} // namespace Zelmar
