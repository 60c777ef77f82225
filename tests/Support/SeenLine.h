#pragma once
// A serial line as another program finds it: its settings, and whether it is held for exclusive
// use (asked, since root would get through the hold). For tests that check a connection gives
// a line back as it found it.

#include "Hardware/Utils/SerialLine.h"

#include <fcntl.h>
#include <iterator>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace Zelmar::Testing {

struct TSeenLine {
  std::vector<unsigned char> Settings; // empty: the line could not be opened
  int Exclusive = -1;
};

inline TSeenLine SeeLine(const std::string& APath) {
  const int Handle = ::open(APath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (Handle < 0) return {};
  TSeenLine Seen;
  const TSavedLine Saved = SaveSerialLine(Handle);
  Seen.Settings.assign(std::begin(Saved.Termios), std::end(Saved.Termios));
  ::ioctl(Handle, TIOCGEXCL, &Seen.Exclusive);
  ::close(Handle);
  return Seen;
}

} // namespace Zelmar::Testing
