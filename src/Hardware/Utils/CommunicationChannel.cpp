/*
 * Builds the serial channel's two queues and a reactor reaction to a line-failure event, and opens
 * and closes the port descriptor around the DCB and time-out objects. A queue reports a dead line
 * through LineFailed, which signals the event. The reaction then runs OnLineFailure on the reactor
 * thread, which tells OnCriticalError and tries to deactivate the channel.
 */
#include "Hardware/Utils/CommunicationChannel.h"

#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/SerialLine.h"

namespace Zelmar {

TCommunicationChannel::TCommunicationChannel() {
  SetOperationQueue(okRead, std::make_unique<TCommunicationOperationQueueForReading>(*this));
  SetOperationQueue(okWrite, std::make_unique<TCommunicationOperationQueueForWriting>(*this));
  FLineFailedReaction =
      std::make_unique<TEventReaction>(&TReactor::GetInstance(), &FLineFailedEvent, nullptr,
                                       [this](TEventReaction&) { OnLineFailure(); });
  FLineFailedReaction->SetActive(true);
  // Derives the bandwidth from the DCB's current settings, which also sets the write time-out
  // multiplier.
  SetBandwidth(FCommunicationDCB.Bandwidth());
}

TCommunicationChannel::~TCommunicationChannel() {
  FLineFailedReaction.reset(); // a shutdown of a dead line has ended
  SetActive(false);
}

void TCommunicationChannel::SetCommPortIndex(std::int32_t AValue) {
  CheckInactive();
  FCommPortIndex = AValue;
}

void TCommunicationChannel::SetDevicePath(const std::string& AValue) {
  CheckInactive();
  FDevicePath = AValue;
}

std::string TCommunicationChannel::PortPath() const {
  // Index 1 gives /dev/ttyS0; a non-empty DevicePath wins.
  return FDevicePath.empty() ? "/dev/ttyS" + std::to_string(FCommPortIndex - 1) : FDevicePath;
}

void TCommunicationChannel::SetReadBufferSize(std::int32_t AValue) {
  CheckInactive();
  FReadBufferSize = AValue;
}

void TCommunicationChannel::SetWriteBufferSize(std::int32_t AValue) {
  CheckInactive();
  FWriteBufferSize = AValue;
}

void TCommunicationChannel::SetBandwidth(std::int32_t AValue) {
  TChannel::SetBandwidth(AValue);
  if (AValue > 0)
    FCommunicationTimeouts.SetWriteTotalTimeoutMultiplier(
        static_cast<std::uint32_t>((1000 + AValue - 1) / AValue));
}

void TCommunicationChannel::SetLatence(std::int32_t AValue) {
  TChannel::SetLatence(AValue);
  FCommunicationTimeouts.SetWriteTotalTimeoutConstant(static_cast<std::uint32_t>(AValue));
}

void TCommunicationChannel::Open() {
  const int Handle = OpenSerialLine(PortPath());
  try {
    FCommunicationDCB.SetFileHandle(Handle);
    FCommunicationTimeouts.SetFileHandle(Handle);
  } catch (...) {
    FCommunicationTimeouts.SetFileHandle(kNoHandle);
    FCommunicationDCB.SetFileHandle(kNoHandle);
    CloseSerialLine(Handle);
    throw;
  }
  // Rearms the once-per-opening failure report before the queues start watching the descriptor.
  FLineFailed.store(false);
  FFileHandle.store(Handle);
  TDescriptorOperationQueue::AttachQueues(*this, Handle);
  SetBandwidth(FCommunicationDCB.Bandwidth());
}

void TCommunicationChannel::Close() {
  TDescriptorOperationQueue::DetachQueues(*this);
  // Exchanging in -1 makes a second Close return here without closing again.
  const int Handle = FFileHandle.exchange(-1);
  if (Handle < 0) return;
  FCommunicationTimeouts.SetFileHandle(kNoHandle);
  FCommunicationDCB.SetFileHandle(kNoHandle);
  CloseSerialLine(Handle);
}

void TCommunicationChannel::LineFailed(const std::string& AMessage) {
  // Only the first failure since Open records its message and signals.
  if (FLineFailed.exchange(true)) return;
  {
    std::lock_guard Lock(FFailureGuard);
    FFailure = AMessage;
  }
  FLineFailedEvent.Set(); // handled after the queue's step, outside its lock
}

void TCommunicationChannel::OnLineFailure() {
  std::string Message;
  {
    std::lock_guard Lock(FFailureGuard);
    Message = FFailure;
  }
  // A channel its owner has already deactivated gets no report.
  if (!Active()) return;
  if (OnCriticalError()) OnCriticalError()(*this, Message);
  // A switch under way elsewhere closes the port anyway, and may be waiting for this thread.
  TrySetActive(false);
}

} // namespace Zelmar
