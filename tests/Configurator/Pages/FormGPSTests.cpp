/*
 * Tests the GPS page, which owns one byte at 4949 shared by mode and coordinate format, and five
 * speed bytes at 5026..5030 holding two excess and restore pairs and the SafeSpeed value. The
 * tests check the defaults, how each radio rewrites only its half of the shared byte, the reset of
 * an unknown half on refresh, and the order kept between the two tracks of each speed pair. All of
 * this is done through headless radios and track bars.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormGPS.h"

namespace Zelmar {
namespace {

using namespace Testing;

constexpr TAddress kGpsOptions = 4949; // mode in the low half, coordinate format in the high half

class GpsPage : public TPageFixture<TFormGPS> {
protected:
  // Looks up a page track bar by name through its interface.
  ITrackBar& Track(const char* AName) { return Controls.TrackBar(AName); }
};

TEST_F(GpsPage, FactoryDefaultsWhateverTheImageHeld) {
  for (std::uint8_t Fill : {0x00, 0xEE}) {
    SCOPED_TRACE(int{Fill});
    LoadBytes(Config, 0, TBytes(kConfigSize, Fill));
    Configurator.MakeAsDefault();
    EXPECT_EQ(Config.Data()[kGpsOptions], 0);
    // In order: speed 1 excess and restore, speed 2 excess and restore, then SafeSpeed.
    EXPECT_EQ(Bytes(5026, 5), (TBytes{130, 120, 150, 140, 10}));
    EXPECT_EQ(Config.Data()[5031], Fill) << "the byte after the safe speed is not the page's";
    EXPECT_TRUE(Config.Defaults());
    EXPECT_FALSE(Config.Changed());

    EXPECT_TRUE(Radio("GpsModeOff").Checked());
    EXPECT_FALSE(Radio("GpsModeContinuous").Checked());
    EXPECT_TRUE(Radio("CoordinatesNmea").Checked());
    EXPECT_EQ(Track("SafeSpeed").Position(), 10);
    EXPECT_EQ(Track("Speed1Excess").Position(), 130);
    EXPECT_EQ(Track("Speed1Restore").Position(), 120);
    EXPECT_EQ(Track("Speed2Excess").Position(), 150);
    EXPECT_EQ(Track("Speed2Restore").Position(), 140);
  }
}

TEST_F(GpsPage, ModeAndFormatShareTheirByte) {
  Configurator.MakeAsDefault();
  const struct {
    const char* Mode;
    const char* Format;
    std::uint8_t Expected;
  } Choices[] = {
      {"GpsModeContinuous", "CoordinatesDecimal", 0x13},
      {"GpsModeSleep", "CoordinatesDecimal", 0x11},
      {"GpsModePulse", "CoordinatesNmea", 0x02},
      {"GpsModeOff", "CoordinatesDecimal", 0x10},
      {"GpsModeOff", "CoordinatesNmea", 0x00},
  };
  for (const auto& Choice : Choices) {
    Radio(Choice.Mode).UserClick();
    Radio(Choice.Format).UserClick();
    EXPECT_EQ(Config.Data()[kGpsOptions], Choice.Expected) << Choice.Mode << " " << Choice.Format;
  }
  EXPECT_EQ(Radio("CoordinatesDecimal").Caption(), "Decimal");
  EXPECT_EQ(Radio("GpsModePulse").Caption(), "Импульсный");
}

TEST_F(GpsPage, RefreshResetsAnUnknownModeOrFormatWithoutTouchingTheOtherHalf) {
  const struct {
    std::uint8_t Stored;
    std::uint8_t Repaired;
    const char* ModeShown;
  } Cases[] = {
      {0x17, 0x10, "GpsModeOff"},        // mode 7 unknown, Decimal kept
      {0x52, 0x02, "GpsModePulse"},      // format 5 unknown, mode kept
      {0xFF, 0x00, "GpsModeOff"},        // both unknown
      {0x13, 0x13, "GpsModeContinuous"}, // both known: nothing written
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(int{Case.Stored});
    LoadBytes(Config, kGpsOptions, {Case.Stored});
    Configurator.Update();
    EXPECT_EQ(Config.Data()[kGpsOptions], Case.Repaired);
    EXPECT_EQ(Config.Changed(), Case.Stored != Case.Repaired);
    EXPECT_TRUE(Radio(Case.ModeShown).Checked());
  }
}

TEST_F(GpsPage, SpeedPairsAreShownAsStoredAndKeptInOrderWhenATrackMoves) {
  Configurator.MakeAsDefault();
  // A restore threshold above its excess threshold is not repaired by a refresh.
  LoadBytes(Config, 5026, {120, 130});
  Configurator.Update();
  EXPECT_EQ(Bytes(5026, 2), (TBytes{120, 130}));
  EXPECT_FALSE(Config.Changed());
  EXPECT_EQ(Track("Speed1Excess").Position(), 120);
  EXPECT_EQ(Track("Speed1Restore").Position(), 130);

  LoadBytes(Config, 5026, {130, 120});
  Configurator.Update();
  // Excess may not fall below restore, so moving either track past the other drags the other to
  // the same value.
  Track("Speed1Excess").SetPosition(100); // below its restore threshold: drags it down
  EXPECT_EQ(Bytes(5026, 2), (TBytes{100, 100}));
  EXPECT_EQ(Track("Speed1Restore").Position(), 100);

  Track("Speed2Restore").SetPosition(200); // above its excess threshold: drags it up
  EXPECT_EQ(Bytes(5028, 2), (TBytes{200, 200}));
  EXPECT_EQ(Track("Speed2Excess").Position(), 200);

  // Restore 255 lifts the excess to 255, and the later restore 0 keeps the order, so the pair ends
  // as 255 and 0.
  Track("Speed2Restore").SetPosition(255);
  Track("Speed2Excess").SetPosition(255);
  Track("Speed2Restore").SetPosition(0);
  EXPECT_EQ(Bytes(5028, 2), (TBytes{255, 0}));
  EXPECT_EQ(Bytes(5026, 2), (TBytes{100, 100})) << "pair 1 untouched by pair 2";

  Track("SafeSpeed").SetPosition(255);
  // SafeSpeed stores its position directly.
  EXPECT_EQ(Config.Data()[5030], 255);
  EXPECT_TRUE(Config.Changed());
}

} // namespace
} // namespace Zelmar
