/*
 * Tests of language choice and translation. ChooseLanguage picks from the user's preferred
 * locales. ParseLanguage and LanguageCode convert between TLanguage and its two-letter code, and
 * Languages() lists each language with its code, locale and built-in translation.
 * TakeLanguageOption pulls --lang out of the command-line arguments and sets the process-wide
 * language, which Tr, TrCaption and Args follow. Tests that change the language therefore set
 * Russian back afterwards.
 */
#include "Configurator/Core/Language.h"
#include "Configurator/Core/Tr.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <set>

namespace Zelmar {
namespace {

TEST(Language, TheFirstOfTheUsersLanguagesThatTheProgramSpeaksIsChosenElseRussian) {
  const struct {
    QStringList Wanted;
    TLanguage Chosen;
  } Cases[] = {
      {{"en-US", "en-Latn-US", "en"}, TLanguage::English},
      {{"uk-UA", "uk-Cyrl-UA", "uk"}, TLanguage::Ukrainian},
      {{"ru-RU"}, TLanguage::Russian},
      {{"C"}, TLanguage::Russian},
      {{"de-DE", "de"}, TLanguage::Russian},
      // LANGUAGE=de:en: German is not spoken, English is.
      {{"de", "de-DE", "en", "en-US"}, TLanguage::English},
      {{"uk_UA.UTF-8"}, TLanguage::Ukrainian},
      {{"EN"}, TLanguage::English},
      // Only the language part counts: "ukr" or "english" is no code.
      {{"ukr", "english"}, TLanguage::Russian},
      {{}, TLanguage::Russian},
  };
  // The first entry whose language part is a known code wins; with no such entry, or an empty
  // list, Russian is chosen.
  for (const auto& Case : Cases)
    EXPECT_EQ(ChooseLanguage(Case.Wanted), Case.Chosen) << Case.Wanted.join(':').toStdString();
}

TEST(Language, CodesReadBackAndOthersAreRefused) {
  for (const TLanguage Language : {TLanguage::Russian, TLanguage::Ukrainian, TLanguage::English})
    EXPECT_EQ(ParseLanguage(LanguageCode(Language)), Language);
  // Codes are exact lowercase two-letter strings, so a locale name, a word, upper case or a
  // trailing space is refused.
  for (const char* Wrong : {"", "RU", "ua", "en_US", "english", "ru "})
    EXPECT_FALSE(ParseLanguage(Wrong)) << Wrong;
}

// A language comes with its translation file and a locale of its own; a file without a row in
// the list, or a row whose translation is not built in, would leave a language half there.
TEST(Language, EachTranslationFileIsAListedLanguageAndEachListedLanguageLoads) {
  std::set<std::string> Files;
  for (const QString& File :
       QDir(ZELMAR_SOURCE_DIR "/translations").entryList({"zelmar720_*.ts"}, QDir::Files))
    Files.insert(File.mid(10, File.size() - 13).toStdString());
  ASSERT_FALSE(Files.empty());
  std::set<std::string> Translated;
  for (const TLanguageRow& Row : Languages()) {
    EXPECT_EQ(ParseLanguage(Row.Code), Row.Language) << Row.Code;
    EXPECT_EQ(LanguageCode(Row.Language), Row.Code);
    // The locale of a row must belong to the language of its code.
    EXPECT_TRUE(QLocale(QString::fromUtf8(Row.Locale)).name().startsWith(Row.Code)) << Row.Locale;
    if (!Row.Translation) {
      EXPECT_EQ(Row.Language, TLanguage::Russian) << "only Russian, the texts' own, has no file";
      continue;
    }
    Translated.insert(Row.Code);
    // Each listed translation must actually load.
    EXPECT_NE(TranslatorOf(Row.Language), nullptr) << Row.Code;
  }
  // Translated codes and translation files must match in both directions.
  EXPECT_EQ(Translated, Files);
}

class LanguageOption : public testing::Test {
protected:
  // The language is global state, so Russian is restored after each test to keep later tests
  // independent.
  void TearDown() override { SetLanguage(TLanguage::Russian); }
};

TEST_F(LanguageOption, IsTakenOutOfTheArgumentsInEitherFormAndSetsTheLanguage) {
  std::string Error;
  std::vector<std::string> Arguments{"show", "--lang", "en", "file.720", "--json"};
  ASSERT_TRUE(TakeLanguageOption(Arguments, Error)) << Error;
  // Only the option and its value are removed; the other arguments keep their order.
  EXPECT_EQ(Arguments, (std::vector<std::string>{"show", "file.720", "--json"}));
  EXPECT_EQ(CurrentLanguage(), TLanguage::English);
  EXPECT_NE(Tr(kCaptionsContext, "Входы"), "Входы"); // the built-in translation is there

  Arguments = {"--lang=uk", "help"};
  ASSERT_TRUE(TakeLanguageOption(Arguments, Error)) << Error;
  EXPECT_EQ(Arguments, (std::vector<std::string>{"help"}));
  EXPECT_EQ(CurrentLanguage(), TLanguage::Ukrainian);

  Arguments = {"--lang", "ru"};
  ASSERT_TRUE(TakeLanguageOption(Arguments, Error)) << Error;
  EXPECT_TRUE(Arguments.empty());
  EXPECT_EQ(CurrentLanguage(), TLanguage::Russian);
  // In Russian, Tr returns the source text itself.
  EXPECT_EQ(Tr(kCaptionsContext, "Входы"), "Входы");
}

TEST_F(LanguageOption, AWrongOrMissingCodeIsRefusedAndLeavesTheArgumentsAndLanguage) {
  ASSERT_TRUE(SetLanguage(TLanguage::English));
  for (const std::vector<std::string>& Given : std::vector<std::vector<std::string>>{
           {"help", "--lang", "de"}, {"--lang=", "help"}, {"help", "--lang"}}) {
    std::vector<std::string> Arguments = Given;
    std::string Error;
    EXPECT_FALSE(TakeLanguageOption(Arguments, Error));
    // The error lists the accepted codes.
    EXPECT_NE(Error.find("ru, uk, en"), std::string::npos) << Error;
    EXPECT_EQ(Arguments, Given);
    EXPECT_EQ(CurrentLanguage(), TLanguage::English);
  }
}

TEST(Tr, UntranslatedTextsAndRussianStayAsWritten) {
  ASSERT_TRUE(SetLanguage(TLanguage::Russian));
  EXPECT_EQ(Tr("Window", "Готов"), "Готов");
  ASSERT_TRUE(SetLanguage(TLanguage::English));
  EXPECT_EQ(Tr("Window", "Такого текста в программе нет"), "Такого текста в программе нет");
  EXPECT_EQ(Tr("Window", ""), "");
  SetLanguage(TLanguage::Russian);
}

TEST(Tr, CaptionsMadeAtRunTimeAreTranslatedPartByPart) {
  const struct {
    const char* Russian;
    const char* English;
  } Cases[] = {
      {"Вход 3", "Input 3"},
      {"Выход 2, Вход 1: Нарушение", "Output 2, Input 1: Triggered"},
      {"Вход 1: Нарушение, номер 2", "Input 1: Triggered, number 2"},
      {"Режим.Немедленный", "Mode.Instant"},
      {"Превышение разрешенной скорости 1", "Speed 1 exceeded"}, // a whole entry comes first
      {"NMEA (WGS-84)", "NMEA (WGS-84)"},
      {"0.5", "0.5"},
      {"Такого текста нет: 5", "Такого текста нет: 5"},
      {"Выход1.Режим.Сирена", "Output1.Mode.Siren"}, // a hint key: the number without a space
  };
  ASSERT_TRUE(SetLanguage(TLanguage::English));
  // Unknown parts and plain numbers pass through unchanged while known parts are translated.
  for (const auto& Case : Cases)
    EXPECT_EQ(TrCaption(Case.Russian), Case.English) << Case.Russian;
  SetLanguage(TLanguage::Russian);
  for (const auto& Case : Cases) {
    EXPECT_EQ(TrCaption(Case.Russian), Case.Russian);
    // Another language than the chosen one, asked for by name.
    EXPECT_EQ(TrCaption(Case.Russian, TLanguage::English), Case.English) << Case.Russian;
    EXPECT_EQ(TrCaption(Case.Russian, TLanguage::Russian), Case.Russian);
  }
  EXPECT_EQ(TrCaption("Вход 3", TLanguage::Ukrainian), "Вхід 3");
}

TEST(Tr, ArgumentsGoWhereTheTemplateWantsThemEvenReorderedOrRepeated) {
  // Each %n is replaced by argument n in a single pass, so places may come in any order or repeat.
  EXPECT_EQ(Args("%2 — %1", {"a", "b"}), "b — a");
  EXPECT_EQ(Args("%1 и снова %1", {"x"}), "x и снова x");
  // An argument holding "%2" is not read as a place.
  EXPECT_EQ(Args("%1: %2", {"%2", "b"}), "%2: b");
  // Places without an argument, and lone signs, are kept.
  EXPECT_EQ(Args("%3 100% %", {"a"}), "%3 100% %");
}

} // namespace
} // namespace Zelmar
