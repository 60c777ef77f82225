#pragma once
// The language of the program's texts. Russian is the language the texts are written in; English
// and Ukrainian come from Qt translation files built into the program. The language is chosen
// once at start, before any thread runs: from --lang, else from the system's locale.

#include <QStringList>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

namespace Zelmar {

enum class TLanguage { Russian, Ukrainian, English };

// What the program knows of a language it speaks.
struct TLanguageRow {
  TLanguage Language;
  // Its code for --lang and in locale names ("uk").
  const char* Code;
  // Its name in that language.
  const char* Name;
  // The locale whose dates and Qt texts the window takes ("uk_UA").
  const char* Locale;
  // The built translation among the program's resources; null for Russian, the texts' own.
  const char* Translation;
};

// Every language the program speaks, Russian first.
std::span<const TLanguageRow> Languages();
const TLanguageRow& LanguageRow(TLanguage ALanguage);

// The code of a language the program speaks ("ru", "uk", "en"); nothing for any other text.
std::optional<TLanguage> ParseLanguage(std::string_view ACode);
std::string LanguageCode(TLanguage ALanguage);
// The codes, as a usage text lists them: "ru, uk, en".
std::string LanguageCodes(const char* ASeparator = ", ");

// The first of the user's languages (most wanted first, as QLocale::uiLanguages gives them) that
// the program speaks; Russian when there is none, as for the C locale.
TLanguage ChooseLanguage(const QStringList& AUiLanguages);
// The language the system's locale asks for: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
TLanguage SystemLanguage();

// Loads the translation of ALanguage for Tr (once; it is kept). False when it cannot be loaded (a
// fault of the build); the texts then stay Russian. Tr may run on any thread meanwhile.
bool SetLanguage(TLanguage ALanguage);
TLanguage CurrentLanguage();
// The loaded translation, for the window to install in Qt; null for Russian.
QTranslator* ProgramTranslator();
// The translation of ALanguage, loaded when first asked for and kept; null for Russian (or when
// it cannot be loaded).
QTranslator* TranslatorOf(TLanguage ALanguage);

// A caption as TrCaption (Tr.h) translates it, in ALanguage whichever is chosen: the search
// finds a setting by its caption in each of the program's languages.
std::string TrCaption(const std::string& AText, TLanguage ALanguage);

// Takes "--lang CODE" or "--lang=CODE" out of AArguments and sets the language it names, or the
// system's when there is none. Returns false, with AError set, for an unknown code or a missing
// one; the arguments are then left as they are.
bool TakeLanguageOption(std::vector<std::string>& AArguments, std::string& AError);

} // namespace Zelmar
