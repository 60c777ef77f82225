// The cells the pages publish (their tables, the output actions behind buttons) as settings of
// the command line, each entered as the window's user would enter it.

#include "Configurator/Catalogue/ControlValues.h"
#include "Configurator/Catalogue/Settings.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Extended/OutputAccessor.h"
#include "Configurator/Pages/Pages.h"

#include <optional>
#include <regex>

namespace Zelmar {

namespace {

constexpr std::uint8_t kMaximalControl = 7;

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

TSetting CellSetting(THeadlessPages& ASession, const std::string& APage, TTableCell ACell) {
  TSetting Setting{APage, ACell.Name, ACell.Caption};
  Setting.Control = ACell.Control;
  Setting.Cell = ACell.Cell;
  Setting.Location = ACell.Location;
  Setting.Items = ACell.Items;
  Setting.Enabled = ACell.Enabled;
  Setting.Problem = [] { return std::nullopt; };
  Setting.Value = ACell.Value;
  switch (ACell.Entry) {
  case TCellEntry::Tick:
    Setting.Enter = [&ASession, Cell = ACell](const std::string& AValue) {
      const int Wanted = ParseItem(Cell.Items, AValue, Cell.Caption);
      if (!Cell.Enabled()) throw TValueError(Tr("Values", Cell.Refusal));
      auto& Grid = ASession.Controls.Get<THeadlessGrid>(Cell.Control);
      const int Now = Cell.Chosen();
      if (Wanted == Now) return;
      // A stored value no row shows (4..7) is cleared as at the window: a row ticked, then
      // unticked.
      const TGridCell Row{Wanted != 0              ? Wanted - 1
                          : Now <= Grid.RowCount() ? Now - 1
                                                   : 0,
                          Cell.Cell->Column};
      Grid.UserToggle(Row);
      if (Cell.Chosen() != Wanted) Grid.UserToggle(Row);
    };
    break;
  case TCellEntry::Choice:
    Setting.Enter = [Cell = ACell](const std::string& AValue) {
      const int Chosen = ParseItem(Cell.Items, AValue, Cell.Caption);
      if (!Cell.Enabled()) throw TValueError(Tr("Values", Cell.Refusal));
      Cell.Choose(Chosen);
    };
    break;
  case TCellEntry::Text:
    Setting.Enter = [&ASession, Cell = ACell](const std::string& AValue) {
      if (!Cell.Enabled()) throw TValueError(Tr("Values", Cell.Refusal));
      RequireUnitText(AValue);
      if (!ASession.Controls.Get<THeadlessGrid>(Cell.Control).UserEdit(*Cell.Cell, AValue))
        throw TValueError(Args(Tr("Values", "%1 длиннее %2 символов"),
                               {Quoted(AValue), std::to_string(Cell.MaxLength)}));
    };
    break;
  case TCellEntry::Action:
    Setting.Value = [&Config = ASession.Config, Address = ACell.ActionAddress] {
      return ActionText(Config, Address);
    };
    if (ACell.ReportDamage)
      Setting.Problem = [&Config = ASession.Config, Address = ACell.ActionAddress] {
        return DamagedAction(Config, Address);
      };
    Setting.Enter = [&ASession, Cell = ACell](const std::string& AValue) {
      if (!Cell.Enabled()) throw TValueError(Tr("Values", Cell.Refusal));
      EnterAction(ASession.Controls, AValue, [&ASession, &Cell] {
        if (Cell.Cell)
          ASession.Controls.Get<THeadlessGrid>(Cell.Control).UserDoubleClick(*Cell.Cell);
        else
          ASession.Controls.Get<THeadlessPushButton>(Cell.Control).UserClick();
      });
    };
    break;
  }
  return Setting;
}

} // namespace

void AddTableSettings(THeadlessPages& ASession, TEditorsForm& AForm,
                      std::vector<TSetting>& ASettings) {
  const TPageKind* Kind = PageKindOf(AForm);
  if (!Kind || !Kind->TableCells) return;
  for (TTableCell& Cell : Kind->TableCells(AForm))
    ASettings.push_back(CellSetting(ASession, Kind->Caption, std::move(Cell)));
}

} // namespace Zelmar
