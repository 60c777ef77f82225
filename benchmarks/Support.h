#pragma once
// What the benchmark programs share: the median of a run's samples, and a raw
// pseudo-terminal pair (the program's side is the slave end, the device's the master end).

#include <algorithm>
#include <cstdlib>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace Zelmar::Bench {

inline double Median(std::vector<double> ASamples) {
  std::nth_element(ASamples.begin(), ASamples.begin() + ASamples.size() / 2, ASamples.end());
  return ASamples[ASamples.size() / 2];
}

struct TPty {
  int Master = -1;
  int Slave = -1;
  std::string Path;
  TPty() {
    char Name[128];
    if (::openpty(&Master, &Slave, Name, nullptr, nullptr) < 0) std::abort();
    Path = Name;
    termios Raw{};
    ::tcgetattr(Slave, &Raw);
    ::cfmakeraw(&Raw);
    ::tcsetattr(Slave, TCSANOW, &Raw);
  }
  ~TPty() {
    if (Slave >= 0) ::close(Slave);
    if (Master >= 0) ::close(Master);
  }
  TPty(const TPty&) = delete;
  TPty& operator=(const TPty&) = delete;
};

} // namespace Zelmar::Bench
