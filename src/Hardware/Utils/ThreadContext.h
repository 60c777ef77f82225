#pragma once
// Each thread's queue of asynchronous calls, the stand-in for the system's per-thread call
// queue: any thread may queue a routine to a thread, which runs it the next time it waits
// alertably (WaitAlertable, or the reactor's and scheduler's own waits). A thread gets its
// context on first use; the context outlives the thread as long as handles to it exist, and
// its ended event tells waiters that the thread is gone (calls queued then are dropped).

#include "Hardware/Utils/Event.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/types.h>

namespace Zelmar {

using TThreadId = pid_t; // the kernel's thread id (gettid)

TThreadId CurrentThreadId();

class TThreadContext {
public:
  // The calling thread's context, created on first use.
  static const std::shared_ptr<TThreadContext>& Current();

  TThreadId Id() const { return FId; }
  // Queues ACall to run on the thread. False (nothing queued) once the thread has ended.
  bool Queue(std::function<void()> ACall);
  // On the owning thread: runs the calls queued so far, one at a time in the order queued; a
  // wait inside a call runs the later ones. A call that throws stops the run; the rest stay
  // queued for the next wait.
  void RunQueued();
  // Readable while calls are waiting.
  const IWaitable& Wake() const { return FWake; }
  // Signalled (manual-reset) once the thread has ended.
  TEvent& EndedEvent() { return FEnded; }

  // On the owning thread: keeps an exception that a call raised during a wait that must not
  // end early, for the thread's next ordinary wait to rethrow (in the order raised).
  void KeepException(std::exception_ptr AException);
  // On the owning thread: rethrows the oldest exception kept, if any.
  void RethrowKept();

  // The lock this thread is blocked on (see LockWaits.h), or none. Read by other threads.
  const void* BlockedOn() const { return FBlockedOn.load(std::memory_order_acquire); }
  void SetBlockedOn(const void* ALock) { FBlockedOn.store(ALock, std::memory_order_release); }

private:
  struct THolder;
  explicit TThreadContext(TThreadId AId);
  // At thread exit: drop what is queued and refuse further calls.
  void End();

  TThreadId FId;
  std::mutex FGuard;
  std::deque<std::function<void()>> FCalls; // guarded
  bool FHasEnded = false;                   // guarded
  TEvent FWake{true};
  TEvent FEnded{true};
  std::deque<std::exception_ptr> FKept; // the owning thread's own
  std::atomic<const void*> FBlockedOn{nullptr};
};

using TThreadHandle = std::shared_ptr<TThreadContext>;

// Waits without time limit until one of AHandles can be taken (IWaitable::Acquire), running
// the calls queued to the calling thread meanwhile; a wake-up only for calls resumes the wait.
// When several are signalled the lowest index is taken. Returns that index. Throws TOSError
// when the wait fails, whatever a queued call throws, and first an exception kept by an
// earlier WaitAlertableToTheEnd of the thread.
std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles);
// The same for a wait on AWaited's progress: if that thread is found blocked on a lock the
// caller holds (see LockWaits.h), the wait could never end and fails a check instead
// (TAssertionFailure).
std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles,
                          const TThreadContext* AWaited);
// The same with a time limit: none when it ran out.
std::optional<std::size_t> WaitAlertable(std::initializer_list<IWaitable*> AHandles,
                                         std::chrono::milliseconds ATimeout);

// For destructors and shutdowns, which must not return before another thread has let go of
// what they free: waits as WaitAlertable, but an exception raised by a call run meanwhile is
// traced and kept for the thread's next ordinary wait, and never ends this wait; a failing
// system wait is traced and retried. AWaited as above (in a destructor a failed check ends
// the program with its message, which beats hanging forever).
std::size_t WaitAlertableToTheEnd(std::initializer_list<IWaitable*> AHandles,
                                  const TThreadContext* AWaited = nullptr);

} // namespace Zelmar
