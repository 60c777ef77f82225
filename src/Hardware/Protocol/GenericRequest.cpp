/*
 * Sends a request packet through a local port and handles the reply registration and the time-out
 * that drives retries. Also holds the locked pointer that a device or port keeps to the request
 * talking to it. SendRequest registers under the packet identifier and gives the port a notifier
 * that holds a reference. The expiry of StartTimeout's callback task either reruns the attempt or
 * fails. StopWaiting undoes both the arming and the registration; it is called on pause, cancel,
 * finish, destruction and each handled expiry.
 */
#include "Hardware/Protocol/GenericRequest.h"

#include "Hardware/Protocol/ManagedLocalPort.h"
#include "Hardware/Utils/Tracer.h"

namespace Zelmar {

TRef<TGenericRequest> AcquireRequest(TGenericRequest* ARequest) {
  // TryAddRef fails once the request is being destroyed. Adopt takes over the reference just added
  // instead of adding another.
  if (ARequest == nullptr || !ARequest->TryAddRef()) return nullptr;
  return TRef<TGenericRequest>::Adopt(ARequest);
}

TGenericRequest* TPerformingCommand::Get() const {
  std::lock_guard Lock(FGuard);
  return FRequest;
}

void TPerformingCommand::Set(TGenericRequest* AValue) {
  std::lock_guard Lock(FGuard);
  FRequest = AValue;
}

void TPerformingCommand::Clear(const TGenericRequest* ARequest) {
  std::lock_guard Lock(FGuard);
  // Clears only if ARequest is still the one set, so a request finishing late cannot erase a newer
  // one.
  if (FRequest == ARequest) FRequest = nullptr;
}

TRef<TGenericRequest> TPerformingCommand::Acquire() const {
  std::lock_guard Lock(FGuard);
  return AcquireRequest(FRequest);
}

TGenericRequest::~TGenericRequest() {
  StopWaiting();
  FTimeoutTask.reset(); // waits for an expiry still running (it finds the request gone)
}

TRef<IPacket> TGenericRequest::RequestPacket() const {
  std::lock_guard Lock(FPacketGuard);
  return FRequestPacket;
}

void TGenericRequest::SetRequestPacket(const TRef<IPacket>& AValue) {
  std::lock_guard Lock(FPacketGuard);
  FRequestPacket = AValue;
}

void TGenericRequest::StopWaiting() {
  if (FTimeoutTask) FTimeoutTask->SetActive(false);
  // std::exchange makes the unregistration happen once, even when StopWaiting runs again.
  if (TManagedLocalPort* Port = std::exchange(FReplyRegistrationPort, nullptr))
    Port->UnregisterPacketHandler(FRegisteredId, this);
}

void TGenericRequest::StartTimeout(std::int32_t AMilliseconds) {
  // One callback task is reused across armings. Deactivating it before the new duration is set
  // lets OnTimeout reject an expiry from the previous arming.
  if (FTimeoutTask) {
    FTimeoutTask->SetActive(false);
  } else {
    FTimeoutTask = std::make_unique<TCallbackTask>();
    FTimeoutTask->SetOnExecute(
        [this](TCallbackTask&, std::uint64_t AArming) { OnTimeout(AArming); });
  }
  FTimeoutTask->SetDuration(AMilliseconds);
  FTimeoutTask->SetActive(true);
}

void TGenericRequest::SendRequest(TManagedLocalPort& APort, bool ARegisterReply) {
  const TRef<IPacket> Packet = RequestPacket();
  FSendingPort = &APort;
  try {
    if (auto* Identified = dynamic_cast<IIdentifiedPacket*>(Packet.Get());
        ARegisterReply && Identified) {
      FRegisteredId = Identified->GetPacketId();
      APort.RegisterPacketHandler(FRegisteredId, this);
      // Recorded only after registering succeeds, so StopWaiting unregisters only a registration
      // that was actually made.
      FReplyRegistrationPort = &APort;
    }
    // The write may complete after the request has been let go: the notifier holds it.
    APort.SendPacket(Packet, this,
                     [Self = TRef<TGenericRequest>(this), Attempt = FAttempt](
                         TChannelParser& ASender, const TRef<IPacket>&, TObject*, bool ASucceeded) {
                       // Attempt is the value captured when the write was queued, so after a
                       // retry's NextAttempt this notice is stale.
                       Self->OnPacketSent(ASender, Attempt, ASucceeded);
                     });
  } catch (...) {
    TTracer::GetInstance().TraceException("[TGenericRequest].[SendRequest] exception");
    // A registration made before the throw stays recorded, so StopWaiting can remove it.
    Fail();
  }
}

// The base ignores write completions.
void TGenericRequest::OnPacketSent(TChannelParser&, std::uint32_t, bool) {}

void TGenericRequest::OnTimeout(std::uint64_t AArming) {
  LockedIfAlive([&] {
    // An expiry taken before the reply, a cancel or a re-arm is not this attempt's.
    if (State() != tsRunning || !FTimeoutTask || !FTimeoutTask->IsCurrentArming(AArming)) return;
    StopWaiting();
    // FRunCount counts expired attempts. With RetryCount 3, the first two expiries (counts 1 and
    // 2) rerun and the third fails; with RetryCount 1, the first expiry fails.
    FRunCount.fetch_add(1);
    FOnRetryFinished.FireBackward([&](const TTaskStateEvent& AHandler) {
      try {
        AHandler(*this);
      } catch (...) {
        TTracer::GetInstance().TraceException("[TGenericRequest].[DoRetryFinished] exception");
      }
    });
    if (State() != tsRunning) return; // a retry handler ended it
    if (FRunCount.load() < FRetryCount.load()) {
      // The same packet, with the same identifier, goes out again; the task stays running.
      DoReset();
      DoPrepare();
      DoRun();
    } else {
      Fail();
    }
  });
}

void TGenericRequest::PortFailed() {
  LockedIfAlive([&] {
    if (State() == tsRunning) Fail();
  });
}

void TGenericRequest::DoReset() {
  // Only a finished request counts from zero again. The DoReset in OnTimeout runs mid-run and
  // keeps the count.
  if (IsFinalState(State())) FRunCount.store(0);
}

void TGenericRequest::DoPause() { StopWaiting(); }

void TGenericRequest::DoCancel() { StopWaiting(); }

void TGenericRequest::DoFinish() {
  StopWaiting();
  TTask::DoFinish();
}

} // namespace Zelmar
