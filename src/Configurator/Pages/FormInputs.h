#pragma once
// The "Входы" page: six wired inputs, the external two-zone sensors, the tilt sensor, the
// built-in shock sensor and the voltage monitors.

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/EditorsTrack.h"
#include "Configurator/Pages/PageControls.h"
#include "Configurator/Pages/PageItems.h"

#include <array>

namespace Zelmar {

inline constexpr int kInputCount = 6;

// One wired input; its Id (0..5, its place on the page) picks its controls (InputMode1,
// InputPolarity1, InputTrigger1, InputDelay1 for the first) and addresses.
class TEditorInput : public TEditorsList {
public:
  explicit TEditorInput(IControlSource& AControls) : FControls{AControls} {}

  void Initialize(TConfigAccessor& AConfig) override;
  // The delay is enabled only in the modes that use it.
  void Update() override;

  TEditorEnumerationCombo* FРежим = nullptr;
  TEditorEnumerationIcons* FПолярность = nullptr;
  TEditorFloat* FСработка = nullptr;
  TEditorFloat* FЗадержка = nullptr;

private:
  TPageControls FControls;
};

class TFormInputs : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;

  void Initialize() override;
  void Update() override;
  void MakeAsDefault() override;

  // The input modes, value i being item i.
  static const std::vector<std::string>& InputModes();

  TEditorInput* FВход1 = nullptr;
  TEditorInput* FВход2 = nullptr;
  TEditorInput* FВход3 = nullptr;
  TEditorInput* FВход4 = nullptr;
  TEditorInput* FВход5 = nullptr;
  TEditorInput* FВход6 = nullptr;
  TEditorFlag* FДатчикУдараКонтроль = nullptr;
  TEditorFloat* FДатчикУдараСработка = nullptr;
  TEditorFlag* FДатчикУдараЗадержка = nullptr;
  TEditorFloat* FДатчикУдараЗадержкаВремя = nullptr;
  TEditorFlag* FДатчикОбъемаКонтроль = nullptr;
  TEditorFloat* FДатчикОбъемаСработка = nullptr;
  TEditorEnumerationRadio* FПитаниеДатчиков = nullptr;
  TEditorFlag* FКонтрольAкселерометра = nullptr; // the A is Latin
  TEditorAccelerometer* FАкселерометр = nullptr;
  TEditorFlag* FБортовоеНапряжениеКонтроль = nullptr;
  TEditorFloat* FБортовоеНапряжениеНеисправность = nullptr;
  TEditorFloat* FБортовоеНапряжениеВосстановление = nullptr;
  TEditorFloat* FБортовоеНапряжениеСработка = nullptr;
  TEditorFlag* FРезервнаяБатареяКонтроль = nullptr;
  TEditorFloat* FРезервнаяБатареяНеисправность = nullptr;
  TEditorFloat* FРезервнаяБатареяВосстановление = nullptr;
  TEditorFloat* FРезервнаяБатареяСработка = nullptr;
  TEditorFlag* FЗапускаДвигателяКонтроль = nullptr;
  TEditorFloat* FЗапускаДвигателяВключение = nullptr;
  TEditorFloat* FЗапускаДвигателяВыключение = nullptr;
  TEditorFloat* FЗапускаДвигателяСработка = nullptr;
  TEditorFlag* FВстроенныйДатчикУдараКонтроль = nullptr;
  TEditorDoubleTrack* FВстроенныйДатчикУдара = nullptr; // holds a TEditorAccelerometer

  std::array<TEditorInput*, kInputCount> Inputs() const {
    return {FВход1, FВход2, FВход3, FВход4, FВход5, FВход6};
  }
};

} // namespace Zelmar
