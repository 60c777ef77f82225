#pragma once
// The settings as 'show --json' prints them, for programs: one object per setting in an array
// under "settings". Any bytes make valid JSON: malformed UTF-8 becomes U+FFFD, and control
// characters are escaped, so a terminal shown the output is not driven by it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmar::Cli {

struct TShownSetting {
  std::string Page;
  std::string Name;
  std::string Caption;
  std::string Value;
  std::string Unit;
  bool Enabled = true;
  std::optional<std::string> Problem;
};

// AText as a JSON string, quotes included.
std::string JsonText(std::string_view AText);

// The whole document, ending in a line break.
std::string JsonSettings(const std::vector<TShownSetting>& ASettings);

} // namespace Zelmar::Cli
