#include "Configurator/Catalogue/Settings.h"

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorText.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Extended/EditorsTrack.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Catalogue/ControlValues.h"

#include <algorithm>
#include <cctype>

namespace Zelmar {

namespace {

// The name a group of radio buttons shares: their common beginning up to where every name
// goes on with a capital ("SensorPowerKeep", "SensorPowerOff" -> "SensorPower").
std::string GroupName(const std::vector<std::string>& ANames) {
  std::size_t Length = ANames.front().size();
  for (const std::string& Name : ANames)
    Length = std::min<std::size_t>(
        Length,
        std::mismatch(Name.begin(), Name.end(), ANames.front().begin()).first - Name.begin());
  auto StartsWord = [&](std::size_t AAt) {
    return std::all_of(ANames.begin(), ANames.end(), [&](const std::string& AName) {
      return AAt < AName.size() && std::isupper(static_cast<unsigned char>(AName[AAt]));
    });
  };
  while (Length > 0 && !StartsWord(Length))
    --Length;
  return Length > 0 ? ANames.front().substr(0, Length) : ANames.front();
}

std::optional<std::string> OutsideScale(int AValue, const ITrackBar& ATrack) {
  if (AValue >= ATrack.Min() && AValue <= ATrack.Max()) return std::nullopt;
  return "вне шкалы " + std::to_string(ATrack.Min()) + ".." + std::to_string(ATrack.Max()) +
         ", не исправлено";
}

class TCatalogue {
public:
  TCatalogue(THeadlessPages& ASession, std::vector<TSetting>& ASettings)
      : FSession(ASession), FSettings(ASettings) {}

  // AContext names the composite the editor belongs to, e.g. "Вход 1".
  void AddEditor(const std::string& APage, TEditor& AEditor, const std::string& AContext = {}) {
    if (auto* List = dynamic_cast<TEditorsList*>(&AEditor)) {
      const std::string Context = List->Caption().empty() ? AContext
                                  : AContext.empty()      ? List->Caption()
                                                          : AContext + ", " + List->Caption();
      for (int i = 0; i < List->Editors().Count(); ++i)
        AddEditor(APage, List->Editors().Item(i), Context);
      return;
    }
    FContext = AContext;
    if (auto* Pair = dynamic_cast<TEditorDoubleTrack*>(&AEditor)) {
      // One byte each.
      const TLocation Bytes = Pair->Location();
      ZCHECK(Bytes.size() == 2);
      AddTrack(
          APage, AEditor.Caption() + " (первое значение)", *Pair->Track1(),
          [Pair] { return Pair->GetValue1(); },
          [Pair](int APosition) { Pair->SetValue1(std::int64_t{APosition}); }, {Bytes[0]});
      AddTrack(
          APage, AEditor.Caption() + " (второе значение)", *Pair->Track2(),
          [Pair] { return Pair->GetValue2(); },
          [Pair](int APosition) { Pair->SetValue2(std::int64_t{APosition}); }, {Bytes[1]});
      AddOrderProblem(*Pair, FSettings[FSettings.size() - 2], FSettings.back());
      return;
    }
    if (auto* Track = dynamic_cast<TEditorTrack*>(&AEditor)) {
      AddTrack(
          APage, AEditor.Caption(), *Track->Track(),
          [Track] { return static_cast<int>(VarToInteger(Track->GetValue())); },
          [Track](int APosition) { Track->SetValue(std::int64_t{APosition}); }, Track->Location());
      return;
    }
    if (auto* Radio = dynamic_cast<TEditorEnumerationRadio*>(&AEditor)) {
      AddRadio(APage, *Radio);
      return;
    }
    IControl* Control = AEditor.VisualEditor();
    if (!Control) return;
    TSetting Setting{APage, NameOf(Control), Captioned(AEditor.Caption())};
    Setting.Enabled = [Control] { return Control->Enabled(); };
    Setting.Problem = [] { return std::nullopt; };
    Setting.Location = AEditor.Location();
    std::vector<std::string> Items;
    if (auto* Enumeration = dynamic_cast<TEditorEnumeration*>(&AEditor)) {
      Items = Enumeration->Strings();
      Setting.Value = [Enumeration] { return ItemText(*Enumeration); };
    } else if (auto* Value = dynamic_cast<TEditorValue*>(&AEditor)) {
      Setting.Unit = Value->Unit();
      const int Decimals = dynamic_cast<TEditorFloat*>(Value)
                               ? static_cast<int>(dynamic_cast<TEditorFloat*>(Value)->Multiplier())
                               : 0;
      Setting.Value = [Value, Decimals] {
        return FormatNumber(VarToReal(Value->GetValue()), Decimals);
      };
    } else if (dynamic_cast<TEditorFlag*>(&AEditor)) {
      Items = {"нет", "да"}; // as any item, shown translated and taken back in either language
      Setting.Value = [&AEditor] { return VarToBoolean(AEditor.GetValue()) ? "да" : "нет"; };
    } else {
      Setting.Secret = dynamic_cast<TEditorPassword*>(&AEditor) != nullptr;
      // By the editor's kind, as masking finds them, so that such a field added later counts.
      if (dynamic_cast<TEditorPhoneNumber*>(&AEditor))
        Setting.Private = TSetting::TPrivate::PhoneNumber;
      else if (dynamic_cast<TEditorCodeiButton*>(&AEditor))
        Setting.Private = TSetting::TPrivate::KeyCode;
      Setting.Value = [&AEditor] { return VarToString(AEditor.GetValue()); };
    }
    Setting.Enter = [Control, Items, Caption = AEditor.Caption()](const std::string& AValue) {
      EnterValue(*Control, AValue, Items, Caption);
    };
    Setting.Items = std::move(Items);
    FSettings.push_back(std::move(Setting));
  }

private:
  std::string NameOf(const IControl* AControl) const { return FSession.Controls.NameOf(AControl); }

