#pragma once
// The value carried between controls and editors: an integer, a real, a Boolean or a text.

#include <cstdint>
#include <string>
#include <variant>

namespace Zelmar {

using TVariant = std::variant<std::int64_t, double, bool, std::string>;

// A real becomes the nearest integer, ties to even; a text is parsed (std::invalid_argument
// when it holds no number); true is 1.
std::int64_t VarToInteger(const TVariant& AValue);
double VarToReal(const TVariant& AValue);
// Numbers are true when not zero; texts "true"/"1" are true, "false"/"0"/"" false.
bool VarToBoolean(const TVariant& AValue);
std::string VarToString(const TVariant& AValue);

} // namespace Zelmar
