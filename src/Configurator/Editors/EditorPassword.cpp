/*
 * Adds an optional show/hide button to a text editor. The low seven bits of the button's tag hold
 * the mode: 1 means shown, anything else means masked.
 */
#include "Configurator/Editors/EditorPassword.h"

#include "Configurator/Core/Tr.h"
namespace Zelmar {

TEditorPassword::TEditorPassword(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                                 std::uint8_t AMaxSize, IPushButton* ASwitchMode)
    : TEditorText(std::move(ACaption), AVisualEditor, AAddress, AMaxSize),
      FSwitchModeControl(ASwitchMode) {}

void TEditorPassword::Initialize(TConfigAccessor& AConfig) {
  TEditorText::Initialize(AConfig);
  if (FSwitchModeControl) {
    Subscribe(*FSwitchModeControl, [this](IControl& ASender) { SwitchModeClick(ASender); });
    FSwitchModeControl->SetTag(0);
  }
  // With MaxSize 5 the edit accepts four characters, leaving room for the terminating zero.
  MaskEdit().SetMaxLength(MaxSize() - 1);
  UpdateEchoMode();
}

void TEditorPassword::SwitchModeClick(IControl&) {
  // Tag 0 becomes 1 and tag 1 becomes 0; tag 129 also becomes 0, because the high bits are
  // dropped.
  FSwitchModeControl->SetTag((FSwitchModeControl->Tag() & 127) ^ 1);
  UpdateEchoMode();
}

void TEditorPassword::UpdateEchoMode() {
  // Without a switch button the text stays masked.
  const bool Shown = FSwitchModeControl && (FSwitchModeControl->Tag() & 127) == 1;
  MaskEdit().SetMasked(!Shown);
  if (FSwitchModeControl)
    FSwitchModeControl->SetCaption(Shown ? TrNoop("Captions", "Скрыть")
                                         : TrNoop("Captions", "Показать"));
}

void TEditorPassword::SetState(TEditorState AState) {
  TEditorText::SetState(AState);
  if (FSwitchModeControl) ApplyState(*FSwitchModeControl, AState);
}

} // namespace Zelmar
