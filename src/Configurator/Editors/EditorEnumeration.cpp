/*
 * Enumeration editors over a bit field of a byte. Reads go through Current, which re-reads the
 * image each time. Writes truncate the value to a byte, store it, and let the virtual Update both
 * repair out-of-range values and redraw the kind-specific control. Each kind maps a control's
 * position to the item index: radio buttons by tag, the combo box by item index, and the cycling
 * buttons by the button's tag.
 */
#include "Configurator/Editors/EditorEnumeration.h"

namespace Zelmar {

TEditorEnumeration::TEditorEnumeration(std::string ACaption, IControl* AVisualEditor,
                                       TAddress AAddress, TBitNumbers ABitNumbers,
                                       std::vector<std::string> AStrings)
    : TEditor(std::move(ACaption), AVisualEditor, AAddress), FStrings(std::move(AStrings)),
      FHighBound(static_cast<std::uint8_t>(FStrings.size() - 1)), FBitNumbers(ABitNumbers) {
  ZCHECK(!FStrings.empty() && FStrings.size() <= 256);
}

std::string TEditorEnumeration::GetHint() {
  const int Value = Current();
  // With items {"Off","On"} and value 1 the hint is "Caption.On". A value of 5 gives "Caption."
  // with an empty item.
  return FCaption + "." + (Value <= FHighBound ? FStrings[static_cast<std::size_t>(Value)] : "");
}

TVariant TEditorEnumeration::GetValue() {
  TEditor::GetValue();
  return static_cast<std::int64_t>(AccessorAs<TAccessorBitField>().Value);
}

void TEditorEnumeration::SetValue(const TVariant& AValue) {
  // Only the low byte is kept: 257 is stored as 1.
  AccessorAs<TAccessorBitField>().Value = static_cast<std::uint8_t>(VarToInteger(AValue));
  TEditor::SetValue(AValue);
}

std::unique_ptr<TAccessor> TEditorEnumeration::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorBitField>(Config());
  Accessor->BitNumbers = FBitNumbers;
  return Accessor;
}

void TEditorEnumeration::Update() {
  const int Value = Current();
  // SetValue stores the low bound and then calls the virtual Update. The derived Update therefore
  // runs once more, nested, with an in-range value, and stops there.
  if (Value < FLowBound || Value > FHighBound) SetValue(static_cast<std::int64_t>(FLowBound));
}

TEditorEnumerationRadio::TEditorEnumerationRadio(std::string ACaption,
                                                 std::vector<IRadioButton*> ARadioButtons,
                                                 TAddress AAddress, TBitNumbers ABitNumbers,
                                                 std::vector<std::string> AStrings)
    : TEditorEnumeration(std::move(ACaption), nullptr, AAddress, ABitNumbers, std::move(AStrings)),
      FRadioButtons(std::move(ARadioButtons)) {
  ZCHECK(FRadioButtons.size() == FStrings.size());
  for (std::size_t i = 0; i < FRadioButtons.size(); ++i) {
    IRadioButton* Radio = FRadioButtons[i];
    ZCHECK(Radio != nullptr);
    Radio->SetCaption(FStrings[i]);
    Radio->SetHint(FCaption + "." + FStrings[i]);
    Radio->SetLabel(FCaption);
    // The tag is the item index that VisualEditorChange writes when this button changes.
    Radio->SetTag(static_cast<int>(i));
    SubscribeChange(*Radio);
  }
}

void TEditorEnumerationRadio::SetState(TEditorState AState) {
  // There is no single visual editor here (nullptr), so each radio button receives the state
  // itself.
  TEditorEnumeration::SetState(AState);
  for (IRadioButton* Radio : FRadioButtons)
    ApplyState(*Radio, AState);
}

void TEditorEnumerationRadio::VisualEditorChange(IControl& ASender) {
  const int Tag = ControlAs<IRadioButton>(&ASender).Tag();
  // A change event whose tag already equals the stored value, such as the button being unchecked,
  // writes nothing.
  if (Tag != Current()) SetValue(static_cast<std::int64_t>(Tag));
}

