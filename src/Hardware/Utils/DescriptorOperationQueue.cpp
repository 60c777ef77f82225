#include "Hardware/Utils/DescriptorOperationQueue.h"

#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/Reactor.h"

namespace Zelmar {

TDescriptorOperationQueue::TDescriptorOperationQueue(TChannel& AChannel, TOperationKind AKind)
    : TOperationQueue(AChannel), FKind(AKind) {}

TDescriptorOperationQueue::~TDescriptorOperationQueue() {
  Finalize();
  Detach();
}

void TDescriptorOperationQueue::Attach(int AHandle) {
  std::lock_guard Lock(FPendingGuard);
  FHandle = AHandle;
  FWaitable = std::make_unique<TDescriptorWaitable>(AHandle, FKind == okWrite);
  FReadiness = std::make_unique<TEventReaction>(&TReactor::GetInstance(), FWaitable.get(), nullptr,
                                                [this](TEventReaction&) { OnReady(); });
}

void TDescriptorOperationQueue::Detach() {
  std::unique_ptr<TEventReaction> Readiness;
  std::unique_ptr<TDescriptorWaitable> Waitable;
  {
    std::lock_guard Lock(FPendingGuard);
    Readiness = std::move(FReadiness);
    Waitable = std::move(FWaitable);
    FHandle = -1;
    FPendingBuffer = nullptr;
  }
  Readiness.reset(); // outside the guard: waits for a running OnReady, which takes it
}

void TDescriptorOperationQueue::AttachQueues(TChannel& AChannel, int AHandle) {
  for (TOperationKind Kind : {okRead, okWrite}) {
    auto& Queue = static_cast<TDescriptorOperationQueue&>(*AChannel.OperationQueue(Kind));
    Queue.Attach(AHandle);
    Queue.Open();
  }
}

void TDescriptorOperationQueue::DetachQueues(TChannel& AChannel) {
  for (TOperationKind Kind : {okRead, okWrite})
    AChannel.OperationQueue(Kind)->Close();
  for (TOperationKind Kind : {okRead, okWrite})
    static_cast<TDescriptorOperationQueue&>(*AChannel.OperationQueue(Kind)).Detach();
}

std::int32_t TDescriptorOperationQueue::MoveNow(TTransferOperation& AOperation,
                                                std::uint8_t* ABuffer, std::int32_t ASize) {
  // Closed: the operation waits for the close's finalizing to complete it.
  return FHandle < 0 ? 0 : Move(AOperation, FHandle, ABuffer, ASize);
}

bool TDescriptorOperationQueue::StartTransfer(TTransferOperation& AOperation, std::uint8_t* ABuffer,
                                              std::int32_t& ASize) {
  std::lock_guard Lock(FPendingGuard);
  const std::int32_t Moved = MoveNow(AOperation, ABuffer, ASize);
  if (Moved > 0) {
    ASize = Moved;
    return true;
  }
  // Pending: after a failure until the channel closes, else until the descriptor is ready.
  if (Moved == 0 && FReadiness) {
    FPendingOperation = &AOperation;
    FPendingBuffer = ABuffer;
    FPendingSize = ASize;
    FPendingChunk = TransferringChunk();
    FReadiness->SetActive(true);
  }
  return false;
}

void TDescriptorOperationQueue::OnReady() {
  std::uint64_t Chunk = 0;
  {
    std::lock_guard Lock(FPendingGuard);
    if (!FReadiness) return;
    if (FPendingBuffer == nullptr) {
      FReadiness->SetActive(false); // ready with nothing to do: stop watching until needed
      return;
    }
    const std::int32_t Moved = MoveNow(*FPendingOperation, FPendingBuffer, FPendingSize);
    if (Moved == 0) return;
    FPendingBuffer = nullptr;
    if (Moved < 0) return;
    FLastTransferredSize = Moved;
    Chunk = FPendingChunk;
  }
  TransferCompleted(Chunk);
}

void TDescriptorOperationQueue::ResetTransfer() {
  TOperationQueue::ResetTransfer();
  // Nothing is in flight on a non-blocking descriptor: forgetting the chunk is enough, and the
  // abandoned buffer is never written again.
  std::lock_guard Lock(FPendingGuard);
  FPendingBuffer = nullptr;
}

} // namespace Zelmar
