// The command line's JSON: any bytes make a valid JSON string that a terminal shows as text, and
// well-formed UTF-8 passes unchanged.

#include "Configurator/Catalogue/JsonOutput.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

TEST(JsonOutput, EscapesWhatJsonOrATerminalWouldTakeForMoreThanText) {
  const struct {
    std::string In;
    std::string Out;
  } Cases[] = {
      {"", R"("")"},
      {"Вход 1: Режим", R"("Вход 1: Режим")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"1\n2\t3", R"("1\n2\t3")"},
      {std::string("\0\x1b[2J", 5), R"("\u0000\u001b[2J")"},
      {"\x7f", R"("\u007f")"},
      {"\xC2\x85\xC2\x9F\xC2\xA0", "\"\\u0085\\u009f\xC2\xA0\""}, // C1 controls; NBSP is text
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(JsonDump(Case.In), Case.Out) << Case.Out;
}

TEST(JsonOutput, MalformedUtf8BecomesReplacementCharactersInValidJson) {
  const char* Cases[] = {
      "\xC0\xE0\xFF",     // windows-1251 bytes
      "\xD0",             // cut short
      "\xE0\x80\xAF",     // overlong '/'
      "\xED\xA0\x80",     // a surrogate
      "\xF4\x90\x80\x80", // past U+10FFFF
      "\xC2",             // a C1 control's lead byte alone
  };
  for (const std::string Bad : Cases) {
    const std::string Json = JsonDump("<" + Bad + ">");
    // The strict reader refuses malformed UTF-8; the good text around the bad survives.
    const std::string Read = TJson::parse(Json).get<std::string>();
    EXPECT_EQ(Read.front(), '<') << Json;
    EXPECT_EQ(Read.back(), '>') << Json;
    EXPECT_NE(Read.find("\uFFFD"), std::string::npos) << Json;
    EXPECT_EQ(Read.find(Bad), std::string::npos) << Json;
  }
}

TEST(JsonOutput, TheDocumentHoldsOneObjectPerSettingAndNullForNoProblem) {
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
} // namespace Zelmar
