#pragma once
// TDescriptorOperationQueue: an operation queue whose transport is a non-blocking descriptor
// (a tty, a socket). A chunk is moved by one non-blocking call: done at once when the
// descriptor can take or give bytes, else pending on a reaction that watches the descriptor
// (readable, or writable for a write queue) and completes the chunk on the reactor thread.
// The reaction watches only while a chunk is pending, so a ready descriptor with nothing to do
// costs no wake-ups. Completions are tagged with their chunk: one that comes after the chunk
// was abandoned (a cancel, a time-out) is dropped.

#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/Reaction.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Zelmar {

class TDescriptorOperationQueue : public TOperationQueue {
public:
  TDescriptorOperationQueue(TChannel& AChannel, TOperationKind AKind);
  ~TDescriptorOperationQueue() override;

  // Starts and stops watching AHandle (on opening and closing the channel). After Detach
  // nothing touches the descriptor, which may then be closed.
  void Attach(int AHandle);
  void Detach();
  // For a channel whose two queues are descriptor queues: both start watching AHandle; both
  // complete what they hold and stop watching, after which the descriptor may be closed (its
  // number is reused at once).
  static void AttachQueues(TChannel& AChannel, int AHandle);
  static void DetachQueues(TChannel& AChannel);

protected:
  std::int32_t GetTransferredSize() override { return FLastTransferredSize; }
  bool StartTransfer(TTransferOperation& AOperation, std::uint8_t* ABuffer,
                     std::int32_t& ASize) override;
  void ResetTransfer() override;
  // One non-blocking move of up to ASize bytes for AOperation on AHandle: the bytes moved, 0
  // when the descriptor cannot move any now, -1 when it failed for good (the subclass has told
  // its channel; the chunk then waits for the channel to close).
  virtual std::int32_t Move(TTransferOperation& AOperation, int AHandle, std::uint8_t* ABuffer,
                            std::int32_t ASize) = 0;

  TOperationKind Kind() const { return FKind; }

private:
  // The descriptor as the reactor watches it.
  class TDescriptorWaitable final : public IWaitable {
  public:
    TDescriptorWaitable(int AHandle, bool AWriting) : FHandle(AHandle), FWriting(AWriting) {}
    int WaitHandle() const override { return FHandle; }
    bool Acquire() override { return true; }
    bool WaitsForWriting() const override { return FWriting; }

  private:
    int FHandle;
    bool FWriting;
  };

  // Under FPendingGuard: Move on the attached descriptor (0 once detached).
  std::int32_t MoveNow(TTransferOperation& AOperation, std::uint8_t* ABuffer, std::int32_t ASize);
  // The reactor thread, when the descriptor is ready.
  void OnReady();

  TOperationKind FKind;
  std::atomic<std::int32_t> FLastTransferredSize{0};
  std::mutex FPendingGuard; // the pending chunk, the descriptor and the watching
  TTransferOperation* FPendingOperation = nullptr;
  std::uint8_t* FPendingBuffer = nullptr;
  std::int32_t FPendingSize = 0;
  std::uint64_t FPendingChunk = 0;
  int FHandle = -1;
  std::unique_ptr<TDescriptorWaitable> FWaitable;
  std::unique_ptr<TEventReaction> FReadiness;
};

} // namespace Zelmar
