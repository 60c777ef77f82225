/*
 * Converts TVariant to integer, real, Boolean or text by visiting it with a local overload set.
 * Texts go through ParseDecimal, which checks the form by hand and then reads the number in the
 * classic locale. Reals become integers by rounding after a range check. Any failure throws
 * std::invalid_argument.
 */
#include "Configurator/Editors/Variant.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace Zelmar {

namespace {
// Merges the lambdas into one visitor for std::visit.
template <class... TFunctions> struct TOverloaded : TFunctions... {
  using TFunctions::operator()...;
};
template <class... TFunctions> TOverloaded(TFunctions...) -> TOverloaded<TFunctions...>;

std::int64_t RealToInteger(double AValue) {
  // The value 9.2e18 lies just below the largest int64 (about 9.22e18), so the cast below cannot
  // overflow. NaN and infinities are refused as well.
  if (!std::isfinite(AValue) || std::fabs(AValue) > 9.2e18)
    throw std::invalid_argument("not an integer: " + std::to_string(AValue));
  // In the default rounding mode this is nearest, ties to even: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(std::nearbyint(AValue));
}

double ParseReal(const std::string& AText) {
  const std::optional<double> Result = ParseDecimal(AText);
  if (!Result) throw std::invalid_argument("not a number: \"" + AText + "\"");
  return *Result;
}
} // namespace

std::optional<double> ParseDecimal(const std::string& AText) {
  // Only what a person writes: sign, digits, one point or comma, an exponent. No hexadecimal,
  // no "inf" or "nan", no spaces, nothing after the number.
  std::string Text = AText;
  std::size_t i = 0;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
  std::size_t Digits = 0;
  auto SkipDigits = [&] {
    while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9') {
      ++i;
      ++Digits;
    }
  };
  SkipDigits();
  if (i < Text.size() && (Text[i] == '.' || Text[i] == ',')) {
    // A comma becomes a point, so "1,5" is read as 1.5.
    Text[i] = '.';
    ++i;
    SkipDigits();
  }
  // Digits on either side count: ".5" and "5." pass, while "." and "-" give nothing.
  if (Digits == 0) return std::nullopt;
  if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
    ++i;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
    const std::size_t Start = i;
    SkipDigits();
    // An exponent needs digits: "1e" and "1e+" give nothing.
    if (i == Start) return std::nullopt;
  }
  // Anything left over, such as a space or a second point in "1.2.3", gives nothing.
  if (i != Text.size()) return std::nullopt;
  // The C locale's point, whatever the user's locale says.
  std::istringstream Stream(Text);
  Stream.imbue(std::locale::classic());
  double Result = 0;
  Stream >> Result;
  // An exponent out of range, such as 1e400, fails the stream or yields infinity; both give
  // nothing.
  if (Stream.fail() || !std::isfinite(Result)) return std::nullopt;
  return Result;
}

std::int64_t VarToInteger(const TVariant& AValue) {
  // A text is parsed, then rounded: "2,5" gives 2.5, which becomes 2.
  return std::visit(TOverloaded{[](std::int64_t A) { return A; },
                                [](double A) { return RealToInteger(A); },
                                [](bool A) { return static_cast<std::int64_t>(A ? 1 : 0); },
                                [](const std::string& A) { return RealToInteger(ParseReal(A)); }},
                    AValue);
}

double VarToReal(const TVariant& AValue) {
  return std::visit(TOverloaded{[](std::int64_t A) { return static_cast<double>(A); },
                                [](double A) { return A; }, [](bool A) { return A ? 1.0 : 0.0; },
                                [](const std::string& A) { return ParseReal(A); }},
                    AValue);
}

bool VarToBoolean(const TVariant& AValue) {
  return std::visit(TOverloaded{[](std::int64_t A) { return A != 0; },
                                [](double A) { return A != 0; }, [](bool A) { return A; },
                                [](const std::string& A) {
                                  // Only these exact texts count; "True" or " 1" throws.
                                  if (A == "true" || A == "1") return true;
                                  if (A == "false" || A == "0" || A.empty()) return false;
                                  throw std::invalid_argument("not a Boolean: \"" + A + "\"");
                                }},
                    AValue);
}

std::string VarToString(const TVariant& AValue) {
  return std::visit(TOverloaded{[](std::int64_t A) { return std::to_string(A); },
                                [](double A) {
                                  char Buffer[32];
                                  // Fifteen significant digits: 0.1 prints "0.1" and 1e20 prints
                                  // "1e+20".
                                  std::snprintf(Buffer, sizeof(Buffer), "%.15g", A);
                                  return std::string(Buffer);
                                },
                                [](bool A) { return std::string(A ? "true" : "false"); },
                                [](const std::string& A) { return A; }},
                    AValue);
}

} // namespace Zelmar
