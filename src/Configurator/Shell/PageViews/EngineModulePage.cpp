/*
 * Builds the engine module page from three groups: engine settings, start timings and light
 * indication. The engine group stands on the left, with the other two stacked in a column beside
 * it. The CaptionOf labels are created empty here and get their text only when the builder's
 * BindCaptions runs after every page is placed. The idle-check button is created here and handed
 * back through AButtons, so the window can connect it.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QPushButton>

namespace Zelmar::Shell {

QWidget* EngineModulePage(TBuilder& B, TPageButtons& AButtons) {
  // The button is made without a parent. Placing it in the group's last row reparents it, and
  // AButtons keeps the pointer.
  AButtons.CheckEngine = new QPushButton(TrQ("Captions", "Холостые обороты двигателя"));
  // Each row pairs a caption label with its control. A Radios call given true stacks its buttons
  // vertically. The last row holds a single cell, and Group spans a one-cell row across every
  // column of the group.
  auto* Engine = B.Group(
      TrNoop("Captions", "Двигатель"),
      {{B.CaptionOf("GearboxAutomatic"), B.Radios({"GearboxAutomatic", "GearboxManual"})},
       {B.CaptionOf("FuelPetrol"), B.Radios({"FuelPetrol", "FuelDiesel"})},
       {B.CaptionOf("EngineCheckTachometer"),
        B.Radios({"EngineCheckTachometer", "EngineCheckVoltage", "EngineCheckOilPressure"}, true)},
       {B.CaptionOf("OilPressurePolarity"), B.Button("OilPressurePolarity")},
       {B.CaptionOf("GlowPlugsNotReadyStart"),
        B.Radios({"GlowPlugsNotReadyStart", "GlowPlugsNotReadyWait"}, true)},
       {B.CaptionOf("TransistorOutputBlocking"),
        B.Radios({"TransistorOutputBlocking", "TransistorOutputStartConfirmation"}, true)},
       {B.CaptionOf("IgnitionHoldOff"), B.Radios({"IgnitionHoldOff", "IgnitionHoldOn"})},
       {B.CaptionOf("ImmobiliserBypassRfid"),
        B.Radios({"ImmobiliserBypassRfid", "ImmobiliserBypassVats"})},
       {B.CaptionOf("SpeedSensorControlOff"),
        B.Radios({"SpeedSensorControlOff", "SpeedSensorControlOn"})},
       {AButtons.CheckEngine, nullptr}});
  // Each Measured cell is a spin edit with its unit label beside it. StartAttempts is a plain spin
  // edit with no unit.
  auto* Times = B.Group(TrNoop("Captions", "Запуск"),
                        {{B.CaptionOf("GlowPlugTime"), B.Measured("GlowPlugTime")},
                         {B.CaptionOf("StartAttempts"), B.Spin("StartAttempts")},
                         {B.CaptionOf("StarterTime"), B.Measured("StarterTime")},
                         {B.CaptionOf("ProgressiveAddition"), B.Measured("ProgressiveAddition")},
                         {B.CaptionOf("AccDelay"), B.Measured("AccDelay")},
                         {B.CaptionOf("MaxRunTime"), B.Measured("MaxRunTime")},
                         {B.CaptionOf("TurboTimerTime"), B.Measured("TurboTimerTime")}});
  // These rows take static Label captions, not CaptionOf ones. Each label keeps its own text as
  // hint key.
  auto* Lights = B.Group(
      TrNoop("Captions", "Световая индикация"),
      {{B.Label(TrNoop("Captions", "Работы двигателя")),
        B.Radios({"EngineLightsOff", "EngineLightsShortFlashes", "EngineLightsLongBlinks",
                  "EngineLightsSteady"},
                 true)},
       {B.Label(TrNoop("Captions", "Постановок и снятий")),
        B.Radios({"ArmingLightsOff", "ArmingLightsOn"})},
       {B.Label(TrNoop("Captions", "Предупреждений")),
        B.Radios({"WarningLightsOff", "WarningLightsOn"})},
       {B.Label(TrNoop("Captions", "Тревог")), B.Radios({"AlarmLightsOff", "AlarmLightsOn"})}});
  // Side aligns each widget to the top and ends with a stretch, so spare width goes to the right
  // of the groups.
  return B.Side({Engine, B.Column({Times, Lights})});
}

} // namespace Zelmar::Shell
