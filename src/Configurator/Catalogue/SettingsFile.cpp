#include "Configurator/Catalogue/SettingsFile.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/JsonOutput.h"
#include "Configurator/Catalogue/SettingEntry.h"
#include "Configurator/Catalogue/ShowText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace Zelmar {

namespace {

const char kFormat[] = "zelmar720-settings";
constexpr int kVersion = 1;

struct TEntry {
  std::size_t Order; // in the catalogue; past its end for a radio button's own name
  std::string Name;
  std::string Value;
};

// The file's settings in the order they are entered.
std::vector<TEntry> Entries(const std::vector<TSetting>& ACatalogue, const std::string& AText) {
  TJson Document;
  // A name twice would leave one of its values unsaid: the settings' names are noted as read.
  std::set<std::string> Names;
  std::optional<std::string> Twice;
  // The name whose value is being read: a number the library cannot hold is told by it.
  std::optional<std::string> LastKey;
  const TJson::parser_callback_t Note = [&](int ADepth, TJson::parse_event_t AEvent,
                                            TJson& AParsed) {
    if (AEvent == TJson::parse_event_t::key && AParsed.is_string())
      LastKey = AParsed.get<std::string>();
    if (AEvent == TJson::parse_event_t::key && ADepth == 2 && AParsed.is_string() &&
        !Names.insert(AParsed.get<std::string>()).second && !Twice)
      Twice = AParsed.get<std::string>();
    return true;
  };
  try {
    Document = TJson::parse(AText, Note);
  } catch (const TJson::parse_error& E) {
    // The library's text is English and technical; the position is what helps.
    throw TImportError(
        Args(Tr("Values", "файл не JSON или не в UTF-8 (байт %1)"), {std::to_string(E.byte)}));
  } catch (const TJson::out_of_range&) {
    // A number past what a double holds (1e400): the library stops there.
    const std::string Where = LastKey ? *LastKey : Tr("Values", "начало файла");
    throw TImportError(Args(
        Tr("Values", "%1: число слишком велико (значение настройки пишется строкой в кавычках)"),
        {Where}));
  }
  if (Twice) throw TImportError(Args(Tr("Values", "%1: настройка названа дважды"), {*Twice}));
  if (!Document.is_object() || Document.value("format", TJson()) != kFormat)
    throw TImportError(Args(Tr("Values", "файл не настроек: нет \"format\": \"%1\""), {kFormat}));
  if (Document.value("version", TJson()) != kVersion)
    throw TImportError(
        Args(Tr("Values", "версия файла настроек не %1"), {std::to_string(kVersion)}));
  const auto Settings = Document.find("settings");
  if (Settings == Document.end() || !Settings->is_object())
    throw TImportError(Tr("Values", "нет объекта \"settings\""));
  std::vector<TEntry> Result;
  for (auto Member = Settings->begin(); Member != Settings->end(); ++Member) {
    if (!Member->is_string())
      throw TImportError(Args(Tr("Values", "%1: значение не строка в кавычках"), {Member.key()}));
    const auto Found = std::find_if(ACatalogue.begin(), ACatalogue.end(),
                                    [&](const TSetting& S) { return S.Name == Member.key(); });
    Result.push_back({static_cast<std::size_t>(Found - ACatalogue.begin()), Member.key(),
                      Member->get<std::string>()});
  }
  std::stable_sort(Result.begin(), Result.end(),
                   [](const TEntry& A, const TEntry& B) { return A.Order < B.Order; });
  return Result;
}

} // namespace

std::string ExportSettings(const std::vector<TSetting>& ASettings) {
  std::string Unkept;
  std::size_t Count = 0;
  for (const TSetting& S : ASettings)
    if (const auto Problem = S.Problem(); Problem && ++Count <= 3)
      Unkept += (Unkept.empty() ? "" : "; ") + S.Name + " (" + *Problem + ")";
  if (Count > 0)
    throw TExportError(
        Args(Tr("Values", "значения, которые нельзя ввести, в файл настроек не переносятся: %1"),
             {Unkept}) +
        (Count > 3 ? Args(Tr("Values", "; и ещё %1"), {std::to_string(Count - 3)}) : ""));
  TJson Values = TJson::object();
  for (const TSetting& S : ASettings)
    Values[S.Name] = ShownValue(S, true);
  const TJson Document = {{"format", kFormat}, {"version", kVersion}, {"settings", Values}};
  return JsonDump(Document, 2) + "\n";
}

