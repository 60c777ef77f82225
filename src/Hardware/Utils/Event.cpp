#include "Hardware/Utils/Event.h"

#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Zelmar {

// The eventfd counter is the signal: non-zero is signalled. Set adds 1 (repeated sets coalesce,
// as for any event); a read takes the whole counter back to 0.
TEvent::TEvent(bool AManualReset, bool AInitialState)
    : FHandle(::eventfd(AInitialState ? 1 : 0, EFD_CLOEXEC | EFD_NONBLOCK)),
      FManualReset(AManualReset) {
  if (FHandle < 0) RaiseLastOSError();
}

TEvent::~TEvent() {
  std::lock_guard Lock(FGuard);
  ::close(FHandle);
}

void TEvent::Set() {
  std::lock_guard Lock(FGuard);
  const std::uint64_t One = 1;
  // Fails only with EAGAIN when the counter is near overflow: it is signalled anyway.
  [[maybe_unused]] const auto Written = ::write(FHandle, &One, sizeof One);
}

void TEvent::Reset() {
  std::uint64_t Value = 0;
  [[maybe_unused]] const auto Read = ::read(FHandle, &Value, sizeof Value); // EAGAIN: was reset
}

bool TEvent::IsSet() const {
  std::lock_guard Lock(FGuard);
  pollfd Poll{FHandle, POLLIN, 0};
  return ::poll(&Poll, 1, 0) > 0;
}

bool TEvent::Acquire() {
  std::lock_guard Lock(FGuard);
  if (FManualReset) return true;
  std::uint64_t Value = 0;
  return ::read(FHandle, &Value, sizeof Value) == sizeof Value;
}

} // namespace Zelmar
