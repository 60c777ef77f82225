// The JSON texts of 'show --json': any bytes make a valid JSON string that a terminal shows as
// text, and well-formed UTF-8 passes unchanged.

#include "Apps/Cli/JsonText.h"

#include <gtest/gtest.h>

namespace Zelmar::Cli {
namespace {

TEST(JsonText, EscapesWhatJsonOrATerminalWouldTakeForMoreThanText) {
  const struct {
    std::string In;
    std::string Out;
  } Cases[] = {
      {"", R"("")"},
      {"Вход 1: Режим", R"("Вход 1: Режим")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"1\n2\t3", R"("1\n2\u00093")"},
      {std::string("\0\x1b[2J", 5), R"("\u0000\u001b[2J")"},
      {"\x7f", R"("\u007f")"},
      {"\xC2\x85\xC2\x9F\xC2\xA0", "\"\\u0085\\u009f\xC2\xA0\""}, // C1 controls; NBSP is text
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(JsonText(Case.In), Case.Out) << Case.Out;
}

TEST(JsonText, EachByteOfMalformedUtf8BecomesAReplacementCharacter) {
  const struct {
    std::string In;
    std::string Out;
  } Cases[] = {
      {"\xC0\xE0\xFF", "\"\uFFFD\uFFFD\uFFFD\""},           // windows-1251 bytes
      {"a\xD0", "\"a\uFFFD\""},                             // cut short
      {"\xE0\x80\xAF", "\"\uFFFD\uFFFD\uFFFD\""},           // overlong '/'
      {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},           // a surrogate
      {"\xF4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""}, // past U+10FFFF
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(JsonText(Case.In), Case.Out) << Case.Out;
}

TEST(JsonText, TheDocumentHoldsOneObjectPerSettingAndNullForNoProblem) {
  EXPECT_EQ(JsonSettings({}), "{\"settings\": [\n]}\n");
  EXPECT_EQ(JsonSettings({{"P", "N", "C", "1", "с", false, std::nullopt},
                          {"P", "M", "D", "x\"", "", true, "вне шкалы"}}),
            "{\"settings\": [\n"
            "  {\"page\": \"P\", \"name\": \"N\", \"caption\": \"C\", \"value\": \"1\", "
            "\"unit\": \"с\", \"enabled\": false, \"problem\": null},\n"
            "  {\"page\": \"P\", \"name\": \"M\", \"caption\": \"D\", \"value\": \"x\\\"\", "
            "\"unit\": \"\", \"enabled\": true, \"problem\": \"вне шкалы\"}\n"
            "]}\n");
}

} // namespace
} // namespace Zelmar::Cli
