// The cells of the outputs, notifications and SMS tables as settings of the command line.

#include "Configurator/Core/Tr.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/FormSMS.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Settings.h"

#include <optional>
#include <regex>

namespace Zelmar {

namespace {

constexpr std::uint8_t kMaximalControl = 7;

std::string EventText(int AEvent) { return EventTexts()[static_cast<std::size_t>(AEvent)]; }

// An action as the grid shows it, with the pause of a series of pulses added, so that every
// field reads back: "...", "2.0 <", "< 7.0 >", "< 1.5 > x 3 пауза 0.5".
std::string ActionText(TConfigAccessor& AConfig, TAddress AAddress) {
  const std::uint8_t Control = AConfig.Data()[AAddress];
  if (Control > kMaximalControl) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "повреждена (управляющий байт 0x%02X)", Control);
    return Text;
  }
  TOutputAccessor Record(AConfig);
  Record.Read(AAddress);
  std::string Text = Record.DisplayText('.');
  if (Record.GetOutputType() == otMultiPulse)
    Text += " пауза " + FormatNumber(Record.FrontTime().Value / 10.0, 1);
  return Text;
}

// The longest action text the grammar is tried on; far more than any action needs, and short
// enough for the matcher's recursion.
constexpr std::size_t kMaximalActionText = 80;

// An action as the grid shows it, in parts; absent parts are not in the text.
struct TActionText {
  TOutputType Type = otNone;
  std::optional<std::string> Delay, Pulse, Count, Pause;
};

TActionText ParseAction(const std::string& AText) {
  static const std::regex Grammar(
      R"(^(?:(\S+) +)?(\.\.\.|<|>|< *([^ >]+) *>(?: *x *(\S+)(?: +пауза +(\S+))?)?)$)");
  std::smatch Parts;
  if (AText.size() > kMaximalActionText || !std::regex_match(AText, Parts, Grammar))
    throw TValueError(Args(Tr("Values", "%1 — не действие; пишите как в таблице: «...», «<», «>», "
                                        "«2.5 <», «< 7.0 >», «< 1.5 > x 3 пауза 0.5»"),
                           {Quoted(AText)}));
  auto Part = [&Parts](int AIndex) {
    return Parts[AIndex].matched ? std::optional<std::string>(Parts[AIndex].str()) : std::nullopt;
  };
  TActionText Action{otNone, Part(1), Part(3), Part(4), Part(5)};
  const std::string Kind = Parts[2].str();
  Action.Type = Kind == "..."      ? otNone
                : Kind == "<"      ? otPositive
                : Kind == ">"      ? otNegative
                : Parts[4].matched ? otMultiPulse
                                   : otPulse;
  if (Action.Delay && Action.Type == otNone)
    throw TValueError(Tr("Values", "у действия «...» нет задержки"));
  return Action;
}

// Enters a value into an edit of the action dialog; the edit's label names it in a refusal.
void EnterField(THeadlessControls& ADialog, const char* AName, const char* ALabel,
                const std::string& AValue) {
  try {
    EnterValue(ADialog.Get<THeadlessSpinEdit>(AName), AValue);
  } catch (const TValueError& E) {
    throw TValueError(std::string(ALabel) + ": " + E.what());
  }
}

// What a person at the output action dialog does for that text: steps the type button to the
// type and fills the edits the type enables. The edits it disables keep what they show, as at
// the window, so the record gets the very bytes the window gives it.
void FillActionDialog(THeadlessControls& ADialog, const TActionText& AAction) {
  auto& Type = ADialog.Get<THeadlessPushButton>("Type");
  const std::string Symbol = TOutputAccessor::Symbol(AAction.Type);
  for (int Clicks = 0; Clicks < 5 && Type.Caption() != Symbol; ++Clicks)
    Type.UserClick();
  ZCHECK(Type.Caption() == Symbol);
  if (ADialog.Get<THeadlessSpinEdit>("TurnOnDelay").Enabled())
    EnterField(ADialog, "TurnOnDelay", "Задержка", AAction.Delay.value_or("0"));
  if (ADialog.Get<THeadlessSpinEdit>("PulseTime").Enabled())
    EnterField(ADialog, "PulseTime", "Импульс", *AAction.Pulse);
  if (ADialog.Get<THeadlessSpinEdit>("PulseCount").Enabled())
    EnterField(ADialog, "PulseCount", "Раз", *AAction.Count);
  auto& Pause = ADialog.Get<THeadlessSpinEdit>("FrontTime");
  if (!Pause.Enabled()) return;
  if (AAction.Pause)
    EnterField(ADialog, "FrontTime", "Пауза", *AAction.Pause);
  else if (Pause.Value() < Pause.Min()) // no pause given: the least one makes it a series
    Pause.SetValue(Pause.Min());
}

