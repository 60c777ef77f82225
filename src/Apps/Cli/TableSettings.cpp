// The cells of the outputs, notifications and SMS tables as settings of the command line.

#include "Apps/Cli/ControlValues.h"
#include "Apps/Cli/Settings.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/FormSMS.h"
#include "Configurator/Pages/Pages.h"

#include <cmath>
#include <regex>

namespace Zelmar::Cli {

namespace {

// Control bytes above this are shown by ActionText as damaged rather than decoded.
constexpr std::uint8_t kMaximalControl = 7;

// Callers pass event indices 0..kEventCount-1 from their loops.
std::string Event(int AEvent) { return EventTexts()[static_cast<std::size_t>(AEvent)]; }

// An action as the grid shows it, with the pause of a series of pulses added, so that every
// field reads back: "...", "2.0 <", "< 7.0 >", "< 1.5 > x 3 пауза 0.5".
std::string ActionText(TConfigAccessor& AConfig, TAddress AAddress) {
  // The raw control byte is checked before TOutputAccessor reads the record, so a damaged cell
  // shows its byte in hex instead of being decoded.
  const std::uint8_t Control = AConfig.Data()[AAddress];
  if (Control > kMaximalControl) {
    char Text[96];
    std::snprintf(Text, sizeof Text, "повреждена (управляющий байт 0x%02X)", Control);
    return Text;
  }
  TOutputAccessor Record(AConfig);
  Record.Read(AAddress);
  std::string Text = Record.DisplayText('.');
  // Only a series of pulses adds its pause, stored in tenths in FrontTime; a value of 5 reads as "
  // пауза 0.5".
  if (Record.GetOutputType() == otMultiPulse)
    Text += " пауза " + FormatNumber(Record.FrontTime().Value / 10.0, 1);
  return Text;
}

// Parses seconds and returns tenths, rounded to nearest: "2.5" gives 25, "0.04" gives 0. The top
// of 6553.5 s is 65535 tenths, the largest uint16 value.
std::uint16_t Tenths(const std::string& AText, double AMin) {
  const double Seconds = ParseNumber(AText);
  if (Seconds < AMin || Seconds > 6553.5)
    throw TValueError(Quoted(AText) + " вне диапазона " + FormatNumber(AMin, 1) + "..6553.5 с");
  return static_cast<std::uint16_t>(std::nearbyint(Seconds * 10));
}

void EnterAction(TConfigAccessor& AConfig, TAddress AAddress, const std::string& AText) {
  // Group 1 is the optional delay before the action, group 2 the whole action, group 3 the pulse
  // length inside "< >", group 4 the count after "x", group 5 the pause. For example, "< 1.5 > x 3
  // пауза 0.5" gives pulse 15, count 3, pause 5, otMultiPulse.
  static const std::regex Grammar(
      R"(^(?:(\S+) +)?(\.\.\.|<|>|< *([^ >]+) *>(?: *x *(\S+)(?: +пауза +(\S+))?)?)$)");
  std::smatch Parts;
  if (!std::regex_match(AText, Parts, Grammar))
    throw TValueError(Quoted(AText) +
                      " — не действие; пишите как в таблице: «...», «<», «>», «2.5 <», "
                      "«< 7.0 >», «< 1.5 > x 3 пауза 0.5»");
  TOutputAccessor Record(AConfig);
  Record.Read(AAddress);
  const std::string Kind = Parts[2].str();
  std::uint16_t Pulse = 0, Pause = 0;
  std::uint8_t Count = 0;
  // "..." keeps otNone with pulse, pause and count all zero.
  TOutputType Type = otNone;
  if (Kind == "<")
    Type = otPositive;
  else if (Kind == ">")
    Type = otNegative;
  else if (Parts[3].matched) {
    Pulse = Tenths(Parts[3].str(), 0.1);
    // A pulse without "x" is a single pulse with count 1.
    Type = Parts[4].matched ? otMultiPulse : otPulse;
    Count = 1;
    if (Type == otMultiPulse) {
      const int Times = ParseWholeNumber(Parts[4].str());
      if (Times < 2 || Times > 255)
        throw TValueError(Quoted(Parts[4].str()) + " вне диапазона 2..255");
      Count = static_cast<std::uint8_t>(Times);
      // A series with no pause given gets one tenth of a second.
      Pause = Parts[5].matched ? Tenths(Parts[5].str(), 0.1) : 1;
    }
  }
  // Refused before anything is written, so the record stays unchanged.
  if (Parts[1].matched && Type == otNone) throw TValueError("у действия «...» нет задержки");
  // Every field is written, even one the type does not use, so values left from an earlier action
  // are reset to zero before Store writes the record back.
  Record.SetOutputType(Type);
  Record.TurnOnDelay().Value = Parts[1].matched ? Tenths(Parts[1].str(), 0) : 0;
  Record.PulseTime().Value = Pulse;
  Record.FrontTime().Value = Pause;
  Record.PulseCount().Value = Count;
  Record.Store(AAddress);
}

// Adds two groups of settings: one movement condition per output, then one action cell per event
// and output.
void AddOutputs(TCliSession& ASession, TFormOutputs& APage, const std::string& APageName,
                std::vector<TSetting>& ASettings) {
  TConfigAccessor& Config = ASession.Config;
  // Mode 0 is the mode in which actions can be entered, per the refusal text below.
  auto Universal = [&APage](int AOutput) { return APage.OutputMode(AOutput) == 0; };
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    TSetting Setting{APageName, "OutputCondition." + std::to_string(Output),
                     TFormOutputs::OutputName(Output) + ": условие движения"};
    // 0 reads as "нет" and 1..3 index MovementConditions; any larger byte is shown as its number.
    Setting.Value = [&APage, Output] {
      const int Condition = APage.MovementCondition(Output);
      return Condition == 0 ? std::string("нет")
             : Condition <= 3
                 ? TFormOutputs::MovementConditions()[static_cast<std::size_t>(Condition - 1)]
                 : std::to_string(Condition) + " (нет такого пункта)";
    };
    // Conditions apply in output modes 0 and 5.
    Setting.Enabled = [&APage, Output] {
      return APage.OutputMode(Output) == 0 || APage.OutputMode(Output) == 5;
    };
    Setting.Problem = [] { return std::nullopt; };
    // Items puts "нет" at index 0, so the parsed index matches MovementCondition's numbering. The
    // value is parsed before the mode is checked, so a bad value is reported first. The change
    // goes through the grid's toggle. Going to none toggles the current condition's row (Now 2
    // toggles row 1); any other choice toggles the wanted row (Wanted 3 toggles row 2).
    Setting.Enter = [&ASession, &APage, Output, Enabled = Setting.Enabled,
                     Caption = Setting.Caption](const std::string& AValue) {
      std::vector<std::string> Items{"нет"};
      for (const std::string& Condition : TFormOutputs::MovementConditions())
        Items.push_back(Condition);
      const int Wanted = ParseItem(Items, AValue, Caption);
      if (!Enabled()) throw TValueError("в режиме этого выхода условий движения нет");
      auto& Grid = ASession.Controls.Get<THeadlessGrid>("OutputConditions");
      const int Now = APage.MovementCondition(Output);
      if (Wanted != Now) Grid.UserToggle({Wanted == 0 ? Now - 1 : Wanted - 1, Output});
    };
    ASettings.push_back(std::move(Setting));
  }
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output) {
      // Named Action.E.O, with E the event index and O the output 1..kOutputCount.
      const TAddress Address = TFormOutputs::ActionAddress(Event, Output);
      TSetting Setting{APageName, "Action." + std::to_string(Event) + "." + std::to_string(Output),
                       TFormOutputs::OutputName(Output) + ", " + Zelmar::Cli::Event(Event)};
      Setting.Value = [&Config, Address] { return ActionText(Config, Address); };
      Setting.Enabled = [Universal, Output] { return Universal(Output); };
      Setting.Problem = [] { return std::nullopt; };
      // The bytes are written directly by EnterAction, so APage.Update follows to bring the page
      // in line with them.
      Setting.Enter = [&Config, &APage, Address, Universal, Output](const std::string& AValue) {
        if (!Universal(Output))
          throw TValueError("действия выхода задаются только в режиме «Универсальный»");
        EnterAction(Config, Address, AValue);
        APage.Update();
      };
      ASettings.push_back(std::move(Setting));
    }
}

