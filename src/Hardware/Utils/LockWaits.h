#pragma once
// Locks that a thread may hold while it waits for another thread's routine (the task trees'
// locks) note here who holds them and who is blocked on them. A wait for another thread can
// then tell that it would never end: that thread is blocked on a lock the waiting thread holds.
// Only the lock's address is noted and compared; it is never dereferenced.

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

// True when AThread is another thread, blocked on a lock that the calling thread holds.
bool IsBlockedOnMyLock(const TThreadContext& AThread);

} // namespace Zelmar
