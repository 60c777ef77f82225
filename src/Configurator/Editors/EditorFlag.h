#pragma once
// One bit of a byte in a check box.

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorFlag : public TEditor {
public:
  TEditorFlag(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
              TBitNumber ABitNumber);

  TVariant GetValue() override;
  void SetValue(const TVariant& AValue) override;
  void VisualEditorChange(IControl& ASender) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  // The check box's own caption becomes its hint.
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

private:
  ICheckBox& CheckBox() { return ControlAs<ICheckBox>(FVisualEditor); }

  TBitNumber FBitNumber;
};

} // namespace Zelmar
