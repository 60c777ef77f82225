#pragma once
// Where pages find their controls: the window's widgets, or headless controls. A control is
// known by its name; asking for a name under another kind than it has is a programming error.

#include "Configurator/Controls/Controls.h"

#include <memory>
#include <string>

namespace Zelmar {

class IControlSource;

// A modal dialog with controls of its own, found by name like the window's.
class IDialog {
public:
  virtual ~IDialog() = default;
  virtual IControlSource& Controls() = 0;
  // Shows the dialog with ACaption until the user closes it; whether the user accepted it.
  virtual bool Execute(const std::string& ACaption) = 0;
};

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
  virtual IGrid& Grid(const std::string& AName) = 0;
  // A new dialog of the kind AName (e.g. "OutputAction").
  virtual std::unique_ptr<IDialog> CreateDialog(const std::string& AName) = 0;
};

} // namespace Zelmar
