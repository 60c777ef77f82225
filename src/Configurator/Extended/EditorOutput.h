#pragma once
// The dialog that edits one output action record: a button that steps through the action types
// and four spin edits (turn-on delay, pulse, pause in seconds; pulse count). The dialog's
// controls are "Type", "TurnOnDelay", "PulseTime", "FrontTime" and "PulseCount" of the dialog
// kind "OutputAction".

#include "Configurator/Controls/ControlSource.h"
#include "Configurator/Extended/OutputAccessor.h"

#include <vector>

namespace Zelmar {

inline constexpr const char* kOutputDialog = "OutputAction";

class TEditorOutput {
public:
  // Runs the dialog for the record at AAddress with the window caption ACaption. On "Применить"
  // the record takes the dialog's values (only changed fields are written); on "Отмена" nothing
  // is written. Whether the user applied.
  static bool Edit(IControlSource& AControls, TConfigAccessor& AConfig, TAddress AAddress,
                   const std::string& ACaption);

  // Writes a record from code (factory defaults): the times in whole seconds.
  static void SetValue(TConfigAccessor& AConfig, TAddress AAddress, TOutputType AType,
                       unsigned ATurnOnDelay, unsigned APulseTime, unsigned AFrontTime,
                       unsigned APulseCount);

private:
  explicit TEditorOutput(IControlSource& ADialogControls);

  void Show(const TOutputAccessor& ARecord);
  void TypeClick();
  // The type's symbol on the button, the limits and enabling of the edits that the type uses.
  void UpdateSettings();
  void Apply(TOutputAccessor& ARecord) const;

  // An edit the last type choice raised to its minimum.
  struct TRaised {
    ISpinEdit* Edit;
    double From, To;
  };

  TOutputType FOutputType = otNone;
  std::vector<TRaised> FRaised;
  IPushButton& btnType;
  ISpinEdit& edtTurnOnDelay;
  ISpinEdit& edtPulseTime;
  ISpinEdit& edtFrontTime;
  ISpinEdit& edtPulseCount;
};

} // namespace Zelmar
