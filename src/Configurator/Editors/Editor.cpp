/*
 * Base behaviour for every editor. Initialize must run first: it keeps the configuration, creates
 * the accessor and labels the control. A change goes through SetValue, then StoreValue (which
 * notifies listeners only on a real change), then the derived Update. Every control passed to
 * Subscribe is recorded so the destructor can silence it.
 */
#include "Configurator/Editors/Editor.h"

#include "Common/Check.h"
#include "Configurator/Core/Tr.h"

#include <algorithm>

namespace Zelmar {

TEditor::TEditor(std::string ACaption, IControl* AVisualEditor, TAddress AAddress)
    : FCaption(std::move(ACaption)), FAddress(AAddress), FVisualEditor(AVisualEditor) {}

TEditor::~TEditor() {
  // Controls outlive their editors; none may call into a freed one.
  for (IControl* Control : FSubscribed) {
    Control->SetOnChange({});
    if (auto* Edit = dynamic_cast<IMaskEdit*>(Control)) Edit->SetOnValidate({});
  }
}

void TEditor::SetEnabled(bool AEnabled) {
  // Only the disabled bit changes, so a hidden editor stays hidden. For example, state
  // esHidden|esDisabled with AEnabled true becomes esHidden.
  SetState(AEnabled ? (FState & ~esDisabled) : (FState | esDisabled));
}

std::string TEditor::GetHint() { return FCaption; }

TVariant TEditor::GetValue() {
  ZCHECK(FAccessor != nullptr);
  // Derived editors call this to refresh the accessor's Value from the image, then return that
  // Value themselves. The base result is empty.
  FAccessor->Read(FAddress);
  return TVariant{};
}

void TEditor::SetValue(const TVariant&) {
  // The argument is ignored here: derived editors put the value into the accessor before calling
  // this.
  StoreValue();
  Update();
}

void TEditor::SetState(TEditorState AState) {
  FState = AState;
  if (FVisualEditor) ApplyState(*FVisualEditor, FState);
}

void TEditor::VisualEditorChange(IControl&) {}

void TEditor::VisualEditorValidate(IControl&, const std::string&, std::string& AErrorText,
                                   bool& AError) {
  // The error text is replaced only when the control already reports an error.
  if (AError) AErrorText = Tr("Values", "Введено некорректное значение");
}

std::unique_ptr<TAccessor> TEditor::CreateAccessor() { return nullptr; }

void TEditor::Initialize(TConfigAccessor& AConfig) {
  // FConfig is set before CreateAccessor, because derived accessors are built from Config().
  FConfig = &AConfig;
  FAccessor = CreateAccessor();
  if (FVisualEditor) {
    FVisualEditor->SetHint(GetHint());
    FVisualEditor->SetLabel(FCaption);
  }
}

void TEditor::StoreValue() {
  ZCHECK(FAccessor != nullptr);
  if (FAccessor->Store(FAddress)) NotifyChange();
}

void TEditor::Subscribe(IControl& AControl, TControlEvent AHandler) {
  AControl.SetOnChange(std::move(AHandler));
  // A control is recorded once even when it is subscribed again, which only replaces its handler.
  if (std::find(FSubscribed.begin(), FSubscribed.end(), &AControl) == FSubscribed.end())
    FSubscribed.push_back(&AControl);
}

void TEditor::SubscribeChange(IControl& AControl) {
  Subscribe(AControl, [this](IControl& ASender) { VisualEditorChange(ASender); });
}

TConfigAccessor& TEditor::Config() {
  ZCHECK(FConfig != nullptr);
  return *FConfig;
}

} // namespace Zelmar
