#pragma once
// Editors of texts typed under a mask: the valet code, the key code of a key fob, the
// balance-check request and the phone numbers.

#include "Configurator/Editors/EditorPassword.h"

namespace Zelmar {

// Digits only, at most MaxSize - 1 of them, hidden like a password.
class TEditorValet : public TEditorPassword {
public:
  using TEditorPassword::TEditorPassword;
  void Initialize(TConfigAccessor& AConfig) override;
};

// Six bytes shown as six pairs of hexadecimal digits joined by "-"; no key (all zeros) shows
// as the empty text. The user may type the twelve digits with or without the "-", in either
// case; the code taken shows in the one form. The all-zero code typed in full is refused.
class TEditorCodeiButton : public TEditor {
public:
  using TEditor::TEditor;

  TVariant GetValue() override;
  // Every "-" is dropped; the digits fill the six bytes, high nibble first (either case).
  void SetValue(const TVariant& AValue) override;
  void VisualEditorChange(IControl& ASender) override;
  void VisualEditorValidate(IControl& ASender, const std::string& ADisplayValue,
                            std::string& AErrorText, bool& AError) override;
  std::unique_ptr<TAccessor> CreateAccessor() override;
  void Initialize(TConfigAccessor& AConfig) override;
  void Update() override;

private:
  IMaskEdit& MaskEdit() { return ControlAs<IMaskEdit>(FVisualEditor); }

  bool FUpdateLock = false;
};

// The balance-check request: up to 15 digits or "#", ",", "+", "*" in a 16-byte field.
class TEditorBalansCheckString : public TEditorText {
public:
  TEditorBalansCheckString(std::string ACaption, IControl* AVisualEditor, TAddress AAddress);
  void Initialize(TConfigAccessor& AConfig) override;
};

// A phone number: digits and "+", ",", "*", "#", at most MaxSize - 1 of them.
class TEditorPhoneNumber : public TEditorText {
public:
  TEditorPhoneNumber(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                     std::uint8_t AMaxSize);
  void Initialize(TConfigAccessor& AConfig) override;
};

} // namespace Zelmar
