#include "Hardware/Utils/ThreadContext.h"

#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

// Ends the thread's context when the thread exits.
struct TContextHolder {
  std::shared_ptr<TThreadContext> Context = std::make_shared<TThreadContext>(CurrentThreadId());
  ~TContextHolder() { Context->End(); }
};

} // namespace

TThreadId CurrentThreadId() {
  thread_local const TThreadId Id = ::gettid();
  return Id;
}

const std::shared_ptr<TThreadContext>& TThreadContext::Current() {
  thread_local TContextHolder Holder;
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
  FWake.Reset();
  for (;;) {
    std::function<void()> Call;
    {
      std::lock_guard Lock(FGuard);
      if (FCalls.empty()) return;
      Call = std::move(FCalls.front());
      FCalls.pop_front();
    }
    try {
      Call();
    } catch (...) {
      FWake.Set(); // whatever is left runs at the next wait
      throw;
    }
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

std::size_t WaitAlertable(std::initializer_list<IWaitable*> AHandles) {
  TThreadContext& Context = *TThreadContext::Current();
  std::vector<pollfd> Polls;
  Polls.push_back({Context.Wake().WaitHandle(), POLLIN, 0});
  for (IWaitable* Handle : AHandles)
    Polls.push_back({Handle->WaitHandle(), POLLIN, 0});
  for (;;) {
    for (auto& Poll : Polls)
      Poll.revents = 0;
    if (::poll(Polls.data(), Polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      RaiseLastOSError();
    }
    // Queued calls first, then the lowest signalled handle.
    if (Polls[0].revents != 0) {
      Context.RunQueued();
      continue;
    }
    std::size_t Index = 0;
    for (IWaitable* Handle : AHandles) {
      if (Polls[Index + 1].revents != 0 && Handle->Acquire()) return Index;
      ++Index;
    }
  }
}

} // namespace Zelmar
