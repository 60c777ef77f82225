/*
 * Tests the access codes page against a configuration image: factory defaults, the bytes and bits
 * a reset leaves alone, arming times that follow their flags, refresh repair of times that are too
 * small, key and valet code entry, and the central locking output dialogs. MakeAsDefault or
 * LoadBytes sets the image, Configurator.Update refreshes the controls from it, and user actions
 * on headless controls write back. Keys are six-byte records at 4880 + 7 * index, each followed by
 * a byte the page does not own; the valet code is sixteen bytes at 4977. Dialogs are replaced by
 * scripts whose return value accepts or cancels them.
 */
#include "Support/PageFixture.h"

#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Pages/FormAccessCodes.h"

namespace Zelmar {
namespace {

using namespace Testing;

constexpr TAddress kLockOutput = 5057;
constexpr TAddress kUnlockOutput = 5046;
// Default eight-byte output record; byte 3 holds the pulse time in tenths of a second, so 0x0A is
// the 1.0 s the dialog shows.
const TBytes kOneSecondPulse = {0x01, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00};

class KeysPage : public TPageFixture<TFormAccessCodes> {};

TEST_F(KeysPage, FactoryDefaultsOnAZeroedImage) {
  // Set before MakeAsDefault, which then writes the code as ASCII digits into the valet code
  // bytes, padded with zeros to sixteen.
  Configurator.SetFactoryAccessCode("5790");
  Configurator.MakeAsDefault();
  // clang-format off
  const struct {
    TAddress Address;
    std::uint8_t Expected;
  } Scalars[] = {
      {5004, 1}, {5005, 0}, {5006, 40}, {5007, 1}, {5008, 30}, {5025, 30},
      {5041, 0x7F}, {5044, 0x07}, {5055, 0x3F}, {5015, 0},
  };
  // clang-format on
  for (const auto& Scalar : Scalars)
    EXPECT_EQ(Config.Data()[Scalar.Address], Scalar.Expected) << "address " << Scalar.Address;
  // The 69 bytes span ten seven-byte key slots without the last gap byte: 10 * 7 - 1 = 69.
  EXPECT_EQ(Bytes(4880, 69), TBytes(69, 0)) << "no keys";
  EXPECT_EQ(Bytes(kLockOutput, 8), kOneSecondPulse);
  EXPECT_EQ(Bytes(kUnlockOutput, 8), kOneSecondPulse);
  TBytes Valet(16, 0);
  std::copy_n("5790", 4, Valet.begin());
  EXPECT_EQ(Bytes(4977, 16), Valet) << "the configurator's factory code";
  EXPECT_TRUE(Config.Defaults());
  EXPECT_FALSE(Config.Changed());

  EXPECT_EQ(Edit("ValetCode").Text(), "5790");
  EXPECT_TRUE(Edit("ValetCode").Masked());
  EXPECT_EQ(Controls.PushButton("ValetCodeShow").Caption(), "Показать");
  EXPECT_EQ(Edit("Key10").Text(), "");
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("PassiveArmingTime").Value(), 40);
  // Passive arming is off by default, so its time is disabled while the rearming time stays
  // enabled.
  EXPECT_FALSE(Controls.SpinEdit("PassiveArmingTime").Enabled());
  EXPECT_TRUE(Controls.SpinEdit("RearmingTime").Enabled());
  EXPECT_TRUE(Check("LockOnTrunkClosed").Checked());
  EXPECT_FALSE(Check("RfidImmobiliser").Checked());
}

TEST_F(KeysPage, ResetKeepsBitsAndBytesThatNoSettingOwns) {
  LoadBytes(Config, 0, TBytes(kConfigSize, 0xEE));
  Configurator.MakeAsDefault();
  // Worked bits: at 5041 the default 0x7F plus kept bit 7 of 0xEE gives 0xFF; at 5044 0x07 plus
  // kept 0xE8 gives 0xEF; at 5055 0x3F plus 0xC0 gives 0xFF; 5015 loses only bit 2, 0xEE becoming
  // 0xEA.
  EXPECT_EQ(Config.Data()[5041], 0xFF) << "bit 7 kept";
  EXPECT_EQ(Config.Data()[5044], 0xEF) << "bits 3..7 kept";
  EXPECT_EQ(Config.Data()[5055], 0xFF) << "bits 6, 7 kept";
  EXPECT_EQ(Config.Data()[5015], 0xEA) << "only the RFID bit is this page's";
  EXPECT_EQ(Config.Data()[5005], 0xEE) << "passive arming off: bit 0 was clear already";
  // The byte after each key (4886 + 7k, the last being 4949), the unowned bytes among the option
  // bytes, and 4993 just past the valet code all keep the fill.
  for (TAddress Gap :
       {4886, 4893, 4900, 4907, 4914, 4921, 4928, 4935, 4942, 5042, 5043, 5045, 5054, 4949, 4993})
    EXPECT_EQ(Config.Data()[Gap], 0xEE) << "address " << Gap;
  for (int k = 0; k < kKeyCount; ++k)
    EXPECT_EQ(Bytes(static_cast<TAddress>(4880 + 7 * k), 6), TBytes(6, 0)) << "key " << k + 1;
  // A control byte above 7 is damaged: the records are rewritten whole.
  EXPECT_EQ(Bytes(kLockOutput, 8), kOneSecondPulse);
  EXPECT_EQ(Bytes(kUnlockOutput, 8), kOneSecondPulse);
}

TEST_F(KeysPage, ArmingTimesFollowTheirFlagsAndKeepTheirValues) {
  Configurator.MakeAsDefault();
  Check("PassiveArming").UserClick(); // on
  EXPECT_TRUE(Controls.SpinEdit("PassiveArmingTime").Enabled());
  // The value written at 5006 must survive the flag toggles below, since each pass compares the
  // whole image before and after.
  Controls.SpinEdit("PassiveArmingTime").SetValue(90);
  EXPECT_EQ(Config.Data()[5006], 90);
  const struct {
    const char* Flag;
    const char* Time;
  } Rules[] = {{"PassiveArming", "PassiveArmingTime"}, {"Rearming", "RearmingTime"}};
  for (const auto& Rule : Rules) {
    const auto Before = Config.Data();
    Check(Rule.Flag).UserClick(); // off
    EXPECT_FALSE(Controls.SpinEdit(Rule.Time).Enabled()) << Rule.Flag;
    Check(Rule.Flag).UserClick(); // on again
    EXPECT_TRUE(Controls.SpinEdit(Rule.Time).Enabled()) << Rule.Flag;
    EXPECT_EQ(Config.Data(), Before) << Rule.Flag;
  }
  EXPECT_TRUE(Controls.SpinEdit("ExitTime").Enabled()) << "never disabled";
  EXPECT_TRUE(Controls.SpinEdit("TwoLevelArmingDelay").Enabled()) << "never disabled";
}

TEST_F(KeysPage, RefreshRepairsTimesBelowTheirMinimum) {
  // Each case loads one byte over the defaults; minimums are 15 for the two-level delay, 1 for the
  // exit time and 10 for passive arming and rearming, while a value at or above the minimum, such
  // as 255, stays.
  const struct {
    TAddress Address;
    const char* Spin;
    std::uint8_t Stored, Repaired;
  } Cases[] = {
      {5025, "TwoLevelArmingDelay", 5, 15},
      {5025, "TwoLevelArmingDelay", 255, 255},
      {5004, "ExitTime", 0, 1},
      {5006, "PassiveArmingTime", 9, 10},
      {5008, "RearmingTime", 0, 10},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Spin) + " = " + std::to_string(Case.Stored));
    Configurator.MakeAsDefault();
    LoadBytes(Config, Case.Address, {Case.Stored});
    Configurator.Update();
    EXPECT_EQ(Config.Data()[Case.Address], Case.Repaired);
    // Changed is set only when the refresh rewrote the byte.
    EXPECT_EQ(Config.Changed(), Case.Stored != Case.Repaired);
    EXPECT_DOUBLE_EQ(Controls.SpinEdit(Case.Spin).Value(), Case.Repaired);
  }
}

