/*
 * Builds the engine remote-start page. Initialize binds each setting to its controls and a
 * configuration byte or bit field, Update enables the glow-plug settings and the ignition hold
 * from the current fuel and gearbox choices, and MakeAsDefault writes the factory values. Most
 * two-way choices share byte 5065, each taking a different single bit, while the light signalling
 * shares 5074. Initialize must run first, since the other two methods use the pointers it sets.
 */
#include "Configurator/Pages/FormECM.h"

#include "Configurator/Pages/PageControls.h"
#include "Configurator/Pages/PageItems.h"

namespace Zelmar {

namespace {

constexpr TAddress kEngineOptions = 5065; // eight one-bit settings
constexpr TAddress kLightOptions = 5074;  // light of the running engine (bits 0..4), then 5..7
// These are item indexes: 0 is "АКПП", the first gearbox item, and 1 is "Дизель", the second fuel
// item.
constexpr int kAutomaticGearbox = 0;
constexpr int kDiesel = 1;

using TItems = std::vector<std::string>;

// The list is built once, on the first call, and shared by the three light radios and the ignition
// hold.
const TItems& OffOrOn() {
  static const TItems Items = {"Выключена", "Включена"};
  return Items;
}

} // namespace

void TFormECM::Initialize() {
  const TPageControls C{Controls()};
  // The TBitNumbers values used with 5065 are 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40 and 0x80,
  // one per setting, so no two settings overlap in that byte.
  FТипКПП = Add<TEditorEnumerationRadio>("Тип КПП", C.Radios({"GearboxAutomatic", "GearboxManual"}),
                                         kEngineOptions, TBitNumbers{0x01}, TItems{"АКПП", "МКПП"});
  FТипДвигателя =
      Add<TEditorEnumerationRadio>("Тип двигателя", C.Radios({"FuelPetrol", "FuelDiesel"}),
                                   kEngineOptions, TBitNumbers{0x02}, TItems{"Бензин", "Дизель"});
  // The engine-check method has byte 5066 to itself (0xFF) and offers three items.
  FМетодКонтроляРаботыДвигателя = Add<TEditorEnumerationRadio>(
      "Метод контроля работы двигателя",
      C.Radios({"EngineCheckTachometer", "EngineCheckVoltage", "EngineCheckOilPressure"}), 5066,
      TBitNumbers{0xFF}, TItems{"Тахометр", "Напряжение", "Датчик давления масла"});
  FПолярностьАварийногоДавленияМасла = Add<TEditorEnumerationIcons>(
      "Полярность аварийного давления масла", C.Button("OilPressurePolarity"), kEngineOptions,
      TBitNumbers{0x10}, FrontOrShear(), FrontOrShearIcons());
  FПриНеготовностиСвечейНакала = Add<TEditorEnumerationRadio>(
      "При неготовности свечей накала",
      C.Radios({"GlowPlugsNotReadyStart", "GlowPlugsNotReadyWait"}), kEngineOptions,
      TBitNumbers{0x04}, TItems{"Заводить", "Не заводить"});
  // The engine light takes 0x1F of 5074 for its four choices, leaving 0x20, 0x40 and 0x80 to the
  // three on/off light settings below.
  FСветоваяИндикацияРаботыДвигателя = Add<TEditorEnumerationRadio>(
      "Световая индикация работы двигателя",
      C.Radios({"EngineLightsOff", "EngineLightsShortFlashes", "EngineLightsLongBlinks",
                "EngineLightsSteady"}),
      kLightOptions, TBitNumbers{0x1F},
      TItems{"Выключена", "Короткие вспышки", "Длинные мигания", "Постоянная"});
  FСветоваяИндикацияПостановокСнятий = Add<TEditorEnumerationRadio>(
      "Световая индикация постановок и снятий", C.Radios({"ArmingLightsOff", "ArmingLightsOn"}),
      kLightOptions, TBitNumbers{0x20}, OffOrOn());
  FСветоваяИндикацияПредупреждений = Add<TEditorEnumerationRadio>(
      "Световая индикация предупреждений", C.Radios({"WarningLightsOff", "WarningLightsOn"}),
      kLightOptions, TBitNumbers{0x40}, OffOrOn());
  FСветоваяИндикацияТревог = Add<TEditorEnumerationRadio>(
      "Световая индикация тревог", C.Radios({"AlarmLightsOff", "AlarmLightsOn"}), kLightOptions,
      TBitNumbers{0x80}, OffOrOn());
  FРежимТранзисторногоВыхода = Add<TEditorEnumerationRadio>(
      "Режим транзисторного выхода",
      C.Radios({"TransistorOutputBlocking", "TransistorOutputStartConfirmation"}), kEngineOptions,
      TBitNumbers{0x08}, TItems{"Блокировка", "Подтверждение запуска"});
  // With mp10, the byte's range 0..255 spans 0.0..25.5, so the 4.0 s default is stored as 40.
  FМаксимальноеВремяПрогреваСвечейНакала =
      WithUnit(Add<TEditorFloat>("Максимальное время прогрева свечей накала",
                                 C.Spin("GlowPlugTime"), 5067, evByte, 1.0, 25.5, mp10),
               "с");
  // Attempts (3..5) and, further down, the maximum run time (5..30 minutes) use less than the
  // byte's range; the ACC delay and turbo timer use the full 0..255 s.
  FПопытокЗавестиДвигатель =
      Add<TEditorInteger>("Попыток завести двигатель", C.Spin("StartAttempts"), 5068, evByte, 3, 5);
  FВремяРаботыСтартера = WithUnit(Add<TEditorFloat>("Время работы стартера", C.Spin("StarterTime"),
                                                    5069, evByte, 0.5, 5.0, mp10),
                                  "с");
  FПрогрессивнаяДобавка =
      WithUnit(Add<TEditorFloat>("Прогрессивная добавка", C.Spin("ProgressiveAddition"), 5070,
                                 evByte, 0.1, 2.0, mp10),
               "с");
  FЗадержкаВключенияACC = WithUnit(
      Add<TEditorInteger>("Задержка включения ACC", C.Spin("AccDelay"), 5071, evByte, 0, 255), "с");
  FМаксимальноеВремяРаботыДвигателя =
      WithUnit(Add<TEditorInteger>("Максимальное время работы двигателя", C.Spin("MaxRunTime"),
                                   5072, evByte, 5, 30),
               "мин");
  FВремяТурботаймера = WithUnit(
      Add<TEditorInteger>("Время турботаймера", C.Spin("TurboTimerTime"), 5073, evByte, 0, 255),
      "с");
  FПЗДоПостановкиПодОхрану = Add<TEditorEnumerationRadio>(
      "ПЗ до постановки под охрану (АКПП)", C.Radios({"IgnitionHoldOff", "IgnitionHoldOn"}),
      kEngineOptions, TBitNumbers{0x20}, OffOrOn());
  FРежимРелеОбходаИммобилайзера =
      Add<TEditorEnumerationRadio>("Режим реле обхода иммобилайзера",
                                   C.Radios({"ImmobiliserBypassRfid", "ImmobiliserBypassVats"}),
                                   kEngineOptions, TBitNumbers{0x40}, TItems{"RFID", "VATS"});
  FКонтрольДатчикаСкоростиПути = Add<TEditorEnumerationRadio>(
      "Контроль датчика скорости/пути", C.Radios({"SpeedSensorControlOff", "SpeedSensorControlOn"}),
      kEngineOptions, TBitNumbers{0x80}, TItems{"Выключен", "Включен"});

  // Update reads these two, so a change of fuel or gearbox re-evaluates which controls are
  // enabled.
  UpdateWhenChanged(this, {FТипДвигателя, FТипКПП});
}

void TFormECM::Update() {
  TEditorsForm::Update();
  // Only index kDiesel enables the glow-plug time and readiness choice; the ignition hold needs
  // index kAutomaticGearbox.
  const bool Diesel = VarToInteger(FТипДвигателя->GetValue()) == kDiesel;
  FМаксимальноеВремяПрогреваСвечейНакала->SetEnabled(Diesel);
  FПриНеготовностиСвечейНакала->SetEnabled(Diesel);
  FПЗДоПостановкиПодОхрану->SetEnabled(VarToInteger(FТипКПП->GetValue()) == kAutomaticGearbox);
}

// Gearbox 0 and fuel 0 make an automatic petrol engine. Once Update runs, the glow-plug controls
// are disabled and the ignition hold, set on, stays editable.
void TFormECM::MakeAsDefault() {
  FТипКПП->SetValue(std::int64_t{0});
  FТипДвигателя->SetValue(std::int64_t{0});
  FМетодКонтроляРаботыДвигателя->SetValue(std::int64_t{0});
  FПолярностьАварийногоДавленияМасла->SetValue(std::int64_t{1});
  FПриНеготовностиСвечейНакала->SetValue(std::int64_t{0});
  FСветоваяИндикацияРаботыДвигателя->SetValue(std::int64_t{1});
  FСветоваяИндикацияПостановокСнятий->SetValue(std::int64_t{1});
  FСветоваяИндикацияПредупреждений->SetValue(std::int64_t{1});
  FСветоваяИндикацияТревог->SetValue(std::int64_t{1});
  FРежимТранзисторногоВыхода->SetValue(std::int64_t{0});
  FМаксимальноеВремяПрогреваСвечейНакала->SetValue(4.0);
  FПопытокЗавестиДвигатель->SetValue(std::int64_t{3});
  FВремяРаботыСтартера->SetValue(2.0);
  FПрогрессивнаяДобавка->SetValue(0.5);
  FЗадержкаВключенияACC->SetValue(std::int64_t{45});
  FМаксимальноеВремяРаботыДвигателя->SetValue(std::int64_t{10});
  FВремяТурботаймера->SetValue(std::int64_t{30});
  FПЗДоПостановкиПодОхрану->SetValue(std::int64_t{1});
  FРежимРелеОбходаИммобилайзера->SetValue(std::int64_t{0});
  FКонтрольДатчикаСкоростиПути->SetValue(std::int64_t{1});
}

} // namespace Zelmar
