/*
 * Manages the datagram socket's lifetime. Open gets a socket from the virtual BindSocket, stores
 * its handle atomically and attaches both operation queues to it. Close detaches the queues first,
 * then swaps the handle to -1 and closes the old one. The read queue fetches the handle through
 * SocketHandle, so it sees -1 once the channel is closed. TMulticastChannel changes only how the
 * socket is bound, passing its group as well.
 */
#include "Hardware/Utils/UDPChannel.h"

#include "Hardware/Utils/DatagramSocket.h"

namespace Zelmar {

TUDPChannel::TUDPChannel() {
  SetLatence(100);
  SetBandwidth(1048576);
  // The queues live with the channel (operations may look for them at any time); the socket
  // is attached to them while the channel is open.
  SetOperationQueue(okRead, std::make_unique<TUDPOperationQueueForReading>(*this));
  SetOperationQueue(okWrite, std::make_unique<TUDPOperationQueueForWriting>(*this));
}

TUDPChannel::~TUDPChannel() { SetActive(false); }

void TUDPChannel::SetPort(std::uint16_t AValue) {
  CheckInactive();
  FPort = AValue;
}

void TUDPChannel::SetTTL(std::int32_t AValue) {
  CheckInactive();
  FTTL = AValue;
}

std::uint16_t TUDPChannel::BoundPort() const {
  const int Handle = FSocketHandle.load();
  // Gives 0 while closed, without asking the system.
  return Handle < 0 ? 0 : Zelmar::BoundPort(Handle);
}

std::unique_ptr<TTransferOperation> TUDPChannel::CreateOperation() {
  return std::make_unique<TUDPOperation>(this);
}

int TUDPChannel::BindSocket() { return OpenDatagramSocket(FPort); }

void TUDPChannel::Open() {
  const int Handle = BindSocket();
  FSocketHandle.store(Handle);
  TDescriptorOperationQueue::AttachQueues(*this, Handle);
}

void TUDPChannel::Close() {
  TDescriptorOperationQueue::DetachQueues(*this);
  // The exchange gives the handle to one closer only; a second Close finds -1 and closes nothing.
  const int Handle = FSocketHandle.exchange(-1);
  if (Handle >= 0) CloseDatagramSocket(Handle);
}

void TMulticastChannel::SetMulticastTTL(std::int32_t AValue) {
  CheckInactive();
  FMulticastTTL = AValue;
}

void TMulticastChannel::SetMulticastGroup(const std::string& AValue) {
  CheckInactive();
  FMulticastGroup = AValue;
}

int TMulticastChannel::BindSocket() { return OpenDatagramSocket(Port(), FMulticastGroup); }

} // namespace Zelmar
