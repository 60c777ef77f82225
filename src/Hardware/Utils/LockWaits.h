#pragma once
// Locks that a thread may hold while it waits for another thread's routine (the task trees'
// locks) note here who holds them and who is blocked on them. A wait for another thread can
// then tell that it would never end: that thread is blocked on a lock the waiting thread holds.
// Only the lock's address is noted and compared; it is never dereferenced.
//
// Work that takes locks of its own in an order a held noted lock forbids (the last release of
// an object whose destruction takes such locks) waits until the thread has let every noted lock
// go: RunWhenUnlocked queues it, and each holder calls RunDeferredIfUnlocked right after letting
// its lock go.

#include <functional>
#include <vector>

namespace Zelmar {

class TThreadContext;

// Notes the calling thread as blocked on ALock for its scope.
class TBlockedOnLock {
public:
  explicit TBlockedOnLock(const void* ALock);
  ~TBlockedOnLock();
  TBlockedOnLock(const TBlockedOnLock&) = delete;
  TBlockedOnLock& operator=(const TBlockedOnLock&) = delete;
};

// The calling thread has taken ALock (once more, for a recursive lock) / lets it go once.
void NoteLockTaken(const void* ALock);
void NoteLockReleased(const void* ALock);

// Whether the calling thread holds a noted lock.
bool HoldsNotedLock();
// Runs AAction now if the calling thread holds no noted lock, else once it holds none. A thrown
// exception is traced and dropped (the deferred work has no caller to tell).
void RunWhenUnlocked(std::function<void()> AAction);
// Runs the work deferred on the calling thread if it now holds no noted lock.
void RunDeferredIfUnlocked();
// Hands over (and forgets) the work deferred on the calling thread if it now holds no noted
// lock: for a thread that must not run it where it stands, and passes it to another.
std::vector<std::function<void()>> TakeDeferredIfUnlocked();

// True when AThread is another thread, blocked on a lock that the calling thread holds.
bool IsBlockedOnMyLock(const TThreadContext& AThread);

} // namespace Zelmar
