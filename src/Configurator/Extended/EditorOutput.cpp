#include "Configurator/Extended/EditorOutput.h"

#include <cmath>
#include <memory>

namespace Zelmar {

namespace {

constexpr double kMaximalSeconds = 6553.5; // a word of tenths
constexpr double kMaximalCount = 255;      // a byte

void SetUpSeconds(ISpinEdit& AEdit) {
  AEdit.SetFractional(true);
  AEdit.SetDisplayFormat("0.0");
  AEdit.SetIncrement(0.1);
  AEdit.SetMin(0);
  AEdit.SetMax(kMaximalSeconds);
}

std::uint16_t Tenths(const ISpinEdit& AEdit) {
  return static_cast<std::uint16_t>(std::nearbyint(AEdit.Value() * 10));
}

} // namespace

TEditorOutput::TEditorOutput(IControlSource& ADialogControls)
    : btnType(ADialogControls.PushButton("Type")),
      edtTurnOnDelay(ADialogControls.SpinEdit("TurnOnDelay")),
      edtPulseTime(ADialogControls.SpinEdit("PulseTime")),
      edtFrontTime(ADialogControls.SpinEdit("FrontTime")),
      edtPulseCount(ADialogControls.SpinEdit("PulseCount")) {
  for (ISpinEdit* Edit : {&edtTurnOnDelay, &edtPulseTime, &edtFrontTime})
    SetUpSeconds(*Edit);
  edtPulseCount.SetFractional(false);
  edtPulseCount.SetDisplayFormat("0");
  edtPulseCount.SetIncrement(1);
  edtPulseCount.SetMin(1);
  edtPulseCount.SetMax(kMaximalCount);
  btnType.SetOnChange([this](IControl&) { TypeClick(); });
}

bool TEditorOutput::Edit(IControlSource& AControls, TConfigAccessor& AConfig, TAddress AAddress,
                         const std::string& ACaption) {
  const std::unique_ptr<IDialog> Dialog = AControls.CreateDialog(kOutputDialog);
  TEditorOutput Editor(Dialog->Controls());
  TOutputAccessor Record(AConfig);
  Record.Read(AAddress);
  Editor.Show(Record);
  const bool Applied = Dialog->Execute(ACaption);
  Editor.btnType.SetOnChange({}); // the dialog's controls may outlive this editor
  if (!Applied) return false;
  Editor.Apply(Record);
  Record.Store(AAddress);
  return true;
}

void TEditorOutput::Show(const TOutputAccessor& ARecord) {
  FOutputType = ARecord.GetOutputType();
  // Limits first released, so the record's values show as they are stored.
  for (ISpinEdit* Edit : {&edtTurnOnDelay, &edtPulseTime, &edtFrontTime, &edtPulseCount})
    Edit->SetMin(0);
  edtTurnOnDelay.SetValue(ARecord.TurnOnDelay().Value / 10.0);
  edtPulseTime.SetValue(ARecord.PulseTime().Value / 10.0);
  edtFrontTime.SetValue(ARecord.FrontTime().Value / 10.0);
  edtPulseCount.SetValue(ARecord.PulseCount().Value);
  UpdateSettings();
}

void TEditorOutput::TypeClick() {
  // What the previous choice raised, and the user left so, goes back: stepping through the
  // types leaves no trace of those passed by.
  for (const TRaised& Raised : FRaised)
    if (Raised.Edit->Value() == Raised.To) {
      Raised.Edit->SetMin(0);
      Raised.Edit->SetValue(Raised.From);
    }
  FRaised.clear();
  FOutputType = FOutputType == otMultiPulse
                    ? otNone
                    : static_cast<TOutputType>(static_cast<int>(FOutputType) + 1);
  UpdateSettings();
  // The type the user chooses starts from its least action (a pulse of 0 s would store one that
  // does nothing). Only here: showing a record leaves its values as stored.
  for (ISpinEdit* Edit : {&edtTurnOnDelay, &edtPulseTime, &edtFrontTime, &edtPulseCount})
    if (Edit->Enabled() && Edit->Value() < Edit->Min()) {
      const double From = Edit->Value();
      Edit->SetValue(Edit->Min());
      FRaised.push_back({Edit, From, Edit->Value()});
    }
}

void TEditorOutput::UpdateSettings() {
  btnType.SetCaption(TOutputAccessor::Symbol(FOutputType));
  if (FOutputType == otPositive || FOutputType == otNegative) {
    for (ISpinEdit* Edit : {&edtPulseTime, &edtFrontTime, &edtPulseCount}) {
      Edit->SetMin(0);
      Edit->SetValue(0);
    }
  } else {
    // A new minimum bounds what the user enters next; the values shown stay as they are, so
    // applying without a change writes nothing.
    edtPulseTime.SetMin(0.1);
    const bool Single = FOutputType == otPulse;
    edtFrontTime.SetMin(Single ? 0 : 0.1);
    edtPulseCount.SetMin(Single ? 1 : 2);
  }
  const bool Pulses = FOutputType == otPulse || FOutputType == otMultiPulse;
  edtTurnOnDelay.SetEnabled(FOutputType != otNone);
  edtPulseTime.SetEnabled(Pulses);
  edtFrontTime.SetEnabled(FOutputType == otMultiPulse);
  edtPulseCount.SetEnabled(FOutputType == otMultiPulse);
}

void TEditorOutput::Apply(TOutputAccessor& ARecord) const {
  ARecord.SetOutputType(FOutputType);
  ARecord.TurnOnDelay().Value = Tenths(edtTurnOnDelay);
  ARecord.PulseTime().Value = Tenths(edtPulseTime);
  ARecord.FrontTime().Value = Tenths(edtFrontTime);
  ARecord.PulseCount().Value = static_cast<std::uint8_t>(std::nearbyint(edtPulseCount.Value()));
}

void TEditorOutput::SetValue(TConfigAccessor& AConfig, TAddress AAddress, TOutputType AType,
                             unsigned ATurnOnDelay, unsigned APulseTime, unsigned AFrontTime,
                             unsigned APulseCount) {
  TOutputAccessor Record(AConfig);
  Record.Read(AAddress);
  Record.SetOutputType(AType);
  Record.TurnOnDelay().Value = static_cast<std::uint16_t>(ATurnOnDelay * 10);
  Record.PulseTime().Value = static_cast<std::uint16_t>(APulseTime * 10);
  Record.FrontTime().Value = static_cast<std::uint16_t>(AFrontTime * 10);
  Record.PulseCount().Value = static_cast<std::uint8_t>(APulseCount);
  Record.Store(AAddress);
}

} // namespace Zelmar
