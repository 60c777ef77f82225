/*
 * Builds the inputs page: six per-input editor lists, each over a 4-byte record from kInputRecords
 * plus a delay byte, then the sensor and voltage editors, each tied by name to a control and to a
 * fixed address in the configuration image. Initialize must run first, because Update and
 * MakeAsDefault dereference the editor pointers it fills. Update lets each monitoring flag enable
 * or disable the values under it, while each input's own Update gates its delay by mode.
 * MakeAsDefault writes factory values through the editors.
 */
#include "Configurator/Pages/FormInputs.h"

#include "Configurator/Core/Tr.h"

#include <algorithm>

namespace Zelmar {

namespace {

// Input k's record starts at 4808 + 4·k: for k = 2 that is 4816, with its mode byte at 4818 and
// its trigger byte at 4819.
constexpr TAddress kInputRecords = 4808; // 4 bytes per input: polarity, (unused), mode, trigger
constexpr TAddress kInputRecordSize = 4;
// The delays sit apart from the records: input k's delay byte is 5016 + k, so the six inputs use
// 5016..5021.
constexpr TAddress kInputDelays = 5016; // one byte per input
// The upper end of every tilt track, on both the accelerometer and the built-in shock sensor.
constexpr int kTiltTrackMax = 15;

struct TInputDefault {
  int Mode;
  int Polarity;
};
// Factory mode and polarity per input, row k for input k+1. Mode indexes InputModes(), so the
// first input defaults to item 8, "Зажигание/запрет постановки", and the others to items 1, 2, 1,
// 7 and 6.
constexpr TInputDefault kInputDefaults[kInputCount] = {{8, 0}, {1, 1}, {2, 1},
                                                       {1, 1}, {7, 1}, {6, 1}};

} // namespace

const std::vector<std::string>& TFormInputs::InputModes() {
  // Function-local static, built on the first call and shared by every input combo. The position
  // of an item is the stored value, so inserting an item shifts the meaning of every saved mode
  // after it.
  static const std::vector<std::string> Modes = {
      "Отключен",
      "Немедленный",
      "С задержкой",
      "Круглосуточный",
      "Постановка/снятие уровнем",
      "Постановка/снятие импульсом",
      "Постановка импульсом",
      "Снятие импульсом",
      "Зажигание/запрет постановки",
      "Валет",
      "Открытие багажника",
      "Багажник",
      "Тихая тревога",
      "Постановка импульсом с подтв.",
      "Снятие импульсом с подтв.",
      "Подтверждение постановки/снятия",
      "Постановка парным импульсом",
      "Постановка парным импульсом с подтверждением",
      "Снятие парным импульсом",
      "Снятие парным импульсом с подтверждением",
  };
  return Modes;
}

void TEditorInput::Initialize(TConfigAccessor& AConfig) {
  TEditorsList::Initialize(AConfig);
  // FId must be 0..5 before this runs, because the record address, the delay address and the
  // control names are all derived from it.
  ZCHECK(FId >= 0 && FId < kInputCount);
  const int k = FId;
  FCaption = "Вход " + std::to_string(k + 1);
  // For FId = 0 this is 4808: mode at 4810, polarity in bit 0x01 of 4808, trigger at 4811; byte
  // 4809 is not used.
  const auto Record = static_cast<TAddress>(kInputRecords + kInputRecordSize * k);
  // The whole mode byte (mask 0xFF) is the index into InputModes().
  FРежим = Add<TEditorEnumerationCombo>("Режим", FControls.Combo(Numbered("InputMode", k)),
                                        Record + 2, TBitNumbers{0xFF}, TFormInputs::InputModes());
  FПолярность = Add<TEditorEnumerationIcons>(
      "Полярность сработки", FControls.Button(Numbered("InputPolarity", k)), Record,
      TBitNumbers{0x01}, FrontOrShear(), FrontOrShearIcons());
  FСработка = WithUnit(Add<TEditorFloat>("Сработка", FControls.Spin(Numbered("InputTrigger", k)),
                                         Record + 3, evByte, 0.1, 25.5, mp10),
                       "с");
  FЗадержка =
      WithUnit(Add<TEditorFloat>("Задержка", FControls.Spin(Numbered("InputDelay", k)),
                                 static_cast<TAddress>(kInputDelays + k), evByte, 1.0, 25.5, mp10),
               "с");
  // A change of mode must re-run this list's Update so that the delay's enabled state follows it.
  UpdateWhenChanged(this, {FРежим});
}

void TEditorInput::Update() {
  TEditorsList::Update();
  // Indexes into InputModes(): "С задержкой", the two "с подтв." pulse modes and the four
  // paired-pulse modes. Item 15, "Подтверждение постановки/снятия", is not among them.
  static constexpr int kModesWithDelay[] = {2, 13, 14, 16, 17, 18, 19};
  const auto Mode = VarToInteger(FРежим->GetValue());
  FЗадержка->SetEnabled(std::find(std::begin(kModesWithDelay), std::end(kModesWithDelay), Mode) !=
                        std::end(kModesWithDelay));
}

void TFormInputs::Initialize() {
  const TPageControls C{Controls()};
  TEditorInput** Inputs[kInputCount] = {&FВход1, &FВход2, &FВход3, &FВход4, &FВход5, &FВход6};
  // The six inputs are added in page order, before the sensor editors, and fill FВход1..FВход6
  // through the pointer table.
  for (TEditorInput** Input : Inputs)
    *Input = Add<TEditorInput>(Controls());

  // Shock sensor control and delay are bits 0 and 1 of the same byte 4856. The trigger is the next
  // byte, and the delay time sits at 5022, right after the six input delays.
  FДатчикУдараКонтроль =
      Add<TEditorFlag>("Датчик удара - контроль", C.Check("ShockSensorControl"), 4856, 0);
  FДатчикУдараСработка =
      WithUnit(Add<TEditorFloat>("Датчик удара - сработка", C.Spin("ShockSensorTrigger"), 4857,
                                 evByte, 0.1, 5.0, mp10),
               "с");
  FДатчикУдараЗадержка =
      Add<TEditorFlag>("Датчик удара - задержка", C.Check("ShockSensorDelay"), 4856, 1);
  FДатчикУдараЗадержкаВремя =
      WithUnit(Add<TEditorFloat>("Датчик удара - время задержки", C.Spin("ShockSensorDelayTime"),
                                 5022, evByte, 1.0, 25.5, mp10),
               "с");
  // The volume sensor repeats the pattern one pair higher: its flag is bit 0 of 4858 and its
  // trigger is 4859.
  FДатчикОбъемаКонтроль =
      Add<TEditorFlag>("Датчик объема - контроль", C.Check("VolumeSensorControl"), 4858, 0);
  FДатчикОбъемаСработка =
      WithUnit(Add<TEditorFloat>("Датчик объема - сработка", C.Spin("VolumeSensorTrigger"), 4859,
                                 evByte, 0.1, 5.0, mp10),
               "с");
  // Bit 0x01 of 4860 holds the choice: 0 keeps sensor power and 1 switches it off, in the order of
  // the two radios.
  FПитаниеДатчиков = Add<TEditorEnumerationRadio>(
      "Питание датчиков при снятии с охраны", C.Radios({"SensorPowerKeep", "SensorPowerOff"}), 4860,
      TBitNumbers{0x01}, std::vector<std::string>{"Не отключать", "Отключать"});
  FКонтрольAкселерометра = Add<TEditorFlag>(
      "Контроль акселерометра",
      C.Check("AccelerometerControl", TrNoop("Captions", "Контроль акселерометра")), 4993, 0);
  // The tilt tracks show thresholds 0..15 (raw 0..60).
  FАкселерометр =
      Add<TEditorAccelerometer>("Акселерометр", C.Track("AccelerometerWarning", 0, kTiltTrackMax),
                                C.Track("AccelerometerAlarm", 0, kTiltTrackMax), 4994);

  // Each monitor block takes 8 bytes: a flag byte (4833, 4841, 4849), two 16-bit thresholds two
  // bytes apart, then a trigger byte. The values are created below.
  FБортовоеНапряжениеКонтроль =
      Add<TEditorFlag>("Контроль", C.Check("BoardVoltageControl"), 4833, 0);
  FРезервнаяБатареяКонтроль =
      Add<TEditorFlag>("Контроль", C.Check("ReserveBatteryControl"), 4841, 0);
  FЗапускаДвигателяКонтроль =
      Add<TEditorFlag>("Контроль Запуска двигателя", C.Check("EngineStartControl"), 4849, 0);

  // Thresholds are words, editable over 9.0..25.0 V. The lambda captures by reference, so it is
  // only valid inside Initialize.
  auto Voltage = [&](const char* ACaption, const char* AName, TAddress AAddress) {
    return WithUnit(Add<TEditorFloat>(ACaption, C.Spin(AName), AAddress, evWord, 9.0, 25.0, mp10),
                    "В");
  };
  // Triggers are single bytes over 0.1..25.5 s, like the input triggers.
  auto Trigger = [&](const char* AName, TAddress AAddress) {
    return WithUnit(Add<TEditorFloat>("Сработка", C.Spin(AName), AAddress, evByte, 0.1, 25.5, mp10),
                    "с");
  };
  FБортовоеНапряжениеНеисправность = Voltage("Неисправность", "BoardVoltageFault", 4835);
  FБортовоеНапряжениеВосстановление = Voltage("Восстановление", "BoardVoltageRestore", 4837);
  FБортовоеНапряжениеСработка = Trigger("BoardVoltageTrigger", 4839);
  FРезервнаяБатареяНеисправность = Voltage("Неисправность", "ReserveBatteryFault", 4843);
  FРезервнаяБатареяВосстановление = Voltage("Восстановление", "ReserveBatteryRestore", 4845);
  FРезервнаяБатареяСработка = Trigger("ReserveBatteryTrigger", 4847);
  FЗапускаДвигателяВключение = Voltage("Включение", "EngineStartOn", 4851);
  FЗапускаДвигателяВыключение = Voltage("Выключение", "EngineStartOff", 4853);
  FЗапускаДвигателяСработка = Trigger("EngineStartTrigger", 4855);

  FВстроенныйДатчикУдараКонтроль =
      Add<TEditorFlag>("Контроль Встроенный Датчик Удара",
                       C.Check("BuiltInShockControl", TrNoop("Captions", "Контроль")), 5037, 0);
  FВстроенныйДатчикУдара = Add<TEditorAccelerometer>(
      "Встроенный Датчик Удара", C.Track("BuiltInShockWarning", 0, kTiltTrackMax),
      C.Track("BuiltInShockAlarm", 0, kTiltTrackMax), 5038);

  // Re-run Update when any of the four gating flags changes, so their dependent values are enabled
  // or disabled at once.
  UpdateWhenChanged(this, {FБортовоеНапряжениеКонтроль, FРезервнаяБатареяКонтроль,
                           FЗапускаДвигателяКонтроль, FДатчикУдараЗадержка});
}

void TFormInputs::Update() {
  TEditorsForm::Update();
  auto On = [](TEditor* AFlag) { return VarToBoolean(AFlag->GetValue()); };
  // Each flag gates its own group: with board voltage control off, the fault, restore and trigger
  // values are all disabled.
  const bool Board = On(FБортовоеНапряжениеКонтроль);
  FБортовоеНапряжениеНеисправность->SetEnabled(Board);
  FБортовоеНапряжениеВосстановление->SetEnabled(Board);
  FБортовоеНапряжениеСработка->SetEnabled(Board);
  const bool Reserve = On(FРезервнаяБатареяКонтроль);
  FРезервнаяБатареяНеисправность->SetEnabled(Reserve);
  FРезервнаяБатареяВосстановление->SetEnabled(Reserve);
  FРезервнаяБатареяСработка->SetEnabled(Reserve);
  const bool Engine = On(FЗапускаДвигателяКонтроль);
  FЗапускаДвигателяВключение->SetEnabled(Engine);
  FЗапускаДвигателяВыключение->SetEnabled(Engine);
  FЗапускаДвигателяСработка->SetEnabled(Engine);
  // The shock delay time depends on the delay flag, not on the shock control flag.
  FДатчикУдараЗадержкаВремя->SetEnabled(On(FДатчикУдараЗадержка));
}

void TFormInputs::MakeAsDefault() {
  // Inputs() returns the six pointers in page order, so index k pairs with kInputDefaults[k].
  const auto Inputs = this->Inputs();
  for (int k = 0; k < kInputCount; ++k) {
    TEditorInput& Input = *Inputs[k];
    Input.FРежим->SetValue(std::int64_t{kInputDefaults[k].Mode});
    Input.FПолярность->SetValue(std::int64_t{kInputDefaults[k].Polarity});
    // Every input gets the same trigger of 0.2 s and delay of 10 s; only mode and polarity differ.
    Input.FСработка->SetValue(0.2);
    Input.FЗадержка->SetValue(10.0);
  }
  FДатчикУдараКонтроль->SetValue(true);
  FДатчикУдараСработка->SetValue(0.2);
  FДатчикУдараЗадержка->SetValue(true);
  FДатчикУдараЗадержкаВремя->SetValue(10.0);
  FДатчикОбъемаКонтроль->SetValue(true);
  FДатчикОбъемаСработка->SetValue(0.2);
  FПитаниеДатчиков->SetValue(std::int64_t{1});
  FКонтрольAкселерометра->SetValue(true);
  // Both tilt values lie within the 0..kTiltTrackMax range of the tracks.
  FАкселерометр->SetValue1(std::int64_t{6});
  FАкселерометр->SetValue2(std::int64_t{8});
  FБортовоеНапряжениеКонтроль->SetValue(true);
  FРезервнаяБатареяКонтроль->SetValue(true);
  FЗапускаДвигателяКонтроль->SetValue(true);
  FБортовоеНапряжениеНеисправность->SetValue(10.5);
  FБортовоеНапряжениеВосстановление->SetValue(11.0);
  FБортовоеНапряжениеСработка->SetValue(5.0);
  FРезервнаяБатареяНеисправность->SetValue(10.5);
  FРезервнаяБатареяВосстановление->SetValue(11.0);
  FРезервнаяБатареяСработка->SetValue(5.0);
  // The engine-start switch-on threshold is set above the switch-off one: 13.7 V over 13.5 V.
  FЗапускаДвигателяВключение->SetValue(13.7);
  FЗапускаДвигателяВыключение->SetValue(13.5);
  FЗапускаДвигателяСработка->SetValue(3.0);
  // The built-in shock sensor starts unmonitored, unlike the external sensors, but its thresholds
  // are still set.
  FВстроенныйДатчикУдараКонтроль->SetValue(false);
  FВстроенныйДатчикУдара->SetValue1(std::int64_t{6});
  FВстроенныйДатчикУдара->SetValue2(std::int64_t{8});
}

} // namespace Zelmar
