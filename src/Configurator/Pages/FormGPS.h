#pragma once
// The "GPS" page: how the unit runs its receiver, the coordinate format of its status SMS, the
// safe speed of the outputs' movement condition and the two pairs of speed thresholds.
//
// Controls, by name (the window and the command-line tool reach them so):
//   GpsModeOff, GpsModeSleep, GpsModePulse, GpsModeContinuous   radio buttons
//   CoordinatesNmea, CoordinatesDecimal                         radio buttons
//   SafeSpeed                                                   track bar 0..255
//   Speed1Excess, Speed1Restore                                 track bars 0..255, pair 1
//   Speed2Excess, Speed2Restore                                 track bars 0..255, pair 2

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/EditorsTrack.h"

namespace Zelmar {

class TFormGPS : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;

  void Initialize() override;
  void MakeAsDefault() override;

  // Mode and format share one byte: the mode in its low half, the format in its high half.
  TEditorEnumerationRadio* FРежимРаботыGPS = nullptr;
  TEditorEnumerationRadio* FФорматКоординат = nullptr;
  TEditorTrack* FБезопаснаяСкорость = nullptr;
  // Excess threshold first, restore threshold second; moving one past the other drags it along.
  TEditorSpeed* FСкорость1 = nullptr;
  TEditorSpeed* FСкорость2 = nullptr;
};

} // namespace Zelmar
