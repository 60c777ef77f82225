/*
 * Escapes text as JSON strings and builds the settings document from them. JsonText walks its
 * input one UTF-8 sequence at a time through Utf8Sequence; JsonSettings quotes every string field
 * through JsonText and joins the objects with commas.
 */
#include "Apps/Cli/JsonText.h"

#include <cstdint>
#include <cstdio>

namespace Zelmar::Cli {

namespace {

// The length of the well-formed UTF-8 sequence at AText[APos], or 0 when it is malformed
// (overlong forms, surrogates and code points past U+10FFFF included); ACode gets its value.
std::size_t Utf8Sequence(std::string_view AText, std::size_t APos, char32_t& ACode) {
  const auto Byte = [&](std::size_t AAt) { return static_cast<std::uint8_t>(AText[AAt]); };
  const std::uint8_t Lead = Byte(APos);
  std::size_t Size = 0;
  char32_t Min = 0;
  if (Lead < 0x80) {
    ACode = Lead;
    return 1;
  }
  // The lead byte's top bits give the length: for example 0xD0 has 110 on top, so Size is 2 and
  // its low five bits, 0x10, start ACode.
  if ((Lead & 0xE0) == 0xC0) {
    Size = 2, Min = 0x80, ACode = Lead & 0x1F;
  } else if ((Lead & 0xF0) == 0xE0) {
    Size = 3, Min = 0x800, ACode = Lead & 0x0F;
  } else if ((Lead & 0xF8) == 0xF0) {
    Size = 4, Min = 0x10000, ACode = Lead & 0x07;
  } else {
    // A continuation byte (10xxxxxx), or a byte of 0xF8 and above, cannot start a sequence.
    return 0;
  }
  if (APos + Size > AText.size()) return 0;
  for (std::size_t i = 1; i < Size; ++i) {
    if ((Byte(APos + i) & 0xC0) != 0x80) return 0;
    ACode = ACode << 6 | (Byte(APos + i) & 0x3F);
  }
  // Min rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it is malformed.
  if (ACode < Min || ACode > 0x10FFFF || (ACode >= 0xD800 && ACode <= 0xDFFF)) return 0;
  return Size;
}

} // namespace

std::string JsonText(std::string_view AText) {
  std::string Result = "\"";
  for (std::size_t Pos = 0; Pos < AText.size();) {
    char32_t Code = 0;
    const std::size_t Size = Utf8Sequence(AText, Pos, Code);
    // Only the one bad byte is replaced and skipped, so decoding picks up again at the very next
    // byte.
    if (Size == 0) {
      Result += "\uFFFD";
      ++Pos;
      continue;
    }
    if (Code == '"') {
      Result += "\\\"";
    } else if (Code == '\\') {
      Result += "\\\\";
    } else if (Code == '\n') {
      Result += "\\n";
    } else if (Code < 0x20 || (Code >= 0x7F && Code <= 0x9F)) {
      char Escaped[8];
      std::snprintf(Escaped, sizeof Escaped, "\\u%04x", static_cast<unsigned>(Code));
      Result += Escaped;
    } else {
      Result.append(AText, Pos, Size);
    }
    Pos += Size;
  }
  return Result + "\"";
}

std::string JsonSettings(const std::vector<TShownSetting>& ASettings) {
  std::string Text = "{\"settings\": [\n";
  for (std::size_t i = 0; i < ASettings.size(); ++i) {
    const TShownSetting& S = ASettings[i];
    Text += "  {\"page\": " + JsonText(S.Page) + ", \"name\": " + JsonText(S.Name) +
            ", \"caption\": " + JsonText(S.Caption) + ", \"value\": " + JsonText(S.Value) +
            ", \"unit\": " + JsonText(S.Unit) + ", \"enabled\": " + (S.Enabled ? "true" : "false") +
            ", \"problem\": " + (S.Problem ? JsonText(*S.Problem) : "null") + "}" +
            (i + 1 < ASettings.size() ? ",\n" : "\n");
  }
  return Text + "]}\n";
}

} // namespace Zelmar::Cli
