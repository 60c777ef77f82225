#pragma once
// Ctrl-C, or the end of the terminal's session (SIGTERM, SIGHUP), for the commands that talk to
// units: noted, and told through an eventfd, so that a wait for a unit or for the keyboard wakes
// at once. Installed without SA_RESTART, so a read of the keyboard does not go on as if nothing
// happened.

#include "Hardware/Utils/Event.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Zelmar::Cli {

class TInterrupt final : public IWaitable {
public:
  static TInterrupt& Instance() {
    static TInterrupt Interrupt;
    return Interrupt;
  }
  void Install() {
    struct sigaction Action {};
    Action.sa_handler = [](int) { Instance().Raise(); };
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = 0; // no SA_RESTART
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP})
      ::sigaction(Signal, &Action, nullptr);
    // A closed output (the tool piped into a program that has ended) fails the write instead
    // of ending the tool with the line held.
    std::signal(SIGPIPE, SIG_IGN);
  }
  // Whether the user has asked to stop.
  bool Asked() const { return FAsked.load(); }

  int WaitHandle() const override { return FHandle; }
  // Takes every interruption told so far: each wakes a wait once.
  bool Acquire() override {
    std::uint64_t Count = 0;
    return ::read(FHandle, &Count, sizeof Count) == sizeof Count;
  }

private:
  TInterrupt() : FHandle(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
  // In the signal handler: only what is safe there.
  void Raise() {
    const int Saved = errno;
    FAsked.store(true);
    const std::uint64_t One = 1;
    [[maybe_unused]] const auto Written = ::write(FHandle, &One, sizeof One);
    errno = Saved;
  }

  const int FHandle;
  std::atomic<bool> FAsked{false};
  static_assert(std::atomic<bool>::is_always_lock_free);
};

} // namespace Zelmar::Cli
