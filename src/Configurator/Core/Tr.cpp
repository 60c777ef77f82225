#include "Configurator/Core/Tr.h"

#include "Configurator/Core/Language.h"

#include <QTranslator>

namespace Zelmar {

std::string Tr(const char* AContext, const char* AText) {
  const QTranslator* Translator = ProgramTranslator();
  if (!Translator || !AText || !*AText) return AText ? AText : "";
  const QString Translated = Translator->translate(AContext, AText);
  return Translated.isEmpty() ? std::string(AText) : Translated.toStdString();
}

std::string Tr(const char* AContext, const std::string& AText) {
  return Tr(AContext, AText.c_str());
}

std::string Args(const std::string& ATemplate, std::initializer_list<std::string> AArguments) {
  std::string Result;
  for (std::size_t i = 0; i < ATemplate.size(); ++i) {
    const char Next = i + 1 < ATemplate.size() ? ATemplate[i + 1] : '\0';
    const auto Index = static_cast<std::size_t>(Next - '1');
    if (ATemplate[i] == '%' && Next >= '1' && Next <= '9' && Index < AArguments.size()) {
      Result += AArguments.begin()[Index];
      ++i;
    } else {
      Result += ATemplate[i];
    }
  }
  return Result;
}

} // namespace Zelmar
