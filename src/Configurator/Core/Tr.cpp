/*
 * Translates texts through the translator that Language publishes and falls back to the Russian
 * text whenever none is found. TrCaptionBy tries the whole caption first. Then it splits a
 * composite caption at its last ", ", then at the first ": " or ".", then before a trailing
 * number, and it translates each part recursively. Args fills %1..%9 so translations may reorder
 * arguments.
 */
#include "Configurator/Core/Tr.h"

#include "Configurator/Core/Language.h"

#include <QTranslator>

namespace Zelmar {

std::string Tr(const char* AContext, const char* AText) {
  const QTranslator* Translator = ProgramTranslator();
  // With no translator, or a null or empty text, the text is returned as it is, and a null text
  // becomes "".
  if (!Translator || !AText || !*AText) return AText ? AText : "";
  const QString Translated = Translator->translate(AContext, AText);
  // QTranslator returns an empty string when it has no entry, so empty means untranslated.
  return Translated.isEmpty() ? std::string(AText) : Translated.toStdString();
}

std::string Tr(const char* AContext, const std::string& AText) {
  return Tr(AContext, AText.c_str());
}

namespace {

std::string TrCaptionBy(const QTranslator* ATranslator, const std::string& AText) {
  if (!ATranslator || AText.empty()) return AText;
  const QString Whole = ATranslator->translate(kCaptionsContext, AText.c_str());
  if (!Whole.isEmpty()) return Whole.toStdString();
  // "Выход 1, Вход 1: Нарушение" and "Вход 1: Нарушение, номер 2" are joined at their last comma.
  const std::size_t Comma = AText.rfind(", ");
  // Both parts must be non-empty: "Выход 1, Вход 1: Нарушение" splits into "Выход 1" and "Вход 1:
  // Нарушение", and the latter splits again at ": ".
  if (Comma != std::string::npos && Comma > 0 && Comma + 2 < AText.size())
    return TrCaptionBy(ATranslator, AText.substr(0, Comma)) + ", " +
           TrCaptionBy(ATranslator, AText.substr(Comma + 2));
  // ": " is tried before "."; for each, only its first occurrence splits.
  for (const std::string Separator : {": ", "."}) {
    const std::size_t At = AText.find(Separator);
    if (At != std::string::npos && At > 0 && At + Separator.size() < AText.size())
      return TrCaptionBy(ATranslator, AText.substr(0, At)) + Separator +
             TrCaptionBy(ATranslator, AText.substr(At + Separator.size()));
  }
  // "Вход 3": the word translated, the number kept.
  const std::size_t Space = AText.rfind(' ');
  // The tail must be all digits after a space, as in "Вход 3"; the suffix " 3" is kept with its
  // space.
  if (Space != std::string::npos && Space > 0 && Space + 1 < AText.size() &&
      AText.find_first_not_of("0123456789", Space + 1) == std::string::npos)
    return TrCaptionBy(ATranslator, AText.substr(0, Space)) + AText.substr(Space);
  // "Выход1" in a hint key: the same without the space.
  const std::size_t Digits = AText.find_last_not_of("0123456789");
  // Digits + 1 < size needs at least one trailing digit. The check against a space stops " 3",
  // whose space sits at offset 0, from splitting off an empty word.
  if (Digits != std::string::npos && Digits + 1 < AText.size() && AText[Digits] != ' ')
    return TrCaptionBy(ATranslator, AText.substr(0, Digits + 1)) + AText.substr(Digits + 1);
  return AText;
}

} // namespace

std::string TrCaption(const std::string& AText) { return TrCaptionBy(ProgramTranslator(), AText); }

std::string TrCaption(const std::string& AText, TLanguage ALanguage) {
  return TrCaptionBy(TranslatorOf(ALanguage), AText);
}

std::string Args(const std::string& ATemplate, std::span<const std::string> AArguments) {
  std::string Result;
  for (std::size_t i = 0; i < ATemplate.size(); ++i) {
    const char Next = i + 1 < ATemplate.size() ? ATemplate[i + 1] : '\0';
    // For a character below '1' the cast wraps to a huge value, but Next is range-checked before
    // Index is used.
    const auto Index = static_cast<std::size_t>(Next - '1');
    // A placeholder with no argument, such as %3 with two arguments, stays literal. Only one digit
    // is read, so %10 is %1 followed by "0".
    if (ATemplate[i] == '%' && Next >= '1' && Next <= '9' && Index < AArguments.size()) {
      Result += AArguments[Index];
      ++i;
    } else {
      Result += ATemplate[i];
    }
  }
  return Result;
}

std::string Args(const std::string& ATemplate, std::initializer_list<std::string> AArguments) {
  return Args(ATemplate, std::span<const std::string>(AArguments.begin(), AArguments.size()));
}

} // namespace Zelmar