void TEditorEnumerationRadio::Update() {
  TEditorEnumeration::Update();
  const int Value = Current();
  for (IRadioButton* Radio : FRadioButtons)
    Radio->SetChecked(Radio->Tag() == Value);
}

void TEditorEnumerationCombo::Initialize(TConfigAccessor& AConfig) {
  TEditorEnumeration::Initialize(AConfig);
  IComboBox& Combo = ComboBox();
  Combo.SetDropDownRows(16);
  {
    // Filling the list and selecting the current item must not reach VisualEditorChange and write
    // back to the image. Subscribing afterwards keeps it that way.
    TChangeEventDetached Detached(Combo);
    Combo.SetItems(FStrings);
    const int Value = Current();
    // A stored value past the last item leaves the selection as it is; a later Update repairs it.
    if (Value < static_cast<int>(FStrings.size())) Combo.SetItemIndex(Value);
  }
  SubscribeChange(Combo);
}

void TEditorEnumerationCombo::VisualEditorChange(IControl&) {
  IComboBox& Combo = ComboBox();
  if (Combo.ItemIndex() != Current()) {
    SetValue(static_cast<std::int64_t>(Combo.ItemIndex()));
    Combo.SetHint(GetHint());
  }
}

void TEditorEnumerationCombo::Update() {
  TEditorEnumeration::Update();
  IComboBox& Combo = ComboBox();
  Combo.SetItemIndex(Current());
  Combo.SetHint(GetHint());
}

void TEditorEnumerationButton::Initialize(TConfigAccessor& AConfig) {
  TEditorEnumeration::Initialize(AConfig);
  IPushButton& Push = Button();
  Subscribe(Push, [this](IControl& ASender) { ButtonClick(ASender); });
  // The tag starts at the low bound until Update copies the stored value into it.
  Push.SetTag(FLowBound);
  UpdateButton();
}

void TEditorEnumerationButton::ButtonClick(IControl& ASender) {
  IPushButton& Push = Button();
  // With three items (high bound 2), tag 2 steps to 0 and tag 0 steps to 1.
  Push.SetTag(Push.Tag() >= FHighBound ? FLowBound : Push.Tag() + 1);
  VisualEditorChange(ASender);
  UpdateButton();
}

void TEditorEnumerationButton::VisualEditorChange(IControl&) {
  const int Tag = Button().Tag();
  if (Tag != Current()) SetValue(static_cast<std::int64_t>(Tag));
}

void TEditorEnumerationButton::Update() {
  TEditorEnumeration::Update();
  Button().SetTag(Current());
  UpdateButton();
}

void TEditorEnumerationButton::UpdateButton() {
  IPushButton& Push = Button();
  const auto Tag = static_cast<std::size_t>(Push.Tag());
  // A tag past the last item shows an empty caption.
  Push.SetCaption(Tag < FStrings.size() ? FStrings[Tag] : "");
}

TEditorEnumerationIcons::TEditorEnumerationIcons(std::string ACaption, IControl* AVisualEditor,
                                                 TAddress AAddress, TBitNumbers ABitNumbers,
                                                 std::vector<std::string> AStrings,
                                                 std::vector<std::string> AIcons)
    : TEditorEnumerationButton(std::move(ACaption), AVisualEditor, AAddress, ABitNumbers,
                               std::move(AStrings)),
      FIcons(std::move(AIcons)) {}

void TEditorEnumerationIcons::Initialize(TConfigAccessor& AConfig) {
  TEditorEnumerationButton::Initialize(AConfig);
  // Called after the base Initialize; the glyph alone shows the item, so the caption is cleared.
  Button().SetCaption("");
}

void TEditorEnumerationIcons::UpdateButton() {
  IPushButton& Push = Button();
  const auto Tag = static_cast<std::size_t>(Push.Tag());
  // This override replaces the caption-setting version. Update and ButtonClick therefore set the
  // glyph and hint instead.
  Push.SetGlyph(Tag < FIcons.size() ? FIcons[Tag] : "");
  Push.SetHint(GetHint());
}

} // namespace Zelmar
