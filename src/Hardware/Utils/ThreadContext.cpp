#include "Hardware/Utils/ThreadContext.h"

#include "Common/Check.h"
#include "Hardware/Utils/LockWaits.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Tracer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Zelmar {

// Ends the thread's context when the thread exits.
struct TThreadContext::THolder {
  std::shared_ptr<TThreadContext> Context{new TThreadContext(CurrentThreadId())};
  ~THolder() { Context->End(); }
};

TThreadId CurrentThreadId() {
  thread_local const TThreadId Id = ::gettid();
  return Id;
}

const std::shared_ptr<TThreadContext>& TThreadContext::Current() {
  thread_local THolder Holder;
  return Holder.Context;
}

TThreadContext::TThreadContext(TThreadId AId) : FId(AId) {}

bool TThreadContext::Queue(std::function<void()> ACall) {
  {
    std::lock_guard Lock(FGuard);
    if (FHasEnded) return false;
    FCalls.push_back(std::move(ACall));
  }
  FWake.Set();
  return true;
}

void TThreadContext::RunQueued() {
  for (;;) {
    std::function<void()> Call;
    {
      // The wake stays signalled while calls wait, so that a wait inside a call runs them too.
      std::lock_guard Lock(FGuard);
      if (FCalls.empty()) {
        FWake.Reset();
        return;
      }
      Call = std::move(FCalls.front());
      FCalls.pop_front();
      if (FCalls.empty()) FWake.Reset();
    }
    Call(); // one that throws leaves the rest signalled for the next wait
  }
}

void TThreadContext::End() {
  std::deque<std::function<void()>> Dropped;
  {
    std::lock_guard Lock(FGuard);
    FHasEnded = true;
    Dropped.swap(FCalls);
  }
  FEnded.Set();
}

void TThreadContext::KeepException(std::exception_ptr AException) {
  FKept.push_back(std::move(AException));
}

void TThreadContext::RethrowKept() {
  if (FKept.empty()) return;
  std::exception_ptr Kept = std::move(FKept.front());
  FKept.pop_front();
  std::rethrow_exception(Kept);
}

namespace {

enum class TWaitMode { wmOrdinary, wmToTheEnd };

// How often a wait that depends on another thread looks whether that thread is blocked on a
// lock of the waiting thread's (it cannot be woken when that happens).
constexpr std::chrono::milliseconds kBlockedCheckInterval{50};

std::optional<std::size_t> Wait(std::initializer_list<IWaitable*> AHandles,
                                std::optional<std::chrono::milliseconds> ATimeout, TWaitMode AMode,
                                const TThreadContext* AWaited) {
  TThreadContext& Context = *TThreadContext::Current();
  if (AMode == TWaitMode::wmOrdinary) Context.RethrowKept();
  std::vector<pollfd> Polls;
  Polls.push_back({Context.Wake().WaitHandle(), POLLIN, 0});
  for (IWaitable* Handle : AHandles)
    Polls.push_back({Handle->WaitHandle(), POLLIN, 0});
  const auto Deadline =
      std::chrono::steady_clock::now() + ATimeout.value_or(std::chrono::milliseconds::zero());
  for (;;) {
    int PollTimeout = -1;
    if (ATimeout) {
      const auto Left =
          std::chrono::ceil<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
      if (Left.count() <= 0) return std::nullopt;
      PollTimeout = static_cast<int>(std::min<std::int64_t>(Left.count(), 1 << 30));
    }
    if (AWaited != nullptr && (PollTimeout < 0 || PollTimeout > kBlockedCheckInterval.count()))
      PollTimeout = static_cast<int>(kBlockedCheckInterval.count());
    for (auto& Poll : Polls)
      Poll.revents = 0;
    const int Ready = ::poll(Polls.data(), Polls.size(), PollTimeout);
    if (Ready < 0) {
      const int Error = errno;
      if (Error == EINTR) continue;
      if (AMode == TWaitMode::wmOrdinary) RaiseOSError(Error);
      // Ending early would free what the other thread still uses: try again.
      TTracer::GetInstance().TraceOSError("[WaitAlertableToTheEnd] Wait error", Error);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (Ready == 0) {
      // Only a wait that has to go on can never end: what is ready is taken first.
      if (AWaited != nullptr && IsBlockedOnMyLock(*AWaited))
        AssertionFailed("waiting for a thread that is blocked on a lock the caller holds", __FILE__,
                        __LINE__);
      continue;
    }
    // Queued calls first, then the lowest signalled handle.
    if (Polls[0].revents != 0) {
      if (AMode == TWaitMode::wmOrdinary) {
        Context.RunQueued();
        continue;
      }
      try {
        Context.RunQueued();
      } catch (...) {
        TTracer::GetInstance().TraceException("Exception in [WaitAlertableToTheEnd]");
        Context.KeepException(std::current_exception());
      }
      continue;
    }
    std::size_t Index = 0;
    for (IWaitable* Handle : AHandles) {
      if (Polls[Index + 1].revents != 0 && Handle->Acquire()) return Index;
      ++Index;
    }
  }
}

} // namespace

std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles) {
  return *Wait(AHandles, std::nullopt, TWaitMode::wmOrdinary, nullptr);
}

std::optional<std::size_t> WaitAlertable(std::initializer_list<IWaitable*> AHandles,
                                         std::chrono::milliseconds ATimeout) {
  return Wait(AHandles, ATimeout, TWaitMode::wmOrdinary, nullptr);
}

std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles,
                          const TThreadContext* AWaited) {
  return *Wait(AHandles, std::nullopt, TWaitMode::wmOrdinary, AWaited);
}

std::size_t WaitAlertableToTheEnd(std::initializer_list<IWaitable*> AHandles,
                                  const TThreadContext* AWaited) {
  return *Wait(AHandles, std::nullopt, TWaitMode::wmToTheEnd, AWaited);
}

} // namespace Zelmar