// Sets an action through its dialog, which AOpen opens as the window's user would. A value the
// dialog refuses cancels it: nothing is written and the refusal is thrown.
void EnterAction(THeadlessControls& AControls, const std::string& AText,
                 const std::function<void()>& AOpen) {
  const TActionText Action = ParseAction(AText);
  std::optional<TValueError> Refused;
  AControls.SetDialogScript(kOutputDialog, [&](THeadlessControls& ADialog, const std::string&) {
    try {
      FillActionDialog(ADialog, Action);
      return true;
    } catch (const TValueError& E) {
      Refused = E;
      return false;
    }
  });
  const int Shown = AControls.DialogsShown(kOutputDialog);
  try {
    AOpen();
  } catch (...) {
    AControls.SetDialogScript(kOutputDialog, {});
    throw;
  }
  AControls.SetDialogScript(kOutputDialog, {});
  if (Refused) throw *Refused;
  ZCHECK(AControls.DialogsShown(kOutputDialog) == Shown + 1);
}

std::optional<std::string> DamagedAction(TConfigAccessor& AConfig, TAddress AAddress) {
  if (AConfig.Data()[AAddress] <= kMaximalControl) return std::nullopt;
  return "не исправлено, пока действие не задано заново";
}

void AddOutputs(THeadlessPages& ASession, TFormOutputs& APage, const std::string& APageName,
                std::vector<TSetting>& ASettings) {
  TConfigAccessor& Config = ASession.Config;
  auto Universal = [&APage](int AOutput) { return APage.OutputMode(AOutput) == 0; };
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    TSetting Setting{APageName, "OutputCondition." + std::to_string(Output),
                     TFormOutputs::OutputName(Output) + ": " +
                         TrNoop("Captions", "условие движения")};
    Setting.Value = [&APage, Output] {
      const int Condition = APage.MovementCondition(Output);
      return Condition == 0 ? std::string("нет")
             : Condition <= 3
                 ? TFormOutputs::MovementConditions()[static_cast<std::size_t>(Condition - 1)]
                 : std::to_string(Condition) + " (нет такого пункта)";
    };
    Setting.Enabled = [&APage, Output] {
      return APage.OutputMode(Output) == 0 || APage.OutputMode(Output) == 5;
    };
    Setting.Problem = [] { return std::nullopt; };
    Setting.Location = TFormOutputs::MovementConditionLocation(Output);
    Setting.Control = "OutputConditions";
    Setting.Cell = TGridCell{0, Output};
    Setting.Items = {"нет"};
    for (const std::string& Condition : TFormOutputs::MovementConditions())
      Setting.Items.push_back(Condition);
    Setting.Enter = [&ASession, &APage, Output, Enabled = Setting.Enabled, Items = Setting.Items,
                     Caption = Setting.Caption](const std::string& AValue) {
      const int Wanted = ParseItem(Items, AValue, Caption);
      if (!Enabled()) throw TValueError(Tr("Values", "в режиме этого выхода условий движения нет"));
      auto& Grid = ASession.Controls.Get<THeadlessGrid>("OutputConditions");
      const int Now = APage.MovementCondition(Output);
      if (Wanted == Now) return;
      // A stored value no row shows (4..7) is cleared as at the window: a row ticked, then
      // unticked.
      const int Row = Wanted != 0 ? Wanted - 1 : Now <= Grid.RowCount() ? Now - 1 : 0;
      Grid.UserToggle({Row, Output});
      if (APage.MovementCondition(Output) != Wanted) Grid.UserToggle({Row, Output});
    };
    ASettings.push_back(std::move(Setting));
  }
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output) {
      const TAddress Address = TFormOutputs::ActionAddress(Event, Output);
      TSetting Setting{APageName, "Action." + std::to_string(Event) + "." + std::to_string(Output),
                       TFormOutputs::OutputName(Output) + ", " + EventText(Event)};
      Setting.Control = "OutputActions";
      Setting.Cell = TGridCell{Event, Output};
      Setting.Value = [&Config, Address] { return ActionText(Config, Address); };
      Setting.Enabled = [Universal, Output] { return Universal(Output); };
      Setting.Problem = [] { return std::nullopt; };
      Setting.Location = TOutputAccessor::Location(Address);
      Setting.Enter = [&ASession, Universal, Event, Output](const std::string& AValue) {
        if (!Universal(Output))
          throw TValueError(
              Tr("Values", "действия выхода задаются только в режиме «Универсальный»"));
        EnterAction(ASession.Controls, AValue, [&ASession, Event, Output] {
          ASession.Controls.Get<THeadlessGrid>("OutputActions").UserDoubleClick({Event, Output});
        });
      };
      ASettings.push_back(std::move(Setting));
    }
}

