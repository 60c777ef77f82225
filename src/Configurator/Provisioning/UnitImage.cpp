/*
 * Builds a unit's image by loading the template into a headless session of the pages, entering
 * each of the row's values as a setting and copying the session's configuration bytes out;
 * IsSettingName serves the table's header check.
 */
#include "Configurator/Provisioning/UnitImage.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Catalogue/SettingEntry.h"
#include "Configurator/Catalogue/Settings.h"

#include <set>
#include <sstream>

namespace Zelmar {

namespace {

TImage Image(const THeadlessPages& ASession) {
  return {ASession.Config.Data().begin(), ASession.Config.Data().end()};
}

} // namespace

TImage UnitImage(const TImage& ATemplate, const TCarRow* ARow) {
  THeadlessPages Session;
  Session.Load(ATemplate);
  if (!ARow) return Image(Session);
  const std::vector<TSetting> All = Settings(Session);
  for (const auto& [Name, Value] : ARow->Values) {
    try {
      if (!EnterSetting(Session, All, Name, Value))
        throw TValueError(Args(Tr("Values", "настройки %1 нет (см. show)"), {Quoted(Name)}));
    } catch (const TValueError& E) {
      // An unknown name and a refused value both leave as TRowValueError, prefixed with the
      // setting's name.
      throw TRowValueError(Name, Name + ": " + E.what());
    }
  }
  return Image(Session);
}

bool IsSettingName(const std::string& AName) {
  // The pages' names never change: found once, then only looked up (from any thread).
  static const std::set<std::string> Names = [] {
    THeadlessPages Session;
    std::set<std::string> Result;
    for (const TSetting& S : Settings(Session))
      Result.insert(S.Name);
    return Result;
  }();
  if (Names.count(AName)) return true;
  // Names outside the set are looked up in a fresh session's controls on each call.
  THeadlessPages Session; // a radio button by its own name
  return Session.Controls.Find(AName) != nullptr;
}

} // namespace Zelmar
