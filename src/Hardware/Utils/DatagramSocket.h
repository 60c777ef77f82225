#pragma once
// IPv4 datagram sockets as Linux offers them. Every socket call of the datagram channels lives
// in DatagramSocket.cpp.

#include <cstdint>
#include <string>

namespace Zelmar {

// A non-blocking datagram socket bound to any local address at APort (0: the system picks).
// For a multicast group (dotted IPv4 text): address reuse and broadcast are allowed first, and
// the group is joined on any interface after binding. Throws TOSError.
int OpenDatagramSocket(std::uint16_t APort, const std::string& AMulticastGroup = "");
void CloseDatagramSocket(int AHandle);
// The local port the socket is bound to. Throws TOSError.
std::uint16_t BoundPort(int AHandle);

// One non-blocking receive: the datagram's size (0 for an empty one) with its sender, or -1
// when none is waiting (AError 0) or the receive failed (AError the errno).
std::int32_t ReceiveDatagram(int AHandle, std::uint8_t* ABuffer, std::int32_t ASize,
                             std::string& AAddress, std::uint16_t& APort, int& AError);
// One non-blocking send to AAddress:APort: the bytes sent, or -1 when the socket cannot take
// the datagram now (AError 0) or the send failed (AError the errno; EINVAL for an address
// that is no dotted IPv4 text).
std::int32_t SendDatagram(int AHandle, const std::uint8_t* ABuffer, std::int32_t ASize,
                          const std::string& AAddress, std::uint16_t APort, int& AError);

} // namespace Zelmar
