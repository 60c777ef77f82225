#pragma once
// The value carried between controls and editors: an integer, a real, a Boolean or a text.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Zelmar {

using TVariant = std::variant<std::int64_t, double, bool, std::string>;

// A decimal number as a person writes it: an optional sign, digits with a point or a comma, an
// optional exponent. Hexadecimal, "inf", "nan", spaces, trailing text and numbers too large for
// a double give nothing.
std::optional<double> ParseDecimal(const std::string& AText);

// A real becomes the nearest integer, ties to even; a text is parsed; true is 1. A text that
// holds no number, and a real that is not finite or too large, throw std::invalid_argument.
std::int64_t VarToInteger(const TVariant& AValue);
double VarToReal(const TVariant& AValue);
// Numbers are true when not zero; texts "true"/"1" are true, "false"/"0"/"" false.
bool VarToBoolean(const TVariant& AValue);
std::string VarToString(const TVariant& AValue);

} // namespace Zelmar
