#pragma once
// The scheduler: one thread ("Scheduler Thread") that watches the timers of scheduled tasks
// and runs their expiry routine (Fire) when one expires. A task's timer is a timerfd:
// monotonic for a duration, real-time (UTC) for an absolute time.
//
// Activation arms the timer at once (timerfd_settime is safe from any thread); deactivation
// disarms it. Both take only the task's own small lock and never wait. Each activation and
// each deactivation begins a new arming (a number, Arming()). The scheduler thread takes an
// expiry under the task's lock, only while the task is active and its timer has really
// expired since it was last armed, and hands Fire the arming it was taken for. So no Fire of
// an arming begins once SetActive(false), or a re-arming, has returned; a Fire taken just
// before may still be running, and tells itself stale by IsCurrentArming, which a routine
// checks under the same lock as it switches the task with.
//
// Destruction and the setters of what Fire uses (event, handler) wait for a running Fire,
// unless they run on the scheduler thread (inside a Fire). Doing so while holding a lock that
// the Fire needs deadlocks; for the task trees' locks the wait sees it and fails a check
// (TAssertionFailure) instead of hanging.

#include "Hardware/Utils/DateTime.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace Zelmar {

class TScheduledTask;

class TScheduler {
public:
  // The process-wide scheduler, created on first use, never destroyed.
  static TScheduler& GetInstance();
  // Starts the thread; throws TOSError when the system refuses.
  TScheduler();
  TScheduler(const TScheduler&) = delete;
  TScheduler& operator=(const TScheduler&) = delete;
  // Ends the thread and waits for it; its tasks must be gone.
  ~TScheduler();

  TThreadId ThreadId() const { return FThreadId; }
  const TThreadHandle& Thread() const { return FThreadHandle; }
  // The errno of a failed wait that ended the thread, else 0.
  int ThreadExitResult() const { return FThreadExitResult.load(); }

private:
  friend class TScheduledTask;

  void Register(TScheduledTask* ATask);
  // Makes ATask's real-time timer and watches it.
  void AddRealTimeTimer(TScheduledTask* ATask);
  // Waits for a running Fire of ATask, unless on the scheduler thread.
  void Unregister(TScheduledTask* ATask);
  // Returns once ATask's Fire is not running (at once on the scheduler thread).
  void WaitWhileFiring(TScheduledTask* ATask);
  void Dispatch(std::uint64_t AKey);
  void Run();

  TEvent FTerminateEvent{false};
  TThreadHandle FThreadHandle;
  TThreadId FThreadId = 0;
  std::atomic<int> FThreadExitResult{0};
  int FPoll = -1; // epoll set: the terminate event, the call queue, the tasks' timers

  std::mutex FTasksGuard;
  std::unordered_map<std::uint64_t, TScheduledTask*> FTasks; // by task id; guarded
  TScheduledTask* FFiringTask = nullptr;                     // guarded
  std::uint64_t FNextTaskId = 1;                             // guarded
};

class TScheduledTask {
public:
  // Throws TOSError when the system refuses a timer.
  explicit TScheduledTask(TScheduler& AScheduler = TScheduler::GetInstance());
  TScheduledTask(const TScheduledTask&) = delete;
  TScheduledTask& operator=(const TScheduledTask&) = delete;
  // Waits for a running Fire (see above).
  virtual ~TScheduledTask();

  bool Active() const { return FActive.load(); }
  // Activating an active task (or deactivating an inactive one) does nothing: re-arm by
  // deactivating, changing the settings and activating again. Never waits. Throws TOSError if
  // arming fails.
  virtual void SetActive(bool AValue);
  // The arming begun by the latest activation or deactivation.
  std::uint64_t Arming() const { return FArming.load(); }
  // Whether an expiry taken for AArming is still the task's own: neither deactivated nor
  // re-armed since.
  bool IsCurrentArming(std::uint64_t AArming) const { return FArming.load() == AArming; }

