/*
 * Links a spin edit to an unsigned stored number one, two or four bytes wide. TEditorInteger and
 * TEditorFloat decide how the raw number is read and how shown values scale. A user edit goes
 * through VisualEditorChange, which converts the shown value to raw units and writes only when it
 * differs. Update reads the raw number, resets an out-of-range value to the minimum, then shows
 * it. PutRaw and AccessorValue pick the accessor type by the same FSize switch that CreateAccessor
 * used to create it.
 */
#include "Configurator/Editors/EditorValue.h"

#include <cmath>

namespace Zelmar {

TEditorValue::TEditorValue(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                           TEditorValueSize ASize, double AMin, double AMax)
    : TEditor(std::move(ACaption), AVisualEditor, AAddress), FMax(AMax), FMin(AMin), FSize(ASize) {}

void TEditorValue::SetUnit(std::string AUnit) {
  FUnit = std::move(AUnit);
  // The unit reaches the control only when it is a spin edit; otherwise it is only kept.
  if (auto* Spin = dynamic_cast<ISpinEdit*>(FVisualEditor)) Spin->SetUnit(FUnit);
}

std::unique_ptr<TAccessor> TEditorValue::CreateAccessor() {
  switch (FSize) {
  case evByte:
    return std::make_unique<TAccessorByte>(Config());
  case evWord:
    return std::make_unique<TAccessorWord>(Config());
  case evDoubleWord:
    return std::make_unique<TAccessorDoubleWord>(Config());
  }
  // Reached only for a size outside the enum.
  ZCHECK(!"unknown value size");
  return nullptr;
}

void TEditorValue::Initialize(TConfigAccessor& AConfig) {
  TEditor::Initialize(AConfig);
  ISpinEdit& Spin = SpinEdit();
  // Limits are in shown units, so the control bounds what the user can type.
  Spin.SetMax(FMax);
  Spin.SetMin(FMin);
  SubscribeChange(Spin);
}

void TEditorValue::PutRaw(std::int64_t ARaw) {
  switch (FSize) {
  case evByte:
    // The casts keep the low bits: -1 into a byte stores 255, and 300 stores 44.
    AccessorAs<TAccessorByte>().Value = static_cast<std::uint8_t>(ARaw);
    break;
  case evWord:
    AccessorAs<TAccessorWord>().Value = static_cast<std::uint16_t>(ARaw);
    break;
  case evDoubleWord:
    AccessorAs<TAccessorDoubleWord>().Value = static_cast<std::uint32_t>(ARaw);
    break;
  }
}

std::uint32_t TEditorValue::AccessorValue() {
  switch (FSize) {
  case evByte:
    return AccessorAs<TAccessorByte>().Value;
  case evWord:
    return AccessorAs<TAccessorWord>().Value;
  case evDoubleWord:
    return AccessorAs<TAccessorDoubleWord>().Value;
  }
  return 0;
}

// Rounding is ties to even: 0.25 shown with scale 10 gives 2.5, which becomes raw 2.
std::int64_t TEditorValue::ToRaw(double AShown) const { return VarToInteger(AShown * Scale()); }

void TEditorValue::VisualEditorChange(IControl&) {
  const double Shown = SpinEdit().Value();
  // Compared in raw units: 1.04 typed over a stored 10 at scale 10 rounds to 10, so nothing is
  // written.
  if (ToRaw(Shown) == ReadRaw()) return;
  TFlagGuard Lock(FUpdateLock); // keeps our own Update off the control the user is editing
  SetValue(Shown);
}

void TEditorValue::Update() {
  // Set while our own change writes, so the control being edited is not rewritten.
  if (FUpdateLock) return;
  const std::int64_t Raw = ReadRaw();
  // With min 0.5, max 10 and scale 10, a raw 200 exceeds 100, so the minimum is written back to
  // the image as raw 5.
  if (Raw > ToRaw(FMax) || Raw < ToRaw(FMin)) SetValue(FMin);
  SpinEdit().SetValue(VarToReal(GetValue()));
}

TVariant TEditorInteger::GetValue() { return ReadRaw(); }

std::int64_t TEditorInteger::ReadRaw() {
  // Called for its effect: it refreshes the accessor from the image before AccessorValue reads it.
  // The result is discarded.
  TEditor::GetValue();
  const std::uint32_t Raw = AccessorValue();
  // The value 0xFFFFFFFF reads as -1. Bytes and words stay unsigned, so 255 stays 255.
  if (FSize == evDoubleWord) return static_cast<std::int32_t>(Raw);
  return Raw;
}

void TEditorInteger::SetValue(const TVariant& AValue) {
  // A text holding no number throws here, before anything is stored.
  PutRaw(VarToInteger(AValue));
  // Runs after PutRaw, so the accessor already holds the new number.
  TEditor::SetValue(AValue);
}

void TEditorInteger::Initialize(TConfigAccessor& AConfig) {
  TEditorValue::Initialize(AConfig);
  ISpinEdit& Spin = SpinEdit();
  Spin.SetDisplayFormat("0");
  Spin.SetMaxLength(5);
  Spin.SetFractional(false);
  Spin.SetIncrement(1);
}

TEditorFloat::TEditorFloat(std::string ACaption, IControl* AVisualEditor, TAddress AAddress,
                           TEditorValueSize ASize, double AMin, double AMax,
                           TMultiplier AMultiplier)
    : TEditorValue(std::move(ACaption), AVisualEditor, AAddress, ASize, AMin, AMax),
      FMultiplier(AMultiplier) {}

double TEditorFloat::Scale() const {
  static constexpr double kScales[] = {1, 10, 100, 1000};
  // The table follows the enum order mp1..mp1000.
  return kScales[FMultiplier];
}

std::int64_t TEditorFloat::ReadRaw() {
  TEditor::GetValue();
  // No sign extension, unlike TEditorInteger: every size reads unsigned.
  return AccessorValue();
}

// Raw 125 with mp100 gives 1.25.
TVariant TEditorFloat::GetValue() { return static_cast<double>(ReadRaw()) / Scale(); }

void TEditorFloat::SetValue(const TVariant& AValue) {
  // The value 1.25 with mp10 gives 12.5, which rounds to 12.
  PutRaw(ToRaw(VarToReal(AValue)));
  TEditor::SetValue(AValue);
}

void TEditorFloat::Initialize(TConfigAccessor& AConfig) {
  static constexpr const char* kFormats[] = {"0", "0.0", "0.00", "0.000"};
  TEditorValue::Initialize(AConfig);
  ISpinEdit& Spin = SpinEdit();
  Spin.SetFractional(true);
  // Indexed by the same multiplier, so mp100 shows "0.00", matching a step of 0.01.
  Spin.SetDisplayFormat(kFormats[FMultiplier]);
  Spin.SetIncrement(1 / Scale());
  Spin.SetMaxLength(6);
}

} // namespace Zelmar
