/*
 * Tests for the inputs page, TFormInputs, in the same fixture: reset the page, read the image
 * back, drive named controls and check exactly what each action writes. Voltages and times are
 * stored in tenths, as one byte, or as a little-endian word for voltage thresholds. Accelerometer
 * tracks store four times their position. Each of six inputs owns a 4-byte record from 4808 (byte
 * 0 bit 0 polarity, byte 2 mode, byte 3 trigger) and a delay byte from 5016. Several tests first
 * fill the image with 0xEE, so that Differences catches any byte a control writes outside its own
 * bits.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormInputs.h"

#include <gmock/gmock.h>

namespace Zelmar {
namespace {

using namespace Testing;

class InputsPage : public TPageFixture<TFormInputs> {
protected:
  // Low byte first: {0x2C, 0x01} at 4835 reads as 0x012C = 300, that is 30.0 V.
  std::uint16_t Word(TAddress AAddress) const {
    return static_cast<std::uint16_t>(Config.Data()[AAddress] | Config.Data()[AAddress + 1] << 8);
  }
  // The addresses where the image differs from AExpected.
  std::vector<TAddress> Differences(const TConfigAccessor::TData& AExpected) const {
    std::vector<TAddress> Result;
    for (std::size_t i = 0; i < AExpected.size(); ++i)
      if (Config.Data()[i] != AExpected[i]) Result.push_back(static_cast<TAddress>(i));
    return Result;
  }
};

TEST_F(InputsPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  // Input 1's record reads {0x00, 0x00, 0x08, 0x02}: polarity bit clear, mode 8, trigger 0.2 s.
  // Input 2's starts with 0x01, so its polarity bit is set, and each delay byte of 100 means 10.0
  // s.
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
  // The controls show the same values: mode 8 in InputMode1, bit 0 set as the INPUT.SHEAR glyph,
  // word 105 as 10.5 V, byte 32 at 4995 as track position 8, and bit 0 of 4860 set as
  // SensorPowerOff.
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
  // Input 2's record starts at 4812 with its default polarity bit set, so 0xEE becomes 0xEF; 4856
  // defaults to 0x03, and bit 1 was already set in 0xEE.
  EXPECT_EQ(Config.Data()[4812], 0xEF) << "bits 1..7 of the polarity byte are kept";
  EXPECT_EQ(Config.Data()[4856], 0xEF) << "shock control and delay bits set, the rest kept";
}

TEST_F(InputsPage, RefreshRepairsOutOfRangeValuesToTheirMinimum) {
  Configurator.MakeAsDefault();
  LoadBytes(Config, 5016, {0});          // input 1 delay below 1.0 s
  LoadBytes(Config, 4835, {0x2C, 0x01}); // board fault 30.0 V, above 25.0
  LoadBytes(Config, 4814, {25});         // input 2 mode beyond the last item
  LoadBytes(Config, 4857, {51});         // shock trigger 5.1 s, above 5.0
  // LoadBytes alone leaves Changed false, so a true result later can only come from the repairs.
  ASSERT_FALSE(Config.Changed());

  Configurator.Update();
  // Out-of-range values drop to their minimum, not to the nearer end: 30.0 V becomes word 90 (9.0
  // V) rather than 25.0, trigger 5.1 s becomes 1 (0.1 s), and input 2's mode byte at 4812 + 2 =
  // 4814 becomes 0.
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
  // Each item index is written unchanged to input 3's mode byte, 4816 + 2 = 4818, and the delay is
  // enabled only for modes 2, 13, 14 and 16 to 19.
  for (int Value = 0; Value < 20; ++Value) {
    Mode.SetItemIndex(Value);
    const bool Expected = Value == 2 || Value == 13 || Value == 14 || Value >= 16;
    EXPECT_EQ(Delay.Enabled(), Expected) << "mode " << Value;
    EXPECT_EQ(Config.Data()[4818], Value);
  }
  Mode.SetItemIndex(12);
  // Mode 12 leaves the delay disabled when it is read through the page's own member as well.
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
  // Each flag is switched off and on again, and the image must end as it began, so switching a
  // flag off keeps its threshold values rather than clearing them.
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
  // Raising the warning to 12 stores 48 and drags the alarm up to 12, so the warning never exceeds
  // the alarm; lowering the built-in alarm to 2 drags its warning down with it, storing 8 in both
  // bytes.
  Controls.TrackBar("AccelerometerWarning").SetPosition(12);
  EXPECT_EQ(Bytes(4994, 2), (TBytes{48, 48}));
  EXPECT_EQ(Controls.TrackBar("AccelerometerAlarm").Position(), 12);
  Controls.TrackBar("BuiltInShockAlarm").SetPosition(2);
  EXPECT_EQ(Bytes(5038, 2), (TBytes{8, 8}));
}

TEST_F(InputsPage, SpinEditsStoreTheirValuesAtTheirOwnAddressesWithinTheirRanges) {
  // Every byte starts non-zero, so a word stored as a single byte leaves its high byte behind.
  LoadBytes(Config, 0, TBytes(kConfigSize, 0xEE));
  Configurator.MakeAsDefault();
  // clang-format off
  const struct {
    const char* Control;
    const char* Hint;
    TAddress Address;
    double Entered; TBytes Stored;
    double Min;     TBytes MinStored;
    double Max;     TBytes MaxStored;
  } Cases[] = {
      {"ShockSensorTrigger",    "Датчик удара - сработка",       4857, 4.7,  {47},     0.1, {1},     5.0,  {50}},
      {"ShockSensorDelayTime",  "Датчик удара - время задержки", 5022, 2.5,  {25},     1.0, {10},    25.5, {255}},
      {"VolumeSensorTrigger",   "Датчик объема - сработка",      4859, 3.3,  {33},     0.1, {1},     5.0,  {50}},
      {"BoardVoltageFault",     "Неисправность",                 4835, 12.3, {123, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"BoardVoltageRestore",   "Восстановление",                4837, 12.4, {124, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"BoardVoltageTrigger",   "Сработка",                      4839, 7.1,  {71},     0.1, {1},     25.5, {255}},
      {"ReserveBatteryFault",   "Неисправность",                 4843, 11.6, {116, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"ReserveBatteryRestore", "Восстановление",                4845, 11.9, {119, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"ReserveBatteryTrigger", "Сработка",                      4847, 0.9,  {9},      0.1, {1},     25.5, {255}},
      {"EngineStartOn",         "Включение",                     4851, 14.2, {142, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"EngineStartOff",        "Выключение",                    4853, 13.1, {131, 0}, 9.0, {90, 0}, 25.0, {250, 0}},
      {"EngineStartTrigger",    "Сработка",                      4855, 1.5,  {15},     0.1, {1},     25.5, {255}},
      {"InputTrigger4",         "Сработка",                      4823, 2.5,  {25},     0.1, {1},     25.5, {255}},
      {"InputDelay3",           "Задержка",                      5018, 7.5,  {75},     1.0, {10},    25.5, {255}},
  };
  // clang-format on
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Control);
    // The hint is checked with the address because several controls share a hint, such as every
    // trigger, and only the address tells them apart.
    auto& Spin = Controls.Get<THeadlessSpinEdit>(Case.Control);
    EXPECT_EQ(Spin.Hint(), Case.Hint);
    // Expected is taken afresh for each control and carries the three entries of a case, so each
    // entry may change only the bytes at that control's address.
    auto Expected = Config.Data();
    // Sets the value, checks what the control shows, then patches AStored into the expected image
    // and requires every other byte to match.
    auto Enter = [&](double AValue, double AShown, const TBytes& AStored) {
      Spin.SetValue(AValue);
      EXPECT_DOUBLE_EQ(Spin.Value(), AShown) << "entered " << AValue;
      std::copy(AStored.begin(), AStored.end(), Expected.begin() + Case.Address);
      EXPECT_THAT(Differences(Expected), testing::IsEmpty()) << "entered " << AValue;
    };
    Enter(Case.Entered, Case.Entered, Case.Stored);
    // Entry clamps to the nearer end, unlike the repair on Update: 1000 shows the maximum and
    // -1000 the minimum, so BoardVoltageFault stores {250, 0} for 25.0 and {90, 0} for 9.0, and
    // the high byte must become 0 over the 0xEE fill.
    Enter(1000, Case.Max, Case.MaxStored);
    Enter(-1000, Case.Min, Case.MinStored);
  }
}

TEST_F(InputsPage, EachInputStoresInItsOwnRecordAndDelayByte) {
  LoadBytes(Config, 0, TBytes(kConfigSize, 0xEE));
  Configurator.MakeAsDefault();
  // Modes that use the delay, so that every input's delay is enabled when it is entered.
  const struct {
    int Mode;
    const char* ModeText;
    double Trigger;
    std::uint8_t TriggerStored;
    double Delay;
    std::uint8_t DelayStored;
  } Inputs[kInputCount] = {
      {13, "Постановка импульсом с подтв.", 1.1, 11, 11.0, 110},
      {14, "Снятие импульсом с подтв.", 1.2, 12, 12.0, 120},
      {16, "Постановка парным импульсом", 1.3, 13, 13.0, 130},
      {17, "Постановка парным импульсом с подтверждением", 1.4, 14, 14.0, 140},
      {18, "Снятие парным импульсом", 1.5, 15, 15.0, 150},
      {19, "Снятие парным импульсом с подтверждением", 1.6, 16, 16.0, 160},
  };
  // k counts from 1 as control names do, so input 3 has its record at 4808 + 8 = 4816 and its
  // delay at 5018.
  for (int k = 1; k <= kInputCount; ++k) {
    const auto& Input = Inputs[k - 1];
    const std::string N = std::to_string(k);
    SCOPED_TRACE("input " + N);
    const auto Record = static_cast<TAddress>(4808 + 4 * (k - 1));
    const auto Delay = static_cast<TAddress>(5016 + (k - 1));
    auto Expected = Config.Data();

    auto& Mode = Controls.ComboBox("InputMode" + N);
    auto& Polarity = Controls.Get<THeadlessPushButton>("InputPolarity" + N);
    Mode.SetItemIndex(Input.Mode);
    // One click flips bit 0 of the record's first byte, checked by the XOR below.
    Polarity.UserClick();
    // A trigger of 1.3 is stored as 13 and a delay of 13.0 as 130, both in tenths.
    Controls.SpinEdit("InputTrigger" + N).SetValue(Input.Trigger);
    Controls.SpinEdit("InputDelay" + N).SetValue(Input.Delay);

    Expected[Record] ^= 0x01; // bit 0 only: the other bits of the byte are not the page's
    Expected[Record + 2] = static_cast<std::uint8_t>(Input.Mode);
    Expected[Record + 3] = Input.TriggerStored;
    Expected[Delay] = Input.DelayStored;
    EXPECT_THAT(Differences(Expected), testing::IsEmpty());

    // Twenty mode items; the hint is "Режим." followed by the chosen item's text.
    ASSERT_EQ(Mode.Items().size(), 20u);
    EXPECT_EQ(Mode.Items()[static_cast<std::size_t>(Mode.ItemIndex())], Input.ModeText);
    EXPECT_EQ(Mode.Hint(), std::string("Режим.") + Input.ModeText);
    // The glyph follows bit 0: set shows "INPUT.SHEAR", clear shows "INPUT.FRONT".
    EXPECT_EQ(Polarity.Glyph(), (Expected[Record] & 0x01) != 0 ? "INPUT.SHEAR" : "INPUT.FRONT");
  }
}

TEST_F(InputsPage, CheckBoxesAndRadiosSwitchOnlyTheirOwnBit) {
  LoadBytes(Config, 0, TBytes(kConfigSize, 0xEE));
  Configurator.MakeAsDefault();
  const struct {
    const char* Control;
    TAddress Address;
    std::uint8_t Bit;
  } Flags[] = {
      {"ShockSensorControl", 4856, 0x01},  {"ShockSensorDelay", 4856, 0x02},
      {"VolumeSensorControl", 4858, 0x01}, {"AccelerometerControl", 4993, 0x01},
      {"BoardVoltageControl", 4833, 0x01}, {"ReserveBatteryControl", 4841, 0x01},
      {"EngineStartControl", 4849, 0x01},  {"BuiltInShockControl", 5037, 0x01},
  };
  // Each click must flip exactly one bit of one byte, and Checked must read that bit back.
  for (const auto& Flag : Flags) {
    SCOPED_TRACE(Flag.Control);
    auto& Box = Controls.Get<THeadlessCheckBox>(Flag.Control);
    auto Expected = Config.Data();
    Box.UserClick();
    Expected[Flag.Address] ^= Flag.Bit;
    EXPECT_THAT(Differences(Expected), testing::IsEmpty());
    EXPECT_EQ(Box.Checked(), (Config.Data()[Flag.Address] & Flag.Bit) != 0);
  }

  auto& Keep = Controls.Get<THeadlessRadioButton>("SensorPowerKeep");
  auto& Off = Controls.Get<THeadlessRadioButton>("SensorPowerOff");
  EXPECT_EQ(Keep.Hint(), "Питание датчиков при снятии с охраны.Не отключать");
  EXPECT_EQ(Off.Hint(), "Питание датчиков при снятии с охраны.Отключать");
  // The two radios share bit 0 of 4860: Keep clears it, Off sets it, and each unchecks the other.
  auto Expected = Config.Data();
  Keep.UserClick();
  Expected[4860] &= 0xFE;
  EXPECT_THAT(Differences(Expected), testing::IsEmpty());
  EXPECT_FALSE(Off.Checked());
  Off.UserClick();
  Expected[4860] |= 0x01;
  EXPECT_THAT(Differences(Expected), testing::IsEmpty());
  EXPECT_FALSE(Keep.Checked());
}

TEST_F(InputsPage, ThresholdTracksStopAtFifteen) {
  Configurator.MakeAsDefault();
  const struct {
    const char* Track;
    TAddress Address;
  } Tracks[] = {{"AccelerometerAlarm", 4995}, {"BuiltInShockAlarm", 5039}};
  for (const auto& Track : Tracks) {
    ITrackBar& Bar = Controls.TrackBar(Track.Track);
    // 40 is past the end of the scale, so the position stops at 15 and the byte stores 4 × 15 =
    // 60.
    Bar.SetPosition(40);
    EXPECT_EQ(Bar.Position(), 15) << Track.Track;
    EXPECT_EQ(Config.Data()[Track.Address], 60) << Track.Track;
  }
}

} // namespace
} // namespace Zelmar
