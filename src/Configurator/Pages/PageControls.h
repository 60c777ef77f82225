#pragma once
// Short ways for a page to reach its controls by name, so that a page's Initialize reads as the
// table of its settings.

#include "Configurator/Controls/ControlSource.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Zelmar {

// AName followed by the one-based number of AIndex: Numbered("InputMode", 0) is "InputMode1".
inline std::string Numbered(const std::string& AName, int AIndex) {
  return AName + std::to_string(AIndex + 1);
}

struct TPageControls {
  IControlSource& Source;

  ISpinEdit* Spin(const std::string& AName) const { return &Source.SpinEdit(AName); }
  ICheckBox* Check(const std::string& AName) const { return &Source.CheckBox(AName); }
  IComboBox* Combo(const std::string& AName) const { return &Source.ComboBox(AName); }
  IPushButton* Button(const std::string& AName) const { return &Source.PushButton(AName); }
  // A check box or button with the caption it shows (Russian; translated where it is shown),
  // set before an editor binds it, which takes a check box's caption as its hint key.
  ICheckBox* Check(const std::string& AName, const std::string& ACaption) const {
    ICheckBox& Box = Source.CheckBox(AName);
    Box.SetCaption(ACaption);
    return &Box;
  }
  IPushButton* Button(const std::string& AName, const std::string& ACaption) const {
    IPushButton& Button = Source.PushButton(AName);
    Button.SetCaption(ACaption);
    return &Button;
  }
  IMaskEdit* Edit(const std::string& AName) const { return &Source.MaskEdit(AName); }
  ITrackBar* Track(const std::string& AName) const { return &Source.TrackBar(AName); }
  // A track with its scale set.
  ITrackBar* Track(const std::string& AName, int AMin, int AMax) const {
    ITrackBar& Bar = Source.TrackBar(AName);
    Bar.SetMin(AMin);
    Bar.SetMax(AMax);
    return &Bar;
  }
  // Radio buttons of one setting, first item first.
  std::vector<IRadioButton*> Radios(std::initializer_list<std::string> ANames) const {
    std::vector<IRadioButton*> Result;
    for (const std::string& Name : ANames)
      Result.push_back(&Source.RadioButton(Name));
    return Result;
  }
};

// The text under a screen point of AGrid, when AHandle is that grid's: a cell's text, or the
// caption of the column under a caption.
inline bool GridTextFromPoint(const IGrid& AGrid, std::uint32_t AHandle, TPoint APoint,
                              std::string& AText) {
  AText.clear();
  if (AHandle != AGrid.Handle()) return false;
  const std::optional<TGridCell> Cell = AGrid.CellAt(APoint);
  if (!Cell) return false;
  AText = AGrid.CellText(*Cell);
  return true;
}

} // namespace Zelmar
