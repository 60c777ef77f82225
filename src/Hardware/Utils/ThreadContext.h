#pragma once
// Each thread's queue of asynchronous calls, the stand-in for the system's per-thread call
// queue: any thread may queue a routine to a thread, which runs it the next time it waits
// alertably (WaitAlertable, or the reactor's and scheduler's own waits). A thread gets its
// context on first use; the context outlives the thread as long as handles to it exist, and
// its ended event tells waiters that the thread is gone (calls queued then are dropped).

#include "Hardware/Utils/Event.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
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
  // On the owning thread: runs the calls queued so far, one at a time in the order queued.
  // A call that throws stops the run; the rest stay queued for the next wait.
  void RunQueued();
  // Readable while calls are waiting.
  const IWaitable& Wake() const { return FWake; }
  // Signalled (manual-reset) once the thread has ended.
  TEvent& EndedEvent() { return FEnded; }

  explicit TThreadContext(TThreadId AId);
  // At thread exit: drop what is queued and refuse further calls.
  void End();

private:
  TThreadId FId;
  std::mutex FGuard;
  std::deque<std::function<void()>> FCalls; // guarded
  bool FHasEnded = false;                   // guarded
  TEvent FWake{true};
  TEvent FEnded{true};
};

using TThreadHandle = std::shared_ptr<TThreadContext>;

// Waits without time limit until one of AHandles can be taken (IWaitable::Acquire), running
// the calls queued to the calling thread meanwhile; a wake-up only for calls resumes the wait.
// When several are signalled the lowest index is taken. Returns that index. Throws TOSError
// when the wait fails, and whatever a queued call throws.
std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles);

} // namespace Zelmar
