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
  if (FFreedByItsRun) return; // that run has ended: nothing to wait for, nothing else to run
  TRunEnd End;
  {
    std::lock_guard Lock(FFinishGuard);
    FState.store(clsDestroying);
    End = {FFinishedEvent, FThread};
  }
  End.WaitToTheEnd();
  // The run that signalled may still hold the guard for an instant.
  std::lock_guard Lock(FFinishGuard);
}

TAsynchronousCall::TRunEnd TAsynchronousCall::RunEnd() {
  std::lock_guard Lock(FFinishGuard);
  return {FFinishedEvent, FThread};
}

void TAsynchronousCall::TRunEnd::Wait() const {
  if (Thread)
    WaitAlertable({Finished.get(), &Thread->EndedEvent()}, Thread.get());
  else
    WaitAlertable({Finished.get()});
}

void TAsynchronousCall::TRunEnd::WaitToTheEnd() const {
  if (Thread)
    WaitAlertableToTheEnd({Finished.get(), &Thread->EndedEvent()}, Thread.get());
  else
    WaitAlertableToTheEnd({Finished.get()});
}

void TAsynchronousCall::WaitIdle() { RunEnd().Wait(); }

void TAsynchronousCall::Queue(bool ABlocking) { Submit(nullptr, nullptr, ABlocking); }

void TAsynchronousCall::QueueEx(TThreadHandle AThread, TAsynchronousCallHandler AHandler,
                                bool ABlocking) {
  if (!AThread || !AHandler) throw TRuntimeError("Incorrect parameters");
  Submit(&AThread, &AHandler, ABlocking);
}

void TAsynchronousCall::Submit(TThreadHandle* AThread, TAsynchronousCallHandler* AHandler,
                               bool ABlocking) {
  TRunEnd End;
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
    FFinishedEvent->Reset();
    End = {FFinishedEvent, FThread};
  }
  if (End.Thread->Id() == CurrentThreadId()) {
    Run(); // may free the call
    return;
  }
  if (!End.Thread->Queue([this] { Run(); })) {
    {
      std::lock_guard Lock(FFinishGuard);
      FState.store(clsFree);
      FFinishedEvent->Set();
    }
    RaiseOSError(ESRCH);
  }
  if (ABlocking) End.Wait(); // the call may be gone by now
}

void TAsynchronousCall::Run() {
  bool Destroy = false;
  // The handler may free the call (ADestroy), so end the run in one place, then touch nothing.
  const auto Finish = [this, &Destroy] {
    {
      std::lock_guard Lock(FFinishGuard);
      if (!Swap(FState, clsInCall, clsFree)) Swap(FState, clsCancelled, clsFree);
      FFinishedEvent->Set();
    }
    if (Destroy) {
      FFreedByItsRun = true;
      delete this;
    }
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
  TRunEnd End;
  {
    std::lock_guard Lock(FFinishGuard);
    if (Swap(FState, clsQueued, clsCancelled)) return false;
    if (!Swap(FState, clsInCall, clsCancelled)) return false;
    End = {FFinishedEvent, FThread};
  }
  if (End.Thread->Id() != CurrentThreadId()) End.Wait();
  return true;
}

} // namespace Zelmar
