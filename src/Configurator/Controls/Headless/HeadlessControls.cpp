#include "Configurator/Controls/Headless/HeadlessControls.h"

#include "Configurator/Controls/Mask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zelmar {

namespace {

int Decimals(const std::string& ADisplayFormat) {
  const auto Point = ADisplayFormat.find('.');
  return Point == std::string::npos ? 0 : static_cast<int>(ADisplayFormat.size() - Point - 1);
}

} // namespace

// A new limit bounds what is entered next; the value shown stays, so that a dialog that moves
// its limits never changes a value the user did not touch.
void THeadlessSpinEdit::SetMin(double AMin) {
  FMin = AMin;
  FMax = std::max(FMax, FMin);
}

void THeadlessSpinEdit::SetMax(double AMax) {
  FMax = AMax;
  FMin = std::min(FMin, FMax);
}

void THeadlessSpinEdit::SetValue(double AValue) {
  if (std::isnan(AValue)) return; // no number at all: the spin edit keeps its value
  // Ties go to the even neighbour, as the editors round when they store.
  const double Scale = std::pow(10.0, FFractional ? Decimals(FDisplayFormat) : 0);
  const double Value = std::clamp(std::nearbyint(AValue * Scale) / Scale, FMin, FMax);
  if (Value == FValue) return;
  FValue = Value;
  FireChange();
}

std::string THeadlessSpinEdit::Text() const {
  char Buffer[64];
  std::snprintf(Buffer, sizeof(Buffer), "%.*f", Decimals(FDisplayFormat), FValue);
  return Buffer;
}

void THeadlessCheckBox::SetChecked(bool AChecked) {
  if (AChecked == FChecked) return;
  FChecked = AChecked;
  FireChange();
}

void THeadlessRadioButton::UserClick() {
  FChecked = true;
  FireChange();
}

void THeadlessComboBox::SetItems(const std::vector<std::string>& AItems) {
  FItems = AItems;
  FItemIndex = -1;
}

void THeadlessComboBox::SetItemIndex(int AIndex) {
  const int Index = AIndex >= 0 && AIndex < static_cast<int>(FItems.size()) ? AIndex : -1;
  if (Index == FItemIndex) return;
  FItemIndex = Index;
  FireChange();
}

void THeadlessMaskEdit::SetText(const std::string& AText) {
  if (AText == FText) return;
  FText = AText;
  FireChange();
}

bool THeadlessMaskEdit::UserEnter(const std::string& AText) {
  bool Error = !MaskAccepts(FMask, FMaxLength, AText);
  FErrorText.clear();
  if (Error && FMaxLength > 0 && CharacterCount(AText) > static_cast<std::size_t>(FMaxLength))
    FErrorText = "longer than " + std::to_string(FMaxLength) + " characters";
  else if (Error)
    FErrorText = "does not match " + FMask;
  if (const TValidateEvent& Validate = OnValidate()) Validate(*this, AText, FErrorText, Error);
  if (Error) return false;
  FErrorText.clear();
  SetText(AText);
  return true;
}

void THeadlessTrackBar::SetMin(int AMin) {
  FMin = AMin;
  FMax = std::max(FMax, FMin);
  SetPosition(FPosition);
}

void THeadlessTrackBar::SetMax(int AMax) {
  FMax = AMax;
  FMin = std::min(FMin, FMax);
  SetPosition(FPosition);
}

void THeadlessTrackBar::SetPosition(int APosition) {
  const int Position = std::clamp(APosition, FMin, FMax);
  if (Position == FPosition) return;
  FPosition = Position;
  FireChange();
}

std::vector<std::string> THeadlessControls::Names() const {
  std::vector<std::string> Result;
  for (const auto& [Name, Control] : FControls)
    Result.push_back(Name);
  return Result;
}

} // namespace Zelmar
