#include "Configurator/Catalogue/JsonOutput.h"

#include <cstdint>
#include <cstdio>

namespace Zelmar {

namespace {

// The library leaves DEL and the C1 controls as they are; valid JSON, yet a terminal acts on
// them. Its output is well-formed UTF-8, so they are the byte 7F and the pairs C2 80..C2 9F.
std::string EscapeTerminalControls(const std::string& AJson) {
  std::string Result;
  Result.reserve(AJson.size());
  for (std::size_t Pos = 0; Pos < AJson.size(); ++Pos) {
    const auto Byte = static_cast<std::uint8_t>(AJson[Pos]);
    unsigned Code = 0;
    if (Byte == 0x7F) {
      Code = Byte;
    } else if (Byte == 0xC2 && Pos + 1 < AJson.size() &&
               static_cast<std::uint8_t>(AJson[Pos + 1]) <= 0x9F) {
      Code = static_cast<std::uint8_t>(AJson[++Pos]);
    } else {
      Result += AJson[Pos];
      continue;
    }
    char Escaped[8];
    std::snprintf(Escaped, sizeof Escaped, "\\u%04x", Code);
    Result += Escaped;
  }
  return Result;
}

} // namespace

std::string JsonDump(const TJson& AValue, int AIndent) {
  return EscapeTerminalControls(AValue.dump(AIndent, ' ', false, TJson::error_handler_t::replace));
}

std::string JsonLine(const TJson& AObject) {
  std::string Line = "{";
  for (auto Member = AObject.begin(); Member != AObject.end(); ++Member)
    Line += (Member == AObject.begin() ? "" : ", ") + JsonDump(Member.key()) + ": " +
            JsonDump(Member.value());
  return Line + "}";
}

std::string JsonSettings(const std::vector<TShownSetting>& ASettings) {
  std::string Text = "{\"settings\": [\n";
  for (std::size_t i = 0; i < ASettings.size(); ++i) {
    const TShownSetting& S = ASettings[i];
    const TJson Object = {{"page", S.Page},
                          {"name", S.Name},
                          {"caption", S.Caption},
                          {"value", S.Value},
                          {"unit", S.Unit},
                          {"enabled", S.Enabled},
                          {"problem", S.Problem ? TJson(*S.Problem) : TJson(nullptr)}};
    Text += "  " + JsonLine(Object) + (i + 1 < ASettings.size() ? ",\n" : "\n");
  }
  return Text + "]}\n";
}

} // namespace Zelmar
