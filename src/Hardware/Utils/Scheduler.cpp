#include "Hardware/Utils/Scheduler.h"

#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"

#include <cerrno>
#include <sys/epoll.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace Zelmar {

namespace {

// Keys of the epoll set: task id * 2 + timer (0 monotonic, 1 real-time); ids start at 1.
constexpr std::uint64_t kTerminateKey = 0;
constexpr std::uint64_t kWakeKey = 1;

timespec ToTimespec(std::chrono::nanoseconds AValue) {
  const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(AValue);
  return {static_cast<time_t>(Seconds.count()), static_cast<long>((AValue - Seconds).count())};
}

void Watch(int APoll, int AHandle, std::uint64_t AKey) {
  epoll_event Event{};
  Event.events = EPOLLIN;
  Event.data.u64 = AKey;
  if (::epoll_ctl(APoll, EPOLL_CTL_ADD, AHandle, &Event) < 0) RaiseLastOSError();
}

void Disarm(int ATimer) {
  const itimerspec Zero{};
  ::timerfd_settime(ATimer, 0, &Zero, nullptr);
}

} // namespace

TScheduler& TScheduler::GetInstance() {
  // Created once under concurrent first use (a failure lets the next caller retry); never
  // destroyed: its thread runs until the process ends.
  static TScheduler* const Instance = new TScheduler();
  return *Instance;
}

TScheduler::TScheduler() {
  FPoll = ::epoll_create1(EPOLL_CLOEXEC);
  if (FPoll < 0) RaiseLastOSError();
  try {
    Watch(FPoll, FTerminateEvent.WaitHandle(), kTerminateKey);
    FThreadHandle = TThreadFactory::GetInstance().CreateThread(
        "Scheduler Thread", [this](void*) { Run(); }, nullptr, FThreadId);
    if (!FThreadHandle) RaiseLastOSError();
  } catch (...) {
    ::close(FPoll);
    throw;
  }
}

TScheduler::~TScheduler() {
  FTerminateEvent.Set();
  WaitAlertableToTheEnd({&FThreadHandle->EndedEvent()}, FThreadHandle.get());
  ::close(FPoll);
}

void TScheduler::Run() {
  TThreadContext& Context = *TThreadContext::Current();
  try {
    Watch(FPoll, Context.Wake().WaitHandle(), kWakeKey);
  } catch (const TOSError& E) {
    FThreadExitResult.store(E.Code());
    return;
  }
  std::array<epoll_event, 16> Events;
  for (;;) {
    const int Count = ::epoll_wait(FPoll, Events.data(), Events.size(), -1);
    if (Count < 0) {
      if (errno == EINTR) continue;
      FThreadExitResult.store(errno);
      return;
    }
    for (int I = 0; I < Count; ++I) {
      const std::uint64_t Key = Events[I].data.u64;
      if (Key == kTerminateKey && FTerminateEvent.Acquire()) return;
      try {
        Context.RethrowKept(); // what a wait of a Fire had to keep
        if (Key == kWakeKey)
          Context.RunQueued();
        else if (Key > kWakeKey)
          Dispatch(Key);
      } catch (...) {
        TTracer::GetInstance().TraceException("Exception in [TScheduler.Run]");
      }
    }
  }
}

void TScheduler::Register(TScheduledTask* ATask) {
  std::lock_guard Lock(FTasksGuard);
  ATask->FId = FNextTaskId++;
  Watch(FPoll, ATask->FMonotonicTimer, ATask->FId * 2);
  FTasks[ATask->FId] = ATask;
}

void TScheduler::AddRealTimeTimer(TScheduledTask* ATask) {
  const int Timer = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
  if (Timer < 0) RaiseLastOSError();
  std::lock_guard Lock(FTasksGuard);
  if (ATask->FRealTimeTimer.load() >= 0) { // made by another thread meanwhile
    ::close(Timer);
    return;
  }
  try {
    Watch(FPoll, Timer, ATask->FId * 2 + 1);
  } catch (...) {
    ::close(Timer);
    throw;
  }
  ATask->FRealTimeTimer = Timer;
}

void TScheduler::Unregister(TScheduledTask* ATask) {
  {
    std::lock_guard Lock(FTasksGuard);
    FTasks.erase(ATask->FId);
    ::epoll_ctl(FPoll, EPOLL_CTL_DEL, ATask->FMonotonicTimer, nullptr);
    if (ATask->FRealTimeTimer >= 0)
      ::epoll_ctl(FPoll, EPOLL_CTL_DEL, ATask->FRealTimeTimer, nullptr);
    if (CurrentThreadId() == FThreadId) {
      // A task destroyed in its own Fire: the dispatch must not touch it afterwards.
      if (FFiringTask == ATask) FFiringTask = nullptr;
      return;
    }
  }
  WaitAlertableToTheEnd({&ATask->FNotFiring}, FThreadHandle.get());
}

void TScheduler::WaitWhileFiring(TScheduledTask* ATask) {
  // On the scheduler thread a running Fire is the caller's own.
  if (CurrentThreadId() != FThreadId) WaitAlertable({&ATask->FNotFiring}, FThreadHandle.get());
}

