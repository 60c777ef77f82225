#pragma once
// A zero-terminated digit string (a password) in a mask edit, hidden or shown by a switch
// button. The edit takes at most MaxSize - 1 characters, so the field always keeps its zero.

#include "Configurator/Editors/EditorText.h"

namespace Zelmar {

class TEditorPassword : public TEditorText {
public:
  TEditorPassword(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                  std::uint8_t AMaxSize, IPushButton* ASwitchMode);

  // The switch button follows the edit's state.
  void SetState(TEditorState AState) override;
  void Initialize(TConfigAccessor& AConfig) override;

private:
  void SwitchModeClick(IControl& ASender);
  // Masked with the caption "Показать", or shown with "Скрыть", by the switch button's tag.
  void UpdateEchoMode();

  IPushButton* FSwitchModeControl;
};

} // namespace Zelmar