// One cell per event and phone number, named Notify.E.N.
void AddNotifications(TFormMessages& APage, const std::string& APageName,
                      std::vector<TSetting>& ASettings, TConfigAccessor& AConfig) {
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Number = 1; Number <= kPhoneCount; ++Number) {
      const TAddress Address = TFormMessages::CellAddress(Event, Number);
      TSetting Setting{APageName, "Notify." + std::to_string(Event) + "." + std::to_string(Number),
                       Zelmar::Cli::Event(Event) + ", номер " + std::to_string(Number)};
      // A byte beyond the list of meanings is shown as its number rather than indexed.
      Setting.Value = [&AConfig, Address] {
        const std::uint8_t Value = AConfig.Data()[Address];
        return Value < TFormMessages::Meanings().size()
                   ? TFormMessages::Meanings()[Value]
                   : "недопустимое значение " + std::to_string(Value);
      };
      Setting.Enabled = [] { return true; };
      Setting.Problem = [] { return std::nullopt; };
      Setting.Enter = [&APage, Event, Number,
                       Caption = Setting.Caption](const std::string& AValue) {
        // The parsed item index is cast straight to TNotification, so the order of Meanings has to
        // follow that enum.
        APage.WriteCell(
            Event, Number,
            static_cast<TNotification>(ParseItem(TFormMessages::Meanings(), AValue, Caption)));
      };
      ASettings.push_back(std::move(Setting));
    }
}

