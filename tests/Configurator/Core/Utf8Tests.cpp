// The one UTF-8 check and case folding: every kind of malformed sequence, the system's own
// decoder as the reference over short byte strings, every code point through the encoder, and
// the folding of each Russian, Ukrainian and Latin capital.

#include "Configurator/Core/Utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <vector>

namespace Zelmar {
namespace {

// InvalidUtf8At gives the index of the byte where the text stops being well-formed, or nothing
// when all of it is valid. For example, "Вход 1" takes 4 × 2 + 2 = 10 bytes, so the overlong
// sequence after it is reported at 10.
TEST(Utf8, TellsWellFormedSequencesFromEveryKindOfMalformedOne) {
  const struct {
    const char* Name;
    std::string Text;
    std::optional<std::size_t> Bad; // the first byte that breaks it
  } Cases[] = {
      {"empty", "", std::nullopt},
      {"ASCII, a zero byte too", std::string("a\0b", 3), std::nullopt},
      {"Cyrillic", "Тревога Ґґ", std::nullopt},
      {"smallest of two bytes", "\xC2\x80", std::nullopt},
      {"largest of three bytes", "\xEF\xBF\xBF", std::nullopt},
      {"just below the surrogates", "\xED\x9F\xBF", std::nullopt},
      {"just above the surrogates", "\xEE\x80\x80", std::nullopt},
      {"four bytes", "\xF0\x9F\x9A\x97", std::nullopt},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", std::nullopt},
      {"a stray continuation byte", "ab\x80", 2},
      {"a byte that starts nothing", "a\xFF", 1},
      {"a five-byte lead", "\xF8\x88\x80\x80\x80", 0},
      {"overlong two bytes (C0)", "\xC0\xAF", 0},
      {"overlong two bytes (C1)", "\xC1\xBF", 0},
      {"overlong three bytes", "\xE0\x9F\xBF", 0},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", 0},
      {"the first surrogate", "\xED\xA0\x80", 0},
      {"the last surrogate", "x\xED\xBF\xBF", 1},
      {"past U+10FFFF (F4)", "\xF4\x90\x80\x80", 0},
      {"past U+10FFFF (F5)", "\xF5\x80\x80\x80", 0},
      {"cut short: two bytes", "Я\xD0", 2},
      {"cut short: three bytes", "ab\xE2\x82", 2},
      {"cut short: four bytes", "\xF0\x9F\x9A", 0},
      {"a second byte that continues nothing", "\xD0z", 0},
      {"a bad third byte", "\xE2\x82\x28", 0},
      {"a bad fourth byte", "\xF0\x9F\x9A\xC0", 0},
      {"well-formed before the fault", "Вход 1\xE0\x80\x80", 10},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(InvalidUtf8At(Case.Text), Case.Bad);
    // Any reported index means invalid, so IsValidUtf8 must be its negation.
    EXPECT_EQ(IsValidUtf8(Case.Text), !Case.Bad);
  }
}

// Every code point up to U+10FFFF is encoded and read back; the ASSERTs stop at the first mismatch
// instead of reporting over a million failures.
TEST(Utf8, ReadsEveryCodePointBackAsWrittenAndNoSurrogate) {
  for (char32_t Code = 0; Code <= 0x10FFFF; ++Code) {
    std::string Text;
    AppendUtf8(Text, Code);
    // The length follows the range: one byte below 0x80, two below 0x800, three below 0x10000,
    // otherwise four. For example, 0x7FF takes 2 bytes and 0x800 takes 3.
    const std::size_t Length = Code < 0x80 ? 1 : Code < 0x800 ? 2 : Code < 0x10000 ? 3 : 4;
    const auto Char = Utf8CharAt(Text, 0);
    const bool Surrogate = Code >= 0xD800 && Code <= 0xDFFF;
    ASSERT_EQ(Text.size(), Length) << std::hex << std::uint32_t(Code);
    // Surrogates are still written as three bytes, but Utf8CharAt refuses to read them back.
    ASSERT_EQ(Char.has_value(), !Surrogate) << std::hex << std::uint32_t(Code);
    if (Char) {
      ASSERT_EQ(Char->Code, Code);
      ASSERT_EQ(Char->Length, Length);
    }
  }
}

// Whether the system's decoder takes ABytes as UTF-8 whole.
class TSystemDecoder {
public:
  // iconv_open returns (iconv_t)-1 on failure, which Valid checks before the converter is used or
  // closed.
  TSystemDecoder() : FConverter(iconv_open("UTF-32LE", "UTF-8")) {}
  ~TSystemDecoder() {
    if (Valid()) iconv_close(FConverter);
  }
  bool Valid() const { return FConverter != reinterpret_cast<iconv_t>(-1); }
  // ABytes is taken by value because iconv needs a non-const input pointer that it advances.
  bool Takes(std::string ABytes) {
    // A call with null buffers resets the converter's state, so an earlier string cannot affect
    // this one.
    iconv(FConverter, nullptr, nullptr, nullptr, nullptr);
    // Inputs here are at most four bytes, which decode to at most four 4-byte units, well inside
    // 64 bytes.
    char Out[64];
    char* InPtr = ABytes.data();
    char* OutPtr = Out;
    std::size_t InLeft = ABytes.size(), OutLeft = sizeof Out;
    // Success needs no error and every input byte consumed; a sequence cut short at the end also
    // makes iconv return -1.
    return iconv(FConverter, &InPtr, &InLeft, &OutPtr, &OutLeft) != static_cast<std::size_t>(-1) &&
           InLeft == 0;
  }

private:
  iconv_t FConverter;
};

// The system decoder is the reference: IsValidUtf8 must accept exactly the strings iconv converts
// whole.
TEST(Utf8, JudgesShortByteStringsAsTheSystemDoes) {
  TSystemDecoder System;
  ASSERT_TRUE(System.Valid());
  // Every string of one and two bytes; longer ones after every lead byte, their further bytes
  // from the edges of the ranges that matter.
  std::vector<std::string> Texts;
  for (int First = 0; First < 256; ++First) {
    Texts.emplace_back(1, static_cast<char>(First));
    for (int Second = 0; Second < 256; ++Second)
      Texts.push_back({static_cast<char>(First), static_cast<char>(Second)});
  }
  // These 11 values fill the later bytes. 128 lead bytes × 11 × 11 give 15488 three-byte strings
  // and × 11 again 170368 four-byte ones, besides the 256 + 65536 shorter strings.
  const std::uint8_t Edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (int Lead = 0x80; Lead < 256; ++Lead)
    for (const std::uint8_t Second : Edges)
      for (const std::uint8_t Third : Edges) {
        const std::string Three = {static_cast<char>(Lead), static_cast<char>(Second),
                                   static_cast<char>(Third)};
        Texts.push_back(Three);
        for (const std::uint8_t Fourth : Edges)
          Texts.push_back(Three + static_cast<char>(Fourth));
      }
  for (const std::string& Text : Texts) {
    // PrintToString shows the failing bytes in escaped form.
    ASSERT_EQ(IsValidUtf8(Text), System.Takes(Text)) << ::testing::PrintToString(Text);
  }
}

// Each capital must fold to the small letter at the same index, and each small letter must stay as
// it is.
TEST(Utf8, FoldsEveryRussianUkrainianAndLatinCapital) {
  const std::u32string Capitals = U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                  U"ҐЄІЇ"
                                  U"Ў"
                                  U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::u32string Smalls = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                                U"ґєії"
                                U"ў"
                                U"abcdefghijklmnopqrstuvwxyz";
  // The two lists pair by position, so they must be the same length.
  ASSERT_EQ(Capitals.size(), Smalls.size());
  for (std::size_t I = 0; I < Capitals.size(); ++I) {
    EXPECT_EQ(FoldCase(Capitals[I]), Smalls[I])
        << "capital " << std::hex << std::uint32_t(Capitals[I]);
    EXPECT_EQ(FoldCase(Smalls[I]), Smalls[I]) << "small " << std::hex << std::uint32_t(Smalls[I]);
  }
  const struct {
    std::string Text;
    std::string Folded;
  } Cases[] = {
      {"ВИХІД 1: Ґанок, ЇЖАК «Ёлка» TurboTimer", "вихід 1: ґанок, їжак «ёлка» turbotimer"},
      {"0.5 с, SMS-команд, №3 €", "0.5 с, sms-команд, №3 €"},
      {"ÀÜ ΣΩ 🚗", "ÀÜ ΣΩ 🚗"}, // no other script's capitals
      // Bytes that are no UTF-8 stay, and nothing is read past the end.
      {std::string("A\xD0", 2), std::string("a\xD0", 2)},
      {std::string("\xD0Q\xFF", 3), std::string("\xD0q\xFF", 3)},
      {"\xC1\x81"
       "Б",
       "\xC1\x81"
       "б"}, // an overlong "A" is no letter
      {"", ""},
  };
  // On whole strings, FoldCase lowers only the listed capitals and leaves digits, signs, other
  // scripts and malformed bytes as they are.
  for (const auto& Case : Cases)
    EXPECT_EQ(FoldCase(Case.Text), Case.Folded) << Case.Text;
}

} // namespace
} // namespace Zelmar
