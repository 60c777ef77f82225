/*
 * Builds the message a failed ZCHECK carries from the expression text, file and line, and throws
 * it as TAssertionFailure; AssertionFailed is the one place here that throws it.
 */
#include "Common/Check.h"

namespace Zelmar {

namespace {
std::string Describe(const char* AExpression, const char* AFile, int ALine) {
  return std::string("Assertion failed: ") + AExpression + " (" + AFile + ", line " +
         std::to_string(ALine) + ")";
}
} // namespace

TAssertionFailure::TAssertionFailure(const char* AExpression, const char* AFile, int ALine)
    : std::logic_error(Describe(AExpression, AFile, ALine)), FFile(AFile), FLine(ALine) {}

void AssertionFailed(const char* AExpression, const char* AFile, int ALine) {
  throw TAssertionFailure(AExpression, AFile, ALine);
}

} // namespace Zelmar
