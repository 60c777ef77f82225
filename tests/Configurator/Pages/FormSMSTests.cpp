/*
 * Checks the SMS texts page, where each event owns a 64-byte slot in the image, the first at 2312,
 * edited in column 1 of the SmsTexts grid. Tests type or edit cells, then compare slot bytes,
 * Page.Text and cell text. A typed row reaches its slot only once the edit is posted, and a
 * refresh drops an edit still open.
 */
#include "Support/PageFixture.h"

#include "Configurator/Core/Windows1251.h"
#include "Configurator/Pages/FormSMS.h"

namespace Zelmar {
namespace {

using namespace Testing;

class SmsPage : public TPageFixture<TFormSMS> {
protected:
  TBytes Slot(int AEvent) const { return ImageBytes(Config, TFormSMS::SlotAddress(AEvent), 64); }

  THeadlessGrid& Grid = Controls.Get<THeadlessGrid>("SmsTexts");
};

TEST_F(SmsPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  // Default texts are stored in Windows-1251, zero-padded to the slot's 64 bytes.
  const std::string First = Utf8ToWindows1251("Зажигание включено");
  TBytes Expected(64, 0);
  std::copy(First.begin(), First.end(), Expected.begin());
  EXPECT_EQ(TFormSMS::SlotAddress(0), 2312u);
  EXPECT_EQ(Slot(0), Expected);
  EXPECT_EQ(Slot(38), TBytes(64, 0));
  EXPECT_EQ(Slot(9), TBytes(64, 0));
  EXPECT_EQ(Grid.CellText({19, 1}), "Взяте под охрану с нарушенными зонами");
  EXPECT_EQ(Grid.CellText({20, 0}), "Снятие с охраны");
}

TEST_F(SmsPage, APostedRowWritesOnlyItsSlot) {
  Configurator.MakeAsDefault();
  const TBytes Before = ImageBytes(Config, 0, kConfigSize);
  ASSERT_TRUE(Grid.UserType({20, 1}, "Снята охрана"));
  EXPECT_EQ(ImageBytes(Config, 0, kConfigSize), Before) << "nothing before the row is left";
  // Moving to row 21 posts the edit of row 20.
  Grid.UserMouseDown({21, 1});
  const TBytes After = ImageBytes(Config, 0, kConfigSize);
  for (TAddress Address = 0; Address < kConfigSize; ++Address)
    if (Address < 3592 || Address > 3655) {
      ASSERT_EQ(After[Address], Before[Address]) << Address;
    }
  EXPECT_EQ(Page.Text(20), "Снята охрана");

  ASSERT_TRUE(Grid.UserEdit({20, 1}, ""));
  EXPECT_EQ(Slot(20), TBytes(64, 0)) << "emptied: 64 zero bytes";
}

TEST_F(SmsPage, SlotBounds) {
  const std::string Long63(63, 'a'), Long64(64, 'b');
  ASSERT_TRUE(Grid.UserEdit({3, 1}, Long63));
  EXPECT_EQ(Slot(3)[62], 'a');
  EXPECT_EQ(Slot(3)[63], 0) << "a terminating zero is kept";
  ASSERT_TRUE(Grid.UserEdit({4, 1}, Long64));
  EXPECT_EQ(Page.Text(4), Long64) << "a full slot reads back whole";
  EXPECT_EQ(Slot(5), TBytes(64, 0));
  // Nothing typed is cut off: the cell takes no more than the slot holds.
  EXPECT_FALSE(Grid.UserEdit({5, 1}, std::string(65, 'c')));
  std::string Cyrillic;
  for (int i = 0; i < 64; ++i)
    Cyrillic += "я";
  EXPECT_FALSE(Grid.UserEdit({5, 1}, Cyrillic + "я"));
  // Windows-1251 is a one-byte encoding, so 64 Cyrillic letters fill the slot exactly.
  EXPECT_TRUE(Grid.UserEdit({5, 1}, Cyrillic)) << "characters are counted, not bytes";
  EXPECT_EQ(Page.Text(5), Cyrillic);
}

TEST_F(SmsPage, ARefreshDropsAnEditStillOpen) {
  ASSERT_TRUE(Grid.UserType({2, 1}, "typed"));
  // Update while the cell is still being edited discards the typed text instead of committing it
  // later.
  Configurator.Update();
  Grid.CommitEdit();
  EXPECT_EQ(Page.Text(2), "");
  EXPECT_EQ(Grid.CellText({2, 1}), "");
}

} // namespace
} // namespace Zelmar
