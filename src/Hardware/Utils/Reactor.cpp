#include "Hardware/Utils/Reactor.h"

#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace Zelmar {

namespace {
constexpr std::uint64_t kWakeKey = 0; // the thread's call queue; reactions key by address
} // namespace

TReactorThread::TReactorThread() {
  FPoll = ::epoll_create1(EPOLL_CLOEXEC);
  if (FPoll < 0) RaiseLastOSError();
  FThreadHandle = TThreadFactory::GetInstance().CreateThread(
      "Reactor thread", [this](void*) { Run(); }, nullptr, FThreadId);
  if (!FThreadHandle) {
    const int Error = errno;
    ::close(FPoll);
    RaiseOSError(Error);
  }
}

TReactorThread::~TReactorThread() {
  FTerminated.store(true);
  if (FThreadHandle->Queue([] {})) { // wakes the wait
    try {
      WaitAlertable({&FThreadHandle->EndedEvent()});
    } catch (...) {
    }
  }
  ::close(FPoll);
}

bool TReactorThread::Offer(TReaction* AReaction) {
  if (FTerminated.load()) return false;
  if (FRegisteredHandlesCount.fetch_add(1) + 1 > kMaxReactions) {
    FRegisteredHandlesCount.fetch_sub(1);
    return false;
  }
  AReaction->FHandlingThread.store(this);
  try {
    // The caller has waited for the call to be idle, so nothing here waits.
    AReaction->FNotificationCall->QueueEx(
        FThreadHandle,
        [this](TAsynchronousCall& ACall, bool&) {
          AddHandle(static_cast<TReaction*>(ACall.Data()));
        },
        false);
  } catch (...) {
    AReaction->FHandlingThread.store(nullptr);
    ReleaseSlot();
    throw;
  }
  return true;
}

void TReactorThread::AddHandle(TReaction* AReaction) {
  // A registration withdrawn meanwhile fails the swap; its slot was given back by the
  // withdrawal.
  if (!AReaction->SwapState(rsActivating, rsActivated)) return;
  // The handle is watched through a descriptor of its own, so that one handle can serve
  // several reactions (the epoll set keys by descriptor).
  const int Watched = ::fcntl(AReaction->FHandle->WaitHandle(), F_DUPFD_CLOEXEC, 0);
  epoll_event Event{};
  Event.events = EPOLLIN;
  Event.data.u64 = reinterpret_cast<std::uintptr_t>(AReaction);
  if (Watched < 0 || ::epoll_ctl(FPoll, EPOLL_CTL_ADD, Watched, &Event) < 0) {
    const int Error = errno;
    if (Watched >= 0) ::close(Watched);
    ReleaseSlot();
    AReaction->MarkDeactivated();
    RaiseOSError(Error);
  }
  FHandles[FHandlesCount] = AReaction->FHandle;
  FReactions[FHandlesCount] = AReaction;
  FWatched[FHandlesCount] = Watched;
  ++FHandlesCount;
}

void TReactorThread::RemoveEntry(int AIndex) {
  ::epoll_ctl(FPoll, EPOLL_CTL_DEL, FWatched[AIndex], nullptr);
  ::close(FWatched[AIndex]);
  TReaction* Reaction = FReactions[AIndex];
  // Close the gap: the others keep their order, and so their priority.
  for (int I = AIndex + 1; I < FHandlesCount; ++I) {
    FHandles[I - 1] = FHandles[I];
    FReactions[I - 1] = FReactions[I];
    FWatched[I - 1] = FWatched[I];
  }
  --FHandlesCount;
  ReleaseSlot();
  Reaction->MarkDeactivated();
}

void TReactorThread::RemoveHandle(TReaction* AReaction) {
  const auto End = FReactions.begin() + FHandlesCount;
  const auto Found = std::find(FReactions.begin(), End, AReaction);
  if (Found != End) RemoveEntry(static_cast<int>(Found - FReactions.begin()));
}

void TReactorThread::Run() {
  TThreadContext& Context = *TThreadContext::Current();
  {
    epoll_event Event{};
    Event.events = EPOLLIN;
    Event.data.u64 = kWakeKey;
    ::epoll_ctl(FPoll, EPOLL_CTL_ADD, Context.Wake().WaitHandle(), &Event);
  }
  std::array<epoll_event, kMaxReactions + 1> Events;
  while (!FTerminated.load()) {
    try {
      const int Count = ::epoll_wait(FPoll, Events.data(), Events.size(), -1);
      if (Count < 0) {
        const int Error = errno; // before the tracer's first use can change it
        if (Error == EINTR) continue;
        TTracer::GetInstance().TraceOSError("[TReactorThread.Run] Wait error", Error);
        break;
      }
      if (Count == 0) {
        TTracer::GetInstance().Trace("Timeout exausted ??? in [TReactorThread.Run][Wait]", ttError);
        continue;
      }
      // Queued calls first; a wait that ran calls reports no handle.
      std::array<bool, kMaxReactions> Ready{};
      bool Calls = false;
      for (int I = 0; I < Count; ++I) {
        if (Events[I].data.u64 == kWakeKey) {
          Calls = true;
          continue;
        }
        auto* Reaction = reinterpret_cast<TReaction*>(Events[I].data.u64);
        const auto Found =
            std::find(FReactions.begin(), FReactions.begin() + FHandlesCount, Reaction);
        if (Found != FReactions.begin() + FHandlesCount) Ready[Found - FReactions.begin()] = true;
      }
      if (Calls) {
        Context.RunQueued();
        continue;
      }
      // The lowest signalled index reacts, one reaction per wait: earlier registrations win.
      for (int I = 0; I < FHandlesCount; ++I) {
        if (!Ready[I] || !FHandles[I]->Acquire()) continue;
        TReaction* Reaction = FReactions[I];
        if (Reaction->State() == rsActivated) Reaction->React();
        break;
      }
    } catch (...) {
      TTracer::GetInstance().TraceException("Exception in [TReactorThread.Run]");
    }
  }
  FTerminated.store(true);
  while (FHandlesCount > 0)
    RemoveEntry(FHandlesCount - 1);
  FRegisteredHandlesCount.store(0);
}

TReactor& TReactor::GetInstance() {
  // Created once under concurrent first use (a failure lets the next caller retry); never
  // destroyed: its threads run until the process ends.
  static TReactor* const Instance = new TReactor();
  return *Instance;
}

TReactor::~TReactor() {
  FTerminated.store(true);
  std::lock_guard Lock(FThreadsGuard);
  FThreads.Clear();
}

void TReactor::AddReaction(TReaction* AReaction) {
  if (FTerminated.load()) throw TRuntimeError("Reactor terminated");
  std::lock_guard Lock(FThreadsGuard);
  for (std::int32_t I = 0; I < FThreads.Count(); ++I)
    if (static_cast<TReactorThread*>(FThreads.Items(I))->Offer(AReaction)) return;
  auto* Thread = new TReactorThread();
  FThreads.Add(Thread);
  Thread->Offer(AReaction);
}

int TReactor::ThreadCount() {
  std::lock_guard Lock(FThreadsGuard);
  return FThreads.Count();
}

} // namespace Zelmar
