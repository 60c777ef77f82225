/*
 * Binds a zero-terminated string field of FMaxSize bytes to a mask edit. Each change in the edit
 * that differs from the image is stored. Update writes the image's text back into the edit.
 */
#include "Configurator/Editors/EditorText.h"

namespace Zelmar {

TEditorText::TEditorText(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                         std::uint8_t AMaxSize, std::string AMask)
    : TEditor(std::move(ACaption), AVisualEditor, AAddress), FMaxSize(AMaxSize),
      FMask(std::move(AMask)) {
  ZCHECK(AMaxSize > 0);
}

std::unique_ptr<TAccessor> TEditorText::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorStringNullTerminated>(Config());
  // The accessor's field spans the full FMaxSize bytes of the image.
  Accessor->Size = FMaxSize;
  return Accessor;
}

void TEditorText::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  IMaskEdit& Edit = MaskEdit();
  // An empty mask leaves the edit's own mask untouched.
  if (!FMask.empty()) Edit.SetMask(FMask);
  SubscribeChange(Edit);
}

TVariant TEditorText::GetValue() {
  TEditor::GetValue();
  return AccessorAs<TAccessorStringNullTerminated>().Value;
}

void TEditorText::SetValue(const TVariant& AValue) {
  AccessorAs<TAccessorStringNullTerminated>().Value = VarToString(AValue);
  TEditor::SetValue(AValue);
}

void TEditorText::VisualEditorChange(IControl&) {
  const std::string Text = MaskEdit().Text();
  if (Text != VarToString(GetValue())) SetValue(Text);
}

void TEditorText::Update() {
  // The detached handler keeps SetText from calling VisualEditorChange, which could call SetValue
  // and then this Update again.
  TChangeEventDetached Detached(MaskEdit());
  MaskEdit().SetText(VarToString(GetValue()));
}

} // namespace Zelmar