TEST_F(KeysPage, SetAccessCodeTouchesOnlyItsKey) {
  Configurator.MakeAsDefault();
  // The refresh finds nothing to repair in this fill, which the ASSERT below checks before the
  // edit.
  LoadBytes(Config, 0, TBytes(kConfigSize, 0x5A)); // every other byte tells if it was touched
  Configurator.Update();
  const auto Before = Config.Data();
  ASSERT_FALSE(Config.Changed());

  // Index 3 is the fourth key, shown as Key4, at 4880 + 7 * 3 = 4901; twelve hex digits pack into
  // six bytes.
  EXPECT_TRUE(Page.SetAccessCode(3, "0123456789ab"));
  auto Expected = Before;
  const std::uint8_t Key[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
  std::copy(std::begin(Key), std::end(Key), Expected.begin() + 4901);
  EXPECT_EQ(Config.Data(), Expected);
  EXPECT_EQ(Edit("Key4").Text(), "01-23-45-67-89-AB");
  EXPECT_TRUE(Config.Changed());

  // The code in the form the key shows it: nothing to do.
  LoadBytes(Config, 0, {Config.Data().begin(), Config.Data().end()});
  // The image was just reloaded to clear Changed, so this shows that the dashed form of the stored
  // code writes nothing.
  EXPECT_TRUE(Page.SetAccessCode(3, "01-23-45-67-89-AB"));
  EXPECT_FALSE(Config.Changed());

  // Deleting it.
  EXPECT_TRUE(Page.SetAccessCode(3, "000000000000"));
  EXPECT_EQ(Bytes(4901, 6), TBytes(6, 0));
  EXPECT_EQ(Edit("Key4").Text(), "");
  // The byte after the key keeps 0x5A after the deletion.
  EXPECT_EQ(Config.Data()[4907], 0x5A);
}

TEST_F(KeysPage, DeletingAnEmptyKeyOrAnUnknownOneWritesNothing) {
  Configurator.MakeAsDefault();
  LoadBytes(Config, 5004, {1}); // a loaded image: no flags set
  const auto Before = Config.Data();
  // Every key is already zero, so each deletion succeeds without writing; ids outside
  // 0..kKeyCount-1 and a thirteen-digit code are refused.
  for (int Id = 0; Id < kKeyCount; ++Id)
    EXPECT_TRUE(Page.SetAccessCode(Id, "000000000000"));
  EXPECT_FALSE(Page.SetAccessCode(-1, "0123456789AB"));
  EXPECT_FALSE(Page.SetAccessCode(kKeyCount, "0123456789AB"));
  // Thirteen digits would run into the byte after the key.
  EXPECT_FALSE(Page.SetAccessCode(0, "0123456789ABC"));
  EXPECT_EQ(Config.Data(), Before);
  EXPECT_FALSE(Config.Changed());
}

TEST_F(KeysPage, TypedKeyCodesAreStoredAndTheAllZeroCodeIsRefused) {
  Configurator.MakeAsDefault();
  // Key2 is index 1 at 4887; lowercase digits with dashes are accepted.
  EXPECT_TRUE(Edit("Key2").UserEnter("a1-b2-c3-d4-e5-f6"));
  EXPECT_EQ(Bytes(4887, 6), (TBytes{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}));
  // A refused entry reports its error text and leaves the stored key as it was.
  EXPECT_FALSE(Edit("Key2").UserEnter("00-00-00-00-00-00"));
  EXPECT_EQ(Edit("Key2").ErrorText(), "Введен недопустимый код");
  EXPECT_EQ(Bytes(4887, 6), (TBytes{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6}));

  const std::string Longest = "123456789012345";
  TBytes Valet(Longest.begin(), Longest.end());
  Valet.push_back(0); // the terminating zero stays
  // Fifteen digits is the longest accepted code; sixteen digits or a non-digit are refused and
  // leave the stored code.
  EXPECT_TRUE(Edit("ValetCode").UserEnter(Longest));
  EXPECT_FALSE(Edit("ValetCode").UserEnter(Longest + "6"));
  EXPECT_FALSE(Edit("ValetCode").UserEnter("12a4"));
  EXPECT_EQ(Bytes(4977, 16), Valet);
}

TEST_F(KeysPage, SettingsButtonsEditTheirOwnCentralLockingRecord) {
  const struct {
    const char* Button;
    TAddress Record;
    TAddress Other;
    const char* Caption;
  } Buttons[] = {
      {"LockOutputSettings", kLockOutput, kUnlockOutput, "ЗапираниеЦЗ Выход"},
      {"UnlockOutputSettings", kUnlockOutput, kLockOutput, "ОтпираниеЦЗ Выход"},
  };
  for (const auto& Button : Buttons) {
    SCOPED_TRACE(Button.Button);
    Configurator.MakeAsDefault();
    std::string Caption;
    double PulseShown = 0;
    bool Apply = false;
    // The script stands in for the output dialog: it records the caption and the pulse shown,
    // edits the fields, and its return value accepts or cancels.
    Controls.SetDialogScript(kOutputDialog,
                             [&](THeadlessControls& ADialog, const std::string& ACaption) {
                               Caption = ACaption;
                               PulseShown = ADialog.SpinEdit("PulseTime").Value();
                               // <> -> <>..<>: three pulses of 0.5 s, 1.5 s apart
                               ADialog.Get<THeadlessPushButton>("Type").UserClick();
                               ADialog.SpinEdit("PulseTime").SetValue(0.5);
                               ADialog.SpinEdit("FrontTime").SetValue(1.5);
                               ADialog.SpinEdit("PulseCount").SetValue(3);
                               return Apply;
                             });
    const int Shown = Controls.DialogsShown(kOutputDialog);

    // A cancelled dialog still counts as shown but changes neither the record nor the changed
    // flag.
    Controls.Get<THeadlessPushButton>(Button.Button).UserClick(); // cancelled
    EXPECT_EQ(Controls.DialogsShown(kOutputDialog), Shown + 1);
    EXPECT_EQ(Caption, Button.Caption);
    EXPECT_DOUBLE_EQ(PulseShown, 1.0) << "the dialog shows the record";
    EXPECT_EQ(Bytes(Button.Record, 8), kOneSecondPulse);
    EXPECT_FALSE(Config.Changed());

    Apply = true;
    Controls.Get<THeadlessPushButton>(Button.Button).UserClick();
    // The applied record holds the 0.5 s pulse as 5 at byte 3, the 1.5 s front as 15 at byte 5 and
    // the count 3 at byte 7; the other record keeps the default.
    EXPECT_EQ(Bytes(Button.Record, 8), (TBytes{0x01, 0, 0, 5, 0, 15, 0, 3}));
    EXPECT_EQ(Bytes(Button.Other, 8), kOneSecondPulse);
    EXPECT_TRUE(Config.Changed());
  }
}

// The controls outlive the configurator, and clicking the buttons after the page is gone must open
// no dialog; the script fails the test if it runs.
TEST(KeysPageLifetime, SettingsButtonsOutliveThePage) {
  TConfigAccessor Config;
  THeadlessControls Controls;
  Controls.SetDialogScript(kOutputDialog, [](THeadlessControls&, const std::string&) {
    ADD_FAILURE() << "no page to open the dialog";
    return true;
  });
  {
    // The page is created inside this scope and destroyed at its end, before the clicks below.
    TConfigurator Configurator{Config, Controls};
    Configurator.GetForm<TFormAccessCodes>();
  }
  Controls.Get<THeadlessPushButton>("LockOutputSettings").UserClick();
  Controls.Get<THeadlessPushButton>("UnlockOutputSettings").UserClick();
  EXPECT_EQ(Controls.DialogsShown(kOutputDialog), 0);
}

} // namespace
} // namespace Zelmar
