#include "Configurator/Core/Language.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>

namespace Zelmar {
namespace {

TLanguage GLanguage = TLanguage::Russian;

std::unique_ptr<QTranslator>& Translator() {
  static std::unique_ptr<QTranslator> Instance;
  return Instance;
}

} // namespace

std::optional<TLanguage> ParseLanguage(std::string_view ACode) {
  if (ACode == "ru") return TLanguage::Russian;
  if (ACode == "uk") return TLanguage::Ukrainian;
  if (ACode == "en") return TLanguage::English;
  return std::nullopt;
}

std::string LanguageCode(TLanguage ALanguage) {
  switch (ALanguage) {
  case TLanguage::Ukrainian:
    return "uk";
  case TLanguage::English:
    return "en";
  case TLanguage::Russian:
    break;
  }
  return "ru";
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
  GLanguage = TLanguage::Russian;
  Translator().reset();
  if (ALanguage == TLanguage::Russian) return true;
  auto Loaded = std::make_unique<QTranslator>();
  if (!Loaded->load(QStringLiteral(":/i18n/zelmar720_%1.qm")
                        .arg(QString::fromStdString(LanguageCode(ALanguage)))))
    return false;
  Translator() = std::move(Loaded);
  GLanguage = ALanguage;
  return true;
}

TLanguage CurrentLanguage() { return GLanguage; }

QTranslator* ProgramTranslator() { return Translator().get(); }

bool TakeLanguageOption(std::vector<std::string>& AArguments, std::string& AError) {
  std::optional<std::string> Code;
  std::vector<std::string> Rest;
  for (std::size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& Argument = AArguments[i];
    if (Argument == "--lang") {
      if (i + 1 == AArguments.size()) {
        AError = "--lang: ru, uk, en";
        return false;
      }
      Code = AArguments[++i];
    } else if (Argument.rfind("--lang=", 0) == 0) {
      Code = Argument.substr(7);
    } else {
      Rest.push_back(Argument);
    }
  }
  TLanguage Language = SystemLanguage();
  if (Code) {
    const auto Given = ParseLanguage(*Code);
    if (!Given) {
      AError = "--lang: " + *Code + ": ru, uk, en";
      return false;
    }
    Language = *Given;
  }
  AArguments = std::move(Rest);
  SetLanguage(Language);
  return true;
}

} // namespace Zelmar
