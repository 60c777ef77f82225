/*
 * Keeps the table of languages and the current language with its translator, which sit in two
 * atomics that start as Russian and null. SetLanguage gets a translator from Loaded, which caches
 * one per language under a mutex for the program's life, and then publishes both values.
 * ProgramTranslator and TranslatorOf hand those translators to Tr and the window.
 * TakeLanguageOption strips --lang from the arguments and calls SetLanguage, so texts stay Russian
 * until it runs.
 */
#include "Configurator/Core/Language.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace Zelmar {
namespace {

// A new language is a row here and its translations/zelmar720_<code>.ts (built into :/i18n).
constexpr TLanguageRow kLanguages[] = {
    {TLanguage::Russian, "ru", "Русский", "ru_RU", nullptr},
    {TLanguage::Ukrainian, "uk", "Українська", "uk_UA", ":/i18n/zelmar720_uk.qm"},
    {TLanguage::English, "en", "English", "en_US", ":/i18n/zelmar720_en.qm"},
};

// Threads may translate while a test switches the language: the pointers are atomic and a loaded
// translation is kept for the program's life, so that none is freed under a reader.
std::atomic<TLanguage> GLanguage{TLanguage::Russian};
std::atomic<QTranslator*> GTranslator{nullptr};

QTranslator* Loaded(TLanguage ALanguage) {
  static std::mutex Lock;
  static std::map<TLanguage, std::unique_ptr<QTranslator>> Translators;
  const std::lock_guard Guard(Lock);
  // operator[] makes an empty slot on first ask; a failed load leaves it empty, so a later call
  // tries the load again instead of keeping the failure.
  std::unique_ptr<QTranslator>& Translator = Translators[ALanguage];
  if (!Translator) {
    auto Loading = std::make_unique<QTranslator>();
    const char* Translation = LanguageRow(ALanguage).Translation;
    // A row without a translation and a file that fails to load both give null, and the half-made
    // translator is dropped.
    if (!Translation || !Loading->load(QString::fromUtf8(Translation))) return nullptr;
    Translator = std::move(Loading);
  }
  return Translator.get();
}

} // namespace

std::span<const TLanguageRow> Languages() { return kLanguages; }

const TLanguageRow& LanguageRow(TLanguage ALanguage) {
  for (const TLanguageRow& Row : kLanguages)
    if (Row.Language == ALanguage) return Row;
  // A value with no row falls back to the first row, Russian.
  return kLanguages[0];
}

std::optional<TLanguage> ParseLanguage(std::string_view ACode) {
  for (const TLanguageRow& Row : kLanguages)
    if (ACode == Row.Code) return Row.Language;
  return std::nullopt;
}

std::string LanguageCode(TLanguage ALanguage) { return LanguageRow(ALanguage).Code; }

std::string LanguageCodes(const char* ASeparator) {
  std::string Result;
  for (const TLanguageRow& Row : kLanguages)
    Result += (Result.empty() ? "" : ASeparator) + std::string(Row.Code);
  return Result;
}

TLanguage ChooseLanguage(const QStringList& AUiLanguages) {
  for (const QString& Name : AUiLanguages) {
    // "uk-UA", "en_US.UTF-8", "ru": the language is the part before the first separator.
    const QString Language = Name.section(QRegularExpression(QStringLiteral("[-_.@]")), 0, 0);
    if (const auto Known = ParseLanguage(Language.toLower().toStdString())) return *Known;
  }
  return TLanguage::Russian;
}

TLanguage SystemLanguage() { return ChooseLanguage(QLocale::system().uiLanguages()); }

bool SetLanguage(TLanguage ALanguage) {
  // Own: the texts' own language needs no translator. Set is false only when a translation fails
  // to load; the pointer is then null and the language falls back to Russian, matching the
  // untranslated texts.
  const bool Own = !LanguageRow(ALanguage).Translation;
  QTranslator* Translator = Own ? nullptr : Loaded(ALanguage);
  const bool Set = Own || Translator;
  GTranslator = Translator;
  GLanguage = Set ? ALanguage : TLanguage::Russian;
  return Set;
}

TLanguage CurrentLanguage() { return GLanguage; }

QTranslator* ProgramTranslator() { return GTranslator; }

QTranslator* TranslatorOf(TLanguage ALanguage) {
  return LanguageRow(ALanguage).Translation ? Loaded(ALanguage) : nullptr;
}

bool TakeLanguageOption(std::vector<std::string>& AArguments, std::string& AError) {
  std::optional<std::string> Code;
  std::vector<std::string> Rest;
  for (std::size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& Argument = AArguments[i];
    if (Argument == "--lang") {
      // A --lang with no value after it fails before any argument or the language is changed.
      if (i + 1 == AArguments.size()) {
        AError = "--lang: " + LanguageCodes();
        return false;
      }
      // A later --lang replaces an earlier one, since Code is simply reassigned.
      Code = AArguments[++i];
    } else if (Argument.rfind("--lang=", 0) == 0) {
      // 7 is the length of "--lang="; "--lang=" alone yields "", which ParseLanguage rejects.
      Code = Argument.substr(7);
    } else {
      Rest.push_back(Argument);
    }
  }
  TLanguage Language = SystemLanguage();
  if (Code) {
    const auto Given = ParseLanguage(*Code);
    if (!Given) {
      AError = "--lang: " + *Code + ": " + LanguageCodes();
      return false;
    }
    Language = *Given;
  }
  // Only on success are the arguments replaced, so a failing call leaves them as given.
  AArguments = std::move(Rest);
  SetLanguage(Language);
  return true;
}

} // namespace Zelmar
