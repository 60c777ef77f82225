/*
 * These tests drive controls that have no window, through program calls and through methods
 * standing in for a person: UserEnter, UserClick, UserEdit, UserType, UserToggle and UserDragDrop.
 * Each control reports changes through SetOnChange, and TCounter tallies them. The tests pin down
 * which kind of change fires an event and which is silent. THeadlessControls hands out one control
 * per name and creates dialogs whose Execute runs a registered script.
 */
#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

// Counts change events of a control.
struct TCounter {
  int Count = 0;
  // The handler captures this, so the counter must outlive every change of the watched control.
  void Watch(IControl& AControl) {
    AControl.SetOnChange([this](IControl&) { ++Count; });
  }
};

// The value 0 stays as it is when the limits change, while the later 0.05 is clamped up to 0.1.
// Watching starts only after that.
TEST(HeadlessSpinEdit, ClampsRoundsAndFiresOnlyOnRealChange) {
  THeadlessSpinEdit Spin;
  Spin.SetMax(25.5);
  Spin.SetMin(0.1);
  EXPECT_DOUBLE_EQ(Spin.Value(), 0) << "a new limit leaves the value shown";
  Spin.SetValue(0.05);
  EXPECT_DOUBLE_EQ(Spin.Value(), 0.1) << "but bounds what is set next";
  Spin.SetFractional(true);
  Spin.SetDisplayFormat("0.0");
  TCounter Changes;
  Changes.Watch(Spin);

  Spin.SetValue(30);
  EXPECT_DOUBLE_EQ(Spin.Value(), 25.5);
  Spin.SetValue(25.5);
  // 30 is clamped to 25.5 (event 1). Setting 25.5 again changes nothing and fires nothing.
  EXPECT_EQ(Changes.Count, 1);
  Spin.SetValue(1.26);
  EXPECT_DOUBLE_EQ(Spin.Value(), 1.3);
  EXPECT_EQ(Spin.Text(), "1.3");
  Spin.SetFractional(false);
  Spin.SetValue(7.6);
  // With format "0.0", 1.26 rounds to 1.3 (event 2). Once fractions are off, 7.6 rounds to 8
  // (event 3).
  EXPECT_DOUBLE_EQ(Spin.Value(), 8);
  EXPECT_EQ(Changes.Count, 3);
}

// Replacing the items resets the index to -1 silently. Both later SetItemIndex calls fire: 1
// selects the second item, and 5 lies outside and falls back to -1. A radio button fires only on a
// simulated click, not on SetChecked. The track bar clamps -40 to -32 with one event, and
// repeating -32 fires nothing.
TEST(HeadlessChoiceControls, ProgramChangesFireLikeWidgetsAndClicksAlways) {
  THeadlessComboBox Combo;
  TCounter ComboChanges;
  Combo.SetItemIndex(0);
  ComboChanges.Watch(Combo);
  Combo.SetItems({"a", "b"});
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_EQ(ComboChanges.Count, 0) << "filling the list is silent";
  Combo.SetItemIndex(1);
  Combo.SetItemIndex(5); // outside: selects nothing
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_EQ(ComboChanges.Count, 2);

  THeadlessRadioButton Radio;
  TCounter Clicks;
  Clicks.Watch(Radio);
  Radio.SetChecked(true);
  EXPECT_EQ(Clicks.Count, 0) << "checking by program is no click";
  Radio.UserClick();
  EXPECT_EQ(Clicks.Count, 1);

  THeadlessTrackBar Track;
  Track.SetMin(-32);
  Track.SetMax(0);
  TCounter Moves;
  Moves.Watch(Track);
  Track.SetPosition(-40);
  EXPECT_EQ(Track.Position(), -32);
  Track.SetPosition(-32);
  EXPECT_EQ(Moves.Count, 1);
}

TEST(HeadlessMaskEdit, UserTextPassesMaskAndValidationOrIsRefused) {
  THeadlessMaskEdit Edit;
  Edit.SetMask("\\d{0,4}");
  TCounter Changes;
  Changes.Watch(Edit);

  // Only accepted texts count: "12" here and the empty text at the end, for a total of 2. The
  // empty text fits \d{0,4}, and the handler refuses only "0000".
  EXPECT_TRUE(Edit.UserEnter("12"));
  EXPECT_EQ(Edit.Text(), "12");
  EXPECT_FALSE(Edit.UserEnter("12a"));
  EXPECT_EQ(Edit.Text(), "12") << "a refused text changes nothing";
  EXPECT_EQ(Edit.ErrorText(), "недопустимые символы") << "never the expression itself";
  Edit.SetMaskDescription("не более 4 цифр");
  EXPECT_FALSE(Edit.UserEnter("12345"));
  EXPECT_EQ(Edit.ErrorText(), "не более 4 цифр") << "the mask's own description";
  Edit.SetMaxLength(3);
  EXPECT_FALSE(Edit.UserEnter("1234"));
  EXPECT_EQ(Edit.ErrorText(), "длиннее 3 символов");
  Edit.SetMaxLength(0);

  // The handler refuses a text by setting AError and supplying the message that ErrorText then
  // shows.
  Edit.SetOnValidate(
      [](IControl&, const std::string& AText, std::string& AErrorText, bool& AError) {
        if (AText == "0000") {
          AError = true;
          AErrorText = "no zeros";
        }
      });
  EXPECT_FALSE(Edit.UserEnter("0000"));
  EXPECT_EQ(Edit.ErrorText(), "no zeros");
  EXPECT_TRUE(Edit.UserEnter(""));
  EXPECT_EQ(Changes.Count, 2);
}

