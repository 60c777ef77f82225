#pragma once
// TAsynchronousCall: runs a handler on a chosen thread through that thread's call queue (the
// thread runs it when it next waits alertably), with atomic states so that a call can be
// cancelled or destroyed from any thread.
//
//   clsFree --Queue--> clsQueued --comes up--> clsInCall --handler done--> clsFree
//   clsQueued --Cancel--> clsCancelled --comes up (handler skipped)--> clsFree
//   clsInCall --Cancel (waits for the end)--> clsCancelled --handler done--> clsFree
//   any --destruction--> clsDestroying (a queued run then skips the handler)

#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Zelmar {

enum class TCallState : std::int32_t { clsFree, clsQueued, clsInCall, clsCancelled, clsDestroying };
using enum TCallState;

class TAsynchronousCall;

// Runs on the target thread. Setting ADestroy frees the call (allocated with new) right after
// it has signalled its end.
using TAsynchronousCallHandler = std::function<void(TAsynchronousCall& ACall, bool& ADestroy)>;

class TAsynchronousCall {
public:
  TAsynchronousCall(TThreadHandle AThread, TAsynchronousCallHandler AHandler);
  TAsynchronousCall(const TAsynchronousCall&) = delete;
  TAsynchronousCall& operator=(const TAsynchronousCall&) = delete;
  // Waits (alertably) until a queued or running call has ended, or its thread has; calls run
  // meanwhile that throw never end this wait (see WaitAlertableToTheEnd).
  ~TAsynchronousCall();

  // QueueEx with the stored thread and handler.
  void Queue(bool ABlocking);
  // Queues AHandler to AThread; on the calling thread itself it runs at once. ABlocking waits
  // (alertably) until it has run or the thread has ended; the handler may free the call
  // meanwhile (ADestroy). Throws "Incorrect parameters", "Call is busy" (not clsFree, also
  // while a cancelled call has not come up yet), or TOSError (ESRCH) when the thread has ended.
  void QueueEx(TThreadHandle AThread, TAsynchronousCallHandler AHandler, bool ABlocking);
  // From any thread. A queued call will skip its handler: false at once. A running one: waits
  // for its end and returns true (on the target thread itself it cannot wait, and returns true
  // at once). Otherwise false. Waiting while holding a lock the handler needs deadlocks; for
  // the task trees' locks the wait sees it and fails a check (TAssertionFailure) instead.
  bool Cancel();
  // Waits (alertably) until no run of the call is pending: after a cancelled queued call,
  // until it has come up.
  void WaitIdle();

  TCallState State() const { return FState.load(); }
  void* Data() const { return FData; }
  void SetData(void* AData) { FData = AData; }

private:
  // What a wait for the end of a run needs, taken under FFinishGuard so that the wait never
  // touches the call itself: a handler may free it, and the next run may retarget it.
  struct TRunEnd {
    std::shared_ptr<TEvent> Finished;
    TThreadHandle Thread;
    void Wait() const;
    void WaitToTheEnd() const;
  };

  // Takes the call for a new run (clsFree -> clsQueued), storing AThread and AHandler when
  // given, and hands it to its thread.
  void Submit(TThreadHandle* AThread, TAsynchronousCallHandler* AHandler, bool ABlocking);
  void Run();
  TRunEnd RunEnd();

  TAsynchronousCallHandler FHandler; // written only by the thread that took the call
  void* FData = nullptr;
  std::atomic<TCallState> FState{clsFree};
  // Pairs the state with the finished event: a run's end (-> clsFree, signal) and the next
  // run's start (clsFree ->, reset) never interleave, so a late signal cannot end a new run.
  // Also guards FThread, which a new run may change while another thread cancels.
  std::mutex FFinishGuard;
  std::shared_ptr<TEvent> FFinishedEvent = std::make_shared<TEvent>(true, true);
  TThreadHandle FThread;
  bool FFreedByItsRun = false; // the handler asked its run to free the call (ADestroy)
};

} // namespace Zelmar