  static std::string ItemText(TEditorEnumeration& AEditor) {
    const auto Value = static_cast<std::size_t>(VarToInteger(AEditor.GetValue()));
    return Value < AEditor.Strings().size() ? AEditor.Strings()[Value]
                                            : std::to_string(Value) + " (нет такого пункта)";
  }

  // AStore stores a position through the editor, as moving the track there would.
  void AddTrack(const std::string& APage, const std::string& ACaption, ITrackBar& ATrack,
                std::function<int()> AValue, std::function<void(int)> AStore, TLocation ALocation) {
    TSetting Setting{APage, NameOf(&ATrack), Captioned(ACaption)};
    Setting.Location = std::move(ALocation);
    Setting.Value = [AValue] { return std::to_string(AValue()); };
    Setting.Enabled = [&ATrack] { return ATrack.Enabled(); };
    Setting.Problem = [AValue, &ATrack] { return OutsideScale(AValue(), ATrack); };
    Setting.Enter = [&ATrack, AValue, AStore](const std::string& AText) {
      EnterValue(ATrack, AText);
      // A stored value outside the scale leaves the track at its end; asking for that end moves
      // nothing, so the editor stores it.
      const int Position = ATrack.Position();
      if (AValue() != Position) AStore(Position);
    };
    FSettings.push_back(std::move(Setting));
  }

  // A stored pair out of the order its editor keeps (a restore threshold above its excess one)
  // is kept by a load, yet no entry can make it: told like a value outside the scale.
  static void AddOrderProblem(TEditorDoubleTrack& APair, TSetting& AFirst, TSetting& ASecond) {
    const bool Descending = dynamic_cast<TEditorDescendingPair*>(&APair) != nullptr;
    if (!Descending && !dynamic_cast<TEditorAccelerometer*>(&APair)) return;
    TSetting& Later = Descending ? ASecond : AFirst; // the one the order bounds by the other
    Later.Problem = [Scale = Later.Problem, &APair, Descending]() -> std::optional<std::string> {
      if (auto Outside = Scale()) return Outside;
      const int First = APair.GetValue1(), Second = APair.GetValue2();
      if (Descending && Second > First) return "больше первого значения, не исправлено";
      if (!Descending && First > Second) return "больше второго значения, не исправлено";
      return std::nullopt;
    };
  }

  void AddRadio(const std::string& APage, TEditorEnumerationRadio& AEditor) {
    std::vector<std::string> Names;
    for (IRadioButton* Radio : AEditor.RadioButtons())
      Names.push_back(NameOf(Radio));
    TSetting Setting{APage, GroupName(Names), Captioned(AEditor.Caption())};
    Setting.Value = [&AEditor] { return ItemText(AEditor); };
    Setting.Enabled = [&AEditor] { return AEditor.RadioButtons().front()->Enabled(); };
    Setting.Problem = [] { return std::nullopt; };
    Setting.Items = AEditor.Strings();
    Setting.Location = AEditor.Location();
    Setting.Control = Names.front();
    Setting.Enter = [&AEditor](const std::string& AValue) {
      const auto Item =
          static_cast<std::size_t>(ParseItem(AEditor.Strings(), AValue, AEditor.Caption()));
      EnterValue(*AEditor.RadioButtons()[Item], "да");
    };
    FSettings.push_back(std::move(Setting));
  }

  // The caption as listed: with the composite it belongs to.
  std::string Captioned(const std::string& ACaption) const {
    return FContext.empty() ? ACaption : FContext + ": " + ACaption;
  }

  THeadlessPages& FSession;
  std::vector<TSetting>& FSettings;
  std::string FContext;
};

// A value a load keeps but no entry makes (an item past the list, a text its field refuses, as
// damaged bytes give) cannot come back through 'set' or an import: told like one outside a scale.
void AddStoredValueProblem(THeadlessPages& ASession, TSetting& ASetting) {
  const auto* Edit = dynamic_cast<const THeadlessMaskEdit*>(ASession.Controls.Find(ASetting.Name));
  if (ASetting.Items.empty() && !Edit) return;
  ASetting.Problem = [Own = std::move(ASetting.Problem), Value = ASetting.Value,
                      Items = ASetting.Items, Edit]() -> std::optional<std::string> {
    if (auto Problem = Own ? Own() : std::nullopt) return Problem;
    const std::string Text = Value();
    if (Edit) {
      if (auto Refused = Edit->Refusal(Text))
        return "не вводится" + (Refused->empty() ? "" : ": " + *Refused) + ", не исправлено";
    } else if (std::find(Items.begin(), Items.end(), Text) == Items.end()) {
      return "нет такого пункта, не исправлено";
    }
    return std::nullopt;
  };
}

} // namespace

std::vector<TSetting> Settings(THeadlessPages& ASession) {
  std::vector<TSetting> Result;
  TCatalogue Catalogue(ASession, Result);
  for (const auto& Form : ASession.Configurator.Forms()) {
    const std::string Page = PageCaption(*Form);
    for (int i = 0; i < Form->Editors().Editors().Count(); ++i)
      Catalogue.AddEditor(Page, Form->Editors().Editors().Item(i));
    AddTableSettings(ASession, *Form, Result);
  }
  for (TSetting& Setting : Result)
    AddStoredValueProblem(ASession, Setting);
  return Result;
}

const TSetting* FindSetting(const std::vector<TSetting>& ASettings, const std::string& AName) {
  for (const TSetting& Setting : ASettings)
    if (Setting.Name == AName) return &Setting;
  return nullptr;
}

} // namespace Zelmar
