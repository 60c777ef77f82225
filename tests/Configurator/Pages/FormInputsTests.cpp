#include "Support/EditorFixture.h"

#include "Configurator/Pages/FormInputs.h"

namespace Zelmar {
namespace {

using namespace Testing;

class InputsPage : public testing::Test {
protected:
  TBytes Bytes(TAddress AAddress, std::size_t ACount) const {
    return ImageBytes(Config, AAddress, ACount);
  }
  std::uint16_t Word(TAddress AAddress) const {
    return static_cast<std::uint16_t>(Config.Data()[AAddress] | Config.Data()[AAddress + 1] << 8);
  }

  TConfigAccessor Config;
  THeadlessControls Controls;
  TConfigurator Configurator{Config, Controls};
  TFormInputs& Page = Configurator.GetForm<TFormInputs>();
};

TEST_F(InputsPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  EXPECT_EQ(Bytes(4808, 24),
            (TBytes{0x00, 0x00, 0x08, 0x02, 0x01, 0x00, 0x01, 0x02, 0x01, 0x00, 0x02, 0x02,
                    0x01, 0x00, 0x01, 0x02, 0x01, 0x00, 0x07, 0x02, 0x01, 0x00, 0x06, 0x02}));
  EXPECT_EQ(Bytes(5016, 6), TBytes(6, 100));

  // clang-format off
  const struct {
    TAddress Address;
    unsigned Expected;
    bool IsWord;
  } Scalars[] = {
      {4856, 0x03, false}, // shock sensor: control and delay
      {4857, 2, false},    {5022, 100, false}, {4858, 1, false}, {4859, 2, false},
      {4860, 1, false},    {4993, 1, false},   {4994, 24, false}, {4995, 32, false},
      {4833, 1, false},    {4835, 105, true},  {4837, 110, true}, {4839, 50, false},
      {4841, 1, false},    {4843, 105, true},  {4845, 110, true}, {4847, 50, false},
      {4849, 1, false},    {4851, 137, true},  {4853, 135, true}, {4855, 30, false},
      {5037, 0, false},    {5038, 24, false},  {5039, 32, false},
  };
  // clang-format on
  for (const auto& Scalar : Scalars)
    EXPECT_EQ(Scalar.IsWord ? Word(Scalar.Address) : Config.Data()[Scalar.Address], Scalar.Expected)
        << "address " << Scalar.Address;

  EXPECT_TRUE(Config.Defaults());
  EXPECT_FALSE(Config.Changed());
  EXPECT_EQ(Controls.ComboBox("InputMode1").ItemIndex(), 8);
  EXPECT_EQ(Controls.PushButton("InputPolarity2").Glyph(), "INPUT.SHEAR");
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("BoardVoltageFault").Value(), 10.5);
  EXPECT_EQ(Controls.TrackBar("AccelerometerAlarm").Position(), 8);
  EXPECT_TRUE(Controls.RadioButton("SensorPowerOff").Checked());
}

TEST_F(InputsPage, ResetKeepsBytesThatNoSettingOwns) {
  TBytes Image(kConfigSize, 0xEE);
  LoadBytes(Config, 0, Image);
  Configurator.MakeAsDefault();
  for (TAddress Gap : {4809, 4813, 4832, 4834, 4840, 4842, 4848, 4850, 5075, 8191})
    EXPECT_EQ(Config.Data()[Gap], 0xEE) << "address " << Gap;
  EXPECT_EQ(Config.Data()[4812], 0xEF) << "bits 1..7 of the polarity byte are kept";
  EXPECT_EQ(Config.Data()[4856], 0xEF) << "shock control and delay bits set, the rest kept";
}

TEST_F(InputsPage, RefreshRepairsOutOfRangeValuesToTheirMinimum) {
  Configurator.MakeAsDefault();
  LoadBytes(Config, 5016, {0});          // input 1 delay below 1.0 s
  LoadBytes(Config, 4835, {0x2C, 0x01}); // board fault 30.0 V, above 25.0
  LoadBytes(Config, 4814, {25});         // input 2 mode beyond the last item
  LoadBytes(Config, 4857, {51});         // shock trigger 5.1 s, above 5.0
  ASSERT_FALSE(Config.Changed());

  Configurator.Update();
  EXPECT_EQ(Config.Data()[5016], 10);
  EXPECT_EQ(Word(4835), 90);
  EXPECT_EQ(Config.Data()[4814], 0);
  EXPECT_EQ(Config.Data()[4857], 1);
  EXPECT_TRUE(Config.Changed());
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("InputDelay1").Value(), 1.0);
}

