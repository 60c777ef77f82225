/*
 * Decodes and checks one UTF-8 sequence at a time in Utf8CharAt, which InvalidUtf8At and FoldCase
 * walk across a text; AppendUtf8 encodes a code point back. The text form of FoldCase decodes each
 * character, folds it and re-encodes it, copying bytes that do not decode one at a time so that
 * malformed input passes through unchanged.
 */
#include "Configurator/Core/Utf8.h"

#include <cstdint>

namespace Zelmar {

std::optional<TUtf8Char> Utf8CharAt(std::string_view AText, std::size_t AAt) {
  const auto Byte = [&](std::size_t AOffset) {
    return static_cast<std::uint8_t>(AText[AAt + AOffset]);
  };
  const std::uint8_t Lead = Byte(0);
  if (Lead < 0x80) return TUtf8Char{Lead, 1};
  // The second byte's range rules out overlong forms (E0, F0), surrogates (ED) and what lies past
  // U+10FFFF (F4); C0, C1 and F5..FF start nothing.
  std::size_t Length = 0;
  std::uint8_t Low = 0x80, High = 0xBF;
  char32_t Code = 0;
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    // The lead byte keeps 5 payload bits for two bytes, 4 for three and 3 for four.
    Length = 2, Code = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3, Code = Lead & 0x0F;
    // Only after E0 must the second byte be at least A0: E0 80..9F would encode a code point below
    // U+0800 in three bytes.
    if (Lead == 0xE0) Low = 0xA0;
    if (Lead == 0xED) High = 0x9F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4, Code = Lead & 0x07;
    if (Lead == 0xF0) Low = 0x90;
    if (Lead == 0xF4) High = 0x8F;
  } else {
    return std::nullopt;
  }
  // The length check comes before Byte(1) is read. A lead cut off by the end fails here: a lone D0
  // at the end has 1 byte left, less than 2.
  if (AText.size() - AAt < Length || Byte(1) < Low || Byte(1) > High) return std::nullopt;
  for (std::size_t I = 1; I < Length; ++I) {
    if ((Byte(I) & 0xC0) != 0x80) return std::nullopt;
    // D0 90: Code starts at 0x10, then (0x10 << 6) | 0x10 = 0x410, "А".
    Code = (Code << 6) | (Byte(I) & 0x3F);
  }
  return TUtf8Char{Code, Length};
}

std::optional<std::size_t> InvalidUtf8At(std::string_view AText) {
  for (std::size_t At = 0; At < AText.size();) {
    const auto Char = Utf8CharAt(AText, At);
    // The offset is that of the lead byte whose sequence failed.
    if (!Char) return At;
    At += Char->Length;
  }
  return std::nullopt;
}

bool IsValidUtf8(std::string_view AText) { return !InvalidUtf8At(AText); }

void AppendUtf8(std::string& AText, char32_t ACode) {
  if (ACode < 0x80) {
    AText += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    // U+0410 gives 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
    AText += static_cast<char>(0xC0 | (ACode >> 6));
    AText += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    AText += static_cast<char>(0xE0 | (ACode >> 12));
    AText += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AText += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    AText += static_cast<char>(0xF0 | (ACode >> 18));
    AText += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    AText += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AText += static_cast<char>(0x80 | (ACode & 0x3F));
  }
}

char32_t FoldCase(char32_t ACode) {
  if (ACode >= 'A' && ACode <= 'Z') return ACode + ('a' - 'A');
  if (ACode >= 0x0410 && ACode <= 0x042F) return ACode + 0x20; // А..Я
  // Ё 0x0401 + 0x50 = 0x0451 ё; this block's small letters lie 0x50 above, past а..я.
  if (ACode >= 0x0400 && ACode <= 0x040F) return ACode + 0x50; // Ѐ..Џ: Ё, Є, І, Ї, Ў
  if (ACode == 0x0490) return 0x0491;                          // Ґ
  return ACode;
}

std::string FoldCase(std::string_view AText) {
  std::string Result;
  Result.reserve(AText.size());
  for (std::size_t At = 0; At < AText.size();) {
    if (const auto Char = Utf8CharAt(AText, At)) {
      AppendUtf8(Result, FoldCase(Char->Code));
      At += Char->Length;
    } else {
      // A byte that starts no sequence is copied and skipped alone, so decoding resumes at the
      // next byte.
      Result += AText[At++];
    }
  }
  return Result;
}

} // namespace Zelmar
