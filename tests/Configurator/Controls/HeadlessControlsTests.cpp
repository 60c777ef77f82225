#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <gtest/gtest.h>

namespace Zelmar {
namespace {

// Counts change events of a control.
struct TCounter {
  int Count = 0;
  void Watch(IControl& AControl) {
    AControl.SetOnChange([this](IControl&) { ++Count; });
  }
};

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
  EXPECT_EQ(Changes.Count, 1);
  Spin.SetValue(1.26);
  EXPECT_DOUBLE_EQ(Spin.Value(), 1.3);
  EXPECT_EQ(Spin.Text(), "1.3");
  Spin.SetFractional(false);
  Spin.SetValue(7.6);
  EXPECT_DOUBLE_EQ(Spin.Value(), 8);
  EXPECT_EQ(Changes.Count, 3);
}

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

  EXPECT_TRUE(Edit.UserEnter("12"));
  EXPECT_EQ(Edit.Text(), "12");
  EXPECT_FALSE(Edit.UserEnter("12a"));
  EXPECT_EQ(Edit.Text(), "12") << "a refused text changes nothing";
  EXPECT_FALSE(Edit.ErrorText().empty());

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

TEST(HeadlessControls, GivesTheSameControlPerNameAndRefusesAnotherKind) {
  THeadlessControls Controls;
  ISpinEdit& Spin = Controls.SpinEdit("Delay");
  EXPECT_EQ(&Controls.SpinEdit("Delay"), &Spin);
  EXPECT_EQ(&Controls.Get<THeadlessSpinEdit>("Delay"), &Spin);
  EXPECT_THROW(Controls.CheckBox("Delay"), std::logic_error);
  EXPECT_EQ(Controls.Names(), std::vector<std::string>{"Delay"});
}

} // namespace
} // namespace Zelmar
