#pragma once
// The datagram channel's operation and queues. TUDPOperation carries the peer: the destination
// of a write, the sender of what a read received. The read queue keeps the last datagram
// received (up to 1500 bytes) and hands it out to reads, as many bytes as each still needs,
// receiving the next once it is used up; the write queue sends each chunk of up to 1500 bytes
// as one datagram to the operation's peer. A send or receive the system refuses is traced; a
// refused send drops its datagram, as datagrams may be lost anyway.

#include "Hardware/Utils/DescriptorOperationQueue.h"
#include "Hardware/Utils/TransferOperation.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace Zelmar {

class TUDPChannel;

class TUDPOperation : public TTransferOperation {
public:
  using TTransferOperation::TTransferOperation;

  // Dotted IPv4 text. The setters throw "Cannot change property of active operation".
  const std::string& Address() const { return FAddress; }
  void SetAddress(const std::string& AValue);
  std::uint16_t Port() const { return FPort; }
  void SetPort(std::uint16_t AValue);

private:
  friend class TUDPOperationQueueForReading;

  std::string FAddress;
  std::uint16_t FPort = 0;
};

class TUDPOperationQueueForReading : public TDescriptorOperationQueue {
public:
  static constexpr std::int32_t kDatagramSize = 1500;

  explicit TUDPOperationQueueForReading(TUDPChannel& AChannel);

protected:
  std::int32_t GetAvailableSize(TTransferOperation& AOperation) override;
  std::int32_t Move(TTransferOperation& AOperation, int AHandle, std::uint8_t* ABuffer,
                    std::int32_t ASize) override;

private:
  // Under FDatagramGuard: receives the next datagram if the last is used up; false if none.
  bool Fill();

  TUDPChannel& FUDPChannel;
  std::mutex FDatagramGuard;
  std::array<std::uint8_t, kDatagramSize> FDatagram{};
  std::int32_t FDatagramSize = 0;   // guarded
  std::int32_t FDatagramOffset = 0; // guarded: bytes handed out
  std::string FSenderAddress;       // guarded
  std::uint16_t FSenderPort = 0;    // guarded
};

class TUDPOperationQueueForWriting : public TDescriptorOperationQueue {
public:
  static constexpr std::int32_t kDatagramSize = 1500;

  explicit TUDPOperationQueueForWriting(TChannel& AChannel)
      : TDescriptorOperationQueue(AChannel, okWrite) {}

protected:
  std::int32_t GetAvailableSize(TTransferOperation&) override { return kDatagramSize; }
  std::int32_t Move(TTransferOperation& AOperation, int AHandle, std::uint8_t* ABuffer,
                    std::int32_t ASize) override;
};

} // namespace Zelmar
