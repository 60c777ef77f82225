#include "Configurator/Core/Windows1251.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace Zelmar {
namespace {

// The system's own conversion of one code-page byte to UTF-8, or nullopt when it has none.
std::optional<std::string> SystemDecode(unsigned char AByte) {
  iconv_t Converter = iconv_open("UTF-8", "CP1251");
  if (Converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char In[1] = {static_cast<char>(AByte)};
  char Out[8] = {};
  char* InPtr = In;
  char* OutPtr = Out;
  std::size_t InLeft = 1, OutLeft = sizeof(Out);
  const std::size_t Result = iconv(Converter, &InPtr, &InLeft, &OutPtr, &OutLeft);
  iconv_close(Converter);
  if (Result == static_cast<std::size_t>(-1)) return std::nullopt;
  return std::string(Out, OutPtr);
}

TEST(Windows1251, EveryDefinedByteDecodesAsTheSystemDoes) {
  for (int Byte = 0; Byte < 256; ++Byte) {
    if (Byte == 0x98) continue;
    const auto Expected = SystemDecode(static_cast<unsigned char>(Byte));
    ASSERT_TRUE(Expected.has_value()) << "system iconv lacks byte " << Byte;
    EXPECT_EQ(Windows1251ToUtf8(std::string(1, static_cast<char>(Byte))), *Expected)
        << "byte " << Byte;
  }
}

TEST(Windows1251, EveryByteValueRoundTrips) {
  std::string All;
  for (int Byte = 0; Byte < 256; ++Byte)
    All += static_cast<char>(Byte);
  EXPECT_EQ(Utf8ToWindows1251(Windows1251ToUtf8(All)), All);
  EXPECT_EQ(Windows1251ToUtf8("\x98"), "\xC2\x98"); // the undefined byte is U+0098
}

TEST(Windows1251, EncodesCyrillicAndReplacesWhatTheCodePageLacks) {
  const struct {
    const char* Text;
    const char* Bytes;
  } Cases[] = {
      {"Тревога", "\xD2\xF0\xE5\xE2\xEE\xE3\xE0"},
      {"ёЁ№€", "\xB8\xA8\xB9\x88"},
      {"ü", "?"},                // Latin-1 letter, not in the code page
      {"\xF0\x9F\x9A\x97", "?"}, // a four-byte character
      {"a\xFF"
       "b",
       "a?b"},                      // a stray byte that is no UTF-8
      {"\xD0", "?"},                // a sequence cut short at the end
      {"\xC0\xAF", "??"},           // an overlong form
      {"\xED\xA0\x80", "???"},      // a surrogate
      {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
      {"", ""},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Utf8ToWindows1251(Case.Text), Case.Bytes) << Case.Text;
}

} // namespace
} // namespace Zelmar
