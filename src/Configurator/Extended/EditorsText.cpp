#include "Configurator/Extended/EditorsText.h"

#include <algorithm>

namespace Zelmar {

namespace {

constexpr std::uint8_t kKeyCodeSize = 6;
constexpr std::uint8_t kBalansCheckSize = 16;

std::string DigitsMask(const char* AAlternatives, unsigned AMaxCount) {
  return std::string(AAlternatives) + "{0," + std::to_string(AMaxCount) + "}";
}

} // namespace

void TEditorValet::Initialize(TConfigAccessor& AConfig) {
  TEditorPassword::Initialize(AConfig);
  MaskEdit().SetMask(DigitsMask("\\d", MaxSize() - 1u));
}

std::unique_ptr<TAccessor> TEditorCodeiButton::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorStringBCD>(Config());
  Accessor->Size = kKeyCodeSize;
  return Accessor;
}

void TEditorCodeiButton::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  IMaskEdit& Edit = MaskEdit();
  Edit.SetMask("((\\d|[A-F]|[a-f]){2,2}-){5,5}(\\d|[A-F]|[a-f]){2,2}");
  SubscribeChange(Edit);
  Edit.SetOnValidate(
      [this](IControl& ASender, const std::string& ADisplayValue, std::string& AErrorText,
             bool& AError) { VisualEditorValidate(ASender, ADisplayValue, AErrorText, AError); });
}

TVariant TEditorCodeiButton::GetValue() {
  TEditor::GetValue();
  const std::string& Digits = AccessorAs<TAccessorStringBCD>().Value;
  if (Digits == std::string(2 * kKeyCodeSize, '0')) return std::string();
  std::string Result;
  for (std::size_t i = 0; i < Digits.size(); i += 2) {
    if (i > 0) Result += '-';
    Result += Digits.substr(i, 2);
  }
  return Result;
}

void TEditorCodeiButton::SetValue(const TVariant& AValue) {
  std::string Digits = VarToString(AValue);
  Digits.erase(std::remove(Digits.begin(), Digits.end(), '-'), Digits.end());
  AccessorAs<TAccessorStringBCD>().Value = Digits;
  TEditor::SetValue(AValue);
}

void TEditorCodeiButton::VisualEditorChange(IControl&) {
  const std::string Text = MaskEdit().Text();
  if (Text == VarToString(GetValue())) return;
  TFlagGuard Lock(FUpdateLock);
  SetValue(Text);
}

void TEditorCodeiButton::VisualEditorValidate(IControl& ASender, const std::string& ADisplayValue,
                                              std::string& AErrorText, bool& AError) {
  TEditor::VisualEditorValidate(ASender, ADisplayValue, AErrorText, AError);
  if (!AError && ADisplayValue == "00-00-00-00-00-00") {
    AError = true;
    AErrorText = "Введен недопустимый код";
  }
}

void TEditorCodeiButton::Update() {
  if (FUpdateLock) return;
  TChangeEventDetached Detached(MaskEdit());
  MaskEdit().SetText(VarToString(GetValue()));
}

TEditorBalansCheckString::TEditorBalansCheckString(std::string ACaption, IControl* AVisualEditor,
                                                   TAddress AAddress)
    : TEditorText(std::move(ACaption), AVisualEditor, AAddress, kBalansCheckSize,
                  DigitsMask("(\\d|[#,+,*])", kBalansCheckSize - 1u)) {}

TEditorPhoneNumber::TEditorPhoneNumber(std::string ACaption, IControl* AVisualEditor,
                                       TAddress AAddress, std::uint8_t AMaxSize)
    : TEditorText(std::move(ACaption), AVisualEditor, AAddress, AMaxSize,
                  DigitsMask("(\\d|[+,*,#])", AMaxSize - 1u)) {}

} // namespace Zelmar
