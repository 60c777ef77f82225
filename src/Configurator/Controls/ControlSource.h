#pragma once
// Where pages find their controls: the window's widgets, or headless controls. A control is
// known by its name; asking for a name under another kind than it has is a programming error.

#include "Configurator/Controls/Controls.h"

#include <string>

namespace Zelmar {

class IControlSource {
public:
  virtual ~IControlSource() = default;
  virtual ISpinEdit& SpinEdit(const std::string& AName) = 0;
  virtual ICheckBox& CheckBox(const std::string& AName) = 0;
  virtual IRadioButton& RadioButton(const std::string& AName) = 0;
  virtual IComboBox& ComboBox(const std::string& AName) = 0;
  virtual IPushButton& PushButton(const std::string& AName) = 0;
  virtual IMaskEdit& MaskEdit(const std::string& AName) = 0;
  virtual ITrackBar& TrackBar(const std::string& AName) = 0;
};

} // namespace Zelmar
