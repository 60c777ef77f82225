/*
 * Checks the conversions between variant kinds, and ParseDecimal, which reads numbers in the forms
 * a person types them.
 */
#include "Configurator/Editors/Variant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Zelmar {
namespace {

// Reals become integers by rounding with ties to even: 2.5 gives 2, 3.5 gives 4 and -2.7 gives -3.
// Strings are parsed, and a true boolean gives 1. Trailing characters, NaN, infinity, or a value
// beyond the target type all throw std::invalid_argument.
TEST(Variant, ConvertsBetweenKinds) {
  EXPECT_EQ(VarToInteger(2.5), 2) << "ties to even";
  EXPECT_EQ(VarToInteger(3.5), 4);
  EXPECT_EQ(VarToInteger(-2.7), -3);
  EXPECT_EQ(VarToInteger(std::string("12")), 12);
  EXPECT_EQ(VarToInteger(true), 1);
  EXPECT_DOUBLE_EQ(VarToReal(std::string("0.25")), 0.25);
  EXPECT_TRUE(VarToBoolean(std::int64_t{-1}));
  EXPECT_FALSE(VarToBoolean(std::string("0")));
  EXPECT_EQ(VarToString(std::int64_t{-5}), "-5");
  EXPECT_EQ(VarToString(25.5), "25.5");
  EXPECT_THROW(VarToInteger(std::string("12x")), std::invalid_argument);
  EXPECT_THROW(VarToBoolean(std::string("maybe")), std::invalid_argument);
  EXPECT_THROW(VarToInteger(std::nan("")), std::invalid_argument);
  EXPECT_THROW(VarToInteger(std::string("inf")), std::invalid_argument);
  EXPECT_THROW(VarToInteger(1e300), std::invalid_argument);
  EXPECT_THROW(VarToReal(std::string("1e400")), std::invalid_argument) << "beyond a double";
}

// Either a dot or a comma marks the decimal point, and a leading sign, a leading or trailing
// point, and an exponent are all taken. Hex, empty text, surrounding spaces, nan, inf, repeated
// separators, a lone sign or an unfinished exponent give std::nullopt.
TEST(Variant, ReadsNumbersAsAPersonWritesThem) {
  const struct {
    const char* Text;
    std::optional<double> Number;
  } Cases[] = {
      {"12", 12},
      {"-0.5", -0.5},
      {"2,5", 2.5},
      {".5", 0.5},
      {"7.", 7},
      {"+3", 3},
      {"1e2", 100},
      {"0x10", std::nullopt},
      {"", std::nullopt},
      {"1.5s", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"nan", std::nullopt},
      {"inf", std::nullopt},
      {"1,2,3", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ParseDecimal(Case.Text), Case.Number) << Case.Text;
}

} // namespace
} // namespace Zelmar
