#pragma once
// Numbers given on the command line. A number is read whole: decimal digits only, no sign, no
// space, nothing after it, so that a mistyped "1x" or " 2" is refused rather than taken as 1 or 2.

#include <charconv>
#include <optional>
#include <string>

namespace Zelmar::Cli {

// The number AText is, or none when it is anything but decimal digits or too large.
inline std::optional<unsigned long> WholeNumber(const std::string& AText) {
  if (AText.empty() || AText.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long Result = 0;
  const auto [End, Error] = std::from_chars(AText.data(), AText.data() + AText.size(), Result);
  if (Error != std::errc() || End != AText.data() + AText.size()) return std::nullopt;
  return Result;
}

} // namespace Zelmar::Cli