// The central-locking output actions of the keys page, each set through its "Настройка" button.
void AddCentralLocking(THeadlessPages& ASession, const std::string& APageName,
                       std::vector<TSetting>& ASettings) {
  const struct {
    const char* Button;
    TAddress Address;
    const char* Caption;
  } Actions[] = {
      {"LockOutputSettings", TFormAccessCodes::kLockOutput, "ЗапираниеЦЗ Выход"},
      {"UnlockOutputSettings", TFormAccessCodes::kUnlockOutput, "ОтпираниеЦЗ Выход"},
  };
  for (const auto& Action : Actions) {
    auto& Button = ASession.Controls.Get<THeadlessPushButton>(Action.Button);
    TSetting Setting{APageName, Action.Button, Action.Caption};
    Setting.Value = [&Config = ASession.Config, Address = Action.Address] {
      return ActionText(Config, Address);
    };
    Setting.Enabled = [&Button] { return Button.Enabled(); };
    Setting.Problem = [&Config = ASession.Config, Address = Action.Address] {
      return DamagedAction(Config, Address);
    };
    Setting.Location = TOutputAccessor::Location(Action.Address);
    Setting.Enter = [&ASession, &Button](const std::string& AValue) {
      if (!Button.Enabled()) throw TValueError(Tr("Values", "настройка сейчас недоступна"));
      EnterAction(ASession.Controls, AValue, [&Button] { Button.UserClick(); });
    };
    ASettings.push_back(std::move(Setting));
  }
}

void AddNotifications(TFormMessages& APage, const std::string& APageName,
                      std::vector<TSetting>& ASettings, TConfigAccessor& AConfig) {
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Number = 1; Number <= kPhoneCount; ++Number) {
      const TAddress Address = TFormMessages::CellAddress(Event, Number);
      TSetting Setting{APageName, "Notify." + std::to_string(Event) + "." + std::to_string(Number),
                       EventText(Event) + ", " + TrNoop("Captions", "номер") + " " +
                           std::to_string(Number)};
      Setting.Control = "Notifications";
      Setting.Cell = TGridCell{Event, Number};
      Setting.Value = [&AConfig, Address] {
        const std::uint8_t Value = AConfig.Data()[Address];
        return Value < TFormMessages::Meanings().size()
                   ? TFormMessages::Meanings()[Value]
                   : "недопустимое значение " + std::to_string(Value);
      };
      Setting.Enabled = [] { return true; };
      Setting.Problem = [] { return std::nullopt; };
      Setting.Items = TFormMessages::Meanings();
      Setting.Location = WholeBytes(Address, 1);
      Setting.Enter = [&APage, Event, Number,
                       Caption = Setting.Caption](const std::string& AValue) {
        APage.WriteCell(
            Event, Number,
            static_cast<TNotification>(ParseItem(TFormMessages::Meanings(), AValue, Caption)));
      };
      ASettings.push_back(std::move(Setting));
    }
}

void AddTexts(THeadlessPages& ASession, TFormSMS& APage, const std::string& APageName,
              std::vector<TSetting>& ASettings) {
  for (int Event = 0; Event < kEventCount; ++Event) {
    TSetting Setting{APageName, "Sms." + std::to_string(Event), EventText(Event)};
    Setting.Control = "SmsTexts";
    Setting.Cell = TGridCell{Event, 1};
    Setting.Value = [&APage, Event] { return APage.Text(Event); };
    Setting.Location = WholeBytes(TFormSMS::SlotAddress(Event), kSmsSlotSize);
    Setting.Enabled = [] { return true; };
    Setting.Problem = [] { return std::nullopt; };
    Setting.Enter = [&ASession, Event](const std::string& AValue) {
      RequireUnitText(AValue);
      if (!ASession.Controls.Get<THeadlessGrid>("SmsTexts").UserEdit({Event, 1}, AValue))
        throw TValueError(Args(Tr("Values", "%1 длиннее %2 символов"),
                               {Quoted(AValue), std::to_string(kSmsSlotSize)}));
    };
    ASettings.push_back(std::move(Setting));
  }
}

} // namespace

void AddTableSettings(THeadlessPages& ASession, TEditorsForm& AForm,
                      std::vector<TSetting>& ASettings) {
  const std::string Page = PageCaption(AForm);
  if (auto* Outputs = dynamic_cast<TFormOutputs*>(&AForm))
    AddOutputs(ASession, *Outputs, Page, ASettings);
  if (auto* Messages = dynamic_cast<TFormMessages*>(&AForm))
    AddNotifications(*Messages, Page, ASettings, ASession.Config);
  if (auto* Texts = dynamic_cast<TFormSMS*>(&AForm)) AddTexts(ASession, *Texts, Page, ASettings);
  if (dynamic_cast<TFormAccessCodes*>(&AForm)) AddCentralLocking(ASession, Page, ASettings);
}

} // namespace Zelmar
