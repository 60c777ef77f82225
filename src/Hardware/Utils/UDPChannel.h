#pragma once
// TUDPChannel: the channel over an IPv4 datagram socket bound to Port (0: the system picks);
// reads take the datagrams that arrive, writes send datagrams to each operation's peer
// (TUDPOperation). TMulticastChannel also joins MulticastGroup.

#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/UDPOperationQueue.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Zelmar {

class TUDPChannel : public TChannel {
public:
  // Latency 100 ms, bandwidth 1 MiB/s.
  TUDPChannel();
  ~TUDPChannel() override;

  // The setters throw "Cannot change active channel" while open.
  std::uint16_t Port() const { return FPort; }
  void SetPort(std::uint16_t AValue);
  std::int32_t TTL() const { return FTTL; } // kept, not used
  void SetTTL(std::int32_t AValue);
  // The port the open socket is bound to, or 0.
  std::uint16_t BoundPort() const;
  int SocketHandle() const { return FSocketHandle.load(); }

  // A TUDPOperation.
  std::unique_ptr<TTransferOperation> CreateOperation() override;

protected:
  // Throws TOSError.
  void Open() override;
  void Close() override;
  // Opens the socket bound as the channel wants it.
  virtual int BindSocket();

private:
  std::uint16_t FPort = 0;
  std::int32_t FTTL = 64;
  std::atomic<int> FSocketHandle{-1};
};

class TMulticastChannel : public TUDPChannel {
public:
  std::int32_t MulticastTTL() const { return FMulticastTTL; } // kept, not used
  void SetMulticastTTL(std::int32_t AValue);
  // Dotted IPv4 text of the group joined.
  const std::string& MulticastGroup() const { return FMulticastGroup; }
  void SetMulticastGroup(const std::string& AValue);

protected:
  int BindSocket() override;

private:
  std::int32_t FMulticastTTL = 1;
  std::string FMulticastGroup;
};

} // namespace Zelmar
