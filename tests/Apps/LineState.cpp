// line-state: whether a program left a serial line as it found it.
//   line-state save PATH FILE    keeps the line's settings in FILE
//   line-state check PATH FILE   exit 0 when the line has the settings kept in FILE and nobody
//                                holds it for exclusive use; else says what differs, puts the
//                                kept settings back and clears the hold (so the next check
//                                starts clean), exit 1
// A pseudo-terminal keeps its settings and its exclusive flag between opens, as a real port
// does. Root gets through an exclusive hold, so the flag is asked for rather than tried.

#include <asm/termbits.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int Fail(const char* AWhat) {
  std::fprintf(stderr, "line-state: %s: %s\n", AWhat, std::strerror(errno));
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  const std::string Mode = argc == 4 ? argv[1] : "";
  if (Mode != "save" && Mode != "check") {
    std::fprintf(stderr, "usage: line-state save|check PATH FILE\n");
    return 2;
  }
  // An open by a user who is not root fails here while the line is held (EBUSY).
  const int Line = ::open(argv[2], O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (Line < 0) return Fail(argv[2]);
  termios2 Now{};
  if (::ioctl(Line, TCGETS2, &Now) < 0) return Fail("TCGETS2");
  if (Mode == "save") {
    FILE* File = std::fopen(argv[3], "wb");
    if (!File || std::fwrite(&Now, sizeof Now, 1, File) != 1 || std::fclose(File) != 0)
      return Fail(argv[3]);
    return 0;
  }
  termios2 Kept{};
  FILE* File = std::fopen(argv[3], "rb");
  if (!File || std::fread(&Kept, sizeof Kept, 1, File) != 1) return Fail(argv[3]);
  std::fclose(File);
  int Exclusive = 0;
  if (::ioctl(Line, TIOCGEXCL, &Exclusive) < 0) return Fail("TIOCGEXCL");
  bool Same = true;
  if (Exclusive != 0) {
    std::printf("the line is still held for exclusive use\n");
    Same = false;
  }
  if (std::memcmp(&Now, &Kept, sizeof Now) != 0) {
    std::printf("the line's settings changed: %u baud (was %u), cflag %o (was %o), lflag %o "
                "(was %o)\n",
                Now.c_ospeed, Kept.c_ospeed, Now.c_cflag, Kept.c_cflag, Now.c_lflag, Kept.c_lflag);
    Same = false;
  }
  if (!Same) {
    ::ioctl(Line, TCSETS2, &Kept);
    ::ioctl(Line, TIOCNXCL);
  }
  ::close(Line);
  return Same ? 0 : 1;
}
