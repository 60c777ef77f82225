/*
 * Tests for the outputs page, TFormOutputs. Its actions grid crosses events with outputs, each
 * cell an 8-byte record at TFormOutputs::ActionAddress in bytes 0 to 1871. Its conditions grid is
 * backed by one byte per output from 5031. Output 1 is the siren, and outputs switched to a
 * fixed-function mode are painted over and refuse edits while their records stay in the image.
 * Edits arrive through a scripted dialog, drag and drop, and condition toggles.
 */
#include "Support/PageFixture.h"

#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Pages/FormOutputs.h"

namespace Zelmar {
namespace {

using namespace Testing;

class OutputsPage : public TPageFixture<TFormOutputs> {
protected:
  // ActionAddress(38, 6) = 1864 is the last of the 39 × 6 records.
  TBytes Action(int AEvent, int AOutput) const {
    return Bytes(TFormOutputs::ActionAddress(AEvent, AOutput), 8);
  }
  void SetMode(int AOutput, int AMode) { Controls.ComboBox(Numbered(AOutput)).SetItemIndex(AMode); }
  static std::string Numbered(int AOutput) { return "OutputMode" + std::to_string(AOutput); }

  THeadlessGrid& Actions = Controls.Get<THeadlessGrid>("OutputActions");
  THeadlessGrid& Conditions = Controls.Get<THeadlessGrid>("OutputConditions");
};

TEST_F(OutputsPage, FactoryDefaultsOnAZeroedImage) {
  Configurator.MakeAsDefault();
  EXPECT_EQ(Action(18, 2), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Action(19, 2), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Action(20, 2), (TBytes{0x07, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Action(18, 3), (TBytes{0x01, 0, 0, 0x46, 0, 0, 0, 1}));
  // Output 1's condition byte 0x08 reads as mode 1 in bits 3 and up with no condition in bits 0 to
  // 2, matching item 1 in OutputMode1.
  EXPECT_EQ(Bytes(5031, 6), (TBytes{0x08, 0, 0, 0, 0, 0}));
  EXPECT_EQ(TFormOutputs::ActionAddress(38, 6), 1864u) << "the last record";
  int Actions = 0;
  // Only byte 0 of each record, its control byte, is counted: five records are non-zero after the
  // reset.
  for (TAddress Address = 0; Address < 1872; Address += 8)
    Actions += Config.Data()[Address] != 0;
  EXPECT_EQ(Actions, 5);

  // What the grids show.
  EXPECT_EQ(this->Actions.CellText({18, 2}), "<");
  EXPECT_EQ(this->Actions.CellText({20, 2}), ">");
  EXPECT_EQ(this->Actions.CellText({18, 3}), "< 7.0 >");
  EXPECT_EQ(this->Actions.CellText({0, 1}), "...");
  EXPECT_EQ(this->Actions.CellText({38, 0}), "Запуск системы");
  EXPECT_EQ(this->Actions.Columns()[1].Caption, "Выход 1 (релейный)");
  EXPECT_EQ(Conditions.Columns()[6].Caption, "Выход 6 (транзисторный)");
  EXPECT_EQ(Controls.ComboBox("OutputMode1").ItemIndex(), 1);
  EXPECT_TRUE(Config.Defaults());
}

TEST_F(OutputsPage, FixedFunctionOutputsArePaintedOver) {
  Configurator.MakeAsDefault();
  SetMode(3, 5); // "Блокировка"
  EXPECT_EQ(Actions.StyleOf({0, 1}).TextColor, 0xABFEABu) << "output 1 is the siren";
  EXPECT_EQ(Actions.StyleOf({0, 1}).BackgroundColor, 0xABFEABu);
  EXPECT_EQ(Actions.StyleOf({0, 3}).TextColor, 0xEBEBEBu);
  EXPECT_EQ(Actions.StyleOf({0, 2}), (TCellStyle{0x000000, 0xFFFFFF, "Pulse", 0}));
  EXPECT_EQ(Conditions.StyleOf({0, 3}).BackgroundColor, 0xEBEBEBu);
  EXPECT_GT(Actions.Repaints(), 0) << "a mode change repaints";
  // The records of an output that got a fixed function stay in the image.
  EXPECT_EQ(Action(18, 3), (TBytes{0x01, 0, 0, 0x46, 0, 0, 0, 1}));
}

TEST_F(OutputsPage, ActionsOpenInTheDialogOnlyForUniversalOutputs) {
  Configurator.MakeAsDefault();
  std::string Caption;
  // The script runs in place of the dialog, records its caption and clicks Type once, turning the
  // "..." action into "<", control byte 0x03.
  Controls.SetDialogScript(kOutputDialog, [&](THeadlessControls& ADialog, const std::string& A) {
    Caption = A;
    ADialog.Get<THeadlessPushButton>("Type").UserClick(); // "..." -> "<"
    return true;
  });
  Actions.UserDoubleClick({5, 4});
  EXPECT_EQ(Caption, "Выход 4, Вход 3: Восстановление");
  EXPECT_EQ(Action(5, 4), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Actions.CellText({5, 4}), "<") << "the grid shows what was applied";

  Actions.UserKey({6, 4}, kKeyEnter);
  EXPECT_EQ(Action(6, 4), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0})) << "Enter opens it too";
  // A letter key, the event column and the siren open no dialog, so only the double click and
  // Enter count and both records stay zero.
  Actions.UserKey({7, 4}, 'a');
  Actions.UserDoubleClick({5, 0});
  Actions.UserDoubleClick({5, 1}); // the siren
  EXPECT_EQ(Controls.DialogsShown(kOutputDialog), 2);
  EXPECT_EQ(Action(7, 4), TBytes(8, 0));
  EXPECT_EQ(Action(5, 1), TBytes(8, 0));
}

TEST_F(OutputsPage, DragAndDropCopiesFromThePressedCellToTheDroppedOne) {
  Configurator.MakeAsDefault();
  Actions.SetFocusedCell({0, 5}); // a focused cell elsewhere is no source
  EXPECT_TRUE(Actions.UserDragDrop({18, 3}, {30, 5}));
  EXPECT_EQ(Action(30, 5), Action(18, 3));
  EXPECT_EQ(Actions.CellText({30, 5}), "< 7.0 >");
  EXPECT_EQ(Action(0, 5), TBytes(8, 0));

  // All records are saved so that each rejected drop below can be shown to write nothing.
  const TBytes Before = Bytes(0, 1872);
  EXPECT_FALSE(Actions.UserDragDrop({18, 3}, {30, 0})) << "the event column takes no drop";
  Actions.UserDragDrop({18, 3}, {18, 3}); // onto itself
  Actions.UserDragDrop({30, 0}, {31, 5}); // from the event column
  Actions.UserDragDrop({18, 3}, {31, 1}); // onto the siren
  // Output 2 gets the fixed mode 3, so its cells stop being a drag source.
  SetMode(2, 3);
  Actions.UserDragDrop({18, 2}, {31, 5}); // from an output with a fixed function
  EXPECT_EQ(Bytes(0, 1872), Before);
}

TEST_F(OutputsPage, MovementConditions) {
  Configurator.MakeAsDefault();
  SetMode(4, 5); // "Блокировка" takes a condition
  ASSERT_TRUE(Conditions.UserToggle({2, 4}));
  // Output 4's byte (5031 + 3) keeps its mode 5 in bits 3 and up and takes column 2 as condition 3
  // in bits 0 to 2.
  EXPECT_EQ(Config.Data()[5034], 5 << 3 | 3);
  ASSERT_TRUE(Conditions.UserToggle({0, 4}));
  EXPECT_EQ(Config.Data()[5034] & 7, 1);
  EXPECT_FALSE(Conditions.CellChecked({2, 4})) << "one condition at a time";
  Conditions.UserToggle({0, 4});
  EXPECT_EQ(Config.Data()[5034] & 7, 0) << "unchecking clears it";

  const std::uint8_t Siren = Config.Data()[5031];
  // The siren's cell is unticked again and its byte keeps its value.
  Conditions.UserToggle({1, 1});
  EXPECT_FALSE(Conditions.CellChecked({1, 1})) << "undone for the siren";
  EXPECT_EQ(Config.Data()[5031], Siren);

  // Loading 2 into output 2's byte ticks column 1 after Update, so condition n is shown in column
  // n − 1.
  LoadBytes(Config, 5032, {2});
  Configurator.Update();
  EXPECT_TRUE(Conditions.CellChecked({1, 2}));
  EXPECT_FALSE(Conditions.CellChecked({0, 2}));
}

TEST_F(OutputsPage, ClearAndDamagedRecords) {
  Configurator.MakeAsDefault();
  // Control byte 0x09 is out of range; Update zeroes only that byte and keeps the other seven.
  LoadBytes(Config, TFormOutputs::ActionAddress(2, 2), {0x09, 1, 0, 2, 0, 3, 0, 4});
  Config.MakeAsDefault();
  Configurator.Update();
  EXPECT_EQ(Action(2, 2), (TBytes{0, 1, 0, 2, 0, 3, 0, 4})) << "a damaged control byte is reset";
  EXPECT_EQ(Actions.CellText({2, 2}), "...");
  EXPECT_TRUE(Config.Changed());

  LoadBytes(Config, TFormOutputs::ActionAddress(3, 3), {0xF3});
  // Clear zeroes all 1872 bytes of the records, the defaults included.
  Page.Clear();
  for (TAddress Address = 0; Address < 1872; ++Address)
    ASSERT_EQ(Config.Data()[Address], 0) << Address;
  EXPECT_EQ(Actions.CellText({18, 2}), "...");
}

TEST_F(OutputsPage, TextUnderThePointer) {
  Configurator.MakeAsDefault();
  std::string Text;
  EXPECT_TRUE(Page.GetTextFromPoint(Actions.Handle(), THeadlessGrid::PointOf({18, 3}), Text));
  EXPECT_EQ(Text, "< 7.0 >");
  EXPECT_TRUE(Page.GetTextFromPoint(Actions.Handle(), THeadlessGrid::PointOf({-1, 2}), Text));
  EXPECT_EQ(Text, "Выход 2 (транзисторный)");
  // A point outside the grid gives false, and the conditions grid gives no text at all.
  EXPECT_FALSE(Page.GetTextFromPoint(Actions.Handle(), {5000, 5000}, Text));
  EXPECT_FALSE(Page.GetTextFromPoint(Conditions.Handle(), THeadlessGrid::PointOf({0, 1}), Text));
}

} // namespace
} // namespace Zelmar
