#pragma once
// The host's local ports by medium: a serial line, a multicast datagram socket, a block of
// shared memory. Each makes its channel, which opens once the port is made (TPMSObject::Create);
// a failure to open reaches the caller and nothing is kept.

#include "Hardware/Protocol/ManagedLocalPort.h"
#include "Hardware/Utils/CommunicationChannel.h"

#include <string>

namespace Zelmar {

class IManagedCommunicationPort : public virtual IManagedLocalPort {
public:
  // The port's number (n for /dev/ttyS(n-1)), or 0 for a port known by its path only.
  virtual std::int32_t PortIndex() const = 0;
  // The tty the port opened.
  virtual std::string DevicePath() const = 0;
  virtual TCommBaudRate BaudRate() const = 0;
  virtual void SetBaudRate(TCommBaudRate AValue) = 0;

protected:
  ~IManagedCommunicationPort() = default;
};

class IManagedUDPPort : public virtual IManagedLocalPort {
public:
  virtual std::string MulticastGroupIPAddress() const = 0;
  virtual std::uint16_t InboundIPPort() const = 0;

protected:
  ~IManagedUDPPort() = default;
};

class IManagedMemoryPort : public virtual IManagedLocalPort {
public:
  virtual std::string MemoryName() const = 0;
  virtual std::int32_t MemorySize() const = 0;
  virtual bool MasterMemoryMode() const = 0;

protected:
  ~IManagedMemoryPort() = default;
};

class TManagedCommunicationPort : public TManagedLocalPort,
                                  public virtual IManagedCommunicationPort {
public:
  // Opens ADevicePath at 19200 baud. Throws what opening throws.
  TManagedCommunicationPort(TManagedDevice* ADevice, bool ASlave, const std::string& ADevicePath);

  // The tty a port number stands for.
  static std::string PathOfIndex(std::int32_t APortIndex);

  std::int32_t PortIndex() const override;
  std::string DevicePath() const override { return Channel().PortPath(); }
  TCommBaudRate BaudRate() const override;
  // Applied to the open line; the channel's transfer-time estimate follows.
  void SetBaudRate(TCommBaudRate AValue) override;

private:
  TCommunicationChannel& Channel() const;
};

class TManagedUDPPort : public TManagedLocalPort, public virtual IManagedUDPPort {
public:
  // Throws "Multicast group address cannot be empty", "Inbound port address cannot be 0", or
  // what opening throws.
  TManagedUDPPort(TManagedDevice* ADevice, bool ASlave, const std::string& AMulticastGroupIPAddress,
                  std::uint16_t AInboundIPPort);

  std::string MulticastGroupIPAddress() const override;
  std::uint16_t InboundIPPort() const override;

protected:
  // Addresses the datagram to the device the write is for, else to the group.
  void PrepareWrite(TTransferOperation& AOperation, const TRef<IPacket>& APacket) override;
};

class TManagedMemoryPort : public TManagedLocalPort, public virtual IManagedMemoryPort {
public:
  // AMasterMemoryMode: makes the memory (server) rather than opening it (client).
  TManagedMemoryPort(TManagedDevice* ADevice, bool ASlave, const std::string& AName,
                     std::int32_t ASize, bool AMasterMemoryMode);

  std::string MemoryName() const override;
  std::int32_t MemorySize() const override;
  bool MasterMemoryMode() const override;
};

} // namespace Zelmar
