#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>
#include <cstring>

namespace Zelmar {

std::string OSErrorText(int ACode) {
  char Buffer[256];
  // The GNU strerror_r may return a static string instead of filling the buffer.
  return ::strerror_r(ACode, Buffer, sizeof Buffer);
}

TOSError::TOSError(int ACode)
    : TRuntimeError("System Error. Code: " + std::to_string(ACode) + ". " + OSErrorText(ACode)),
      FCode(ACode) {}

void RaiseOSError(int ACode) { throw TOSError(ACode); }

void RaiseLastOSError() { RaiseOSError(errno); }

} // namespace Zelmar