void AddTexts(TCliSession& ASession, TFormSMS& APage, const std::string& APageName,
              std::vector<TSetting>& ASettings) {
  for (int Event = 0; Event < kEventCount; ++Event) {
    TSetting Setting{APageName, "Sms." + std::to_string(Event), Zelmar::Cli::Event(Event)};
    Setting.Value = [&APage, Event] { return APage.Text(Event); };
    Setting.Enabled = [] { return true; };
    Setting.Problem = [] { return std::nullopt; };
    // The text goes through the grid's edit; a refusal (UserEdit returning false) is reported as
    // too long for kSmsSlotSize.
    Setting.Enter = [&ASession, Event](const std::string& AValue) {
      if (!ASession.Controls.Get<THeadlessGrid>("SmsTexts").UserEdit({Event, 1}, AValue))
        throw TValueError(Quoted(AValue) + " длиннее " + std::to_string(kSmsSlotSize) +
                          " символов");
    };
    ASettings.push_back(std::move(Setting));
  }
}

} // namespace

// Each dynamic_cast that matches adds that page's cells; a form of none of the three kinds adds
// nothing.
void AddTableSettings(TCliSession& ASession, TEditorsForm& AForm,
                      std::vector<TSetting>& ASettings) {
  const std::string Page = PageCaption(AForm);
  if (auto* Outputs = dynamic_cast<TFormOutputs*>(&AForm))
    AddOutputs(ASession, *Outputs, Page, ASettings);
  if (auto* Messages = dynamic_cast<TFormMessages*>(&AForm))
    AddNotifications(*Messages, Page, ASettings, ASession.Config);
  if (auto* Texts = dynamic_cast<TFormSMS*>(&AForm)) AddTexts(ASession, *Texts, Page, ASettings);
}

} // namespace Zelmar::Cli
