#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QPushButton>

namespace Zelmar::Shell {

QWidget* EngineModulePage(TBuilder& B, TPageButtons& AButtons) {
  AButtons.CheckEngine = new QPushButton(TrQ("Captions", "Холостые обороты двигателя"));
  auto* Engine = B.Group(
      TrNoop("Captions", "Двигатель"),
      {{B.Label(TrNoop("Captions", "Тип КПП")), B.Radios({"GearboxAutomatic", "GearboxManual"})},
       {B.Label(TrNoop("Captions", "Тип двигателя")), B.Radios({"FuelPetrol", "FuelDiesel"})},
       {B.Label(TrNoop("Captions", "Метод контроля работы двигателя")),
        B.Radios({"EngineCheckTachometer", "EngineCheckVoltage", "EngineCheckOilPressure"}, true)},
       {B.Label(TrNoop("Captions", "Полярность аварийного давления масла")),
        B.Button("OilPressurePolarity")},
       {B.Label(TrNoop("Captions", "При неготовности свечей накала")),
        B.Radios({"GlowPlugsNotReadyStart", "GlowPlugsNotReadyWait"}, true)},
       {B.Label(TrNoop("Captions", "Режим транзисторного выхода")),
        B.Radios({"TransistorOutputBlocking", "TransistorOutputStartConfirmation"}, true)},
       {B.Label(TrNoop("Captions", "ПЗ до постановки под охрану (АКПП)")),
        B.Radios({"IgnitionHoldOff", "IgnitionHoldOn"})},
       {B.Label(TrNoop("Captions", "Режим реле обхода иммобилайзера")),
        B.Radios({"ImmobiliserBypassRfid", "ImmobiliserBypassVats"})},
       {B.Label(TrNoop("Captions", "Контроль датчика скорости/пути")),
        B.Radios({"SpeedSensorControlOff", "SpeedSensorControlOn"})},
       {AButtons.CheckEngine, nullptr}});
  auto* Times = B.Group(
      TrNoop("Captions", "Запуск"),
      {{B.Label(TrNoop("Captions", "Максимальное время прогрева свечей накала")),
        B.Measured("GlowPlugTime")},
       {B.Label(TrNoop("Captions", "Попыток завести двигатель")), B.Spin("StartAttempts")},
       {B.Label(TrNoop("Captions", "Время работы стартера")), B.Measured("StarterTime")},
       {B.Label(TrNoop("Captions", "Прогрессивная добавка")), B.Measured("ProgressiveAddition")},
       {B.Label(TrNoop("Captions", "Задержка включения ACC")), B.Measured("AccDelay")},
       {B.Label(TrNoop("Captions", "Максимальное время работы двигателя")),
        B.Measured("MaxRunTime")},
       {B.Label(TrNoop("Captions", "Время турботаймера")), B.Measured("TurboTimerTime")}});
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
  return B.Side({Engine, B.Column({Times, Lights})});
}

} // namespace Zelmar::Shell
