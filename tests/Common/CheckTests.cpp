/*
 * Checks ZCHECK: a true condition passes silently, while a false one throws a std::logic_error
 * that is a TAssertionFailure, whose message names the expression, the file and the line, and
 * whose condition is evaluated just once.
 */
#include "Common/Check.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

TEST(Check, PassingConditionDoesNothing) { EXPECT_NO_THROW(ZCHECK(1 + 1 == 2)); }

TEST(Check, FailingConditionThrowsLogicErrorNamingExpressionFileAndLine) {
  // ZCHECK sits two lines below, so moving either line breaks this count.
  const int ExpectedLine = __LINE__ + 2;
  try {
    ZCHECK(2 + 2 == 5);
    FAIL() << "no exception";
  } catch (const std::logic_error& E) {
    const std::string Message = E.what();
    EXPECT_NE(Message.find("2 + 2 == 5"), std::string::npos) << Message;
    EXPECT_NE(Message.find("CheckTests.cpp"), std::string::npos) << Message;
    EXPECT_NE(Message.find("line " + std::to_string(ExpectedLine)), std::string::npos) << Message;
    const auto* Failure = dynamic_cast<const TAssertionFailure*>(&E);
    ASSERT_NE(Failure, nullptr);
    EXPECT_EQ(Failure->Line(), ExpectedLine);
  }
}

TEST(Check, ConditionIsEvaluatedOnce) {
  int Calls = 0;
  // The increment makes a second evaluation visible as Calls reaching 2.
  ZCHECK(++Calls == 1);
  EXPECT_EQ(Calls, 1);
}

} // namespace
} // namespace Zelmar
