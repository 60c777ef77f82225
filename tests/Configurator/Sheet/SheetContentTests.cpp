// The settings sheet's content: the changed settings by page in the chosen language, the key
// slots and phone numbers in sections of their own, and no secret in any text of it.

#include "Configurator/Core/Language.h"
#include "Configurator/Sheet/SheetContent.h"
#include "Support/SettingsImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Setting names with values for ImageWith: an output mode, two phones, two key codes, a secret
// code and a time with a unit.
const std::vector<std::pair<std::string, std::string>> kEdits = {
    {"ExitTime", "45"},
    {"OutputMode2", "Блокировка"},
    {"PhoneNumber1", "+79161234567"},
    {"PhoneNumber3", "84951112233"},
    {"Key3", "0a1b2c3d4e5f"},
    {"Key7", "112233445566"},
    {"ValetCode", "8642"},
};

// Every text of the sheet, one per line, to look for what must never be there.
std::string AllText(const TSheet& ASheet) {
  // Gathers every string a sheet can show, including the text of empty sections, so a search for a
  // secret covers all of it.
  std::string Text = ASheet.Title + "\n";
  auto Add = [&](const TSheetRow& ARow) {
    Text += ARow.Caption + "|" + ARow.Value + "|" + ARow.Unit + "\n";
  };
  for (const TSheetRow& Fact : ASheet.Facts)
    Add(Fact);
  for (const TSheetSection& Section : ASheet.Sections) {
    Text += Section.Title + "\n" + Section.Empty + "\n";
    for (const TSheetGroup& Group : Section.Groups) {
      Text += Group.Title + "\n";
      for (const TSheetRow& Row : Group.Rows)
        Add(Row);
    }
  }
  return Text;
}

std::vector<std::string> Titles(const TSheetSection& ASection) {
  std::vector<std::string> Result;
  for (const TSheetGroup& Group : ASection.Groups)
    Result.push_back(Group.Title);
  return Result;
}

std::vector<std::string> Lines(const TSheetGroup& AGroup) {
  std::vector<std::string> Result;
  for (const TSheetRow& Row : AGroup.Rows)
    Result.push_back(Row.Caption + " = " + Row.Value + (Row.Unit.empty() ? "" : " " + Row.Unit));
  return Result;
}

class SheetContent : public testing::Test {
protected:
  // The language is global, so it is reset to Russian after each test; the other tests expect
  // Russian captions.
  void TearDown() override { SetLanguage(TLanguage::Russian); }
};

