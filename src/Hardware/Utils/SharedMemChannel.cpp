/*
 * Connects each direction of TSharedMemChannel to a shared ring and a pair of named events, and
 * answers the operation queue's questions of how much can move and how to move it. Open connects
 * the read queue and then the write queue, and releases both if either throws. Each Connect builds
 * its ring and events in locals before the members take them over. StartTransfer moves the data
 * and signals the other process's event, while this side's own event drives TransferCompleted
 * through a reactor reaction. Close empties each queue before Release drops the reaction, the ring
 * and the events.
 */
#include "Hardware/Utils/SharedMemChannel.h"

#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/RuntimeError.h"

namespace Zelmar {

TSharedMemOperationQueue::TSharedMemOperationQueue(TSharedMemChannel& AChannel,
                                                   TOperationKind AKind)
    : TOperationQueue(AChannel), FKind(AKind) {}

TSharedMemOperationQueue::~TSharedMemOperationQueue() {
  Finalize();
  Release();
}

void TSharedMemOperationQueue::Connect(const std::string& ABlockName, bool AServer,
                                       std::int32_t AMemorySize) {
  // The server waits on the first event and signals the second; the client the other way.
  auto First = std::make_unique<TNamedEvent>(ABlockName + "ReadyEvent", AServer);
  auto Second = std::make_unique<TNamedEvent>(ABlockName + "RemoteReadyEvent", AServer);
  auto Buffer = std::make_unique<TSharedMemBuffer>(ABlockName, AServer, true);
  Buffer->CreateMemory(AMemorySize);
  FBufferReadyEvent = AServer ? std::move(First) : std::move(Second);
  FRemoteBufferReadyEvent = AServer ? std::move(Second) : std::move(First);
  FBuffer = std::move(Buffer);
  // With AMemorySize 4096, a reader that found the ring full signals the writer once 2048 bytes or
  // fewer are left.
  FLowUsage = AMemorySize / 2;
  FBufferReadyReaction =
      std::make_unique<TEventReaction>(&TReactor::GetInstance(), FBufferReadyEvent.get(), nullptr,
                                       [this](TEventReaction&) { TransferCompleted(); });
  FBufferReadyReaction->SetActive(true);
  Open();
}

void TSharedMemOperationQueue::Release() {
  FBufferReadyReaction.reset(); // waits for a running step
  FBuffer.reset();
  FBufferReadyEvent.reset();
  FRemoteBufferReadyEvent.reset();
}

std::int32_t TSharedMemOperationQueue::GetAvailableSize(TTransferOperation&) {
  if (!FBuffer) return 0; // closed: waits for the close to complete the operation
  return FKind == okRead ? FBuffer->Count() : FBuffer->MaximalAvailable();
}

bool TSharedMemOperationQueue::StartTransfer(TTransferOperation&, std::uint8_t* ABuffer,
                                             std::int32_t& ASize) {
  if (FKind == okWrite) {
    FBuffer->WriteData(ABuffer, ASize);
    // Every write signals the other side, so its reader wakes for each block written.
    FRemoteBufferReadyEvent->Set();
    return true;
  }
  // Full here means at most one free byte. A reader signals only on the way down from full, so an
  // ordinary read sends no event.
  const bool WasFull = FBuffer->Count() >= FBuffer->Size() - 1;
  FBuffer->ReadData(ABuffer, ASize);
  if (WasFull && FBuffer->Count() <= FLowUsage) FRemoteBufferReadyEvent->Set();
  return true;
}

TSharedMemChannel::TSharedMemChannel() {
  SetBandwidth(1048576);
  SetOperationQueue(okRead, std::make_unique<TSharedMemOperationQueue>(*this, okRead));
  SetOperationQueue(okWrite, std::make_unique<TSharedMemOperationQueue>(*this, okWrite));
}

TSharedMemChannel::~TSharedMemChannel() { SetActive(false); }

void TSharedMemChannel::SetMemorySize(std::int32_t AValue) {
  CheckInactive();
  FMemorySize = AValue;
}

void TSharedMemChannel::SetMemoryName(const std::string& AValue) {
  CheckInactive();
  FMemoryName = AValue;
}

void TSharedMemChannel::SetMode(TChannelMode AValue) {
  CheckInactive();
  FMode = AValue;
}

void TSharedMemChannel::Open() {
  if (FMemoryName.empty()) throw TRuntimeError("Specify name of shared memory.");
  if (FMemorySize <= 0) throw TRuntimeError("Specify size of shared memory.");
  const bool Server = FMode == cmServer;
  auto& Reading = static_cast<TSharedMemOperationQueue&>(*OperationQueue(okRead));
  auto& Writing = static_cast<TSharedMemOperationQueue&>(*OperationQueue(okWrite));
  try {
    // The server's read ring is the client's write ring, since both sides name it FMemoryName +
    // "Read".
    Reading.Connect(FMemoryName + (Server ? "Read" : "Write"), Server, FMemorySize);
    Writing.Connect(FMemoryName + (Server ? "Write" : "Read"), Server, FMemorySize);
  } catch (...) {
    // Release on a queue that never connected only resets empty pointers, so both queues are
    // released whichever step failed.
    Reading.Release();
    Writing.Release();
    throw;
  }
}

void TSharedMemChannel::Close() {
  for (TOperationKind Kind : {okRead, okWrite}) {
    auto& Queue = static_cast<TSharedMemOperationQueue&>(*OperationQueue(Kind));
    Queue.Close(); // empty and shut: no step reaches the buffer Release lets go
    Queue.Release();
  }
}

} // namespace Zelmar
