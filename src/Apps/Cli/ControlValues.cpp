/*
 * Reads and writes the values of headless controls as command-line text. ShowValue tries each
 * control kind in turn with dynamic_cast, renders the first match's value, and appends "
 * [disabled]" for a disabled control. EnterValue refuses a disabled control, parses the text for
 * the first matching kind, and sets it through that control's own interface. Every refusal is a
 * TValueError whose message gives the reason.
 */
#include "Apps/Cli/ControlValues.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Zelmar::Cli {

namespace {

double ParseNumber(const std::string& AValue) {
  char* End = nullptr;
  const double Result = std::strtod(AValue.c_str(), &End);
  // The empty check is needed because strtod on "" returns 0 with End at the terminator, so ""
  // would pass as 0; a nonzero End character refuses "1x", and isfinite refuses "inf" and "nan".
  if (AValue.empty() || *End != '\0' || !std::isfinite(Result))
    throw TValueError("\"" + AValue + "\" is not a number");
  return Result;
}

int ParseInteger(const std::string& AValue) {
  const double Number = ParseNumber(AValue);
  // A fraction such as "2.5" is refused while "3.0" gives 3; the 1e9 bound keeps the cast to int
  // from overflowing.
  if (Number != std::trunc(Number) || std::fabs(Number) > 1e9)
    throw TValueError("\"" + AValue + "\" is not a whole number");
  return static_cast<int>(Number);
}

bool ParseSwitch(const std::string& AValue) {
  if (AValue == "on" || AValue == "1" || AValue == "true") return true;
  if (AValue == "off" || AValue == "0" || AValue == "false") return false;
  throw TValueError("\"" + AValue + "\" is neither on nor off");
}

std::string Number(double AValue) {
  char Buffer[32];
  std::snprintf(Buffer, sizeof(Buffer), "%g", AValue);
  return Buffer;
}

void EnterCombo(IComboBox& ACombo, const std::string& AValue) {
  const auto Items = ACombo.Items();
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i] == AValue) {
      ACombo.SetItemIndex(static_cast<int>(i));
      return;
    }
  // A text matching an item wins over its index, so "2" picks an item captioned "2" first;
  // otherwise "1" on a three-item list selects the second item.
  const int Index = ParseInteger(AValue);
  if (Index < 0 || Index >= static_cast<int>(Items.size()))
    throw TValueError("item " + AValue + " is not in the list of " + std::to_string(Items.size()));
  ACombo.SetItemIndex(Index);
}

// A cycling button only steps forward: click until it shows the wanted item.
void EnterButton(THeadlessPushButton& AButton, const std::string& AValue) {
  const int Wanted = ParseInteger(AValue);
  // At most 257 clicks: a tag the button never reaches stops the loop, and the check below reports
  // it.
  for (int Clicks = 0; Clicks <= 256 && AButton.Tag() != Wanted; ++Clicks)
    AButton.UserClick();
  if (AButton.Tag() != Wanted)
    throw TValueError("item " + AValue + " is not one of the button's items");
}

} // namespace

std::string ShowValue(IControl& AControl) {
  std::string Text;
  // Casts are tried in order and the first match wins, so a control matching several interfaces
  // shows as the earliest kind.
  if (auto* Spin = dynamic_cast<THeadlessSpinEdit*>(&AControl))
    Text = Spin->Text();
  else if (auto* Check = dynamic_cast<ICheckBox*>(&AControl))
    Text = Check->Checked() ? "on" : "off";
  else if (auto* Radio = dynamic_cast<IRadioButton*>(&AControl))
    Text = std::string(Radio->Checked() ? "on" : "off") + " (" + Radio->Caption() + ")";
  else if (auto* Combo = dynamic_cast<IComboBox*>(&AControl)) {
    const int Index = Combo->ItemIndex();
    Text = std::to_string(Index);
    // An index of -1 means nothing is selected: the number is shown alone, with no item text.
    if (Index >= 0) Text += " (" + Combo->Items()[static_cast<std::size_t>(Index)] + ")";
  } else if (auto* Button = dynamic_cast<IPushButton*>(&AControl))
    Text = std::to_string(Button->Tag()) + " (" +
           (Button->Caption().empty() ? Button->Glyph() : Button->Caption()) + ")";
  else if (auto* Edit = dynamic_cast<IMaskEdit*>(&AControl))
    Text = "\"" + Edit->Text() + "\"";
  else if (auto* Track = dynamic_cast<ITrackBar*>(&AControl))
    Text = std::to_string(Track->Position());
  if (!AControl.Enabled()) Text += " [disabled]";
  return Text;
}

void EnterValue(IControl& AControl, const std::string& AValue) {
  if (!AControl.Enabled()) throw TValueError("the setting is disabled");
  if (auto* Spin = dynamic_cast<ISpinEdit*>(&AControl)) {
    const double Value = ParseNumber(AValue);
    // Both bounds are inclusive; the message formats them with %g, e.g. "5 is outside 0..1".
    if (Value < Spin->Min() || Value > Spin->Max())
      throw TValueError(AValue + " is outside " + Number(Spin->Min()) + ".." + Number(Spin->Max()));
    Spin->SetValue(Value);
  } else if (auto* Check = dynamic_cast<ICheckBox*>(&AControl)) {
    Check->SetChecked(ParseSwitch(AValue));
  } else if (auto* Radio = dynamic_cast<THeadlessRadioButton*>(&AControl)) {
    // Only "on" is accepted, since a radio button is switched off only by clicking another in its
    // group.
    if (!ParseSwitch(AValue))
      throw TValueError("a radio button is switched off by choosing another one");
    Radio->UserClick();
  } else if (auto* Combo = dynamic_cast<IComboBox*>(&AControl)) {
    EnterCombo(*Combo, AValue);
  } else if (auto* Button = dynamic_cast<THeadlessPushButton*>(&AControl)) {
    EnterButton(*Button, AValue);
  } else if (auto* Edit = dynamic_cast<THeadlessMaskEdit*>(&AControl)) {
    // UserEnter returns false when the mask refuses the text, and ErrorText then gives the reason.
    if (!Edit->UserEnter(AValue))
      throw TValueError("\"" + AValue + "\" is refused: " + Edit->ErrorText());
  } else if (auto* Track = dynamic_cast<ITrackBar*>(&AControl)) {
    const int Position = ParseInteger(AValue);
    if (Position < Track->Min() || Position > Track->Max())
      throw TValueError(AValue + " is outside " + std::to_string(Track->Min()) + ".." +
                        std::to_string(Track->Max()));
    Track->SetPosition(Position);
  } else {
    throw TValueError("the setting cannot be entered");
  }
}

} // namespace Zelmar::Cli
