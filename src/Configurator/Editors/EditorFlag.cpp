/*
 * Binds one bit of the image to a check box. The accessor is created with that bit number. Writes
 * happen only when the box's checked state differs from the stored bit.
 */
#include "Configurator/Editors/EditorFlag.h"

namespace Zelmar {

TEditorFlag::TEditorFlag(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                         TBitNumber ABitNumber)
    : TEditor(std::move(ACaption), AVisualEditor, AAddress), FBitNumber(ABitNumber) {}

std::unique_ptr<TAccessor> TEditorFlag::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorBit>(Config());
  Accessor->Bit = FBitNumber;
  return Accessor;
}

void TEditorFlag::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  ICheckBox& Box = CheckBox();
  SubscribeChange(Box);
  // The hint is taken from the control's caption, not from the editor's caption.
  Box.SetHint(Box.Caption());
}

TVariant TEditorFlag::GetValue() {
  TEditor::GetValue();
  return AccessorAs<TAccessorBit>().Value;
}

void TEditorFlag::SetValue(const TVariant& AValue) {
  AccessorAs<TAccessorBit>().Value = VarToBoolean(AValue);
  TEditor::SetValue(AValue);
}

void TEditorFlag::VisualEditorChange(IControl&) {
  const bool Checked = CheckBox().Checked();
  // The comparison keeps an unchanged box from storing again and notifying listeners.
  if (Checked != VarToBoolean(GetValue())) SetValue(Checked);
}

// If SetChecked raises the box's change event, VisualEditorChange finds no difference and writes
// nothing.
void TEditorFlag::Update() { CheckBox().SetChecked(VarToBoolean(GetValue())); }

} // namespace Zelmar
