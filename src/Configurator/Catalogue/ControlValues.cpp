/*
 * Turns typed text into control values and enters them. Each Parse function reads one kind of text
 * or throws TValueError with a quoted copy of the input. EnterValue tries the control's interfaces
 * in turn, uses the parser matching the first one that fits, and sets the value through the same
 * calls a user's action makes. Items and yes or no also match their TrCaption forms in the chosen
 * language.
 */
#include "Configurator/Catalogue/ControlValues.h"

#include "Configurator/Controls/Mask.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Core/Windows1251.h"
#include "Configurator/Editors/Variant.h"

#include <cmath>
#include <cstdio>

namespace Zelmar {

namespace {

// Counted in UTF-8 characters, not bytes.
constexpr std::size_t kQuotedCharacters = 40;

std::string Range(double AMin, double AMax) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%g..%g", AMin, AMax);
  return Text;
}

// A cycling button only steps forward: click until it shows the wanted item.
void EnterButton(THeadlessPushButton& AButton, int AWanted) {
  // At most 257 clicks: enough to go once round a button of up to 257 items from any starting item
  // before giving up.
  for (int Clicks = 0; Clicks <= 256 && AButton.Tag() != AWanted; ++Clicks)
    AButton.UserClick();
  if (AButton.Tag() != AWanted)
    throw TValueError(
        Args(Tr("Values", "пункта %1 у этой настройки нет"), {std::to_string(AWanted)}));
}

} // namespace

std::string Quoted(const std::string& AText) {
  std::string Cut;
  std::size_t Characters = 0;
  for (std::size_t i = 0; i < AText.size(); ++i) {
    const auto Byte = static_cast<unsigned char>(AText[i]);
    // Only lead bytes (not 10xxxxxx) are counted, so a Cyrillic letter's two bytes count once and
    // are never split; a 45-character text gives its first 40 and "…", a 40-character one comes
    // back whole.
    if ((Byte & 0xC0) != 0x80 && ++Characters > kQuotedCharacters) return "\"" + Cut + "…\"";
    Cut += AText[i];
  }
  return "\"" + Cut + "\"";
}

double ParseNumber(const std::string& AValue) {
  const std::optional<double> Number = ParseDecimal(AValue);
  if (!Number) throw TValueError(Args(Tr("Values", "%1 — не число"), {Quoted(AValue)}));
  return *Number;
}

int ParseWholeNumber(const std::string& AValue) {
  const double Number = ParseNumber(AValue);
  // The 1e9 bound keeps the value inside int before the cast; "2.5" and "3e9" are refused, "-7" is
  // taken.
  if (Number != std::trunc(Number) || std::fabs(Number) > 1e9)
    throw TValueError(Args(Tr("Values", "%1 — не целое число"), {Quoted(AValue)}));
  return static_cast<int>(Number);
}

bool ParseSwitch(const std::string& AValue) {
  // "да" and "нет" also in the chosen language.
  if (AValue == "да" || AValue == "on" || AValue == "1" || AValue == "true" ||
      AValue == TrCaption("да"))
    return true;
  if (AValue == "нет" || AValue == "off" || AValue == "0" || AValue == "false" ||
      AValue == TrCaption("нет"))
    return false;
  throw TValueError(Args(Tr("Values", "%1 — ожидается «да» или «нет»"), {Quoted(AValue)}));
}

int ParseItem(const std::vector<std::string>& AItems, const std::string& AValue,
              const std::string& ACaption) {
  // An item as written in Russian, or as the window and 'show' name it in the chosen language.
  for (std::size_t i = 0; i < AItems.size(); ++i)
    if (AItems[i] == AValue || TrCaption(AItems[i]) == AValue) return static_cast<int>(i);
  // Texts are matched first, so an item whose text is a number is found by its text before the
  // number is read as an index; "1.0" is taken as index 1, while "-1" and an index equal to the
  // item count are refused.
  const std::optional<double> Number = ParseDecimal(AValue);
  if (Number && *Number == std::trunc(*Number) && *Number >= 0 &&
      *Number < static_cast<double>(AItems.size()))
    return static_cast<int>(*Number);
  std::string Items;
  for (std::size_t i = 0; i < AItems.size(); ++i)
    Items += (i ? ", " : "") + std::to_string(i) + " «" + AItems[i] + "»";
  throw TValueError(Args(Tr("Values", "%1 — не пункт настройки «%2»; пункты: %3"),
                         {Quoted(AValue), TrCaption(ACaption), Items}));
}

