/*
 * Tests for the general settings page, each driving a TFormGeneral through TPageFixture.
 * Configurator.MakeAsDefault resets the page, the image is read back through Config and Bytes, and
 * the headless controls are read or clicked by name. LoadBytes pokes raw bytes without marking the
 * image changed, and Configurator.Update then reloads the page and repairs what it finds. Phone
 * numbers sit in 16-byte fields from 1872, and control names count from 1, so PhoneNumber2 is the
 * field at 1888 and SendBalance3 is the flag byte 4971.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormGeneral.h"

namespace Zelmar {
namespace {

using namespace Testing;

class GeneralPage : public TPageFixture<TFormGeneral> {
protected:
  // A phone number field as the image holds it: the text, zero-padded to 16 bytes.
  static TBytes NumberField(const std::string& ANumber) {
    // resize pads short text with zeros and would cut anything past 16 bytes; "+380501234567"
    // gives 13 text bytes followed by 3 zeros.
    TBytes Field(ANumber.begin(), ANumber.end());
    Field.resize(16, 0);
    return Field;
  }
};

// A zeroed image holds no chosen setting, so every value checked here was written by the reset,
// and Config.Defaults with Changed false shows the reset leaves the image in its default, unedited
// state.
TEST_F(GeneralPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  const struct {
    TAddress Address;
    int Expected;
  } Scalars[] = {
      {5009, 0}, {5010, 8}, {5011, 18}, {4950, 0}, {4951, 30},   {4952, 20}, {4996, 10},
      {4997, 3}, {4998, 4}, {5013, 1},  {5014, 1}, {5015, 0x02}, {5024, 40},
  };
  for (const auto& Scalar : Scalars)
    EXPECT_EQ(Config.Data()[Scalar.Address], Scalar.Expected) << "address " << Scalar.Address;
  EXPECT_EQ(Bytes(4953, 16), TBytes(16, 0)) << "the balance request is empty";
  EXPECT_EQ(Bytes(1872, 128), TBytes(128, 0)) << "the phone numbers stay empty";
  EXPECT_TRUE(Config.Defaults());
  EXPECT_FALSE(Config.Changed());

  // The heater tracks show the stored powers negated: bytes 8 and 18 at 5010 and 5011 appear as
  // positions -8 and -18.
  EXPECT_EQ(Controls.TrackBar("SimHeaterHalfPower").Position(), -8);
  EXPECT_EQ(Controls.TrackBar("SimHeaterFullPower").Position(), -18);
  EXPECT_TRUE(Radio("BalanceModePeriodic").Checked());
  EXPECT_FALSE(Radio("BalanceModeThreshold").Checked());
  EXPECT_TRUE(Radio("SmsPriorityInTurn").Checked());
  EXPECT_TRUE(Radio("AttemptOrderCyclic").Checked());
  EXPECT_TRUE(Check("FirstSwitchOnMode").Checked());
  EXPECT_FALSE(Check("RoamingAllowed").Checked());
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("GsmLossTimeout").Value(), 40);
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("EventCounter").Value(), 10);

  // Heater off, periodic reports, no numbers: these are the enabled states that follow.
  EXPECT_FALSE(Controls.TrackBar("SimHeaterHalfPower").Enabled());
  EXPECT_FALSE(Controls.TrackBar("SimHeaterFullPower").Enabled());
  EXPECT_FALSE(Controls.SpinEdit("CriticalBalance").Enabled());
  EXPECT_TRUE(Controls.SpinEdit("BalancePeriod").Enabled());
  // No number is stored, so none of the send-balance flags can be switched.
  for (int k = 0; k < kPhoneCount; ++k)
    EXPECT_FALSE(Check(Numbered("SendBalance", k)).Enabled()) << k;
}

TEST_F(GeneralPage, ResetKeepsThePhoneNumbersAndBytesThatNoSettingOwns) {
  // 0xFF in every byte makes each byte the reset writes stand out from the ones it keeps.
  TBytes Image(kConfigSize, 0xFF);
  const TBytes Number = NumberField("+380501234567");
  std::copy(Number.begin(), Number.end(), Image.begin() + 1872 + 16);
  LoadBytes(Config, 0, Image);

  Configurator.MakeAsDefault();
  // The reset leaves all eight number fields alone: the first and the third to eighth stay 0xFF,
  // and the second keeps its number.
  EXPECT_EQ(Bytes(1872, 16), TBytes(16, 0xFF));
  EXPECT_EQ(Bytes(1888, 16), Number);
  EXPECT_EQ(Bytes(1904, 96), TBytes(96, 0xFF));
  EXPECT_EQ(Bytes(4969, 8), TBytes(8, 0xFF)) << "the balance flags are kept";
  EXPECT_EQ(Bytes(4999, 5), TBytes(5, 0xFF));
  EXPECT_EQ(Config.Data()[5012], 0xFF);
  EXPECT_EQ(Bytes(5010, 2), (TBytes{8, 18}));
  // In bytes shared with other data the reset touches only its own bits: 0xFF at 5009 and 4950
  // loses bit 0, and 5015 loses bit 0 while its bit 1 was already set.
  EXPECT_EQ(Config.Data()[5009], 0xFE) << "heater off, bits 1..7 kept";
  EXPECT_EQ(Config.Data()[4950], 0xFE) << "periodic mode, bits 1..7 kept";
  EXPECT_EQ(Config.Data()[5015], 0xFE) << "roaming off, first switch-on on, the rest kept";
  EXPECT_EQ(Bytes(4953, 16), TBytes(16, 0));
  EXPECT_EQ(Controls.MaskEdit("PhoneNumber2").Text(), "+380501234567");
}

TEST_F(GeneralPage, RefreshRepairsOutOfRangeValuesToTheirMinimum) {
  const struct {
    const char* Setting;
    TAddress Address;
    std::uint8_t Loaded;
    std::uint8_t Repaired;
  } Cases[] = {
      {"event counter", 4996, 0, 1},        {"event counter at its top", 4996, 255, 255},
      {"GSM time-out", 5024, 5, 10},        {"GSM time-out at its bottom", 5024, 10, 10},
      {"call attempts", 4997, 21, 1},       {"call attempts at their top", 4997, 20, 20},
      {"SMS attempts", 4998, 0, 1},         {"critical balance", 4951, 100, 0},
      {"balance period", 4952, 150, 0},     {"SMS priority", 5013, 2, 0},
      {"order of attempts", 5014, 0x81, 0},
  };
  // The defaults are captured once and reloaded before each case, so each repair is checked on its
  // own and no earlier case leaks into a later one.
  Configurator.MakeAsDefault();
  const TBytes Defaults(Config.Data().begin(), Config.Data().end());
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Setting);
    LoadBytes(Config, 0, Defaults);
    LoadBytes(Config, Case.Address, {Case.Loaded});
    // LoadBytes does not count as a change, so Changed afterwards can only come from Update.
    ASSERT_FALSE(Config.Changed());
    Configurator.Update();
    // An out-of-range value goes to the bottom of its range, not to the nearer end: 21 call
    // attempts becomes 1 though the top is 20, and a critical balance of 100 becomes 0.
    EXPECT_EQ(Config.Data()[Case.Address], Case.Repaired);
    EXPECT_EQ(Config.Changed(), Case.Loaded != Case.Repaired);
  }
  EXPECT_TRUE(Radio("AttemptOrderSequential").Checked()) << "the last case shows its repair";
}

TEST_F(GeneralPage, EachPhoneNumberEnablesItsOwnBalanceFlagWhichKeepsItsBitWhenEmptied) {
  Configurator.MakeAsDefault();
  for (int k = 0; k < kPhoneCount; ++k) {
    SCOPED_TRACE(k);
    // For k = 2, "+380501234562" is entered into PhoneNumber3 and stored at 1872 + 32 = 1904.
    const std::string Number = "+38050123456" + std::to_string(k);
    ASSERT_TRUE(Edit(Numbered("PhoneNumber", k)).UserEnter(Number));
    EXPECT_EQ(Bytes(static_cast<TAddress>(1872 + 16 * k), 16), NumberField(Number));
    // Each flag waits for its own number: after numbers 0 to k are entered, exactly flags 0 to k
    // are enabled.
    for (int j = 0; j < kPhoneCount; ++j)
      EXPECT_EQ(Check(Numbered("SendBalance", j)).Enabled(), j <= k) << "flag " << j;
    Check(Numbered("SendBalance", k)).UserClick();
    // Each flag is a whole byte from 4969 and is set to 1 when checked.
    EXPECT_EQ(Config.Data()[4969 + k], 1);
  }

  // Emptying PhoneNumber3 zeroes its field and disables its flag, but the flag stays checked with
  // its byte at 1; SendBalance4 stays enabled because its own number is still there.
  ASSERT_TRUE(Edit("PhoneNumber3").UserEnter(""));
  EXPECT_EQ(Bytes(1904, 16), TBytes(16, 0));
  EXPECT_FALSE(Check("SendBalance3").Enabled());
  EXPECT_TRUE(Check("SendBalance3").Checked());
  EXPECT_EQ(Config.Data()[4971], 1) << "the flag keeps its bit";
  EXPECT_TRUE(Check("SendBalance4").Enabled());

  // Fifteen characters fit with the terminating zero; a sixteenth does not.
  EXPECT_TRUE(Edit("PhoneNumber8").UserEnter("+*#,01234567890"));
  EXPECT_EQ(Bytes(1984, 16), NumberField("+*#,01234567890"));
  // A rejected entry returns false and leaves the stored field as it was.
  EXPECT_FALSE(Edit("PhoneNumber8").UserEnter("+380501234567890"));
  EXPECT_EQ(Bytes(1984, 16), NumberField("+*#,01234567890"));
}

TEST_F(GeneralPage, LoadedEmptyNumberShowsItsBalanceFlagDisabled) {
  Configurator.MakeAsDefault();
  // Index 4 is the field at 1936, shown as PhoneNumber5; flag bytes 4972 and 4973 belong to
  // SendBalance4, whose number is empty, and to SendBalance5.
  LoadBytes(Config, 1872 + 16 * 4, NumberField("0501234567"));
  LoadBytes(Config, 4972, {1, 1}); // numbers 4 (empty) and 5
  Configurator.Update();
  EXPECT_FALSE(Check("SendBalance4").Enabled());
  EXPECT_TRUE(Check("SendBalance4").Checked());
  EXPECT_TRUE(Check("SendBalance5").Enabled());
  EXPECT_EQ(Controls.MaskEdit("PhoneNumber5").Text(), "0501234567");
  // Showing a checked flag as disabled writes nothing, so the loaded image stays unchanged.
  EXPECT_FALSE(Config.Changed());
}

TEST_F(GeneralPage, HeaterAndBalanceModeEnableTheirSettingsAndKeepTheirValues) {
  Configurator.MakeAsDefault();
  // Each switch is clicked into the other state and back, so the image must end as it began; the
  // dependent values survive while their controls are disabled.
  const TBytes Before(Config.Data().begin(), Config.Data().end());

  Check("SimHeaterOn").UserClick();
  EXPECT_EQ(Config.Data()[5009], 1);
  EXPECT_TRUE(Controls.TrackBar("SimHeaterHalfPower").Enabled());
  EXPECT_TRUE(Controls.TrackBar("SimHeaterFullPower").Enabled());
  Check("SimHeaterOn").UserClick();
  EXPECT_FALSE(Controls.TrackBar("SimHeaterHalfPower").Enabled());
  EXPECT_FALSE(Controls.TrackBar("SimHeaterFullPower").Enabled());

  Radio("BalanceModeThreshold").UserClick();
  EXPECT_EQ(Config.Data()[4950], 1);
  EXPECT_TRUE(Controls.SpinEdit("CriticalBalance").Enabled());
  EXPECT_FALSE(Controls.SpinEdit("BalancePeriod").Enabled());
  EXPECT_FALSE(Radio("BalanceModePeriodic").Checked());
  Radio("BalanceModePeriodic").UserClick();
  EXPECT_FALSE(Controls.SpinEdit("CriticalBalance").Enabled());
  EXPECT_TRUE(Controls.SpinEdit("BalancePeriod").Enabled());

  EXPECT_EQ(TBytes(Config.Data().begin(), Config.Data().end()), Before);
}

TEST_F(GeneralPage, HeaterTracksDragEachOtherToKeepHalfPowerAboveFullPower) {
  Configurator.MakeAsDefault(); // -8 and -18
  Check("SimHeaterOn").UserClick();
  const struct {
    const char* Track;
    int Position;
    TBytes Stored; // 50 % and 100 % power
    int HalfShown, FullShown;
  } Moves[] = {
      {"SimHeaterFullPower", -5, {5, 5}, -5, -5},    // the 100 % track above the 50 % one
      {"SimHeaterFullPower", -12, {5, 12}, -5, -12}, // below it again: the 50 % track stays
      {"SimHeaterHalfPower", -20, {20, 20}, -20, -20}, {"SimHeaterHalfPower", 0, {0, 20}, 0, -20},
      {"SimHeaterFullPower", -40, {0, 32}, 0, -32}, // the scale ends at -32
  };
  // Each track stores its position negated, and the 50 % value never exceeds the 100 % value.
  // Moving the full track to -5 stores 5, below the half track's 8, so the half track is dragged
  // to -5. Moving it to -40 stops at -32 and stores 32.
  for (const auto& Move : Moves) {
    SCOPED_TRACE(testing::Message() << Move.Track << " " << Move.Position);
    Controls.TrackBar(Move.Track).SetPosition(Move.Position);
    EXPECT_EQ(Bytes(5010, 2), Move.Stored);
    EXPECT_EQ(Controls.TrackBar("SimHeaterHalfPower").Position(), Move.HalfShown);
    EXPECT_EQ(Controls.TrackBar("SimHeaterFullPower").Position(), Move.FullShown);
  }
}

} // namespace
} // namespace Zelmar
