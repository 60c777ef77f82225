/*
 * Installs the program's translator and, for any language other than English, Qt's own "qtbase"
 * catalogue from the Qt installation's translations path. The remaining functions look texts up
 * through the installed translators, give the chosen language's locale, and format a time point as
 * local time in a fixed day-first pattern.
 */
#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Core/Tr.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Zelmar::Shell {

namespace {

QLocale LocaleOf(TLanguage ALanguage) {
  return QLocale(QString::fromUtf8(LanguageRow(ALanguage).Locale));
}

} // namespace

bool InstallQtTranslations(QCoreApplication& AApplication, TLanguage ALanguage) {
  // Installed before the English check, so the program's translator is in place whatever the
  // language.
  if (QTranslator* Program = ProgramTranslator()) QCoreApplication::installTranslator(Program);
  // Qt's texts are written in English.
  if (LocaleOf(ALanguage).language() == QLocale::English) return true;
  // Owned by the application once installed; if loading fails it is deleted at once.
  auto* Translator = new QTranslator(&AApplication);
  if (!Translator->load(LocaleOf(ALanguage), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete Translator;
    return false;
  }
  return QCoreApplication::installTranslator(Translator);
}

QString TrQ(const char* AContext, const char* AText) {
  return QCoreApplication::translate(AContext, AText);
}

QLocale LanguageLocale() { return LocaleOf(CurrentLanguage()); }

QString LocalTimeText(std::chrono::system_clock::time_point ATime) {
  const auto Seconds =
      std::chrono::duration_cast<std::chrono::seconds>(ATime.time_since_epoch()).count();
  // The cast to whole seconds drops any fraction, so 12:00:00.900 shows as 12:00:00.
  return QDateTime::fromSecsSinceEpoch(Seconds).toLocalTime().toString("dd.MM.yyyy HH:mm:ss");
}

QString TrShown(const std::string& AText) { return TrShown(QString::fromStdString(AText)); }

QString TrShown(const QString& AText) {
  // Empty text, or no program translator, comes back unchanged.
  if (AText.isEmpty() || !ProgramTranslator()) return AText;
  return QString::fromStdString(TrCaption(AText.toStdString()));
}

} // namespace Zelmar::Shell
