#include "Configurator/Editors/EditorPassword.h"

namespace Zelmar {

TEditorPassword::TEditorPassword(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                                 std::uint8_t AMaxSize, IPushButton* ASwitchMode)
    : TEditor(std::move(ACaption), AVisualEditor, AAddress), FSwitchModeControl(ASwitchMode),
      FMaxSize(AMaxSize) {
  ZCHECK(AMaxSize > 0);
}

std::unique_ptr<TAccessor> TEditorPassword::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorStringNullTerminated>(Config());
  Accessor->Size = FMaxSize;
  return Accessor;
}

void TEditorPassword::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  IMaskEdit& Edit = MaskEdit();
  if (FSwitchModeControl) {
    Subscribe(*FSwitchModeControl, [this](IControl& ASender) { SwitchModeClick(ASender); });
    FSwitchModeControl->SetTag(0);
  }
  Edit.SetMaxLength(FMaxSize - 1);
  SubscribeChange(Edit);
  UpdateEchoMode();
}

void TEditorPassword::SwitchModeClick(IControl&) {
  FSwitchModeControl->SetTag((FSwitchModeControl->Tag() & 127) ^ 1);
  UpdateEchoMode();
}

void TEditorPassword::UpdateEchoMode() {
  const bool Shown = FSwitchModeControl && (FSwitchModeControl->Tag() & 127) == 1;
  MaskEdit().SetMasked(!Shown);
  if (FSwitchModeControl)
    FSwitchModeControl->SetCaption(Shown ? "Скрыть" : "Показать");
}

TVariant TEditorPassword::GetValue() {
  TEditor::GetValue();
  return AccessorAs<TAccessorStringNullTerminated>().Value;
}

void TEditorPassword::SetValue(const TVariant& AValue) {
  AccessorAs<TAccessorStringNullTerminated>().Value = VarToString(AValue);
  TEditor::SetValue(AValue);
}

void TEditorPassword::SetState(TEditorState AState) {
  TEditor::SetState(AState);
  if (FSwitchModeControl) {
    FSwitchModeControl->SetVisible((AState & esHidden) == 0);
    FSwitchModeControl->SetEnabled((AState & esDisabled) == 0);
  }
}

void TEditorPassword::VisualEditorChange(IControl&) {
  const std::string Text = MaskEdit().Text();
  if (Text != VarToString(GetValue()))
    SetValue(Text);
}

void TEditorPassword::Update() {
  TChangeEventDetached Detached(MaskEdit());
  MaskEdit().SetText(VarToString(GetValue()));
}

} // namespace Zelmar
