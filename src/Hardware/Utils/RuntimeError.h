#pragma once
// Failures of the runtime. Framework failures carry a fixed English message; refusals of the
// operating system carry the errno value and the system's text for it.

#include <stdexcept>
#include <string>

namespace Zelmar {

// A failure of the runtime with one of its fixed messages ("Invalid index", "Call is busy", ...).
class TRuntimeError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The operating system refused a request; Code() is the errno value.
class TOSError : public TRuntimeError {
public:
  explicit TOSError(int ACode);

  int Code() const { return FCode; }

private:
  int FCode;
};

// The system's message text for an errno value.
std::string OSErrorText(int ACode);

// Throws TOSError for the calling thread's errno (taken before anything can change it).
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseOSError(int ACode);

} // namespace Zelmar