TEST_F(InputsPage, InputDelayIsEnabledOnlyInModesThatUseIt) {
  Configurator.MakeAsDefault();
  IComboBox& Mode = Controls.ComboBox("InputMode3");
  ISpinEdit& Delay = Controls.SpinEdit("InputDelay3");
  EXPECT_TRUE(Delay.Enabled()) << "input 3 defaults to mode 2";
  for (int Value = 0; Value < 20; ++Value) {
    Mode.SetItemIndex(Value);
    const bool Expected = Value == 2 || Value == 13 || Value == 14 || Value >= 16;
    EXPECT_EQ(Delay.Enabled(), Expected) << "mode " << Value;
    EXPECT_EQ(Config.Data()[4818], Value);
  }
  Mode.SetItemIndex(12);
  EXPECT_FALSE(Page.FВход3->FЗадержка->Enabled());
  EXPECT_TRUE(Controls.SpinEdit("InputDelay1").Enabled() == false) << "input 1 is in mode 8";
}

TEST_F(InputsPage, ControlFlagsEnableTheirThresholdsAndKeepTheirValues) {
  Configurator.MakeAsDefault();
  const struct {
    const char* Flag;
    std::vector<const char*> Dependents;
  } Rules[] = {
      {"BoardVoltageControl", {"BoardVoltageFault", "BoardVoltageRestore", "BoardVoltageTrigger"}},
      {"ReserveBatteryControl",
       {"ReserveBatteryFault", "ReserveBatteryRestore", "ReserveBatteryTrigger"}},
      {"EngineStartControl", {"EngineStartOn", "EngineStartOff", "EngineStartTrigger"}},
      {"ShockSensorDelay", {"ShockSensorDelayTime"}},
  };
  for (const auto& Rule : Rules) {
    auto& Flag = Controls.Get<THeadlessCheckBox>(Rule.Flag);
    const auto Before = Config.Data();
    Flag.UserClick(); // off
    for (const char* Name : Rule.Dependents)
      EXPECT_FALSE(Controls.SpinEdit(Name).Enabled()) << Name;
    Flag.UserClick(); // on again
    for (const char* Name : Rule.Dependents)
      EXPECT_TRUE(Controls.SpinEdit(Name).Enabled()) << Name;
    EXPECT_EQ(Config.Data(), Before) << Rule.Flag;
  }
  EXPECT_TRUE(Controls.SpinEdit("ShockSensorTrigger").Enabled()) << "never disabled";
}

TEST_F(InputsPage, AccelerometerTracksKeepWarningBelowAlarm) {
  Configurator.MakeAsDefault();
  Controls.TrackBar("AccelerometerWarning").SetPosition(12);
  EXPECT_EQ(Bytes(4994, 2), (TBytes{48, 48}));
  EXPECT_EQ(Controls.TrackBar("AccelerometerAlarm").Position(), 12);
  Controls.TrackBar("BuiltInShockAlarm").SetPosition(2);
  EXPECT_EQ(Bytes(5038, 2), (TBytes{8, 8}));
}

