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

// Threads may translate while a test switches the language: the pointers are atomic and a loaded
// translation is kept for the program's life, so that none is freed under a reader.
std::atomic<TLanguage> GLanguage{TLanguage::Russian};
std::atomic<QTranslator*> GTranslator{nullptr};

QTranslator* Loaded(TLanguage ALanguage) {
  static std::mutex Lock;
  static std::map<TLanguage, std::unique_ptr<QTranslator>> Translators;
  const std::lock_guard Guard(Lock);
  std::unique_ptr<QTranslator>& Translator = Translators[ALanguage];
  if (!Translator) {
    auto Loading = std::make_unique<QTranslator>();
    if (!Loading->load(QStringLiteral(":/i18n/zelmar720_%1.qm")
                           .arg(QString::fromStdString(LanguageCode(ALanguage)))))
      return nullptr;
    Translator = std::move(Loading);
  }
  return Translator.get();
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
  QTranslator* Translator = ALanguage == TLanguage::Russian ? nullptr : Loaded(ALanguage);
  const bool Set = ALanguage == TLanguage::Russian || Translator;
  GTranslator = Translator;
  GLanguage = Set ? ALanguage : TLanguage::Russian;
  return Set;
}

TLanguage CurrentLanguage() { return GLanguage; }

QTranslator* ProgramTranslator() { return GTranslator; }

QTranslator* TranslatorOf(TLanguage ALanguage) {
  return ALanguage == TLanguage::Russian ? nullptr : Loaded(ALanguage);
}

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