void TScheduler::Dispatch(std::uint64_t AKey) {
  TScheduledTask* Task = nullptr;
  std::uint64_t Arming = 0;
  {
    std::lock_guard Lock(FTasksGuard);
    const auto Found = FTasks.find(AKey / 2);
    if (Found == FTasks.end()) return; // destroyed after the wait reported it
    Task = Found->second;
    if (!Task->TakeExpiry(AKey % 2 == 0 ? Task->FMonotonicTimer : Task->FRealTimeTimer.load(),
                          Arming))
      return;
    FFiringTask = Task;
  }
  const auto Ended = [this, Task] {
    std::lock_guard Lock(FTasksGuard);
    if (FFiringTask == Task) Task->FNotFiring.Set(); // unless it destroyed itself
    FFiringTask = nullptr;
  };
  try {
    Task->Fire(Arming);
  } catch (...) {
    Ended();
    throw;
  }
  Ended();
}

TScheduledTask::TScheduledTask(TScheduler& AScheduler) : FScheduler(AScheduler) {
  // The real-time timer is made on first use: most tasks only ever run for a duration.
  FMonotonicTimer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  if (FMonotonicTimer < 0) RaiseLastOSError();
  try {
    FScheduler.Register(this);
  } catch (...) {
    ::close(FMonotonicTimer);
    throw;
  }
}

TScheduledTask::~TScheduledTask() { Shutdown(); }

void TScheduledTask::Shutdown() {
  if (FShutDown) return;
  FShutDown = true;
  SetActive(false);
  FScheduler.Unregister(this);
  ::close(FMonotonicTimer);
  if (FRealTimeTimer >= 0) ::close(FRealTimeTimer);
}

bool TScheduledTask::TakeExpiry(int ATimer, std::uint64_t& AArming) {
  std::lock_guard Lock(FGuard);
  std::uint64_t Expirations = 0;
  const bool Expired = ::read(ATimer, &Expirations, sizeof Expirations) == sizeof Expirations;
  if (!Expired || !FActive.load()) return false;
  AArming = FArming.load();
  FNotFiring.Reset();
  return true;
}

std::unique_lock<std::mutex> TScheduledTask::LockIfCurrent(std::uint64_t AArming) {
  std::unique_lock Lock(FGuard);
  if (!IsCurrentArming(AArming)) Lock.unlock();
  return Lock;
}

void TScheduledTask::SetActive(bool AValue) {
  std::lock_guard Lock(FGuard);
  if (FActive.load() == AValue) return;
  if (!AValue) {
    FActive.store(false);
    FArming.fetch_add(1); // an expiry taken before is stale from now on
    Disarm(FArmedTimer);
    return;
  }
  itimerspec Setting{};
  Setting.it_interval = ToTimespec(std::chrono::milliseconds(FPeriod));
  int Timer = FMonotonicTimer;
  int Flags = 0;
  if (FSetByAbsoluteTime) {
    Timer = FRealTimeTimer;
    Flags = TFD_TIMER_ABSTIME;
    Setting.it_value = ToTimespec(FAbsoluteTime.time_since_epoch());
  } else {
    Setting.it_value = ToTimespec(std::chrono::milliseconds(FDuration));
  }
  // A zero expiry disarms a timerfd; the earliest expiry stands for "now".
  if (Setting.it_value.tv_sec <= 0 && Setting.it_value.tv_nsec <= 0) Setting.it_value = {0, 1};
  if (::timerfd_settime(Timer, Flags, &Setting, nullptr) < 0) RaiseLastOSError();
  FArmedTimer = Timer;
  FArming.fetch_add(1);
  FActive.store(true);
}

void TScheduledTask::CheckInactive() const {
  if (FActive.load()) throw TRuntimeError("Cannot perform operation on active task");
}

void TScheduledTask::CheckInactiveAndNotFiring() {
  CheckInactive();
  FScheduler.WaitWhileFiring(this);
  CheckInactive(); // the Fire waited for may have armed the task again
}

void TScheduledTask::SetDuration(std::int64_t AValue) {
  CheckInactive();
  FDuration = AValue < 0 ? 0 : AValue;
  FSetByAbsoluteTime = false;
}

void TScheduledTask::SetPeriod(std::int32_t AValue) {
  CheckInactive();
  FPeriod = AValue < 0 ? 0 : AValue;
}

void TScheduledTask::SetAbsoluteTime(TDateTime AValue) {
  if (AValue != FAbsoluteTime) CheckInactive();
  // Made here rather than on activation: the scheduler's guard comes before the task's.
  if (FRealTimeTimer < 0) FScheduler.AddRealTimeTimer(this);
  FAbsoluteTime = AValue;
  FSetByAbsoluteTime = true;
}

TEventTask::~TEventTask() { Shutdown(); }

void TEventTask::SetEvent(TEvent* AEvent) {
  CheckInactiveAndNotFiring();
  FEvent = AEvent;
}

void TEventTask::CheckParameters() {
  if (FEvent == nullptr) throw TRuntimeError("Invalid event specified");
}

void TEventTask::Fire(std::uint64_t AArming) {
  // Signalled under the task's lock: once SetActive(false) has returned, a stale expiry
  // cannot signal any more.
  if (const auto Lock = LockIfCurrent(AArming); Lock && FEvent) FEvent->Set();
}

TCallbackTask::~TCallbackTask() { Shutdown(); }

void TCallbackTask::SetOnExecute(TTaskExecuteEvent AEvent) {
  CheckInactiveAndNotFiring();
  FOnExecute = std::move(AEvent);
}

void TCallbackTask::CheckParameters() {
  if (!FOnExecute) throw TRuntimeError("Invalid event specified");
}

void TCallbackTask::Fire(std::uint64_t AArming) {
  // A copy: the routine may end the task's owner, and with it the task.
  if (const TTaskExecuteEvent Event = FOnExecute) Event(*this, AArming);
}

} // namespace Zelmar
