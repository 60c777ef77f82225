/*
 * Text editors for codes. They cover a VALET password of digits, a key code stored as six bytes of
 * digits, and balance-request and phone strings limited by character masks. The key code editor
 * shows its twelve digits in dashed pairs and shows twelve zeros as an empty text. SetValue strips
 * dashes and raises case. A user edit is written under FUpdateLock, then Update rewrites the
 * control in the canonical form. Validation refuses a typed code of twelve zeros.
 */
#include "Configurator/Extended/EditorsText.h"

#include "Configurator/Core/Tr.h"
#include <algorithm>

namespace Zelmar {

namespace {

constexpr std::uint8_t kKeyCodeSize = 6;
constexpr std::uint8_t kBalansCheckSize = 16;

// Six pairs of hexadecimal digits, either joined by "-" or written together.
constexpr const char* kKeyCodeMask =
    "((\\d|[A-F]|[a-f]){2,2}-){5,5}(\\d|[A-F]|[a-f]){2,2}|(\\d|[A-F]|[a-f]){12,12}";
constexpr const char* kKeyCodeDescription = TrNoop(
    "Values", "код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB");

std::string DigitsMask(const char* AAlternatives, unsigned AMaxCount) {
  // DigitsMask("\\d", 5) gives "\\d{0,5}": up to five of the alternatives.
  return std::string(AAlternatives) + "{0," + std::to_string(AMaxCount) + "}";
}

// The digits of a typed key code: without the "-", upper case.
std::string KeyDigits(const std::string& AText) {
  std::string Digits;
  for (char Char : AText)
    if (Char != '-')
      Digits += Char >= 'a' && Char <= 'f' ? static_cast<char>(Char - 'a' + 'A') : Char;
  return Digits;
}

} // namespace

void TEditorValet::Initialize(TConfigAccessor& AConfig) {
  TEditorPassword::Initialize(AConfig);
  // One less than MaxSize: a size of 9 allows 8 digits. The mask and its description share this
  // count.
  const unsigned Places = MaxSize() - 1u;
  MaskEdit().SetMask(DigitsMask("\\d", Places));
  MaskEdit().SetMaskDescription(
      Args(Tr("Values", "код VALET — не более %1 цифр"), {std::to_string(Places)}));
}

std::unique_ptr<TAccessor> TEditorCodeiButton::CreateAccessor() {
  auto Accessor = std::make_unique<TAccessorStringBCD>(Config());
  // The value 6 matches the twelve digits that GetValue splits into pairs.
  Accessor->Size = kKeyCodeSize;
  return Accessor;
}

void TEditorCodeiButton::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  IMaskEdit& Edit = MaskEdit();
  Edit.SetMask(kKeyCodeMask);
  Edit.SetMaskDescription(Tr("Values", kKeyCodeDescription));
  SubscribeChange(Edit);
  Edit.SetOnValidate(
      [this](IControl& ASender, const std::string& ADisplayValue, std::string& AErrorText,
             bool& AError) { VisualEditorValidate(ASender, ADisplayValue, AErrorText, AError); });
}

TVariant TEditorCodeiButton::GetValue() {
  TEditor::GetValue();
  const std::string& Digits = AccessorAs<TAccessorStringBCD>().Value;
  // Twelve zeros show as an empty text.
  if (Digits == std::string(2 * kKeyCodeSize, '0')) return std::string();
  std::string Result;
  // The digits "0123456789AB" become "01-23-45-67-89-AB".
  for (std::size_t i = 0; i < Digits.size(); i += 2) {
    if (i > 0) Result += '-';
    Result += Digits.substr(i, 2);
  }
  return Result;
}

void TEditorCodeiButton::SetValue(const TVariant& AValue) {
  // A typed "01-23-45-67-89-ab" is stored as "0123456789AB".
  AccessorAs<TAccessorStringBCD>().Value = KeyDigits(VarToString(AValue));
  TEditor::SetValue(AValue);
}

void TEditorCodeiButton::VisualEditorChange(IControl&) {
  const std::string Text = MaskEdit().Text();
  // Compared with the formatted code, so the same code typed in lower case or without dashes
  // differs. It is written again and then reshown by Update.
  if (Text == VarToString(GetValue())) return;
  {
    TFlagGuard Lock(FUpdateLock);
    SetValue(Text);
  }
  // Outside the lock's scope, so Update is not skipped.
  Update(); // the code as it is shown everywhere: upper case, in pairs
}

void TEditorCodeiButton::VisualEditorValidate(IControl&, const std::string& ADisplayValue,
                                              std::string& AErrorText, bool& AError) {
  // A text the mask refused keeps the mask's reason, which tells how a code is written.
  if (!AError && KeyDigits(ADisplayValue) == std::string(2 * kKeyCodeSize, '0')) {
    AError = true;
    AErrorText = Tr("Values", "Введен недопустимый код");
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

void TEditorBalansCheckString::Initialize(TConfigAccessor& AConfig) {
  TEditorText::Initialize(AConfig);
  MaskEdit().SetMaskDescription(
      Args(Tr("Values", "запрос баланса — не более %1 символов: цифры и знаки «*», «#», «+», «,»"),
           {std::to_string(kBalansCheckSize - 1)}));
}

TEditorPhoneNumber::TEditorPhoneNumber(std::string ACaption, IControl* AVisualEditor,
                                       TAddress AAddress, std::uint8_t AMaxSize)
    : TEditorText(std::move(ACaption), AVisualEditor, AAddress, AMaxSize,
                  DigitsMask("(\\d|[+,*,#])", AMaxSize - 1u)) {}

void TEditorPhoneNumber::Initialize(TConfigAccessor& AConfig) {
  TEditorText::Initialize(AConfig);
  MaskEdit().SetMaskDescription(
      Args(Tr("Values", "номер телефона — не более %1 символов: цифры и знаки «+», «*», «#», «,»"),
           {std::to_string(MaxSize() - 1)}));
}

} // namespace Zelmar
