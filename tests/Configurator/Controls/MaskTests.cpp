#include "Configurator/Controls/Mask.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

struct TMaskCase {
  const char* Mask;
  int MaxLength;
  const char* Text;
  bool Accepted;
};

const char kKeyCode[] =
    "((\\d|[A-F]|[a-f]){2,2}-){5,5}(\\d|[A-F]|[a-f]){2,2}|(\\d|[A-F]|[a-f]){12,12}";
const char kBalance[] = "(\\d|[#,+,*]){0,15}";
const char kPhone[] = "(\\d|[+,*,#]){0,11}";
const char kValet[] = "\\d{0,4}";

TEST(Mask, AcceptsExactlyTheTextsOfTheSettingsMasks) {
  // clang-format off
  const TMaskCase Cases[] = {
      {kKeyCode, 0, "01-23-45-67-89-AB", true},
      {kKeyCode, 0, "cd-ef-01-23-45-6a", true},
      {kKeyCode, 0, "00-00-00-00-00-00", true}, // refused later by the key editor, not the mask
      {kKeyCode, 0, "", true},                   // clears the key
      {kKeyCode, 0, "0123456789ab", true}, // the same digits without the dashes
      {kKeyCode, 0, "0123456789A", false},
      {kKeyCode, 0, "0123456789ABC", false},
      {kKeyCode, 0, "01-23456789AB", false}, // one way or the other
      {kKeyCode, 0, "01-23-45-67-89", false},
      {kKeyCode, 0, "01-23-45-67-89-AG", false},
      {kKeyCode, 0, "01-23-45-67-89-AB-", false},
      {kKeyCode, 0, "1-23-45-67-89-ABC", false},
      {kBalance, 0, "*100#", true},
      {kBalance, 0, "*1,0+#", true},
      {kBalance, 0, "123456789012345", true},
      {kBalance, 0, "1234567890123456", false},
      {kBalance, 0, "*100#a", false},
      {kBalance, 0, "-", false},
      {kPhone, 0, "89161234567", true},
      {kPhone, 0, "+7916123456", true},
      {kPhone, 0, "+79161234567", false}, // 12 characters for 11 places
      {kPhone, 0, "8 916", false},
      {kValet, 0, "0912", true},
      {kValet, 0, "12345", false},
      {kValet, 0, "12a", false},
      {"", 3, "абв", true}, // the length counts characters, not bytes
      {"", 3, "абвг", false},
      {"", 0, "anything at all", true},
  };
  // clang-format on
  for (const auto& Case : Cases)
    EXPECT_EQ(MaskAccepts(Case.Mask, Case.MaxLength, Case.Text), Case.Accepted)
        << Case.Mask << " / " << Case.MaxLength << " / \"" << Case.Text << "\"";
}

} // namespace
} // namespace Zelmar
