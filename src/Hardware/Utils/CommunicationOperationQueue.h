#pragma once
// The serial channel's two queues. A chunk is moved by one non-blocking read or write on the
// tty: done at once when the line can take or give bytes, else pending on a reaction that
// watches the descriptor (readable or writable) and completes it on the reactor thread. The
// reaction watches only while a chunk is pending, so a ready line with nothing to do costs no
// wake-ups.
//
// A read asks for the bytes waiting (TIOCINQ), or one byte when none are; a write goes out in
// chunks of at most WriteBufferSize bytes and is bounded by the port's write time-out
// (multiplier x bytes + constant), which Linux ports lack and the queue's timer enforces.
// A dead line (hang-up, EIO, ENXIO, end of input) is handed to the channel, which shuts down.

#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/Reaction.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Zelmar {

class TCommunicationChannel;

class TCommunicationOperationQueue : public TOperationQueue {
public:
  TCommunicationOperationQueue(TCommunicationChannel& AChannel, TOperationKind AKind);
  ~TCommunicationOperationQueue() override;

  // Starts and stops watching the channel's descriptor (on opening and closing).
  void Attach(int AHandle);
  void Detach();

protected:
  std::int32_t GetTransferredSize() override { return FLastTransferredSize; }
  bool StartTransfer(TTransferOperation& AOperation, std::uint8_t* ABuffer,
                     std::int32_t& ASize) override;
  void ResetTransfer() override;

  TCommunicationChannel& CommunicationChannel() const { return FCommunicationChannel; }
  // The line is dead: the channel tells and shuts down.
  void LineFailed(const std::string& AMessage);

private:
  // The descriptor as the reactor watches it.
  class TLineWaitable final : public IWaitable {
  public:
    TLineWaitable(int AHandle, bool AWriting) : FHandle(AHandle), FWriting(AWriting) {}
    int WaitHandle() const override { return FHandle; }
    bool Acquire() override { return true; }
    bool WaitsForWriting() const override { return FWriting; }

  private:
    int FHandle;
    bool FWriting;
  };

  // One non-blocking read or write: the bytes moved, 0 when the line cannot move any now, -1
  // when the line is dead (handed to the channel).
  std::int32_t Move(std::uint8_t* ABuffer, std::int32_t ASize);
  // The reactor thread, when the descriptor is ready.
  void OnReady();

  TCommunicationChannel& FCommunicationChannel;
  TOperationKind FKind;
  std::atomic<std::int32_t> FLastTransferredSize{0};
  std::mutex FPendingGuard; // the pending chunk and the watching
  std::uint8_t* FPendingBuffer = nullptr;
  std::int32_t FPendingSize = 0;
  std::uint64_t FPendingChunk = 0;
  int FHandle = -1;
  std::unique_ptr<TLineWaitable> FWaitable;
  std::unique_ptr<TEventReaction> FReadiness;
};

class TCommunicationOperationQueueForReading : public TCommunicationOperationQueue {
public:
  explicit TCommunicationOperationQueueForReading(TCommunicationChannel& AChannel)
      : TCommunicationOperationQueue(AChannel, okRead) {}

protected:
  std::int32_t GetAvailableSize(TTransferOperation& AOperation) override;
};

class TCommunicationOperationQueueForWriting : public TCommunicationOperationQueue {
public:
  explicit TCommunicationOperationQueueForWriting(TCommunicationChannel& AChannel)
      : TCommunicationOperationQueue(AChannel, okWrite) {}

protected:
  std::int32_t GetAvailableSize(TTransferOperation& AOperation) override;
  // The port's write time-out for the chunk: multiplier x bytes + constant (0: none).
  void StartTimeout(TTransferOperation& AOperation) override;
};

} // namespace Zelmar
