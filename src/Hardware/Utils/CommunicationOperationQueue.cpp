#include "Hardware/Utils/CommunicationOperationQueue.h"

#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"

namespace Zelmar {

TCommunicationOperationQueue::TCommunicationOperationQueue(TCommunicationChannel& AChannel,
                                                           TOperationKind AKind)
    : TOperationQueue(AChannel), FCommunicationChannel(AChannel), FKind(AKind) {}

TCommunicationOperationQueue::~TCommunicationOperationQueue() {
  Finalize();
  Detach();
}

void TCommunicationOperationQueue::Attach(int AHandle) {
  std::lock_guard Lock(FPendingGuard);
  FHandle = AHandle;
  FWaitable = std::make_unique<TLineWaitable>(AHandle, FKind == okWrite);
  FReadiness = std::make_unique<TEventReaction>(&TReactor::GetInstance(), FWaitable.get(), nullptr,
                                                [this](TEventReaction&) { OnReady(); });
}

void TCommunicationOperationQueue::Detach() {
  std::unique_ptr<TEventReaction> Readiness;
  std::unique_ptr<TLineWaitable> Waitable;
  {
    std::lock_guard Lock(FPendingGuard);
    Readiness = std::move(FReadiness);
    Waitable = std::move(FWaitable);
    FHandle = -1; // from now on nothing touches the descriptor, which the channel closes next
    FPendingBuffer = nullptr;
  }
  Readiness.reset(); // outside the guard: waits for a running OnReady, which takes it
}

std::int32_t TCommunicationOperationQueue::Move(std::uint8_t* ABuffer, std::int32_t ASize) {
  if (FHandle < 0) return 0; // closed: the operation waits for the next close to complete it
  int Error = 0;
  const std::int32_t Moved = FKind == okRead ? ReadSerialLine(FHandle, ABuffer, ASize, Error)
                                             : WriteSerialLine(FHandle, ABuffer, ASize, Error);
  if (Moved < 0)
    LineFailed(Error == 0 ? std::string("The line has hung up") : TOSError(Error).what());
  return Moved;
}

void TCommunicationOperationQueue::LineFailed(const std::string& AMessage) {
  FCommunicationChannel.LineFailed(AMessage);
}

bool TCommunicationOperationQueue::StartTransfer(TTransferOperation&, std::uint8_t* ABuffer,
                                                 std::int32_t& ASize) {
  std::lock_guard Lock(FPendingGuard);
  const std::int32_t Moved = Move(ABuffer, ASize);
  if (Moved > 0) {
    ASize = Moved;
    return true;
  }
  // Pending: on a dead line until the channel closes, else until the descriptor is ready.
  if (Moved == 0 && FReadiness) {
    FPendingBuffer = ABuffer;
    FPendingSize = ASize;
    FPendingChunk = TransferringChunk();
    FReadiness->SetActive(true);
  }
  return false;
}

void TCommunicationOperationQueue::OnReady() {
  std::uint64_t Chunk = 0;
  {
    std::lock_guard Lock(FPendingGuard);
    if (!FReadiness) return;
    if (FPendingBuffer == nullptr) {
      FReadiness->SetActive(false); // ready with nothing to do: stop watching until needed
      return;
    }
    const std::int32_t Moved = Move(FPendingBuffer, FPendingSize);
    if (Moved == 0) return;
    FPendingBuffer = nullptr;
    if (Moved < 0) return; // the channel shuts down
    FLastTransferredSize = Moved;
    Chunk = FPendingChunk;
  }
  TransferCompleted(Chunk);
}

void TCommunicationOperationQueue::ResetTransfer() {
  TOperationQueue::ResetTransfer();
  // Nothing is in flight on a non-blocking line: forgetting the chunk is enough, and the
  // abandoned buffer is never written again. Bytes waiting stay for the next read.
  std::lock_guard Lock(FPendingGuard);
  FPendingBuffer = nullptr;
}

std::int32_t TCommunicationOperationQueueForReading::GetAvailableSize(TTransferOperation&) {
  const int Handle = CommunicationChannel().FileHandle();
  if (Handle < 0) return 0;
  try {
    const std::int32_t Waiting = BytesWaiting(Handle);
    return Waiting > 0 ? Waiting : 1; // none: wait for the next byte
  } catch (const TOSError& E) {
    LineFailed(E.what());
    return 0;
  }
}

std::int32_t TCommunicationOperationQueueForWriting::GetAvailableSize(TTransferOperation&) {
  return CommunicationChannel().WriteBufferSize();
}

void TCommunicationOperationQueueForWriting::StartTimeout(TTransferOperation&) {
  const TCommunicationTimeouts& Timeouts = CommunicationChannel().CommunicationTimeouts();
  ArmTimeout(static_cast<std::int64_t>(Timeouts.WriteTotalTimeoutMultiplier()) *
                 TransferringSize() +
             Timeouts.WriteTotalTimeoutConstant());
}

} // namespace Zelmar
