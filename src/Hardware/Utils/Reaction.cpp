#include "Hardware/Utils/Reaction.h"

#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>

namespace Zelmar {

TReaction::TReaction(TReactor* AReactor, IWaitable* AHandle)
    : FReactor(AReactor), FHandle(AHandle) {
  if (AReactor == nullptr) throw TRuntimeError("Reactor must be specified");
  if (AHandle == nullptr) throw TRuntimeError("Handle must be specified");
  FNotificationCall = std::make_unique<TAsynchronousCall>(nullptr, nullptr);
  FNotificationCall->SetData(this);
}

TReaction::~TReaction() { Shutdown(); }

bool TReaction::Active() const {
  const TReactionState State = FState.load();
  return State == rsActivated || State == rsDeactivating;
}

bool TReaction::SwapState(TReactionState AExpected, TReactionState ANew) {
  std::lock_guard Lock(FStateGuard);
  return FState.compare_exchange_strong(AExpected, ANew);
}

bool TReaction::SwapAndSignal(TReactionState AExpected, TReactionState ANew) {
  std::lock_guard Lock(FStateGuard);
  if (!FState.compare_exchange_strong(AExpected, ANew)) return false;
  if (ANew == rsNone) FDeactivatedEvent.Set();
  if (ANew == rsActivating) FDeactivatedEvent.Reset();
  return true;
}

void TReaction::SetActive(bool AValue) {
  std::lock_guard Lock(FActiveGuard);
  if (AValue) {
    // A removal still on its way would make the activation fail silently: let it come up.
    if (FState.load() == rsDeactivating) {
      const TReactorThread* Thread = FHandlingThread.load();
      WaitAlertable({&FDeactivatedEvent}, Thread ? Thread->Thread().get() : nullptr);
    }
    if (!SwapAndSignal(rsNone, rsActivating)) return;
    try {
      // A withdrawn registration stays queued until it comes up; the call is reusable then.
      FNotificationCall->WaitIdle();
      // A call run during that wait may have switched the reaction off again.
      if (FState.load() != rsActivating) return;
      FReactor->AddReaction(this);
    } catch (...) {
      SwapAndSignal(rsActivating, rsNone);
      throw;
    }
    return;
  }
  if (SwapState(rsActivating, rsDeactivating)) {
    Withdraw();
    SwapAndSignal(rsDeactivating, rsNone);
  } else if (SwapState(rsActivated, rsDeactivating)) {
    RequestRemoval();
  }
}

void TReaction::Withdraw() {
  // After Cancel the add-handle step either never runs or has run and found the registration
  // withdrawn: the slot taken for it is free again.
  FNotificationCall->Cancel();
  if (TReactorThread* Thread = FHandlingThread.exchange(nullptr)) Thread->ReleaseSlot();
}

TThreadHandle TReaction::RequestRemoval() {
  TReactorThread* Thread = FHandlingThread.load();
  if (Thread == nullptr) return nullptr; // dropped already
  Thread->RequestRemoval(this);
  return Thread->Thread();
}

void TReaction::MarkDeactivated() {
  FHandlingThread.store(nullptr);
  std::lock_guard Lock(FStateGuard);
  TReactionState Expected = rsDeactivating;
  if (FState.compare_exchange_strong(Expected, rsNone) || Expected == rsDestroyed ||
      Expected == rsActivated)
    FDeactivatedEvent.Set();
  if (Expected == rsActivated) FState.store(rsNone); // dropped by a thread that ended
}

void TReaction::Shutdown() {
  TThreadHandle Waited;
  {
    std::lock_guard Lock(FActiveGuard);
    TReactionState Old;
    {
      std::lock_guard StateLock(FStateGuard);
      Old = FState.exchange(rsDestroyed);
    }
    if (Old == rsDestroyed) return;
    if (Old == rsActivating) {
      Withdraw();
      std::lock_guard StateLock(FStateGuard);
      FDeactivatedEvent.Set();
    } else if (Old == rsActivated) {
      Waited = RequestRemoval();
    } else if (Old == rsDeactivating) {
      if (const TReactorThread* Thread = FHandlingThread.load()) Waited = Thread->Thread();
    }
  }
  // Until the reactor thread has let go of the reaction, whatever calls run meanwhile throw.
  WaitAlertableToTheEnd({&FDeactivatedEvent}, Waited.get());
  // A reactor thread that ended drops its reactions outside any call: wait until it has left
  // the state guard it signalled under.
  { std::lock_guard StateLock(FStateGuard); }
  FNotificationCall.reset(); // waits until the reactor thread's last step on us has ended
}

TEventReaction::TEventReaction(TReactor* AReactor, IWaitable* AHandle, TThreadHandle ACallerHandle,
                               TReactionEvent AEvent)
    : TReaction(AReactor, AHandle), FEvent(std::move(AEvent)),
      FCallerHandle(std::move(ACallerHandle)), FSelf(std::make_shared<TSelf>()) {
  FSelf->Reaction = this;
  if (!FEvent) throw TRuntimeError("Event must be specified");
}

TEventReaction::~TEventReaction() {
  Shutdown();
  std::lock_guard Lock(FSelf->Guard); // waits for a routine running on the caller's thread
  FSelf->Reaction = nullptr;
}

void TEventReaction::React() {
  if (!FCallerHandle) {
    FEvent(*this);
    return;
  }
  const bool Queued = FCallerHandle->Queue([Self = FSelf] {
    std::lock_guard Lock(Self->Guard);
    if (TEventReaction* Reaction = Self->Reaction) Reaction->FEvent(*Reaction);
  });
  if (!Queued) RaiseOSError(ESRCH);
}

} // namespace Zelmar
