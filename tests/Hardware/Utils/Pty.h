#pragma once
// A pseudo-terminal pair for the serial tests: the channel (or the settings) take the slave
// end by its path, the test plays the device on the master end.

#include "Hardware/Utils/RuntimeError.h"
#include "Workers.h"

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace Zelmar {

struct TPty {
  int Master = -1;
  int Slave = -1; // kept open, so that the pair lives while a channel comes and goes
  std::string Path;
  TPty() {
    char Name[128];
    if (::openpty(&Master, &Slave, Name, nullptr, nullptr) < 0) throw TOSError(errno);
    Path = Name;
    ::fcntl(Master, F_SETFL, ::fcntl(Master, F_GETFL) | O_NONBLOCK);
  }
  ~TPty() {
    if (Slave >= 0) ::close(Slave);
    if (Master >= 0) ::close(Master);
  }
  TPty(const TPty&) = delete;
  TPty& operator=(const TPty&) = delete;

  // Writes all of ABytes on the device side, as fast as the line takes them.
  void Send(const std::string& ABytes) const {
    std::size_t Sent = 0;
    AwaitTrue(
        [&] {
          const auto Written = ::write(Master, ABytes.data() + Sent, ABytes.size() - Sent);
          if (Written > 0) Sent += static_cast<std::size_t>(Written);
          return Sent == ABytes.size();
        },
        "the line to take the bytes");
  }
  // What the program side wrote, until ACount bytes have come.
  std::string Receive(std::size_t ACount) const {
    std::string Got;
    AwaitTrue(
        [&] {
          char Chunk[4096];
          const auto Read = ::read(Master, Chunk, sizeof Chunk);
          if (Read > 0) Got.append(Chunk, static_cast<std::size_t>(Read));
          return Got.size() >= ACount;
        },
        "bytes from the channel");
    return Got;
  }
};

} // namespace Zelmar
