#pragma once
// The "ECM" page: the engine remote-start module. Gearbox and fuel, how the running engine is
// detected, glow plugs, cranking, accessory and turbo-timer delays, the maximum run time, the
// light signalling, the transistor output and the immobiliser bypass relay.
//
// Controls, by name (the window and the command-line tool reach them so):
//   GearboxAutomatic, GearboxManual                               radio buttons
//   FuelPetrol, FuelDiesel                                        radio buttons
//   EngineCheckTachometer, EngineCheckVoltage, EngineCheckOilPressure   radio buttons
//   OilPressurePolarity                                           push button with an icon
//   GlowPlugsNotReadyStart, GlowPlugsNotReadyWait                 radio buttons
//   EngineLightsOff, EngineLightsShortFlashes, EngineLightsLongBlinks, EngineLightsSteady
//                                                                 radio buttons
//   ArmingLightsOff, ArmingLightsOn                               radio buttons
//   WarningLightsOff, WarningLightsOn                             radio buttons
//   AlarmLightsOff, AlarmLightsOn                                 radio buttons
//   TransistorOutputBlocking, TransistorOutputStartConfirmation   radio buttons
//   GlowPlugTime, StartAttempts, StarterTime, ProgressiveAddition spin edits
//   AccDelay, MaxRunTime, TurboTimerTime                          spin edits
//   IgnitionHoldOff, IgnitionHoldOn                               radio buttons
//   ImmobiliserBypassRfid, ImmobiliserBypassVats                  radio buttons
//   SpeedSensorControlOff, SpeedSensorControlOn                   radio buttons

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorValue.h"
#include "Configurator/Editors/EditorsForm.h"

namespace Zelmar {

class TFormECM : public TEditorsForm {
public:
  using TEditorsForm::TEditorsForm;

  void Initialize() override;
  // Glow-plug settings matter only for a diesel engine, the ignition hold before arming only
  // for an automatic gearbox. Disabled controls keep their stored bits.
  void Update() override;
  void MakeAsDefault() override;

  TEditorEnumerationRadio* FТипКПП = nullptr;
  TEditorEnumerationRadio* FТипДвигателя = nullptr;
  TEditorEnumerationRadio* FМетодКонтроляРаботыДвигателя = nullptr;
  TEditorEnumerationIcons* FПолярностьАварийногоДавленияМасла = nullptr;
  TEditorEnumerationRadio* FПриНеготовностиСвечейНакала = nullptr;
  TEditorEnumerationRadio* FСветоваяИндикацияРаботыДвигателя = nullptr;
  TEditorEnumerationRadio* FСветоваяИндикацияПостановокСнятий = nullptr;
  TEditorEnumerationRadio* FСветоваяИндикацияПредупреждений = nullptr;
  TEditorEnumerationRadio* FСветоваяИндикацияТревог = nullptr;
  TEditorEnumerationRadio* FРежимТранзисторногоВыхода = nullptr;
  TEditorFloat* FМаксимальноеВремяПрогреваСвечейНакала = nullptr;
  TEditorInteger* FПопытокЗавестиДвигатель = nullptr;
  TEditorFloat* FВремяРаботыСтартера = nullptr;
  TEditorFloat* FПрогрессивнаяДобавка = nullptr;
  TEditorInteger* FЗадержкаВключенияACC = nullptr;
  TEditorInteger* FМаксимальноеВремяРаботыДвигателя = nullptr;
  TEditorInteger* FВремяТурботаймера = nullptr;
  TEditorEnumerationRadio* FПЗДоПостановкиПодОхрану = nullptr;
  TEditorEnumerationRadio* FРежимРелеОбходаИммобилайзера = nullptr;
  TEditorEnumerationRadio* FКонтрольДатчикаСкоростиПути = nullptr;
};

} // namespace Zelmar
