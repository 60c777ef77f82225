/*
 * Specialises the descriptor queue for a tty. Move picks the serial read or write by the queue's
 * kind and hands a failed line to the channel. The read queue sizes its chunks by the bytes
 * waiting. The write queue sizes them by the channel's write buffer and bounds each with a
 * time-out from the channel's time-outs.
 */
#include "Hardware/Utils/CommunicationOperationQueue.h"

#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"

namespace Zelmar {

TCommunicationOperationQueue::TCommunicationOperationQueue(TCommunicationChannel& AChannel,
                                                           TOperationKind AKind)
    : TDescriptorOperationQueue(AChannel, AKind), FCommunicationChannel(AChannel) {}

std::int32_t TCommunicationOperationQueue::Move(TTransferOperation&, int AHandle,
                                                std::uint8_t* ABuffer, std::int32_t ASize) {
  int Error = 0;
  const std::int32_t Moved = Kind() == okRead ? ReadSerialLine(AHandle, ABuffer, ASize, Error)
                                              : WriteSerialLine(AHandle, ABuffer, ASize, Error);
  // A negative result with no errno is a hang-up rather than an OS error, so it gets its own
  // message instead of TOSError's.
  if (Moved < 0)
    LineFailed(Error == 0 ? std::string("The line has hung up") : TOSError(Error).what());
  return Moved;
}

void TCommunicationOperationQueue::LineFailed(const std::string& AMessage) {
  FCommunicationChannel.LineFailed(AMessage);
}

std::int32_t TCommunicationOperationQueueForReading::GetAvailableSize(TTransferOperation&) {
  const int Handle = CommunicationChannel().FileHandle();
  // No descriptor (channel not open): report nothing available instead of querying.
  if (Handle < 0) return 0;
  try {
    const std::int32_t Waiting = BytesWaiting(Handle);
    return Waiting > 0 ? Waiting : 1; // none: wait for the next byte
  } catch (const TOSError& E) {
    // A failed query is treated as a dead line, the same as a failed move.
    LineFailed(E.what());
    return 0;
  }
}

std::int32_t TCommunicationOperationQueueForWriting::GetAvailableSize(TTransferOperation&) {
  return CommunicationChannel().WriteBufferSize();
}

void TCommunicationOperationQueueForWriting::StartTimeout(TTransferOperation&) {
  const TCommunicationTimeouts& Timeouts = CommunicationChannel().CommunicationTimeouts();
  // Widened to 64 bits so multiplier x bytes cannot overflow; multiplier 2, constant 100 and a
  // 50-byte chunk arm 2 x 50 + 100 = 200.
  ArmTimeout(static_cast<std::int64_t>(Timeouts.WriteTotalTimeoutMultiplier()) *
                 TransferringSize() +
             Timeouts.WriteTotalTimeoutConstant());
}

} // namespace Zelmar