  // Milliseconds from activation; negative stored as 0 (which still fires). Clears the
  // absolute-time mode. The setters throw "Cannot perform operation on active task".
  std::int64_t Duration() const { return FDuration; }
  void SetDuration(std::int64_t AValue);
  // Repetition in milliseconds, 0 = one shot.
  std::int32_t Period() const { return FPeriod; }
  void SetPeriod(std::int32_t AValue);
  // Expiry at a point of real time (UTC); a different value while active throws.
  TDateTime AbsoluteTime() const { return FAbsoluteTime; }
  void SetAbsoluteTime(TDateTime AValue);
  std::int32_t RunCount() const { return FRunCount; } // never updated, stays 0
  void* Data() const { return FData; }
  void SetData(void* AData) { FData = AData; }

  // Fails with "Invalid event specified" in subclasses whose event is missing.
  virtual void CheckParameters() {}

protected:
  // Runs on the scheduler thread when the timer expires; AArming is the arming the expiry was
  // taken for.
  virtual void Fire(std::uint64_t AArming) = 0;
  // The task's lock, held, if AArming is current; else an empty lock. For a Fire that must
  // not act on a stale expiry and runs no outside code.
  std::unique_lock<std::mutex> LockIfCurrent(std::uint64_t AArming);
  void CheckInactive() const;
  // As CheckInactive, then waits for an expiry still running (one that had begun before the
  // deactivation), so that what Fire uses can be replaced safely.
  void CheckInactiveAndNotFiring();
  // Deactivates and leaves the scheduler, waiting for a running Fire. The destructor of every
  // subclass calls it first, so that Fire never runs on a part-destroyed object.
  void Shutdown();

private:
  friend class TScheduler;

  // Under FGuard: true if the timer has expired since it was last armed and the task is active;
  // AArming receives the arming, and the task counts as firing.
  bool TakeExpiry(int ATimer, std::uint64_t& AArming);

  std::atomic<bool> FActive{false};
  std::atomic<std::uint64_t> FArming{0}; // changed under FGuard
  TEvent FNotFiring{true, true};         // reset while a Fire runs (under the tasks' guard)
  bool FSetByAbsoluteTime = false;
  std::int64_t FDuration = 0;
  std::int32_t FPeriod = 0;
  std::int32_t FRunCount = 0;
  TDateTime FAbsoluteTime{};
  int FMonotonicTimer = -1;
  // Made when an absolute time is first set, under the scheduler's tasks guard.
  std::atomic<int> FRealTimeTimer{-1};
  int FArmedTimer = -1; // the one the latest activation armed
  void* FData = nullptr;
  std::mutex FGuard; // activation, deactivation and the expiry check
  TScheduler& FScheduler;
  std::uint64_t FId = 0;
  bool FShutDown = false;
};

class TEventTask : public TScheduledTask {
public:
  using TScheduledTask::TScheduledTask;
  ~TEventTask() override;

  // Signalled at each expiry (never for a stale one); not owned. The setter waits for a
  // running Fire.
  TEvent* Event() const { return FEvent; }
  void SetEvent(TEvent* AEvent);
  void CheckParameters() override;

protected:
  void Fire(std::uint64_t AArming) override;

private:
  TEvent* FEvent = nullptr;
};

class TCallbackTask;
// AArming: the arming the expiry was taken for (see TScheduledTask::IsCurrentArming).
using TTaskExecuteEvent = std::function<void(TCallbackTask& ASender, std::uint64_t AArming)>;

class TCallbackTask : public TScheduledTask {
public:
  using TScheduledTask::TScheduledTask;
  ~TCallbackTask() override;

  // Called on the scheduler thread at each expiry. The setter waits for a running Fire.
  const TTaskExecuteEvent& OnExecute() const { return FOnExecute; }
  void SetOnExecute(TTaskExecuteEvent AEvent);
  void CheckParameters() override;

protected:
  void Fire(std::uint64_t AArming) override;

private:
  TTaskExecuteEvent FOnExecute;
};

} // namespace Zelmar
