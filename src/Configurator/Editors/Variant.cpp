#include "Configurator/Editors/Variant.h"

#include <cmath>
#include <stdexcept>

namespace Zelmar {

namespace {
template <class... TFunctions> struct TOverloaded : TFunctions... {
  using TFunctions::operator()...;
};
template <class... TFunctions> TOverloaded(TFunctions...) -> TOverloaded<TFunctions...>;

std::int64_t RealToInteger(double AValue) {
  if (!std::isfinite(AValue) || std::fabs(AValue) > 9.2e18)
    throw std::invalid_argument("not an integer: " + std::to_string(AValue));
  return static_cast<std::int64_t>(std::nearbyint(AValue));
}

double ParseReal(const std::string& AText) {
  std::size_t End = 0;
  const double Result = std::stod(AText, &End);
  if (End != AText.size()) throw std::invalid_argument("not a number: \"" + AText + "\"");
  return Result;
}
} // namespace

std::int64_t VarToInteger(const TVariant& AValue) {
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
                                  std::snprintf(Buffer, sizeof(Buffer), "%.15g", A);
                                  return std::string(Buffer);
                                },
                                [](bool A) { return std::string(A ? "true" : "false"); },
                                [](const std::string& A) { return A; }},
                    AValue);
}

} // namespace Zelmar
