#include "Configurator/Core/Windows1251.h"
#include "Configurator/Core/Utf8.h"

#include <array>
#include <cstdint>

namespace Zelmar {

namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F and 0x00..0x7F are ASCII.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // 0xB8
};

char32_t ToCodePoint(unsigned char AByte) {
  if (AByte < 0x80) return AByte;
  if (AByte >= 0xC0) return 0x0410 + (AByte - 0xC0);
  return kUpperHalf[AByte - 0x80];
}

// The byte for a code point, or '?' when the code page has none.
char ToByte(char32_t ACodePoint) {
  if (ACodePoint < 0x80) return static_cast<char>(ACodePoint);
  if (ACodePoint >= 0x0410 && ACodePoint <= 0x044F)
    return static_cast<char>(0xC0 + (ACodePoint - 0x0410));
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
    if (kUpperHalf[i] == ACodePoint) return static_cast<char>(0x80 + i);
  return '?';
}

} // namespace

std::string Windows1251ToUtf8(std::string_view ABytes) {
  std::string Result;
  Result.reserve(ABytes.size() * 2);
  for (char Byte : ABytes)
    AppendUtf8(Result, ToCodePoint(static_cast<unsigned char>(Byte)));
  return Result;
}

std::string Utf8ToWindows1251(std::string_view AText) {
  std::string Result;
  Result.reserve(AText.size());
  for (std::size_t Pos = 0; Pos < AText.size();) {
    const auto Char = Utf8CharAt(AText, Pos);
    Result += Char ? ToByte(Char->Code) : '?';
    Pos += Char ? Char->Length : 1;
  }
  return Result;
}

} // namespace Zelmar
