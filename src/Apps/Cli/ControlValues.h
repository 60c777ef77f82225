#pragma once
// Settings as text for the command line: each headless control by name, its value shown as a
// person would read it, and a new value entered as a person at the control would enter it.

#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <stdexcept>
#include <string>

namespace Zelmar::Cli {

// A value the control does not take; the text says why.
class TValueError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The value of the control, e.g. "0.2", "on", "8 (Зажигание/запрет постановки)".
std::string ShowValue(IControl& AControl);

// Enters AValue into the control as the user would. Throws TValueError when the control is
// disabled or refuses the value (outside its range, not one of its items, against its mask).
void EnterValue(IControl& AControl, const std::string& AValue);

} // namespace Zelmar::Cli
