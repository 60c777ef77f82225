/*
 * Wraps the IPv4 datagram calls. Failures while opening become TOSError exceptions. A failed
 * single receive or send instead returns -1 with the errno in AError. Sockets are created
 * non-blocking and close-on-exec. A would-block or interrupted call also returns -1 but with
 * AError 0, so "try again later" is told apart from a failure by AError alone.
 */
#include "Hardware/Utils/DatagramSocket.h"

#include "Hardware/Utils/RuntimeError.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Zelmar {

namespace {
void SetOption(int AHandle, int ALevel, int AName, const void* AValue, socklen_t ASize) {
  // Throws on any failed option, which OpenDatagramSocket's catch answers by closing the socket.
  if (::setsockopt(AHandle, ALevel, AName, AValue, ASize) < 0) RaiseLastOSError();
}
} // namespace

int OpenDatagramSocket(std::uint16_t APort, const std::string& AMulticastGroup) {
  const int Handle = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (Handle < 0) RaiseLastOSError();
  // From here any throw closes the socket before passing on, so a failed open leaves no descriptor
  // behind.
  try {
    in_addr Group{};
    if (!AMulticastGroup.empty()) {
      // Text that is no dotted IPv4 address fails as EINVAL before any option is set or anything
      // is bound.
      if (::inet_pton(AF_INET, AMulticastGroup.c_str(), &Group) != 1) RaiseOSError(EINVAL);
      const int On = 1;
      // Set before bind because SO_REUSEADDR governs the bind that follows, letting several
      // sockets bind the same group port.
      SetOption(Handle, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
      SetOption(Handle, SOL_SOCKET, SO_BROADCAST, &On, sizeof On);
    }
    sockaddr_in Local{};
    Local.sin_family = AF_INET;
    // Bound to every local address; APort 0 lets the system choose, which BoundPort reads back.
    Local.sin_addr.s_addr = htonl(INADDR_ANY);
    Local.sin_port = htons(APort);
    if (::bind(Handle, reinterpret_cast<const sockaddr*>(&Local), sizeof Local) < 0)
      RaiseLastOSError();
    if (!AMulticastGroup.empty()) {
      ip_mreq Membership{};
      Membership.imr_multiaddr = Group;
      Membership.imr_interface.s_addr = htonl(INADDR_ANY);
      // Joining follows the bind; INADDR_ANY as the interface lets the system pick which one
      // carries the membership.
      SetOption(Handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, &Membership, sizeof Membership);
    }
  } catch (...) {
    ::close(Handle);
    throw;
  }
  return Handle;
}

void CloseDatagramSocket(int AHandle) { ::close(AHandle); }

std::uint16_t BoundPort(int AHandle) {
  sockaddr_in Local{};
  socklen_t Size = sizeof Local;
  if (::getsockname(AHandle, reinterpret_cast<sockaddr*>(&Local), &Size) < 0) RaiseLastOSError();
  return ntohs(Local.sin_port);
}

std::int32_t ReceiveDatagram(int AHandle, std::uint8_t* ABuffer, std::int32_t ASize,
                             std::string& AAddress, std::uint16_t& APort, int& AError) {
  sockaddr_in From{};
  socklen_t Size = sizeof From;
  AError = 0;
  const ssize_t Received = ::recvfrom(AHandle, ABuffer, static_cast<std::size_t>(ASize), 0,
                                      reinterpret_cast<sockaddr*>(&From), &Size);
  if (Received < 0) {
    // errno is read right after the failed call; EAGAIN, EWOULDBLOCK and EINTR count as "nothing
    // now" and leave AError 0.
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) AError = errno;
    return -1;
  }
  // INET_ADDRSTRLEN (16) fits the longest dotted IPv4 text with its terminator.
  char Text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &From.sin_addr, Text, sizeof Text);
  AAddress = Text;
  APort = ntohs(From.sin_port);
  return static_cast<std::int32_t>(Received);
}

std::int32_t SendDatagram(int AHandle, const std::uint8_t* ABuffer, std::int32_t ASize,
                          const std::string& AAddress, std::uint16_t APort, int& AError) {
  AError = 0;
  sockaddr_in To{};
  To.sin_family = AF_INET;
  To.sin_port = htons(APort);
  if (::inet_pton(AF_INET, AAddress.c_str(), &To.sin_addr) != 1) {
    AError = EINVAL;
    return -1;
  }
  const ssize_t Sent = ::sendto(AHandle, ABuffer, static_cast<std::size_t>(ASize), 0,
                                reinterpret_cast<const sockaddr*>(&To), sizeof To);
  if (Sent < 0) {
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) AError = errno;
    return -1;
  }
  return static_cast<std::int32_t>(Sent);
}

} // namespace Zelmar
