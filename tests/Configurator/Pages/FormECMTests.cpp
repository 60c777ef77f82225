/*
 * Tests the engine page that edits bytes 5065 to 5074: factory defaults, the settings that the
 * fuel and gearbox choices enable, refresh repair of out-of-range bytes, and user edits that each
 * rewrite only their own bits or bytes. Engine options at 5065 carry a manual gearbox in bit 0 and
 * diesel in bit 1. Petrol disables the glow plug settings, and a manual gearbox disables ignition
 * hold. Times are stored in tenths of a second, so 40 shows as 4.0.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormECM.h"

namespace Zelmar {
namespace {

using namespace Testing;

constexpr TAddress kEngineOptions = 5065;
constexpr TAddress kLightOptions = 5074;

class EcmPage : public TPageFixture<TFormECM> {
protected:
  // Checks that both radios and the page's FПриНеготовностиСвечейНакала member share the enabled
  // state of the glow plug time spin, and returns that state.
  bool GlowPlugsEnabled() {
    const bool Time = Controls.SpinEdit("GlowPlugTime").Enabled();
    EXPECT_EQ(Radio("GlowPlugsNotReadyStart").Enabled(), Time);
    EXPECT_EQ(Radio("GlowPlugsNotReadyWait").Enabled(), Time);
    EXPECT_EQ(Page.FПриНеготовностиСвечейНакала->Enabled(), Time);
    return Time;
  }
  // Returns whether ignition hold is editable, after checking that both of its radios agree.
  bool IgnitionHoldEnabled() {
    const bool Off = Radio("IgnitionHoldOff").Enabled();
    EXPECT_EQ(Radio("IgnitionHoldOn").Enabled(), Off);
    return Off;
  }
};

TEST_F(EcmPage, FactoryDefaultsWhateverTheImageHeld) {
  for (std::uint8_t Fill : {0x00, 0xEE}) {
    SCOPED_TRACE(int{Fill});
    LoadBytes(Config, 0, TBytes(kConfigSize, Fill));
    Configurator.MakeAsDefault();
    // Defaults cover the ten bytes 5065..5074 whatever the fill, while 5064 and 5075 keep it.
    EXPECT_EQ(Bytes(5065, 10), (TBytes{0xB0, 0, 40, 3, 20, 5, 45, 10, 30, 0xE1}));
    EXPECT_EQ(Config.Data()[5064], Fill);
    EXPECT_EQ(Config.Data()[5075], Fill);
    EXPECT_TRUE(Config.Defaults());
    EXPECT_FALSE(Config.Changed());

    EXPECT_TRUE(Radio("GearboxAutomatic").Checked());
    EXPECT_TRUE(Radio("FuelPetrol").Checked());
    EXPECT_TRUE(Radio("EngineCheckTachometer").Checked());
    EXPECT_EQ(Controls.PushButton("OilPressurePolarity").Glyph(), "INPUT.SHEAR");
    EXPECT_TRUE(Radio("EngineLightsShortFlashes").Checked());
    EXPECT_TRUE(Radio("AlarmLightsOn").Checked());
    EXPECT_TRUE(Radio("IgnitionHoldOn").Checked());
    EXPECT_TRUE(Radio("ImmobiliserBypassRfid").Checked());
    EXPECT_TRUE(Radio("SpeedSensorControlOn").Checked());
    // In tenths, 40 at 5067 shows 4.0, 20 at 5069 shows 2.0 and 5 at 5070 shows 0.5, while the run
    // time 10 at 5072 is shown as stored.
    EXPECT_DOUBLE_EQ(Controls.SpinEdit("GlowPlugTime").Value(), 4.0);
    EXPECT_DOUBLE_EQ(Controls.SpinEdit("StarterTime").Value(), 2.0);
    EXPECT_DOUBLE_EQ(Controls.SpinEdit("ProgressiveAddition").Value(), 0.5);
    EXPECT_DOUBLE_EQ(Controls.SpinEdit("MaxRunTime").Value(), 10);
    EXPECT_FALSE(GlowPlugsEnabled()) << "petrol";
    EXPECT_TRUE(IgnitionHoldEnabled()) << "automatic gearbox";
  }
}

TEST_F(EcmPage, FuelAndGearboxEnableTheirSettingsAndRewriteOnlyTheirBit) {
  // Each case loads 5065, checks the enabled states, then clicks one radio and expects only its
  // bit to change: 0xFD plus diesel gives 0xFF, 0x20 plus manual gives 0x21.
  const struct {
    std::uint8_t Stored; // 5065: bit 0 manual gearbox, bit 1 diesel
    bool GlowPlugs, IgnitionHold;
    const char* Click;
    std::uint8_t Written;
    bool GlowPlugsAfter, IgnitionHoldAfter;
  } Cases[] = {
      {0x00, false, true, "FuelDiesel", 0x02, true, true},
      {0xFD, false, false, "FuelDiesel", 0xFF, true, false},
      {0xFF, true, false, "FuelPetrol", 0xFD, false, false},
      {0x20, false, true, "GearboxManual", 0x21, false, false},
      {0xFF, true, false, "GearboxAutomatic", 0xFE, true, true},
      {0x02, true, true, "GearboxManual", 0x03, true, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Click) + " from " + std::to_string(Case.Stored));
    LoadBytes(Config, kEngineOptions, {Case.Stored});
    Configurator.Update();
    EXPECT_EQ(GlowPlugsEnabled(), Case.GlowPlugs);
    EXPECT_EQ(IgnitionHoldEnabled(), Case.IgnitionHold);
    EXPECT_EQ(Config.Data()[kEngineOptions], Case.Stored) << "refresh keeps disabled settings";

    Radio(Case.Click).UserClick();
    EXPECT_EQ(Config.Data()[kEngineOptions], Case.Written);
    EXPECT_EQ(GlowPlugsEnabled(), Case.GlowPlugsAfter);
    EXPECT_EQ(IgnitionHoldEnabled(), Case.IgnitionHoldAfter);
  }
  EXPECT_TRUE(Controls.SpinEdit("StarterTime").Enabled()) << "never disabled";
}

TEST_F(EcmPage, RefreshRepairsOutOfRangeValuesToTheirMinimum) {
  // The engine light sits in the low five bits of 5074 and only those are reset; the other ranges
  // are glow plugs from 10, attempts 3..5, starter 5..50, progressive addition 1..20 and run time
  // 5..30, each repaired to its minimum.
  const struct {
    TAddress Address;
    std::uint8_t Stored, Repaired;
  } Cases[] = {
      {kLightOptions, 0xE5, 0xE0}, // engine light 5 unknown: off; the other lights kept
      {kLightOptions, 0x9F, 0x80}, // engine light 31
      {kLightOptions, 0x63, 0x63}, // steady, arming and warning lights: valid
      {5066, 3, 0},                // no fourth check method
      {5067, 0, 10},               // glow plugs 0.0 s, below 1.0 s
      {5068, 7, 3},                // attempts above 5
      {5068, 2, 3},
      {5069, 3, 5}, // starter 0.3 s, below 0.5 s
      {5069, 51, 5},
      {5070, 21, 1}, // progressive addition 2.1 s, above 2.0 s
      {5072, 31, 5}, // run time above 30 min
      {5072, 4, 5},
      {5071, 255, 255}, // ACC delay and turbo timer take any byte
      {5073, 0, 0},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Address) + " = " + std::to_string(Case.Stored));
    Configurator.MakeAsDefault();
    LoadBytes(Config, Case.Address, {Case.Stored});
    Configurator.Update();
    EXPECT_EQ(Config.Data()[Case.Address], Case.Repaired);
    EXPECT_EQ(Config.Changed(), Case.Stored != Case.Repaired);
  }
  // The repaired starter byte 5 shows as 0.5 s.
  LoadBytes(Config, 5069, {3});
  Configurator.Update();
  EXPECT_DOUBLE_EQ(Controls.SpinEdit("StarterTime").Value(), 0.5);
}

TEST_F(EcmPage, UserEditsStoreTheirOwnBitsAndBytes) {
  Configurator.MakeAsDefault();
  Controls.Get<THeadlessPushButton>("OilPressurePolarity").UserClick();
  EXPECT_EQ(Config.Data()[kEngineOptions], 0xA0) << "bit 4 cleared: Фронт";
  EXPECT_EQ(Controls.PushButton("OilPressurePolarity").Glyph(), "INPUT.FRONT");

  Radio("EngineLightsSteady").UserClick();
  Radio("ArmingLightsOff").UserClick();
  // From the default 0xE1, steady engine lights set the low bits to 3 and arming lights off clears
  // bit 5, giving 0xC3.
  EXPECT_EQ(Config.Data()[kLightOptions], 0xC3);
  Radio("EngineCheckOilPressure").UserClick();
  EXPECT_EQ(Config.Data()[5066], 2);
  Radio("TransistorOutputStartConfirmation").UserClick();
  Radio("ImmobiliserBypassVats").UserClick();
  Radio("SpeedSensorControlOff").UserClick();
  // The three choices together turn 0xA0 into 0x68, leaving bits 0, 1 and 4 as they were.
  EXPECT_EQ(Config.Data()[kEngineOptions], 0x68);

  Controls.SpinEdit("StarterTime").SetValue(3.5);
  Controls.SpinEdit("ProgressiveAddition").SetValue(1.2);
  Controls.SpinEdit("TurboTimerTime").SetValue(200);
  // Times store tenths, so 3.5 becomes 35 and 1.2 becomes 12, while the turbo timer stores its
  // value as is.
  EXPECT_EQ(Config.Data()[5069], 35);
  EXPECT_EQ(Config.Data()[5070], 12);
  EXPECT_EQ(Config.Data()[5073], 200);
}

} // namespace
} // namespace Zelmar
