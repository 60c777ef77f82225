#pragma once
// A zero-terminated digit string (a password) in a mask edit, hidden or shown by a switch
// button. The edit takes at most MaxSize - 1 characters, so the field always keeps its zero.

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorPassword : public TEditor {
public:
  TEditorPassword(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                  std::uint8_t AMaxSize, IPushButton* ASwitchMode);

  std::uint8_t MaxSize() const { return FMaxSize; }

  TVariant GetValue() override;
  void SetValue(const TVariant& AValue) override;
  // The switch button follows the edit's state.
  void SetState(TEditorState AState) override;
  void VisualEditorChange(IControl& ASender) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

protected:
  IMaskEdit& MaskEdit() { return ControlAs<IMaskEdit>(FVisualEditor); }

private:
  void SwitchModeClick(IControl& ASender);
  // Masked with the caption "Показать", or shown with "Скрыть", by the switch button's tag.
  void UpdateEchoMode();

  IPushButton* FSwitchModeControl;
  std::uint8_t FMaxSize;
};

} // namespace Zelmar
