#include "Hardware/Utils/Reactor.h"

#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/epoll.h>
#include <unistd.h>

namespace Zelmar {

namespace {
constexpr std::uint64_t kWakeKey = 0; // the thread's call queue; reactions key by address
} // namespace

// The thread's wait arrays and loop. The arrays and their count belong to the reactor thread
// alone; the rest is read by any thread.
class TReactorThread::TLoop {
public:
  TLoop();
  ~TLoop() { ::close(FPoll); }
  // Ends the thread and waits for it.
  void Stop();

  // On the thread: the handlers of the reactions' notification calls.
  void AddHandle(TReaction* AReaction);
  void RemoveHandle(TReaction* AReaction);

  std::atomic<int> FRegisteredHandlesCount{0};
  TThreadHandle FThreadHandle;
  TThreadId FThreadId = 0;
  std::atomic<bool> FTerminated{false};

private:
  void RemoveEntry(int AIndex);
  void Run();

  std::array<IWaitable*, kMaxReactions> FHandles{};
  std::array<TReaction*, kMaxReactions> FReactions{};
  std::array<int, kMaxReactions> FWatched{}; // the descriptor each entry has in the epoll set
  int FHandlesCount = 0;
  int FPoll = -1; // epoll set of the wait
};

TReactorThread::TLoop::TLoop() {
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

void TReactorThread::TLoop::Stop() {
  FTerminated.store(true);
  FThreadHandle->Queue([] {}); // wakes the wait; refused once the thread has ended
  // On the thread itself (a React ending the reactor) its loop ends when the React returns.
  if (CurrentThreadId() != FThreadId)
    WaitAlertableToTheEnd({&FThreadHandle->EndedEvent()}, FThreadHandle.get());
}

void TReactorThread::TLoop::AddHandle(TReaction* AReaction) {
  // A registration withdrawn meanwhile fails the swap; its slot was given back by the
  // withdrawal.
  if (!AReaction->SwapState(rsActivating, rsActivated)) return;
  // The handle is watched through a descriptor of its own, so that one handle can serve
  // several reactions (the epoll set keys by descriptor).
  const int Watched = ::fcntl(AReaction->FHandle->WaitHandle(), F_DUPFD_CLOEXEC, 0);
  epoll_event Event{};
  Event.events = AReaction->FHandle->WaitsForWriting() ? EPOLLOUT : EPOLLIN;
  Event.data.u64 = reinterpret_cast<std::uintptr_t>(AReaction);
  if (Watched < 0 || ::epoll_ctl(FPoll, EPOLL_CTL_ADD, Watched, &Event) < 0) {
    const int Error = errno;
    if (Watched >= 0) ::close(Watched);
    FRegisteredHandlesCount.fetch_sub(1);
    AReaction->MarkDeactivated();
    RaiseOSError(Error);
  }
  FHandles[FHandlesCount] = AReaction->FHandle;
  FReactions[FHandlesCount] = AReaction;
  FWatched[FHandlesCount] = Watched;
  ++FHandlesCount;
}

void TReactorThread::TLoop::RemoveEntry(int AIndex) {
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
  FRegisteredHandlesCount.fetch_sub(1);
  Reaction->MarkDeactivated();
}

void TReactorThread::TLoop::RemoveHandle(TReaction* AReaction) {
  const auto End = FReactions.begin() + FHandlesCount;
  const auto Found = std::find(FReactions.begin(), End, AReaction);
  if (Found != End) RemoveEntry(static_cast<int>(Found - FReactions.begin()));
}

void TReactorThread::TLoop::Run() {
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
      Context.RethrowKept(); // what a wait of a reaction had to keep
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

TReactorThread::TReactorThread() : FLoop(std::make_unique<TLoop>()) {}

TReactorThread::~TReactorThread() { FLoop->Stop(); }

TThreadId TReactorThread::ThreadId() const { return FLoop->FThreadId; }

const TThreadHandle& TReactorThread::Thread() const { return FLoop->FThreadHandle; }

int TReactorThread::RegisteredHandlesCount() const { return FLoop->FRegisteredHandlesCount.load(); }

bool TReactorThread::Offer(TReaction* AReaction) {
  TLoop& Loop = *FLoop;
  if (Loop.FTerminated.load()) return false;
  if (Loop.FRegisteredHandlesCount.fetch_add(1) + 1 > kMaxReactions) {
    Loop.FRegisteredHandlesCount.fetch_sub(1);
    return false;
  }
  AReaction->FHandlingThread.store(this);
  try {
    // The caller has waited for the call to be idle, so nothing here waits.
    AReaction->FNotificationCall->QueueEx(
        Loop.FThreadHandle,
        [&Loop](TAsynchronousCall& ACall, bool&) {
          Loop.AddHandle(static_cast<TReaction*>(ACall.Data()));
        },
        false);
  } catch (...) {
    AReaction->FHandlingThread.store(nullptr);
    ReleaseSlot();
    throw;
  }
  return true;
}

void TReactorThread::ReleaseSlot() { FLoop->FRegisteredHandlesCount.fetch_sub(1); }

void TReactorThread::RequestRemoval(TReaction* AReaction) {
  TLoop& Loop = *FLoop;
  if (Loop.FTerminated.load()) return;
  AReaction->FNotificationCall->Cancel();
  try {
    AReaction->FNotificationCall->QueueEx(
        Loop.FThreadHandle,
        [&Loop](TAsynchronousCall& ACall, bool&) {
          auto* Reaction = static_cast<TReaction*>(ACall.Data());
          if (Reaction->FHandlingThread.load() != nullptr) Loop.RemoveHandle(Reaction);
        },
        false);
  } catch (const TOSError&) {
    if (!Loop.FTerminated.load()) throw; // else the thread's end has dropped the reaction
  }
}

TReactor& TReactor::GetInstance() {
  // Created once under concurrent first use (a failure lets the next caller retry); never
  // destroyed: its threads run until the process ends.
  static TReactor* const Instance = new TReactor();
  return *Instance;
}

TReactor::~TReactor() { Terminate(); }

void TReactor::Terminate() {
  FTerminated.store(true);
  // The threads are stopped outside the guard (a React may be activating a reaction), and
  // kept until the reactor goes: reactions still point at them.
  std::vector<TReactorThread*> Threads;
  {
    std::lock_guard Lock(FThreadsGuard);
    for (const auto& Thread : FThreads)
      Threads.push_back(Thread.get());
  }
  for (TReactorThread* Thread : Threads)
    Thread->FLoop->Stop();
}

void TReactor::AddReaction(TReaction* AReaction) {
  std::lock_guard Lock(FThreadsGuard);
  if (FTerminated.load()) throw TRuntimeError("Reactor terminated");
  for (const auto& Thread : FThreads)
    if (Thread->Offer(AReaction)) return;
  FThreads.push_back(std::unique_ptr<TReactorThread>(new TReactorThread()));
  FThreads.back()->Offer(AReaction);
}

int TReactor::ThreadCount() {
  std::lock_guard Lock(FThreadsGuard);
  return static_cast<int>(FThreads.size());
}

} // namespace Zelmar
