#pragma once
// Values as text for the command line: reading what a technician types (numbers with a point or
// a comma, yes and no, items by their text or number) and entering it into a control as a person
// at the control would. Messages are Russian, like the window's.

#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmar {

// A value the setting does not take; the text says why.
class TValueError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// AText in quotes, cut to its first 40 characters, for messages about bad input.
std::string Quoted(const std::string& AText);

double ParseNumber(const std::string& AValue);
int ParseWholeNumber(const std::string& AValue);
// "да", "нет", "on", "off", "1", "0", "true", "false".
bool ParseSwitch(const std::string& AValue);
// The index of an item given by its text or by its number.
int ParseItem(const std::vector<std::string>& AItems, const std::string& AValue,
              const std::string& ACaption);
// Refuses a text with a character the unit's code page lacks (or that is no UTF-8), which the
// unit would store as "?".
void RequireUnitText(const std::string& AText);
// A number as the tool shows it: with ADecimals decimals and a point.
std::string FormatNumber(double AValue, int ADecimals);

// Enters AValue into a control as the user would. Throws TValueError when the control is
// disabled or refuses the value (outside its range, against its mask). Push buttons that step
// through items take the item's number or, given AItems, its text. ACaption names the setting
// in messages.
void EnterValue(IControl& AControl, const std::string& AValue,
                const std::vector<std::string>& AItems = {}, const std::string& ACaption = {});

} // namespace Zelmar
