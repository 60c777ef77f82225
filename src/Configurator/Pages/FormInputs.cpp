#include "Configurator/Pages/FormInputs.h"

#include <algorithm>

namespace Zelmar {

namespace {

constexpr TAddress kInputRecords = 4808; // 4 bytes per input: polarity, (unused), mode, trigger
constexpr TAddress kInputRecordSize = 4;
constexpr TAddress kInputDelays = 5016; // one byte per input
constexpr int kTiltTrackMax = 15;

std::string Numbered(const char* AName, int AIndex) { return AName + std::to_string(AIndex + 1); }

struct TInputDefault {
  int Mode;
  int Polarity;
};
constexpr TInputDefault kInputDefaults[kInputCount] = {{8, 0}, {1, 1}, {2, 1},
                                                       {1, 1}, {7, 1}, {6, 1}};

} // namespace

const std::vector<std::string>& TFormInputs::InputModes() {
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
  const auto k = static_cast<std::size_t>(FId);
  ZCHECK(k < kInputCount);
  const auto Record = static_cast<TAddress>(kInputRecords + kInputRecordSize * k);
  FРежим = Put(std::make_unique<TEditorEnumerationCombo>(
      "Режим", FControls.Modes[k], Record + 2, TBitNumbers{0xFF}, TFormInputs::InputModes()));
  FПолярность = Put(std::make_unique<TEditorEnumerationIcons>(
      "Полярность сработки", FControls.Polarities[k], Record, TBitNumbers{0x01},
      std::vector<std::string>{"Фронт", "Срез"},
      std::vector<std::string>{"INPUT.FRONT", "INPUT.SHEAR"}));
  FСработка = Put(std::make_unique<TEditorFloat>("Сработка", FControls.Triggers[k], Record + 3,
                                                 evByte, 0.1, 25.5, mp10));
  FЗадержка = Put(std::make_unique<TEditorFloat>("Задержка", FControls.Delays[k],
                                                 static_cast<TAddress>(kInputDelays + k), evByte,
                                                 1.0, 25.5, mp10));
  FРежим->AttachOnChangeEvent(TEditorChangeEvent::Of<&TEditorInput::UpdateOnChange>(this));
}

void TEditorInput::Update() {
  TEditorsList::Update();
  static constexpr int kModesWithDelay[] = {2, 13, 14, 16, 17, 18, 19};
  const auto Mode = VarToInteger(FРежим->GetValue());
  FЗадержка->SetEnabled(std::find(std::begin(kModesWithDelay), std::end(kModesWithDelay), Mode) !=
                        std::end(kModesWithDelay));
}

void TFormInputs::Initialize() {
  IControlSource& Source = Controls();
  for (int k = 0; k < kInputCount; ++k) {
    FInputControls.Modes[k] = &Source.ComboBox(Numbered("InputMode", k));
    FInputControls.Polarities[k] = &Source.PushButton(Numbered("InputPolarity", k));
    FInputControls.Triggers[k] = &Source.SpinEdit(Numbered("InputTrigger", k));
    FInputControls.Delays[k] = &Source.SpinEdit(Numbered("InputDelay", k));
  }
  // The tilt tracks show thresholds 0..15 (raw 0..60).
  for (const char* Name :
       {"AccelerometerWarning", "AccelerometerAlarm", "BuiltInShockWarning", "BuiltInShockAlarm"}) {
    Source.TrackBar(Name).SetMin(0);
    Source.TrackBar(Name).SetMax(kTiltTrackMax);
  }

  TEditorInput** Inputs[kInputCount] = {&FВход1, &FВход2, &FВход3, &FВход4, &FВход5, &FВход6};
  for (TEditorInput** Input : Inputs)
    *Input = Put(std::make_unique<TEditorInput>(FInputControls));

  FДатчикУдараКонтроль = Put(std::make_unique<TEditorFlag>(
      "Датчик удара - контроль", &Source.CheckBox("ShockSensorControl"), 4856, 0));
  FДатчикУдараСработка = Put(std::make_unique<TEditorFloat>("Датчик удара - сработка",
                                                            &Source.SpinEdit("ShockSensorTrigger"),
                                                            4857, evByte, 0.1, 5.0, mp10));
  FДатчикУдараЗадержка = Put(std::make_unique<TEditorFlag>(
      "Датчик удара - задержка", &Source.CheckBox("ShockSensorDelay"), 4856, 1));
  FДатчикУдараЗадержкаВремя = Put(std::make_unique<TEditorFloat>(
      "Датчик удара - время задержки", &Source.SpinEdit("ShockSensorDelayTime"), 5022, evByte, 1.0,
      25.5, mp10));
  FДатчикОбъемаКонтроль = Put(std::make_unique<TEditorFlag>(
      "Датчик объема - контроль", &Source.CheckBox("VolumeSensorControl"), 4858, 0));
  FДатчикОбъемаСработка = Put(std::make_unique<TEditorFloat>(
      "Датчик объема - сработка", &Source.SpinEdit("VolumeSensorTrigger"), 4859, evByte, 0.1, 5.0,
      mp10));
  FПитаниеДатчиков = Put(std::make_unique<TEditorEnumerationRadio>(
      "Питание датчиков при снятии с охраны",
      std::vector<IRadioButton*>{&Source.RadioButton("SensorPowerKeep"),
                                 &Source.RadioButton("SensorPowerOff")},
      4860, TBitNumbers{0x01}, std::vector<std::string>{"Не отключать", "Отключать"}));
  FКонтрольAкселерометра = Put(std::make_unique<TEditorFlag>(
      "Контроль акселерометра", &Source.CheckBox("AccelerometerControl"), 4993, 0));
  FАкселерометр = Put(std::make_unique<TEditorAccelerometer>(
      "Акселерометр", &Source.TrackBar("AccelerometerWarning"),
      &Source.TrackBar("AccelerometerAlarm"), 4994));

  FБортовоеНапряжениеКонтроль = Put(
      std::make_unique<TEditorFlag>("Контроль", &Source.CheckBox("BoardVoltageControl"), 4833, 0));
  FРезервнаяБатареяКонтроль = Put(std::make_unique<TEditorFlag>(
      "Контроль", &Source.CheckBox("ReserveBatteryControl"), 4841, 0));
  FЗапускаДвигателяКонтроль = Put(std::make_unique<TEditorFlag>(
      "Контроль Запуска двигателя", &Source.CheckBox("EngineStartControl"), 4849, 0));

  auto Voltage = [&](const char* ACaption, const char* AName, TAddress AAddress) {
    return Put(std::make_unique<TEditorFloat>(ACaption, &Source.SpinEdit(AName), AAddress, evWord,
                                              9.0, 25.0, mp10));
  };
  auto Trigger = [&](const char* AName, TAddress AAddress) {
    return Put(std::make_unique<TEditorFloat>("Сработка", &Source.SpinEdit(AName), AAddress, evByte,
                                              0.1, 25.5, mp10));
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

  FВстроенныйДатчикУдараКонтроль = Put(std::make_unique<TEditorFlag>(
      "Контроль Встроенный Датчик Удара", &Source.CheckBox("BuiltInShockControl"), 5037, 0));
  FВстроенныйДатчикУдара = Put(std::make_unique<TEditorAccelerometer>(
      "Встроенный Датчик Удара", &Source.TrackBar("BuiltInShockWarning"),
      &Source.TrackBar("BuiltInShockAlarm"), 5038));

  for (TEditor* Rule : {static_cast<TEditor*>(FБортовоеНапряжениеКонтроль),
                        static_cast<TEditor*>(FРезервнаяБатареяКонтроль),
                        static_cast<TEditor*>(FЗапускаДвигателяКонтроль),
                        static_cast<TEditor*>(FДатчикУдараЗадержка)})
    Rule->AttachOnChangeEvent(TEditorChangeEvent::Of<&TFormInputs::UpdateOnChange>(this));
}

void TFormInputs::Update() {
  TEditorsForm::Update();
  auto On = [](TEditor* AFlag) { return VarToBoolean(AFlag->GetValue()); };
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
  FДатчикУдараЗадержкаВремя->SetEnabled(On(FДатчикУдараЗадержка));
}

void TFormInputs::MakeAsDefault() {
  const auto Inputs = this->Inputs();
  for (int k = 0; k < kInputCount; ++k) {
    TEditorInput& Input = *Inputs[k];
    Input.FРежим->SetValue(std::int64_t{kInputDefaults[k].Mode});
    Input.FПолярность->SetValue(std::int64_t{kInputDefaults[k].Polarity});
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
  FЗапускаДвигателяВключение->SetValue(13.7);
  FЗапускаДвигателяВыключение->SetValue(13.5);
  FЗапускаДвигателяСработка->SetValue(3.0);
  FВстроенныйДатчикУдараКонтроль->SetValue(false);
  FВстроенныйДатчикУдара->SetValue1(std::int64_t{6});
  FВстроенныйДатчикУдара->SetValue2(std::int64_t{8});
}

} // namespace Zelmar
