// Two images' differing settings as the window lists their values: the unit and the items in
// the chosen language, as show prints them, a secret hidden and nothing named as nothing.

#include "Configurator/Core/Language.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/Settings.h"
#include "Support/SettingsImage.h"

#include <gtest/gtest.h>

#include <map>

namespace Zelmar {
namespace {

using TImage = std::vector<std::uint8_t>;

class DifferenceValues : public testing::TestWithParam<TLanguage> {
protected:
  void SetUp() override { ASSERT_TRUE(SetLanguage(GetParam())); }
  void TearDown() override { SetLanguage(TLanguage::Russian); }
};

TEST_P(DifferenceValues, ShowUnitsAndItemsInTheChosenLanguageSecretsHiddenAndNothingAsNothing) {
  const TImage Factory = ImageWith({});
  const TImage Changed = ImageWith({{"ExitTime", "45"},
                                    {"OutputMode2", "Блокировка"},
                                    {"PhoneNumber1", "+79161234567"},
                                    {"Sms.3", ""}});
  std::map<std::string, std::pair<std::string, std::string>> Shown;
  for (const TDifference& D : FindDifferences(Factory, Changed))
    Shown[D.Name] = {ListedValue(D, D.First), ListedValue(D, D.Second)};
  // A secret (the password, which its page keeps unavailable here) hides a value, not its absence.
  TDifference Secret;
  Secret.Secret = true;
  Shown["Password"] = {ListedValue(Secret, ""), ListedValue(Secret, "1234")};
  using TPair = std::pair<std::string, std::string>;
  const struct {
    TLanguage Language;
    std::map<std::string, TPair> Expected;
  } Cases[] = {
      {TLanguage::Russian,
       {{"ExitTime", {"1 с", "45 с"}},
        {"OutputMode2", {"Универсальный", "Блокировка"}},
        {"PhoneNumber1", {"(пусто)", "+79161234567"}},
        {"Password", {"(пусто)", "****"}},
        {"Sms.3", {"Капот закрыт", "(пусто)"}}}},
      {TLanguage::English,
       {{"ExitTime", {"1 s", "45 s"}},
        {"OutputMode2", {"Universal", "Immobilizer"}},
        {"PhoneNumber1", {"(empty)", "+79161234567"}},
        {"Password", {"(empty)", "****"}},
        {"Sms.3", {"Капот закрыт", "(empty)"}}}}, // an SMS text is data
      {TLanguage::Ukrainian,
       {{"ExitTime", {"1 с", "45 с"}},
        {"OutputMode2", {"Універсальний", "Блокування"}},
        {"PhoneNumber1", {"(порожньо)", "+79161234567"}},
        {"Password", {"(порожньо)", "****"}},
        {"Sms.3", {"Капот закрыт", "(порожньо)"}}}},
  };
  for (const auto& Case : Cases)
    if (Case.Language == GetParam()) {
      EXPECT_EQ(Shown, Case.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DifferenceValues,
                         testing::Values(TLanguage::Russian, TLanguage::English,
                                         TLanguage::Ukrainian),
                         [](const testing::TestParamInfo<TLanguage>& AInfo) {
                           return LanguageCode(AInfo.param);
                         });

} // namespace
} // namespace Zelmar
