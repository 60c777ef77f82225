#pragma once
// A zero-terminated text field of MaxSize bytes in a mask edit, optionally under a mask.

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorText : public TEditor {
public:
  TEditorText(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
              std::uint8_t AMaxSize, std::string AMask = {});

  std::uint8_t MaxSize() const { return FMaxSize; }

  TVariant GetValue() override;
  void SetValue(const TVariant& AValue) override;
  void VisualEditorChange(IControl& ASender) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

protected:
  IMaskEdit& MaskEdit() { return ControlAs<IMaskEdit>(FVisualEditor); }

private:
  std::uint8_t FMaxSize;
  std::string FMask;
};

} // namespace Zelmar