TEST_F(InputsPage, EverySettingHasItsCaptionAddressWidthAndRange) {
  // clang-format off
  const struct {
    TEditorValue* Editor;
    const char* Caption;
    TAddress Address;
    TEditorValueSize Size;
    double Min, Max;
  } Numbers[] = {
      {Page.FДатчикУдараСработка, "Датчик удара - сработка", 4857, evByte, 0.1, 5.0},
      {Page.FДатчикУдараЗадержкаВремя, "Датчик удара - время задержки", 5022, evByte, 1.0, 25.5},
      {Page.FДатчикОбъемаСработка, "Датчик объема - сработка", 4859, evByte, 0.1, 5.0},
      {Page.FБортовоеНапряжениеНеисправность, "Неисправность", 4835, evWord, 9.0, 25.0},
      {Page.FБортовоеНапряжениеВосстановление, "Восстановление", 4837, evWord, 9.0, 25.0},
      {Page.FБортовоеНапряжениеСработка, "Сработка", 4839, evByte, 0.1, 25.5},
      {Page.FРезервнаяБатареяНеисправность, "Неисправность", 4843, evWord, 9.0, 25.0},
      {Page.FРезервнаяБатареяВосстановление, "Восстановление", 4845, evWord, 9.0, 25.0},
      {Page.FРезервнаяБатареяСработка, "Сработка", 4847, evByte, 0.1, 25.5},
      {Page.FЗапускаДвигателяВключение, "Включение", 4851, evWord, 9.0, 25.0},
      {Page.FЗапускаДвигателяВыключение, "Выключение", 4853, evWord, 9.0, 25.0},
      {Page.FЗапускаДвигателяСработка, "Сработка", 4855, evByte, 0.1, 25.5},
  };
  // clang-format on
  for (const auto& Number : Numbers) {
    SCOPED_TRACE(Number.Address);
    EXPECT_EQ(Number.Editor->Caption(), Number.Caption);
    EXPECT_EQ(Number.Editor->Address(), Number.Address);
    EXPECT_EQ(Number.Editor->Size(), Number.Size);
    EXPECT_DOUBLE_EQ(Number.Editor->Min(), Number.Min);
    EXPECT_DOUBLE_EQ(Number.Editor->Max(), Number.Max);
    EXPECT_EQ(dynamic_cast<TEditorFloat&>(*Number.Editor).Multiplier(), mp10);
  }
  // clang-format off
  const struct {
    TEditor* Editor;
    const char* Caption;
    TAddress Address;
  } Others[] = {
      {Page.FДатчикУдараКонтроль, "Датчик удара - контроль", 4856},
      {Page.FДатчикУдараЗадержка, "Датчик удара - задержка", 4856},
      {Page.FДатчикОбъемаКонтроль, "Датчик объема - контроль", 4858},
      {Page.FПитаниеДатчиков, "Питание датчиков при снятии с охраны", 4860},
      {Page.FКонтрольAкселерометра, "Контроль акселерометра", 4993},
      {Page.FАкселерометр, "Акселерометр", 4994},
      {Page.FБортовоеНапряжениеКонтроль, "Контроль", 4833},
      {Page.FРезервнаяБатареяКонтроль, "Контроль", 4841},
      {Page.FЗапускаДвигателяКонтроль, "Контроль Запуска двигателя", 4849},
      {Page.FВстроенныйДатчикУдараКонтроль, "Контроль Встроенный Датчик Удара", 5037},
      {Page.FВстроенныйДатчикУдара, "Встроенный Датчик Удара", 5038},
  };
  // clang-format on
  for (const auto& Other : Others) {
    EXPECT_EQ(Other.Editor->Caption(), Other.Caption);
    EXPECT_EQ(Other.Editor->Address(), Other.Address) << Other.Caption;
  }
  for (TEditorInput* Input : Page.Inputs()) {
    const int k = Input->Id();
    EXPECT_EQ(Input->FРежим->Caption(), "Режим");
    EXPECT_EQ(Input->FПолярность->Caption(), "Полярность сработки");
    EXPECT_EQ(Input->FПолярность->Address(), 4808 + 4 * k);
    EXPECT_EQ(Input->FСработка->Caption(), "Сработка");
    EXPECT_EQ(Input->FСработка->Address(), 4811 + 4 * k);
    EXPECT_DOUBLE_EQ(Input->FСработка->Min(), 0.1);
    EXPECT_DOUBLE_EQ(Input->FСработка->Max(), 25.5);
    EXPECT_EQ(Input->FЗадержка->Caption(), "Задержка");
    EXPECT_DOUBLE_EQ(Input->FЗадержка->Min(), 1.0);
    EXPECT_DOUBLE_EQ(Input->FЗадержка->Max(), 25.5);
  }
  EXPECT_EQ(TFormInputs::InputModes().size(), 20u);
  EXPECT_EQ(TFormInputs::InputModes()[13], "Постановка импульсом с подтв.");
  EXPECT_EQ(TFormInputs::InputModes()[19], "Снятие парным импульсом с подтверждением");
}

TEST_F(InputsPage, EditorsAreRegisteredInTheirFixedOrder) {
  TEditorsCollection& Editors = Page.Editors().Editors();
  ASSERT_EQ(Editors.Count(), 6 + 23);
  const auto Inputs = Page.Inputs();
  for (int k = 0; k < kInputCount; ++k) {
    EXPECT_EQ(&Editors.Item(k), Inputs[k]);
    EXPECT_EQ(Inputs[k]->FЗадержка->Address(), 5016 + k);
    EXPECT_EQ(Inputs[k]->FРежим->Address(), 4810 + 4 * k);
  }
  const std::vector<TEditor*> Order = {Page.FДатчикУдараКонтроль,
                                       Page.FДатчикУдараСработка,
                                       Page.FДатчикУдараЗадержка,
                                       Page.FДатчикУдараЗадержкаВремя,
                                       Page.FДатчикОбъемаКонтроль,
                                       Page.FДатчикОбъемаСработка,
                                       Page.FПитаниеДатчиков,
                                       Page.FКонтрольAкселерометра,
                                       Page.FАкселерометр,
                                       Page.FБортовоеНапряжениеКонтроль,
                                       Page.FРезервнаяБатареяКонтроль,
                                       Page.FЗапускаДвигателяКонтроль,
                                       Page.FБортовоеНапряжениеНеисправность,
                                       Page.FБортовоеНапряжениеВосстановление,
                                       Page.FБортовоеНапряжениеСработка,
                                       Page.FРезервнаяБатареяНеисправность,
                                       Page.FРезервнаяБатареяВосстановление,
                                       Page.FРезервнаяБатареяСработка,
                                       Page.FЗапускаДвигателяВключение,
                                       Page.FЗапускаДвигателяВыключение,
                                       Page.FЗапускаДвигателяСработка,
                                       Page.FВстроенныйДатчикУдараКонтроль,
                                       Page.FВстроенныйДатчикУдара};
  for (std::size_t i = 0; i < Order.size(); ++i)
    EXPECT_EQ(&Editors.Item(static_cast<int>(kInputCount + i)), Order[i]) << i;
  EXPECT_EQ(Controls.ComboBox("InputMode1").Hint(), "Режим.Отключен");
}

} // namespace
} // namespace Zelmar
