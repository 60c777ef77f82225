#pragma once
// Small enumerations packed into chosen bits of a byte: item i stands for value i. Shown as
// radio buttons, a fixed-list combo box, a button that cycles through the items, or such a
// button showing an icon. A stored value beyond the last item is replaced by item 0.

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorEnumeration : public TEditor {
public:
  TEditorEnumeration(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                     TBitNumbers ABitNumbers, std::vector<std::string> AStrings);

  const std::vector<std::string>& Strings() const { return FStrings; }

  // Caption "." item text of the current value, e.g. "Режим.Отключен".
  std::string GetHint() override;
  TVariant GetValue() override;
  // The low 8 bits of the value go into the bit field.
  void SetValue(const TVariant& AValue) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  // The range repair; every kind runs it first.
  void Update() override;

protected:
  int Current() { return static_cast<int>(VarToInteger(GetValue())); }

  std::vector<std::string> FStrings;
  std::uint8_t FHighBound;
  std::uint8_t FLowBound = 0;
  TBitNumbers FBitNumbers;
};

class TEditorEnumerationRadio : public TEditorEnumeration {
public:
  // One radio button per item, in item order.
  TEditorEnumerationRadio(std::string ACaption, std::vector<IRadioButton*> ARadioButtons,
                          TAddress AAddress, TBitNumbers ABitNumbers,
                          std::vector<std::string> AStrings);

  const std::vector<IRadioButton*>& RadioButtons() const { return FRadioButtons; }

  void SetState(TEditorState AState) override;
  void VisualEditorChange(IControl& ASender) override;
  void Update() override;

private:
  std::vector<IRadioButton*> FRadioButtons;
};

class TEditorEnumerationCombo : public TEditorEnumeration {
public:
  using TEditorEnumeration::TEditorEnumeration;

  void VisualEditorChange(IControl& ASender) override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

private:
  IComboBox& ComboBox() { return ControlAs<IComboBox>(FVisualEditor); }
};

class TEditorEnumerationButton : public TEditorEnumeration {
public:
  using TEditorEnumeration::TEditorEnumeration;

  void VisualEditorChange(IControl& ASender) override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;
  // Shows the item of the button's tag.
  virtual void UpdateButton();

protected:
  IPushButton& Button() { return ControlAs<IPushButton>(FVisualEditor); }
  // Steps the tag to the next item, wrapping to the first after the last.
  void ButtonClick(IControl& ASender);
};

class TEditorEnumerationIcons : public TEditorEnumerationButton {
public:
  // AIcons names the PNG resource of each item.
  TEditorEnumerationIcons(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                          TBitNumbers ABitNumbers, std::vector<std::string> AStrings,
                          std::vector<std::string> AIcons);

  void Initialize(TConfigAccessor& AConfig) override;
  void UpdateButton() override;

private:
  std::vector<std::string> FIcons;
};

} // namespace Zelmar