namespace {

std::vector<std::uint8_t> Image(const THeadlessPages& ASession) {
  return {ASession.Config.Data().begin(), ASession.Config.Data().end()};
}

bool EnterThroughEnabler(THeadlessPages& ASession, const std::vector<TSetting>& AAll,
                         const TSetting& ASetting, const std::string& AValue) {
  // A choice made for a moment may change more than its own setting (a mode that sets others):
  // of all it did, only the entered setting's bits are kept.
  const std::vector<std::uint8_t> Before = Image(ASession);
  for (const TSetting& Enabler : AAll) {
    if (&Enabler == &ASetting || Enabler.Page != ASetting.Page || !Enabler.Enabled() ||
        Enabler.Problem())
      continue;
    const std::string Kept = Enabler.Value();
    try {
      Enabler.Enter(Kept); // a value no entry makes could not be put back
    } catch (const TValueError&) {
      continue;
    }
    // A flag, or a text that enables others once it is not empty (a phone number).
    std::vector<std::string> Choices = Enabler.Items;
    if (Choices.empty()) Choices = {"да", "нет", "1"};
    for (const std::string& Choice : Choices) {
      try {
        Enabler.Enter(Choice);
      } catch (const TValueError&) {
        continue;
      }
      const bool Enabled = ASetting.Enabled();
      if (Enabled) {
        try {
          ASetting.Enter(AValue);
        } catch (const TValueError&) {
          ASession.Load(Before);
          throw;
        }
      }
      Enabler.Enter(Kept);
      if (Enabled) {
        ASession.Load(TakeSettings(Before, Image(ASession), {ASetting.Location}));
        return true;
      }
    }
    ASession.Load(Before);
  }
  return false;
}

} // namespace

void EnterUnavailable(THeadlessPages& ASession, const std::vector<TSetting>& AAll,
                      const TSetting& ASetting, const std::string& AValue) {
  if (!EnterThroughEnabler(ASession, AAll, ASetting, AValue))
    throw TValueError(Tr("Values", "настройка сейчас недоступна"));
}

void ImportSettings(THeadlessPages& ASession, const std::string& AText) {
  const std::vector<TSetting> All = Settings(ASession);
  const std::vector<TEntry> Named = Entries(All, AText);
  const auto Enter = [&](const TEntry& AEntry) {
    try {
      const TSetting* Setting = FindSetting(All, AEntry.Name);
      if (Setting && !Setting->Enabled())
        EnterUnavailable(ASession, All, *Setting, AEntry.Value);
      else if (!EnterSetting(ASession, All, AEntry.Name, AEntry.Value))
        throw TImportError(
            Args(Tr("Values", "настройки %1 нет (см. show)"), {Quoted(AEntry.Name)}));
    } catch (const TValueError& E) {
      throw TImportError(AEntry.Name + ": " + E.what());
    }
  };
  // What is available first: one setting may enable another entered later. A value already so is
  // left alone, so that bits beside it that no setting shows stay as they are.
  for (const TEntry& Entry : Named) {
    const TSetting* Setting = FindSetting(All, Entry.Name);
    if (!Setting || (Setting->Enabled() && Setting->Value() != Entry.Value)) Enter(Entry);
  }
  // Then what was unavailable, and what a later setting changed (a threshold that must stay
  // above another): a few rounds settle every value that a consistent file holds.
  constexpr int kRounds = 4;
  for (int Round = 0; Round < kRounds; ++Round) {
    bool Entered = false;
    for (const TEntry& Entry : Named)
      if (const TSetting* Setting = FindSetting(All, Entry.Name);
          Setting && Setting->Value() != Entry.Value) {
        Enter(Entry);
        Entered = true;
      }
    if (!Entered) break;
  }
  // Values that no order of entry makes together (a restore threshold above its excess one) are
  // refused by name, never written otherwise than the file says.
  for (const TEntry& Entry : Named)
    if (const TSetting* Setting = FindSetting(All, Entry.Name);
        Setting && Setting->Value() != Entry.Value)
      throw TImportError(
          Args(Tr("Values", "%1: %2 не удержалось, стало %3 (значения противоречат друг другу)"),
               {Entry.Name, Quoted(Entry.Value), Quoted(Setting->Value())}));
}

} // namespace Zelmar