// Asking for another kind of control under a name already used throws std::logic_error. Repeated
// requests for the same name still leave a single entry in Names.
TEST(HeadlessControls, GivesTheSameControlPerNameAndRefusesAnotherKind) {
  THeadlessControls Controls;
  ISpinEdit& Spin = Controls.SpinEdit("Delay");
  EXPECT_EQ(&Controls.SpinEdit("Delay"), &Spin);
  EXPECT_EQ(&Controls.Get<THeadlessSpinEdit>("Delay"), &Spin);
  EXPECT_THROW(Controls.CheckBox("Delay"), std::logic_error);
  EXPECT_EQ(Controls.Names(), std::vector<std::string>{"Delay"});
}

// The columns are a label, an editable text limited to 3 characters, and a checkbox. "абв" is
// accepted because it is 3 characters, though in UTF-8 it is 6 bytes. Typed text is posted only
// when the cell is left, so "xy" is posted by the mouse press on (0,0). "zz" is dropped by
// CancelEdit, which leaves CommitEdit nothing to post. Toggling works only on the checkbox column,
// which yields the three events in order.
TEST(HeadlessGrid, ActsAsAPersonAtTheGridWould) {
  THeadlessGrid Grid;
  Grid.SetColumns({{"Событие"}, {"Текст", gkEditText, 3}, {"Флаг", gkCheckBox}});
  Grid.SetRowCount(2);
  std::vector<std::string> Events;
  Grid.OnRowPosted = [&](IGrid& ASender, int ARow) {
    Events.push_back("posted " + ASender.CellText({ARow, 1}));
  };
  Grid.OnCellChecked = [&](IGrid& ASender, const TGridCell& ACell) {
    Events.push_back(ASender.CellChecked(ACell) ? "checked" : "unchecked");
  };

  EXPECT_FALSE(Grid.UserEdit({0, 0}, "x")) << "a label takes no text";
  EXPECT_FALSE(Grid.UserEdit({0, 1}, "abcd")) << "longer than the column takes";
  EXPECT_TRUE(Grid.UserEdit({0, 1}, "абв")) << "characters, not bytes";
  EXPECT_TRUE(Grid.UserType({1, 1}, "xy"));
  EXPECT_EQ(Grid.CellText({1, 1}), "") << "not posted while typed";
  Grid.UserMouseDown({0, 0}); // leaving the cell posts it
  EXPECT_TRUE(Grid.UserType({1, 1}, "zz"));
  Grid.CancelEdit();
  Grid.CommitEdit();
  EXPECT_FALSE(Grid.UserToggle({1, 1}));
  EXPECT_TRUE(Grid.UserToggle({1, 2}));
  EXPECT_EQ(Events, (std::vector<std::string>{"posted абв", "posted xy", "checked"}));

  // Geometry: the caption row on top, then the rows.
  EXPECT_EQ(Grid.CellAt(THeadlessGrid::PointOf({1, 2})), (TGridCell{1, 2}));
  // Row -1 is the caption row and maps back from its point like any other cell. Row 2 and column 3
  // fall past the 2 rows and 3 columns, giving no cell.
  EXPECT_EQ(Grid.CellAt(THeadlessGrid::PointOf({-1, 0})), (TGridCell{-1, 0}));
  EXPECT_EQ(Grid.CellText({-1, 1}), "Текст");
  EXPECT_EQ(Grid.CellAt(THeadlessGrid::PointOf({2, 0})), std::nullopt);
  EXPECT_EQ(Grid.CellAt(THeadlessGrid::PointOf({0, 3})), std::nullopt);
}

// The focused cell (2,1) does not decide where a drag starts: both drags start at the pressed cell
// (0,1). OnDragOver takes only column 1, so the drop onto (1,0) returns false and never reaches
// OnDragDrop.
TEST(HeadlessGrid, DragStartsAtThePressedCellAndDropsOnlyWhereTaken) {
  THeadlessGrid Grid;
  Grid.SetColumns({{"a"}, {"b", gkText}});
  Grid.SetRowCount(3);
  std::vector<TGridCell> Starts, Drops;
  Grid.OnStartDrag = [&](IGrid&, const TGridCell& ACell) { Starts.push_back(ACell); };
  Grid.OnDragOver = [](IGrid&, const TGridCell& ACell) { return ACell.Column == 1; };
  Grid.OnDragDrop = [&](IGrid&, const TGridCell& ACell) { Drops.push_back(ACell); };
  Grid.SetFocusedCell({2, 1});
  EXPECT_TRUE(Grid.UserDragDrop({0, 1}, {1, 1}));
  EXPECT_FALSE(Grid.UserDragDrop({0, 1}, {1, 0}));
  EXPECT_EQ(Starts, (std::vector<TGridCell>{{0, 1}, {0, 1}}));
  EXPECT_EQ(Drops, (std::vector<TGridCell>{{1, 1}}));
}

// The script's return value becomes Execute's result. Values it sets stay readable through the
// dialog's Controls(). DialogsShown counts both Execute calls, including the unscripted one.
TEST(HeadlessDialog, RunsItsScriptOrCancels) {
  THeadlessControls Controls;
  EXPECT_FALSE(Controls.CreateDialog("Any")->Execute("caption")) << "no script: cancelled";
  Controls.SetDialogScript("Any", [](THeadlessControls& ADialog, const std::string& ACaption) {
    ADialog.SpinEdit("Value").SetValue(7);
    return ACaption == "apply";
  });
  auto Dialog = Controls.CreateDialog("Any");
  EXPECT_TRUE(Dialog->Execute("apply"));
  EXPECT_DOUBLE_EQ(Dialog->Controls().SpinEdit("Value").Value(), 7);
  EXPECT_EQ(Controls.DialogsShown("Any"), 2);
}

} // namespace
} // namespace Zelmar
