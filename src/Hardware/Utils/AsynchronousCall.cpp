#include "Hardware/Utils/AsynchronousCall.h"

#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>

namespace Zelmar {

namespace {
bool Swap(std::atomic<TCallState>& AState, TCallState AExpected, TCallState ANew) {
  return AState.compare_exchange_strong(AExpected, ANew);
}
} // namespace

TAsynchronousCall::TAsynchronousCall(TThreadHandle AThread, TAsynchronousCallHandler AHandler)
    : FHandler(std::move(AHandler)), FThread(std::move(AThread)) {}

TAsynchronousCall::~TAsynchronousCall() {
  FState.store(clsDestroying);
  try {
    WaitFinished();
  } catch (...) {
    // A failed wait leaves nothing better to do than to go on.
  }
  // The run that signalled may still hold the guard for an instant.
  std::lock_guard Lock(FFinishGuard);
}

void TAsynchronousCall::WaitFinished() {
  if (FThread)
    WaitAlertable({&FFinishedEvent, &FThread->EndedEvent()});
  else
    WaitAlertable({&FFinishedEvent});
}

void TAsynchronousCall::WaitIdle() { WaitFinished(); }

void TAsynchronousCall::Queue(bool ABlocking) { Submit(nullptr, nullptr, ABlocking); }

void TAsynchronousCall::QueueEx(TThreadHandle AThread, TAsynchronousCallHandler AHandler,
                                bool ABlocking) {
  if (!AThread || !AHandler) throw TRuntimeError("Incorrect parameters");
  Submit(&AThread, &AHandler, ABlocking);
}

void TAsynchronousCall::Submit(TThreadHandle* AThread, TAsynchronousCallHandler* AHandler,
                               bool ABlocking) {
  {
    std::lock_guard Lock(FFinishGuard);
    // Only the winner of this swap touches the thread and the handler.
    if (!Swap(FState, clsFree, clsQueued)) throw TRuntimeError("Call is busy");
    if (AThread) {
      FHandler = std::move(*AHandler);
      FThread = std::move(*AThread);
    }
    if (!FThread || !FHandler) {
      FState.store(clsFree);
      throw TRuntimeError("Incorrect parameters");
    }
    FFinishedEvent.Reset();
  }
  if (FThread->Id() == CurrentThreadId()) {
    Run();
    return;
  }
  if (!FThread->Queue([this] { Run(); })) {
    {
      std::lock_guard Lock(FFinishGuard);
      FState.store(clsFree);
      FFinishedEvent.Set();
    }
    RaiseOSError(ESRCH);
  }
  if (ABlocking) WaitFinished();
}

void TAsynchronousCall::Run() {
  bool Destroy = false;
  // The handler may free the call (ADestroy), so end the run in one place, then touch nothing.
  const auto Finish = [this, &Destroy] {
    {
      std::lock_guard Lock(FFinishGuard);
      if (!Swap(FState, clsInCall, clsFree)) Swap(FState, clsCancelled, clsFree);
      FFinishedEvent.Set();
    }
    if (Destroy) delete this;
  };
  if (Swap(FState, clsQueued, clsInCall)) {
    try {
      FHandler(*this, Destroy);
    } catch (...) {
      Finish();
      throw; // reaches the loop of the thread that ran it
    }
  }
  Finish();
}

bool TAsynchronousCall::Cancel() {
  if (Swap(FState, clsQueued, clsCancelled)) return false;
  if (Swap(FState, clsInCall, clsCancelled)) {
    if (FThread->Id() != CurrentThreadId()) WaitFinished();
    return true;
  }
  return false;
}

} // namespace Zelmar
