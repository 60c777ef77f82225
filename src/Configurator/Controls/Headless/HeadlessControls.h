#pragma once
// Controls without a display: they hold their properties and fire their events like the window's
// widgets, so the pages run unchanged in tests and in the command-line tool. The User* methods
// act as a person at the control would.

#include "Configurator/Controls/ControlSource.h"

#include <map>
#include <memory>

namespace Zelmar {

template <class TInterface> class THeadlessControl : public TInterface {
public:
  bool Visible() const override { return FVisible; }
  void SetVisible(bool AVisible) override { FVisible = AVisible; }
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool AEnabled) override { FEnabled = AEnabled; }
  std::string Hint() const override { return FHint; }
  void SetHint(const std::string& AHint) override { FHint = AHint; }

private:
  bool FVisible = true;
  bool FEnabled = true;
  std::string FHint;
};

class THeadlessSpinEdit : public THeadlessControl<ISpinEdit> {
public:
  double Min() const override { return FMin; }
  void SetMin(double AMin) override;
  double Max() const override { return FMax; }
  void SetMax(double AMax) override;
  double Value() const override { return FValue; }
  void SetValue(double AValue) override;
  double Increment() const override { return FIncrement; }
  void SetIncrement(double AIncrement) override { FIncrement = AIncrement; }
  std::string DisplayFormat() const override { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& AFormat) override { FDisplayFormat = AFormat; }
  bool Fractional() const override { return FFractional; }
  void SetFractional(bool AFractional) override { FFractional = AFractional; }
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override { FMaxLength = AMaxLength; }

  // The value as the control shows it, formatted by its display format.
  std::string Text() const;

private:
  double FMin = 0;
  double FMax = 100;
  double FValue = 0;
  double FIncrement = 1;
  std::string FDisplayFormat = "0";
  bool FFractional = false;
  int FMaxLength = 0;
};

class THeadlessCheckBox : public THeadlessControl<ICheckBox> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  bool Checked() const override { return FChecked; }
  void SetChecked(bool AChecked) override;
  void UserClick() { SetChecked(!FChecked); }

private:
  std::string FCaption;
  bool FChecked = false;
};

class THeadlessRadioButton : public THeadlessControl<IRadioButton> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  bool Checked() const override { return FChecked; }
  void SetChecked(bool AChecked) override { FChecked = AChecked; }
  // Checks the button and fires the click.
  void UserClick();

private:
  std::string FCaption;
  int FTag = 0;
  bool FChecked = false;
};

class THeadlessComboBox : public THeadlessControl<IComboBox> {
public:
  std::vector<std::string> Items() const override { return FItems; }
  void SetItems(const std::vector<std::string>& AItems) override;
  int ItemIndex() const override { return FItemIndex; }
  // An index outside the items selects nothing.
  void SetItemIndex(int AIndex) override;
  int DropDownRows() const override { return FDropDownRows; }
  void SetDropDownRows(int ARows) override { FDropDownRows = ARows; }

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
  int FDropDownRows = 8;
};

class THeadlessPushButton : public THeadlessControl<IPushButton> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  std::string Glyph() const override { return FGlyph; }
  void SetGlyph(const std::string& AResourceName) override { FGlyph = AResourceName; }
  void UserClick() { FireChange(); }

private:
  std::string FCaption;
  int FTag = 0;
  std::string FGlyph;
};

class THeadlessMaskEdit : public THeadlessControl<IMaskEdit> {
public:
  std::string Text() const override { return FText; }
  void SetText(const std::string& AText) override;
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override { FMaxLength = AMaxLength; }
  bool Masked() const override { return FMasked; }
  void SetMasked(bool AMasked) override { FMasked = AMasked; }
  std::string Mask() const override { return FMask; }
  void SetMask(const std::string& ARegularExpression) override { FMask = ARegularExpression; }

  // Types and posts a text: checked against mask and length, then validated. Returns whether it
  // was taken; a refused text leaves the control as it was and its reason in ErrorText.
  bool UserEnter(const std::string& AText);
  const std::string& ErrorText() const { return FErrorText; }

private:
  std::string FText;
  int FMaxLength = 0;
  bool FMasked = false;
  std::string FMask;
  std::string FErrorText;
};

class THeadlessTrackBar : public THeadlessControl<ITrackBar> {
public:
  int Min() const override { return FMin; }
  void SetMin(int AMin) override;
  int Max() const override { return FMax; }
  void SetMax(int AMax) override;
  int Position() const override { return FPosition; }
  void SetPosition(int APosition) override;

private:
  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
};

// Creates each control on first request, so pages find whatever they ask for; tests and the
// command-line tool reach the same controls by name.
class THeadlessControls : public IControlSource {
public:
  ISpinEdit& SpinEdit(const std::string& AName) override { return Get<THeadlessSpinEdit>(AName); }
  ICheckBox& CheckBox(const std::string& AName) override { return Get<THeadlessCheckBox>(AName); }
  IRadioButton& RadioButton(const std::string& AName) override {
    return Get<THeadlessRadioButton>(AName);
  }
  IComboBox& ComboBox(const std::string& AName) override { return Get<THeadlessComboBox>(AName); }
  IPushButton& PushButton(const std::string& AName) override {
    return Get<THeadlessPushButton>(AName);
  }
  IMaskEdit& MaskEdit(const std::string& AName) override { return Get<THeadlessMaskEdit>(AName); }
  ITrackBar& TrackBar(const std::string& AName) override { return Get<THeadlessTrackBar>(AName); }

  // The control of that name and kind (created if new).
  template <class T> T& Get(const std::string& AName);
  // The control of that name, or none.
  IControl* Find(const std::string& AName) const {
    const auto It = FControls.find(AName);
    return It == FControls.end() ? nullptr : It->second.get();
  }
  std::vector<std::string> Names() const;

private:
  std::map<std::string, std::unique_ptr<IControl>> FControls;
};

} // namespace Zelmar

#include "Common/Check.h"

template <class T> T& Zelmar::THeadlessControls::Get(const std::string& AName) {
  auto& Slot = FControls[AName];
  if (!Slot) Slot = std::make_unique<T>();
  auto* Control = dynamic_cast<T*>(Slot.get());
  ZCHECK(Control != nullptr); // the name belongs to a control of another kind
  return *Control;
}
