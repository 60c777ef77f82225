/*
 * Moves bytes between transfer operations and the channel's datagram socket. Reads go through
 * Fill, which keeps one received datagram and its sender under the queue's mutex and receives the
 * next only after every byte of it has been handed out. Move copies as much as the read asks for
 * and stamps the sender onto a TUDPOperation. Writes send each buffer as one datagram to the
 * operation's address and port. An operation of another type sends with an empty address and port
 * 0.
 */
#include "Hardware/Utils/UDPOperationQueue.h"

#include "Hardware/Utils/DatagramSocket.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/UDPChannel.h"

#include <algorithm>
#include <cstring>

namespace Zelmar {

void TUDPOperation::SetAddress(const std::string& AValue) {
  CheckInactive();
  FAddress = AValue;
}

void TUDPOperation::SetPort(std::uint16_t AValue) {
  CheckInactive();
  FPort = AValue;
}

TUDPOperationQueueForReading::TUDPOperationQueueForReading(TUDPChannel& AChannel)
    : TDescriptorOperationQueue(AChannel, okRead), FUDPChannel(AChannel) {}

bool TUDPOperationQueueForReading::Fill() {
  // A datagram longer than one read's buffer is handed out over several Moves before another is
  // received.
  if (FDatagramOffset < FDatagramSize) return true;
  const int Socket = FUDPChannel.SocketHandle();
  if (Socket < 0) return false;
  int Error = 0;
  const std::int32_t Received =
      ReceiveDatagram(Socket, FDatagram.data(), kDatagramSize, FSenderAddress, FSenderPort, Error);
  if (Received < 0) {
    if (Error != 0)
      TTracer::GetInstance().TraceOSError(
          "[TUDPOperationQueueForReading].[WSATransferData] WSARecvFrom error", Error);
    return false;
  }
  FDatagramSize = Received; // an empty datagram gives nothing to read
  FDatagramOffset = 0;
  return Received > 0;
}

std::int32_t TUDPOperationQueueForReading::GetAvailableSize(TTransferOperation&) {
  std::lock_guard Lock(FDatagramGuard);
  return Fill() ? FDatagramSize - FDatagramOffset : 1; // none: wait for the next datagram
}

std::int32_t TUDPOperationQueueForReading::Move(TTransferOperation& AOperation, int,
                                                std::uint8_t* ABuffer, std::int32_t ASize) {
  std::lock_guard Lock(FDatagramGuard);
  if (!Fill()) return 0;
  const std::int32_t Taken = std::min(ASize, FDatagramSize - FDatagramOffset);
  std::memcpy(ABuffer, FDatagram.data() + FDatagramOffset, static_cast<std::size_t>(Taken));
  FDatagramOffset += Taken;
  // Only a TUDPOperation carries a peer; other operations get the bytes without a sender.
  if (auto* Operation = dynamic_cast<TUDPOperation*>(&AOperation)) {
    // The operation is in transfer: its own guard does not apply to the queue.
    Operation->FAddress = FSenderAddress;
    Operation->FPort = FSenderPort;
  }
  return Taken;
}

std::int32_t TUDPOperationQueueForWriting::Move(TTransferOperation& AOperation, int AHandle,
                                                std::uint8_t* ABuffer, std::int32_t ASize) {
  std::string Address;
  std::uint16_t Port = 0;
  // Any other operation type leaves Address empty and Port 0.
  if (const auto* Operation = dynamic_cast<const TUDPOperation*>(&AOperation)) {
    Address = Operation->Address();
    Port = Operation->Port();
  }
  int Error = 0;
  const std::int32_t Sent = SendDatagram(AHandle, ABuffer, ASize, Address, Port, Error);
  if (Sent >= 0) return Sent;
  // A negative result with error 0 moves nothing, so the operation offers the same bytes again.
  if (Error == 0) return 0; // the socket takes it once it can
  TTracer::GetInstance().TraceOSError(
      "[TUDPOperationQueueForWriting].[WSATransferData] WSASendTo error", Error);
  // Reporting the whole size as moved lets the operation go on past the datagram the system
  // refused.
  return ASize; // dropped
}

} // namespace Zelmar
