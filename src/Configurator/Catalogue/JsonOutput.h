#pragma once
// JSON for programs ('show --json', 'history --json', 'export'). Any bytes make valid JSON:
// malformed UTF-8 becomes U+FFFD, and control characters, C1 ones and DEL included, are escaped,
// so a terminal shown the output is not driven by it.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Zelmar {

using TJson = nlohmann::ordered_json;

// AValue on one line, or with members AIndent spaces in per level.
std::string JsonDump(const TJson& AValue, int AIndent = -1);

// An object on one line, members as {"key": value, "key": value}, for output read line by line.
std::string JsonLine(const TJson& AObject);

struct TShownSetting {
  std::string Page;
  std::string Name;
  std::string Caption;
  std::string Value;
  std::string Unit;
  bool Enabled = true;
  std::optional<std::string> Problem;
};

// The settings as 'show --json' prints them: one object per line in an array under "settings",
// the whole ending in a line break.
std::string JsonSettings(const std::vector<TShownSetting>& ASettings);

} // namespace Zelmar
