/*
 * Tests for the notifications page, TFormMessages, whose grid has one row per event and, after the
 * event column, one column per number. Each cell is a byte at TFormMessages::CellAddress, from
 * 2000 to 2311, and its value is shown as one of four symbols. NextValue picks the next of those
 * values that a bit mask allows.
 */
#include "Support/PageFixture.h"

#include "Configurator/Pages/FormMessages.h"

namespace Zelmar {
namespace {

using namespace Testing;

class NotificationsPage : public TPageFixture<TFormMessages> {
protected:
  std::uint8_t Byte(int AEvent, int ANumber) const {
    return Config.Data()[TFormMessages::CellAddress(AEvent, ANumber)];
  }

  THeadlessGrid& Grid = Controls.Get<THeadlessGrid>("Notifications");
};

TEST_F(NotificationsPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  const struct {
    TAddress Address;
    std::uint8_t Value;
  } Cells[] = {{2000, 1}, {2001, 2}, {2256, 1}, {2257, 1}, {2160, 1}, {2161, 0}, {2002, 0}};
  for (const auto& Cell : Cells)
    EXPECT_EQ(Config.Data()[Cell.Address], Cell.Value) << Cell.Address;
  // Twenty-three cells are non-zero after the reset; with CellAddress(38, 8) = 2311 the block
  // covers 39 events by 8 numbers, 312 bytes.
  int Set = 0;
  for (TAddress Address = 2000; Address <= 2311; ++Address)
    Set += Config.Data()[Address] != 0;
  EXPECT_EQ(Set, 14 + 8 + 1);
  EXPECT_EQ(TFormMessages::CellAddress(38, 8), 2311u);

  // Value 1 at 2000 shows "*", value 2 at 2001 shows "+", and 0 shows nothing.
  EXPECT_EQ(Grid.CellText({0, 1}), "*");
  EXPECT_EQ(Grid.CellText({0, 2}), "+");
  EXPECT_EQ(Grid.CellText({0, 3}), "");
  EXPECT_EQ(Grid.CellText({0, 0}), "Вход 1: Нарушение");
  EXPECT_EQ(Grid.Columns()[8].Caption, "Номер 8");
  EXPECT_EQ(Grid.StyleOf({0, 1}), (TCellStyle{0xEF4444, 0xFFFFFF, "Pulse", 12}));
  EXPECT_EQ(Grid.StyleOf({0, 2}).TextColor, 0x111144u);
}

TEST_F(NotificationsPage, APressStepsThroughTheFourWays) {
  Configurator.MakeAsDefault();
  // Four presses walk "*", "+", "$" and empty and return the byte to its start value.
  const std::uint8_t Start = Byte(5, 3);
  const char* const Symbols[] = {"*", "+", "$", ""};
  for (const char* Symbol : Symbols) {
    Grid.UserMouseDown({5, 3});
    EXPECT_EQ(Grid.CellText({5, 3}), Symbol);
  }
  EXPECT_EQ(Byte(5, 3), Start);
  EXPECT_TRUE(Config.Changed()) << "the byte was written on the way";
  Grid.UserMouseDown({5, 0}); // the event column
  EXPECT_EQ(Byte(5, 0 + 1), Start);
}

TEST(NotificationCycle, StopsWithinOneRound) {
  // From ntNone the mask 0b1010 leads to ntSMS, which then alternates with ntVoice and never
  // returns to ntNone; a mask allowing only the current value returns it, and a mask with none of
  // the four gives std::nullopt.
  EXPECT_EQ(TFormMessages::NextValue(ntNone, 0b1010), ntSMS);
  EXPECT_EQ(TFormMessages::NextValue(ntSMS, 0b1010), ntVoice);
  EXPECT_EQ(TFormMessages::NextValue(ntVoice, 0b1010), ntSMS);
  EXPECT_EQ(TFormMessages::NextValue(ntTones, 0b0100), ntTones) << "the only one allowed";
  EXPECT_EQ(TFormMessages::NextValue(ntNone, 0xF0), std::nullopt) << "no value of the four";
}

TEST_F(NotificationsPage, DamagedValuesAndClear) {
  Configurator.MakeAsDefault();
  LoadBytes(Config, TFormMessages::CellAddress(7, 4), {9});
  // The loaded 9 matches none of the four values, so the cell keeps the default style until Update
  // writes 0 and marks the image changed.
  EXPECT_EQ(Grid.StyleOf({7, 4}), TCellStyle{}) << "painted plain until refreshed";
  Configurator.Update();
  EXPECT_EQ(Byte(7, 4), 0);
  EXPECT_EQ(Grid.CellText({7, 4}), "");
  EXPECT_TRUE(Config.Changed());

  Page.Clear();
  for (TAddress Address = 2000; Address <= 2311; ++Address)
    ASSERT_EQ(Config.Data()[Address], 0);
  EXPECT_EQ(Grid.CellText({0, 1}), "");

  std::string Text;
  // Row -1 is the header row, so the point over column 3 returns that column's caption.
  EXPECT_TRUE(Page.GetTextFromPoint(Grid.Handle(), THeadlessGrid::PointOf({-1, 3}), Text));
  EXPECT_EQ(Text, "Номер 3");
}

} // namespace
} // namespace Zelmar