void RequireUnitText(const std::string& AText) {
  // A round trip through the unit's code page must give back the same text; a character it lacks,
  // or bytes that are no UTF-8, come back different.
  if (Windows1251ToUtf8(Utf8ToWindows1251(AText)) != AText)
    throw TValueError(Args(Tr("Values", "%1 — есть символы, которых нет в кодировке устройства"),
                           {Quoted(AText)}));
}

std::string FormatNumber(double AValue, int ADecimals) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.*f", ADecimals, AValue);
  return Text;
}

void EnterValue(IControl& AControl, const std::string& AValue,
                const std::vector<std::string>& AItems, const std::string& ACaption) {
  // Checked before parsing, so a disabled control is refused whatever the value.
  if (!AControl.Enabled()) throw TValueError(Tr("Values", "настройка сейчас недоступна"));
  if (auto* Spin = dynamic_cast<ISpinEdit*>(&AControl)) {
    // Whole-number spin edits refuse fractions before the range check.
    const double Value = Spin->Fractional() ? ParseNumber(AValue) : ParseWholeNumber(AValue);
    if (Value < Spin->Min() || Value > Spin->Max())
      throw TValueError(Args(Tr("Values", "%1 вне диапазона %2"),
                             {Quoted(AValue), Range(Spin->Min(), Spin->Max())}));
    Spin->SetValue(Value);
  } else if (auto* Check = dynamic_cast<ICheckBox*>(&AControl)) {
    Check->SetChecked(ParseSwitch(AValue));
  } else if (auto* Radio = dynamic_cast<THeadlessRadioButton*>(&AControl)) {
    // A radio button can only be switched on; off comes from choosing another.
    if (!ParseSwitch(AValue))
      throw TValueError(Tr("Values", "переключатель выключается выбором другого пункта"));
    Radio->UserClick();
  } else if (auto* Combo = dynamic_cast<IComboBox*>(&AControl)) {
    Combo->SetItemIndex(ParseItem(Combo->Items(), AValue, ACaption));
  } else if (auto* Button = dynamic_cast<THeadlessPushButton*>(&AControl)) {
    // With no item texts, the button's tag number is typed directly; with them, text or index goes
    // through ParseItem.
    EnterButton(*Button,
                AItems.empty() ? ParseWholeNumber(AValue) : ParseItem(AItems, AValue, ACaption));
  } else if (auto* Edit = dynamic_cast<THeadlessMaskEdit*>(&AControl)) {
    RequireUnitText(AValue);
    if (!Edit->UserEnter(AValue)) {
      // The length is checked only to word the message: over MaxLength it says too long, otherwise
      // it gives the edit's own error text.
      const bool TooLong = Edit->MaxLength() > 0 &&
                           CharacterCount(AValue) > static_cast<std::size_t>(Edit->MaxLength());
      throw TValueError(Args(Tr("Values", "%1 не принят: %2"),
                             {Quoted(AValue), TooLong ? Args(Tr("Values", "длиннее %1 символов"),
                                                             {std::to_string(Edit->MaxLength())})
                                                      : Edit->ErrorText()}));
    }
  } else if (auto* Track = dynamic_cast<ITrackBar*>(&AControl)) {
    const int Position = ParseWholeNumber(AValue);
    if (Position < Track->Min() || Position > Track->Max())
      throw TValueError(Args(Tr("Values", "%1 вне шкалы %2"),
                             {Quoted(AValue), Range(Track->Min(), Track->Max())}));
    Track->SetPosition(Position);
  } else {
    throw TValueError(Tr("Values", "эту настройку нельзя задать"));
  }
}

} // namespace Zelmar
