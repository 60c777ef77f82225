#pragma once
// Programming-error checks. Active in every build: a failed check throws, which stops the
// operation at hand and names the place in the source, but never ends the program.

#include <stdexcept>
#include <string>

namespace Zelmar {

// Thrown by ZCHECK; a logic_error, since only a fault in our own code can raise it.
class TAssertionFailure : public std::logic_error {
public:
  TAssertionFailure(const char* AExpression, const char* AFile, int ALine);

  const std::string& File() const { return FFile; }
  int Line() const { return FLine; }

private:
  std::string FFile;
  int FLine;
};

[[noreturn]] void AssertionFailed(const char* AExpression, const char* AFile, int ALine);

} // namespace Zelmar

// Checks a condition the caller guarantees; throws TAssertionFailure naming file and line.
#define ZCHECK(condition)                                                                          \
  ((condition) ? static_cast<void>(0) : ::Zelmar::AssertionFailed(#condition, __FILE__, __LINE__))
