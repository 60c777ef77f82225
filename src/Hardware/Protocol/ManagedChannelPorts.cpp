/*
 * Builds the configured channel for each kind of host local port and reads the port's settings
 * back from that channel. Each constructor hands a newly made channel to TManagedLocalPort. The
 * accessors cast ChannelParser().Channel() back to the concrete type their constructor made, so
 * they depend on that pairing staying fixed. The datagram port also picks each outgoing datagram's
 * destination just before it is written.
 */
#include "Hardware/Protocol/ManagedChannelPorts.h"

#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SharedMemChannel.h"
#include "Hardware/Utils/UDPChannel.h"
#include "Hardware/Utils/UDPOperationQueue.h"

#include <charconv>

namespace Zelmar {

namespace {

// Shared by PathOfIndex and PortIndex, which are inverses: port number n maps to this prefix
// followed by n-1.
constexpr const char* kIndexedPortPrefix = "/dev/ttyS";

std::unique_ptr<TChannel> SerialChannel(const std::string& ADevicePath) {
  auto Channel = std::make_unique<TCommunicationChannel>();
  Channel->SetDevicePath(ADevicePath);
  Channel->CommunicationDCB().SetBaudRate(cbr19200);
  return Channel;
}

std::unique_ptr<TChannel> MulticastChannel(const std::string& AGroup, std::uint16_t APort) {
  // Checked before anything is made.
  if (AGroup.empty()) throw TRuntimeError("Multicast group address cannot be empty");
  if (APort == 0) throw TRuntimeError("Inbound port address cannot be 0");
  auto Channel = std::make_unique<TMulticastChannel>();
  Channel->SetPort(APort);
  Channel->SetMulticastGroup(AGroup);
  return Channel;
}

std::unique_ptr<TChannel> MemoryChannel(const std::string& AName, std::int32_t ASize,
                                        bool AMaster) {
  auto Channel = std::make_unique<TSharedMemChannel>();
  Channel->SetMemoryName(AName);
  Channel->SetMemorySize(ASize);
  // MasterMemoryMode recovers the flag by comparing the mode with cmServer.
  Channel->SetMode(AMaster ? cmServer : cmClient);
  return Channel;
}

} // namespace

// Serial line

TManagedCommunicationPort::TManagedCommunicationPort(TManagedDevice* ADevice, bool ASlave,
                                                     const std::string& ADevicePath)
    : TManagedLocalPort(ADevice, ASlave, SerialChannel(ADevicePath)) {}

std::string TManagedCommunicationPort::PathOfIndex(std::int32_t APortIndex) {
  // Example: index 1 gives "/dev/ttyS0" and index 4 gives "/dev/ttyS3".
  return kIndexedPortPrefix + std::to_string(APortIndex - 1);
}

TCommunicationChannel& TManagedCommunicationPort::Channel() const {
  return static_cast<TCommunicationChannel&>(ChannelParser().Channel());
}

std::int32_t TManagedCommunicationPort::PortIndex() const {
  const std::string Path = DevicePath();
  const std::string Prefix = kIndexedPortPrefix;
  // The search at position 0 matches only when Path starts with the prefix; any other path counts
  // as known by its path only.
  if (Path.rfind(Prefix, 0) != 0) return 0;
  std::int32_t Number = 0;
  const char* const End = Path.data() + Path.size();
  const auto [Stop, Error] = std::from_chars(Path.data() + Prefix.size(), End, Number);
  // The digits must run to the end of the path. "/dev/ttyS3" gives 4, but "/dev/ttyS3a" stops
  // before the end and gives 0. "/dev/ttyS" has no digits, so parsing reports an error and gives
  // 0.
  return Error == std::errc() && Stop == End ? Number + 1 : 0;
}

TCommBaudRate TManagedCommunicationPort::BaudRate() const {
  return Channel().CommunicationDCB().BaudRate();
}

void TManagedCommunicationPort::SetBaudRate(TCommBaudRate AValue) {
  Channel().CommunicationDCB().SetBaudRate(AValue);
  // Bandwidth is read after the new rate is applied, so the channel's transfer-time estimate
  // matches the line's current rate.
  Channel().SetBandwidth(Channel().CommunicationDCB().Bandwidth());
}

// Datagrams

TManagedUDPPort::TManagedUDPPort(TManagedDevice* ADevice, bool ASlave,
                                 const std::string& AMulticastGroupIPAddress,
                                 std::uint16_t AInboundIPPort)
    : TManagedLocalPort(ADevice, ASlave,
                        MulticastChannel(AMulticastGroupIPAddress, AInboundIPPort)) {}

std::string TManagedUDPPort::MulticastGroupIPAddress() const {
  return static_cast<TMulticastChannel&>(ChannelParser().Channel()).MulticastGroup();
}

std::uint16_t TManagedUDPPort::InboundIPPort() const {
  return static_cast<TMulticastChannel&>(ChannelParser().Channel()).Port();
}

void TManagedUDPPort::PrepareWrite(TTransferOperation& AOperation, const TRef<IPacket>&) {
  TObject* const Performer = TChannelParser::PerformerOf(AOperation);
  TManagedDevice* Device = dynamic_cast<TManagedDevice*>(Performer);
  // A command performer stands for its device, and a device performer stands for itself. Any other
  // performer leaves Device null, which sends the datagram to the group.
  if (auto* Command = dynamic_cast<TDeviceCommand*>(Performer)) Device = Command->DeviceObject();
  auto& Datagram = static_cast<TUDPOperation&>(AOperation);
  // A device with no IP address of its own is also reached through the multicast group and this
  // port's inbound port.
  if (Device && !Device->IPAddress().empty()) {
    Datagram.SetAddress(Device->IPAddress());
    Datagram.SetPort(Device->InboundIPPort());
  } else {
    Datagram.SetAddress(MulticastGroupIPAddress());
    Datagram.SetPort(InboundIPPort());
  }
}

// Shared memory

TManagedMemoryPort::TManagedMemoryPort(TManagedDevice* ADevice, bool ASlave,
                                       const std::string& AName, std::int32_t ASize,
                                       bool AMasterMemoryMode)
    : TManagedLocalPort(ADevice, ASlave, MemoryChannel(AName, ASize, AMasterMemoryMode)) {}

std::string TManagedMemoryPort::MemoryName() const {
  return static_cast<TSharedMemChannel&>(ChannelParser().Channel()).MemoryName();
}

std::int32_t TManagedMemoryPort::MemorySize() const {
  return static_cast<TSharedMemChannel&>(ChannelParser().Channel()).MemorySize();
}

bool TManagedMemoryPort::MasterMemoryMode() const {
  // Any mode other than cmServer, including cmClient, reads as false.
  return static_cast<TSharedMemChannel&>(ChannelParser().Channel()).Mode() == cmServer;
}

} // namespace Zelmar