TEST_F(SheetContent, ListsChangedSettingsByPageKeysInUseAndPhonesInTheChosenLanguage) {
  const std::vector<std::uint8_t> Image = ImageWith(kEdits);
  const struct {
    TLanguage Language;
    std::vector<std::string> Pages;
    std::vector<std::string> Outputs, Keys, Phones;
  } Cases[] = {
      {TLanguage::Russian,
       {"Выходы", "Ключи и постановки"},
       {"Выход2.Режим = Блокировка"},
       {"Ключ 3 = записан", "Ключ 7 = записан"},
       {"Номер 1: Телефонный номер = +79161234567", "Номер 3: Телефонный номер = 84951112233"}},
      {TLanguage::English,
       {"Outputs", "Keys and arming"},
       {"Output 2: Mode = Immobilizer"},
       {"Key 3 = stored", "Key 7 = stored"},
       {"Number 1: Phone number = +79161234567", "Number 3: Phone number = 84951112233"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(LanguageCode(Case.Language));
    ASSERT_TRUE(SetLanguage(Case.Language));
    const TSheet Sheet = MakeSheet(Image, {});
    // The sections come in a fixed order: changed settings, then keys, then phones.
    ASSERT_EQ(Sheet.Sections.size(), 3u);
    const TSheetSection &Changed = Sheet.Sections[0], &Keys = Sheet.Sections[1],
                        &Phones = Sheet.Sections[2];
    EXPECT_EQ(Titles(Changed), Case.Pages);
    ASSERT_EQ(Changed.Groups.size(), 2u);
    EXPECT_EQ(Lines(Changed.Groups[0]), Case.Outputs);
    ASSERT_EQ(Keys.Groups.size(), 1u);
    // A key slot in use shows only that a code is stored, never the code.
    EXPECT_EQ(Lines(Keys.Groups[0]), Case.Keys);
    ASSERT_EQ(Phones.Groups.size(), 1u);
    EXPECT_EQ(Lines(Phones.Groups[0]), Case.Phones);
  }
}

TEST_F(SheetContent, ShowsTheUnitOfAValueAndAChangedSecretOnlyHidden) {
  const TSheet Sheet = MakeSheet(ImageWith(kEdits), {});
  ASSERT_EQ(Sheet.Sections[0].Groups.size(), 2u);
  // The secret code's value shows only as ****, and the time's value carries its unit.
  EXPECT_THAT(Lines(Sheet.Sections[0].Groups[1]),
              ElementsAre("Ключ доступа VALET = ****", "Время на выход = 45 с"));
}

TEST_F(SheetContent, HoldsNoKeyCodeNorAccessCodeMaskedOrNot) {
  const std::vector<std::uint8_t> Image = ImageWith({{"Key3", "0a1b2c3d4e5f"},
                                                     {"ValetCode", "8642"},
                                                     {"PasswordRequest", "Включен всегда"},
                                                     {"Password", "9753"}});
  // Both with and without phone masking, no key code in any of the listed formats and neither
  // access code may appear anywhere.
  for (const bool Masked : {false, true}) {
    TSheetOptions Options;
    Options.MaskPhones = Masked;
    const std::string Text = AllText(MakeSheet(Image, Options));
    for (const char* Secret : {"0A-1B-2C-3D-4E-5F", "0A1B2C", "0a1b2c", "8642", "9753"})
      EXPECT_THAT(Text, Not(HasSubstr(Secret))) << Secret;
    // The changed password is still listed, but only as ****.
    EXPECT_THAT(Text, HasSubstr("Пароль|****|"));
  }
}

TEST_F(SheetContent, MasksEveryDigitOfAPhoneButTheLastTwo) {
  const struct {
    const char* Number;
    const char* Masked;
  } Cases[] = {
      {"+79161234567", "+•••••••••67"},
      {"84951112233", "•••••••••33"},
      {"*100#", "*•00#"},
      {"12", "12"},
      {"1", "1"},
      {"", ""},
      {"+7916,123", "+••••,•23"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(MaskedPhoneNumber(Case.Number), Case.Masked) << Case.Number;

  TSheetOptions Options;
  Options.MaskPhones = true;
  const TSheet Sheet = MakeSheet(ImageWith({{"PhoneNumber2", "+79161234567"}}), Options);
  ASSERT_EQ(Sheet.Sections[2].Groups.size(), 1u);
  EXPECT_THAT(Lines(Sheet.Sections[2].Groups[0]),
              ElementsAre("Номер 2: Телефонный номер = +•••••••••67"));
  // With masking on, no run of the number's digits remains anywhere in the sheet.
  EXPECT_THAT(AllText(Sheet), Not(HasSubstr("1234567")));
}

TEST_F(SheetContent, NamesOnlyTheFactsGivenAndSaysWhenASectionIsEmpty) {
  TSheetOptions Options;
  Options.Workshop = "Автосервис Север";
  Options.Date = "2026-12-14";
  Options.Firmware = "2.14";
  const TSheet Sheet = MakeSheet(ImageWith({}), Options);
  // The facts are wrapped in a group with an empty title so Lines can format them; only the three
  // given facts appear, in this order.
  EXPECT_THAT(Lines({"", Sheet.Facts}),
              ElementsAre("Мастерская = Автосервис Север", "Дата = 2026-12-14", "Прошивка = 2.14"));
  // No setting was changed, so every section has no groups and a non-empty text saying so.
  for (const TSheetSection& Section : Sheet.Sections) {
    EXPECT_TRUE(Section.Groups.empty()) << Section.Title;
    EXPECT_FALSE(Section.Empty.empty()) << Section.Title;
  }
}

} // namespace
} // namespace Zelmar
