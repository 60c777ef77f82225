#pragma once
// The serial channel's two queues over the tty's descriptor. A read asks for the bytes waiting
// (TIOCINQ), or one byte when none are; a write goes out in chunks of at most WriteBufferSize
// bytes and is bounded by the port's write time-out (multiplier x bytes + constant), which
// Linux ports lack and the queue's timer enforces. A dead line (hang-up, EIO, ENXIO, end of
// input) is handed to the channel, which tells and shuts down.

#include "Hardware/Utils/DescriptorOperationQueue.h"

#include <cstdint>
#include <string>

namespace Zelmar {

class TCommunicationChannel;

class TCommunicationOperationQueue : public TDescriptorOperationQueue {
public:
  TCommunicationOperationQueue(TCommunicationChannel& AChannel, TOperationKind AKind);

protected:
  std::int32_t Move(TTransferOperation& AOperation, int AHandle, std::uint8_t* ABuffer,
                    std::int32_t ASize) override;
  TCommunicationChannel& CommunicationChannel() const { return FCommunicationChannel; }
  // The line is dead: the channel tells and shuts down.
  void LineFailed(const std::string& AMessage);

private:
  TCommunicationChannel& FCommunicationChannel;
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
