// Finding settings by words: what a query finds among a few entries (caption, hint, name, case,
// "ё", several words, order), and over the pages' own catalogue that the words a technician uses
// reach the setting and that every setting names a control the window has.

#include "Configurator/Core/Language.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/SettingSearch.h"
#include "Configurator/Catalogue/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zelmar {
namespace {

TEST(SettingSearch, FoldsCaseAndYoOfLatinAndCyrillicLettersOnly) {
  EXPECT_EQ(FoldForSearch("ЁЛКА Ёлка ёлка"), "елка елка елка");
  EXPECT_EQ(FoldForSearch("TurboTimer АБВЯЮ Іі Її Єє Ґґ"), "turbotimer абвяю іі її єє ґґ");
  EXPECT_EQ(FoldForSearch("SMS-команд, 0.5 с «%»"), "sms-команд, 0.5 с «%»");
  // Bytes that are no UTF-8 stay, and nothing is read past the end.
  EXPECT_EQ(FoldForSearch(std::string("A\xD0", 2)), std::string("a\xD0", 2));
  EXPECT_EQ(FoldForSearch(std::string("\xD0Q\xFF", 3)), std::string("\xD0q\xFF", 3));
}

TEST(SettingSearch, FindsByAnyPartOfCaptionHintOrNameInEntryOrder) {
  const std::vector<TSearchEntry> Entries = {
      {"TurboTimerTime", "Время турботаймера"},
      {"AccDelay", "Задержка включения ACC", {"Двигатель продолжает работать после выключения"}},
      {"SirenArming", "ИзвещениеСиреной Постановки", {"Сирена подаёт сигнал при постановке"}},
      {"PassiveArmingTime", "Время пассивной постановки"},
      {"Key1", "Ключ 1", {"Ключ", "Ёмкость не важна"}},
      {"Key10", "Ключ 10"},
  };
  const TSettingIndex Index(Entries);
  const struct {
    const char* Query;
    std::vector<std::size_t> Found;
  } Cases[] = {
      {"турбо", {0}},
      {"ТУРБОТАЙМЕР", {0}},
      {"  таймер ", {0}},        // inside a word, spaces around
      {"turbotimer", {0}},       // the name
      {"acc", {1}},              // the caption, in another case
      {"работать", {1}},         // the hint only
      {"подает", {2}},           // "ё" in the hint
      {"ЕМКОСТЬ", {4}},          // "Ё" in the text, capitals in the query
      {"время", {0, 3}},         // entry order
      {"постановк", {2, 3}},     // both captions
      {"время постановки", {3}}, // every word, in any place
      {"постановки время", {3}}, // in any order
      {"ключ 1", {4}},           // a number whole
      {"1", {4}},
      {"ключ 11", {}},
      {"сирен постановк", {2}}, // caption and hint together
      {"двигатель", {1}},       // a hint's word: after the captions' matches
      {"Arming", {2, 3}},       // names
      {"гараж", {}},            // no match
      {"время гараж", {}},      // one word is not enough
      {"", {}},                 // no words: nothing
      {"   ", {}},
      {"й", {0, 2, 3}}, // "й" is its own letter, not "и"
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Index.Find(Case.Query), Case.Found) << Case.Query;
}

TEST(SettingSearch, WholeWordsOfTheCaptionComeFirstAndATypoFindsLast) {
  const TSettingIndex Index({{"EngineStart", "Двигатель: Включение, номер 1"},
                             {"Key1", "Ключ 1"},
                             {"TurboTimerTime", "Время турботаймера"},
                             {"Timer", "Таймер", {"Время турботаймера"}},
                             {"Siren", "Сирена", {}, {"Siren", "Сирена"}}});
  const struct {
    const char* Query;
    std::vector<std::size_t> Found;
  } Cases[] = {
      {"ключ 1", {1, 0}},        // a whole word before a part of one
      {"1 ключ", {1, 0}},        // whole words in another order still before parts
      {"таймер", {3, 2}},        // the caption's whole word first
      {"турботаймера", {2, 3}},  // the caption before a further text
      {"турботаймир", {2, 3}},   // a letter changed
      {"турботймера", {2, 3}},   // one left out
      {"турбботаймера", {2, 3}}, // one added
      {"тубротаймера", {2, 3}},  // two swapped
      {"турбoтаймeра", {}},      // two typos (Latin "o" and "e")
      {"ключ 2", {}},            // a number has no typos
      {"клюс 1", {1}},           // a typo only where a word starts: not "вКЛЮЧение"
      {"кдюч 1", {1}},
      {"ключ", {1, 0}},
      {"siren", {4}}, // the caption in another language
      {"сирена", {4}},
      {"sirne", {4}}, // with a typo too
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(Index.Find(Case.Query), Case.Found) << Case.Query;
  // Exact matches first, then typos: "таймр" is part of no text, "таймер" with a letter left out.
  const TSettingIndex Mixed({{"A", "Таймер"}, {"B", "Таймр"}});
  EXPECT_EQ(Mixed.Find("таймр"), (std::vector<std::size_t>{1, 0}));
  // Ukrainian capitals as the others, "Ґ" too: the word itself before one a letter off.
  const TSettingIndex Ukrainian({{"A", "Грати"}, {"B", "Ґрати"}, {"C", "Їжа"}});
  EXPECT_EQ(Ukrainian.Find("ґрати"), (std::vector<std::size_t>{1, 0}));
  EXPECT_EQ(Ukrainian.Find("ЇЖА"), (std::vector<std::size_t>{2}));
}

TEST(SettingSearch, TellsACaptionThatIsAKeyFromWordsAndMakesItWords) {
  const struct {
    const char* Caption;
    const char* Words; // as words; none for a caption that reads as words already
  } Cases[] = {
      {"ИзвещениеСиреной Задержка На Вход", "Извещение сиреной задержка на вход"},
      {"ЗапираниеЦЗприПостановкеПодОхрану", "Запирание ЦЗ при постановке под охрану"},
      {"Извещение Сиреной Снятие", "Извещение сиреной снятие"},
      {"Встроенный Датчик Удара (первое значение)", "Встроенный датчик удара (первое значение)"},
      {"Выход1.Режим", "Выход 1: Режим"}, // as "Вход 3: Сработка" reads
      {"TurboTimer", "Turbo timer"},
      {"Вихід1.ҐратиСигнал 🚗", "Вихід 1: Ґрати сигнал 🚗"}, // four-byte characters stay whole
      {"Время турботаймера", nullptr},
      {"Выход 2, Вход 1: Нарушение", nullptr},
      {"Вход 3: Сработка", nullptr},
      {"Режим RFID-иммобилайзера", nullptr},
      {"Включение SIM-подогрева", nullptr},
      {"NMEA (WGS-84)", nullptr},
      {"Ключ 1", nullptr},
      {"0.5", nullptr},
      {"Siren on entry delay", nullptr},
      {"", nullptr},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(IsKeyLikeCaption(Case.Caption), Case.Words != nullptr) << Case.Caption;
    if (Case.Words) {
      EXPECT_EQ(CaptionAsWords(Case.Caption), Case.Words);
    }
  }
}

TEST(SettingSearch, WordsInTheirOrderComeFirstAndHintMatchesLast) {
  const TSettingIndex Index({{"A", "Сработка", {"Время задержки выхода"}},
                             {"B", "Выход 1, вход 2: задержка"},
                             {"C", "Задержка", {"Выход"}},
                             {"D", "Выход 2, вход 1: задержка"}});
  EXPECT_EQ(Index.Find("задержк"), (std::vector<std::size_t>{1, 2, 3, 0}));
  EXPECT_EQ(Index.Find("выход 2 вход 1"), (std::vector<std::size_t>{3, 1}));
  EXPECT_EQ(Index.Find("выход задерж"), (std::vector<std::size_t>{1, 3, 0, 2}));
}

// The pages' catalogue as the window searches it (captions and names; the window adds hints).
class Catalogue : public testing::Test {
protected:
  THeadlessPages Pages;
  std::vector<TSetting> All = Settings(Pages);

  std::vector<std::string> Found(const std::string& AQuery) const {
    std::vector<TSearchEntry> Entries;
    for (const TSetting& S : All)
      Entries.push_back(
          {S.Name,
           S.Caption,
           {},
           {TrCaption(S.Caption, TLanguage::English), TrCaption(S.Caption, TLanguage::Ukrainian)}});
    std::vector<std::string> Names;
    for (std::size_t I : TSettingIndex(Entries).Find(AQuery))
      Names.push_back(All[I].Name);
    return Names;
  }
};

TEST_F(Catalogue, TechniciansWordsFindTheirSettings) {
  const struct {
    const char* Query;
    const char* Name;
  } Cases[] = {
      {"турботаймер", "TurboTimerTime"},
      {"турбо", "TurboTimerTime"},
      {"роуминг", "RoamingAllowed"},
      {"ключ 3", "Key3"},
      {"вход 2 задержка", "InputDelay2"},
      {"подогрев", "SimHeaterOn"},
      {"турботаймр", "TurboTimerTime"},       // one typo
      {"турбoтаймeр", ""},                    // two: a Latin "o" and "e" are other letters
      {"key 3", "Key3"},                      // English
      {"сирена затримці", "SirenEntryDelay"}, // Ukrainian
      {"siren entry", "SirenEntryDelay"},
  };
  for (const auto& Case : Cases) {
    const std::vector<std::string> Names = Found(Case.Query);
    if (*Case.Name)
      EXPECT_NE(std::find(Names.begin(), Names.end(), Case.Name), Names.end()) << Case.Query;
    else
      EXPECT_TRUE(Names.empty()) << Case.Query;
  }
  // A key's own caption before a caption a word of which merely holds the word.
  const std::vector<std::string> Key = Found("ключ 1");
  ASSERT_FALSE(Key.empty());
  EXPECT_EQ(Key.front(), "Key1");
  // A table's cells are found by what their row and column say.
  const std::vector<std::string> Cells = Found("выход 2, вход 1: нарушение");
  ASSERT_FALSE(Cells.empty());
  EXPECT_EQ(Cells.front(), "Action.0.2");
}

TEST_F(Catalogue, EverySettingIsShownByAControlOfThePagesAndATableSettingByACell) {
  for (const TSetting& S : All) {
    const std::string Control = S.Control.empty() ? S.Name : S.Control;
    IControl* Found = Pages.Controls.Find(Control);
    ASSERT_NE(Found, nullptr) << S.Name << " in " << Control;
    auto* Grid = dynamic_cast<IGrid*>(Found);
    EXPECT_EQ(Grid != nullptr, S.Cell.has_value()) << S.Name;
    if (Grid && S.Cell) {
      EXPECT_TRUE(S.Cell->Row >= 0 && S.Cell->Row < Grid->RowCount()) << S.Name;
      EXPECT_TRUE(S.Cell->Column >= 1 && S.Cell->Column < static_cast<int>(Grid->Columns().size()))
          << S.Name;
    }
  }
  const TSetting* Radio = FindSetting(All, "SensorPower");
  ASSERT_NE(Radio, nullptr);
  EXPECT_EQ(Radio->Control, "SensorPowerKeep");
  const TSetting* Notify = FindSetting(All, "Notify.4.7");
  ASSERT_NE(Notify, nullptr);
  EXPECT_EQ(Notify->Cell, (TGridCell{4, 7}));
}

} // namespace
} // namespace Zelmar
