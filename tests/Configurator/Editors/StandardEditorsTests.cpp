/*
 * Checks the numeric, choice and password editors against a config image and headless controls. It
 * covers how shown values convert to stored bytes and how limits and out-of-range values are
 * handled. It also covers how flags and enumerations touch only their own bits, and how combo
 * boxes, radio buttons, cycling buttons and icon buttons show items and repair values beyond the
 * last. Each test registers an editor with Add, fills bytes with Load, and reads results back from
 * Config.Data, Bytes and the bound control.
 */
#include "Support/EditorFixture.h"

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorFlag.h"
#include "Configurator/Editors/EditorPassword.h"
#include "Configurator/Editors/EditorValue.h"

namespace Zelmar {
namespace {

using namespace Testing;

class NumericEditors : public TEditorFixture {};

TEST_F(NumericEditors, FloatConvertsInStoredUnitsWithTiesToEven) {
  auto* Tenths = Add<TEditorFloat>("T", &Controls.SpinEdit("T"), 100, evByte, 0, 25.5, mp10);
  auto* Hundredths = Add<TEditorFloat>("H", &Controls.SpinEdit("H"), 101, evWord, 0, 600, mp100);
  const struct {
    TEditorFloat* Editor;
    double Shown;
    std::uint8_t Raw;
  } Cases[] = {
      {Tenths, 0.25, 2}, // a tie goes to the even neighbour
      {Tenths, 0.75, 8},       {Tenths, 0.35, 4},
      {Tenths, 25.5, 255},     {Hundredths, 0.29, 29}, // 0.29 x 100 is 28.999..., never truncated
      {Hundredths, 1.15, 115},
  };
  for (const auto& Case : Cases) {
    Case.Editor->SetValue(Case.Shown);
    // Only the byte at the editor's address is compared, so each Raw fits in one byte, even for
    // the word-wide Hundredths.
    EXPECT_EQ(Config.Data()[Case.Editor->Address()], Case.Raw) << Case.Shown;
  }
  Load(100, {255});
  EXPECT_DOUBLE_EQ(VarToReal(Tenths->GetValue()), 25.5);
}

// Loading each limit itself and calling Update must leave the byte alone and Config unchanged.
// That holds only if the limits 0.3 and 2.9 are compared as the stored 3 and 29.
TEST_F(NumericEditors, LimitsCompareInStoredUnits) {
  // 0.3 x 10 is 3 exactly here; 3 x 0.1 would be 0.30000000000000004 and fail the range.
  auto* Editor = Add<TEditorFloat>("T", &Controls.SpinEdit("T"), 100, evByte, 0.3, 2.9, mp10);
  for (std::uint8_t Raw : {3, 29}) {
    Load(100, {Raw});
    Editor->Update();
    EXPECT_EQ(Config.Data()[100], Raw);
    EXPECT_FALSE(Config.Changed()) << int(Raw);
  }
}

TEST_F(NumericEditors, OutOfRangeValuesBecomeTheMinimumAndMarkTheImage) {
  auto* Editor = Add<TEditorInteger>("N", &Controls.SpinEdit("N"), 100, evWord, 1, 100);
  TChangeLog Log;
  Log.Watch(*Editor);
  // The word is read low byte first, as the expected {1, 0} for the value 1 shows. So {0xFF, 0}
  // reads as 255, above 100, and {0, 0} reads as 0, below 1.
  for (const TBytes& Stored : {TBytes{0xFF, 0}, TBytes{0, 0}}) {
    Load(100, Stored);
    Editor->Update();
    // Both values are replaced by the minimum 1, even 255, which is nearer the maximum. The repair
    // is written back and marks the image.
    EXPECT_EQ(Bytes(100, 2), (TBytes{1, 0}));
    EXPECT_TRUE(Config.Changed());
    EXPECT_DOUBLE_EQ(Controls.SpinEdit("N").Value(), 1) << "the minimum, not the nearer limit";
  }
  EXPECT_EQ(Log.Senders.size(), 2u) << "a repair is a change";
}

// The same four 0xFF bytes read as -1 through the integer editor and as 4294967295 through the
// float editor. Update leaves them alone because -1 is in range.
TEST_F(NumericEditors, IntegerReadsDoubleWordSignedAndFloatUnsigned) {
  auto* Signed = Add<TEditorInteger>("I", &Controls.SpinEdit("I"), 100, evDoubleWord, -10, 10);
  auto* Unsigned = Add<TEditorFloat>("F", &Controls.SpinEdit("F"), 100, evDoubleWord, 0, 1e9, mp1);
  Load(100, {0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(VarToInteger(Signed->GetValue()), -1);
  EXPECT_DOUBLE_EQ(VarToReal(Unsigned->GetValue()), 4294967295.0);
  Signed->Update();
  EXPECT_FALSE(Config.Changed()) << "-1 lies inside -10..10";
}

TEST_F(NumericEditors, IntegerKeepsTheLowBitsOfItsWidth) {
  auto* Editor = Add<TEditorInteger>("N", &Controls.SpinEdit("N"), 100, evByte, 0, 255);
  // 300 is 0x12C. The byte keeps 0x2C, which is 44, and SetValue stores that rather than clamping
  // it to the limits.
  Editor->SetValue(std::int64_t{300});
  EXPECT_EQ(Config.Data()[100], 44);
}

TEST_F(NumericEditors, SpinEditCarriesUserEditsIntoTheImage) {
  auto* Editor = Add<TEditorFloat>("T", &Controls.SpinEdit("T"), 100, evByte, 0.1, 25.5, mp10);
  ISpinEdit& Spin = Controls.SpinEdit("T");
  // mp10 gives the spin edit one decimal place and a step of 0.1. Its Min and Max are the editor's
  // shown limits.
  EXPECT_EQ(Spin.DisplayFormat(), "0.0");
  EXPECT_DOUBLE_EQ(Spin.Increment(), 0.1);
  EXPECT_DOUBLE_EQ(Spin.Min(), 0.1);
  EXPECT_DOUBLE_EQ(Spin.Max(), 25.5);
  TChangeLog Log;
  Log.Watch(*Editor);

  // The user's 12.3 is stored as 123, with exactly one change event.
  Spin.SetValue(12.3);
  EXPECT_EQ(Config.Data()[100], 123);
  EXPECT_EQ(Log.Senders.size(), 1u);
  Spin.SetValue(40); // the spin edit itself refuses values beyond its maximum
  EXPECT_EQ(Config.Data()[100], 255);
}

class ChoiceEditors : public TEditorFixture {};

TEST_F(ChoiceEditors, FlagStoresItsBitAndTakesTheCheckBoxCaptionAsHint) {
  // Bit 3 of 0xF0 is clear, so the box starts unchecked. A click sets that bit, giving 0xF8 with
  // the upper bits kept. The hint comes from the caption set here, not from the editor name.
  Controls.CheckBox("F").SetCaption("Контроль");
  auto* Flag = Add<TEditorFlag>("Caption", &Controls.CheckBox("F"), 50, 3);
  Load(50, {0xF0});
  Form.Update();
  EXPECT_FALSE(Controls.CheckBox("F").Checked());
  Controls.Get<THeadlessCheckBox>("F").UserClick();
  EXPECT_EQ(Config.Data()[50], 0xF8);
  EXPECT_TRUE(VarToBoolean(Flag->GetValue()));
  EXPECT_EQ(Controls.CheckBox("F").Hint(), "Контроль");
}

TEST_F(ChoiceEditors, EnumerationWritesOnlyItsBits) {
  // Mask 0xF0 selects the upper four bits. 0x5A therefore reads as 5, and writing 0xC replaces
  // only those bits, giving 0xCA with the low A kept.
  auto* Editor = Add<TEditorEnumerationCombo>(
      "Mode", &Controls.ComboBox("M"), 60, TBitNumbers{0xF0}, std::vector<std::string>(16, "item"));
  Load(60, {0x5A});
  EXPECT_EQ(VarToInteger(Editor->GetValue()), 5);
  Editor->SetValue(std::int64_t{0xC});
  EXPECT_EQ(Config.Data()[60], 0xCA);
}

TEST_F(ChoiceEditors, ComboShowsTheItemAndStoresTheUsersChoice) {
  auto* Editor =
      Add<TEditorEnumerationCombo>("Режим", &Controls.ComboBox("M"), 60, TBitNumbers{0x03},
                                   std::vector<std::string>{"Отключен", "Вкл", "Авто"});
  // The combo gets the three items and 16 drop-down rows. Its hint joins the editor name and the
  // current item's text with a dot.
  IComboBox& Combo = Controls.ComboBox("M");
  EXPECT_EQ(Combo.Items().size(), 3u);
  EXPECT_EQ(Combo.DropDownRows(), 16);
  EXPECT_EQ(Combo.ItemIndex(), 0);
  EXPECT_EQ(Combo.Hint(), "Режим.Отключен");
  Combo.SetItemIndex(2);
  EXPECT_EQ(Config.Data()[60], 2);
  EXPECT_EQ(Combo.Hint(), "Режим.Авто");

  // Raw 3 fits the two-bit mask but has no item. Update repairs it to item 0, writes 0 back and
  // marks the image.
  Load(60, {3}); // beyond the last item
  Form.Update();
  EXPECT_EQ(Config.Data()[60], 0);
  EXPECT_EQ(Combo.ItemIndex(), 0);
  EXPECT_TRUE(Config.Changed());
  EXPECT_EQ(VarToInteger(Editor->GetValue()), 0);
}

TEST_F(ChoiceEditors, RadioButtonsShowItemsAndRepairValuesBeyondTheLast) {
  auto& Off = Controls.Get<THeadlessRadioButton>("Off");
  auto& On = Controls.Get<THeadlessRadioButton>("On");
  // Mask 0x06 covers bits 1 and 2, so item 1 is stored as 0x02. Each button gets its item's text
  // as caption, a dotted hint, and its item index as Tag.
  auto* Editor = Add<TEditorEnumerationRadio>(
      "Питание", std::vector<IRadioButton*>{&Off, &On}, 70, TBitNumbers{0x06},
      std::vector<std::string>{"Не отключать", "Отключать"});
  EXPECT_EQ(On.Caption(), "Отключать");
  EXPECT_EQ(On.Hint(), "Питание.Отключать");
  EXPECT_EQ(On.Tag(), 1);

  On.UserClick();
  EXPECT_EQ(Config.Data()[70], 0x02);
  Load(70, {0x07}); // value 3, bit 0 outside the field
  Form.Update();
  // 0x07 holds field value 3, which has no item. It is repaired to 0 while bit 0, outside the
  // mask, stays set.
  EXPECT_EQ(Config.Data()[70], 0x01) << "item 0, other bits kept";
  EXPECT_TRUE(Off.Checked());
  EXPECT_FALSE(On.Checked());

  Editor->SetEnabled(false);
  EXPECT_FALSE(Off.Enabled());
  EXPECT_FALSE(On.Enabled());
  // One button for two items throws TAssertionFailure.
  EXPECT_THROW(Add<TEditorEnumerationRadio>("Bad", std::vector<IRadioButton*>{&Off}, 71,
                                            TBitNumbers{1}, std::vector<std::string>{"a", "b"}),
               TAssertionFailure);
}

// Each click moves to the next item and wraps to item 0 after the last one: 2, then 0, then 1. The
// caption follows the current item.
TEST_F(ChoiceEditors, ButtonCyclesThroughItemsAndWrapsAfterTheLast) {
  Add<TEditorEnumerationButton>("B", &Controls.PushButton("B"), 80, TBitNumbers{0x03},
                                std::vector<std::string>{"a", "b", "c"});
  auto& Button = Controls.Get<THeadlessPushButton>("B");
  Load(80, {2});
  Form.Update();
  EXPECT_EQ(Button.Caption(), "c");
  Button.UserClick();
  EXPECT_EQ(Config.Data()[80], 0);
  EXPECT_EQ(Button.Caption(), "a");
  Button.UserClick();
  EXPECT_EQ(Config.Data()[80], 1);
}

// Given icons, the button's caption stays empty and its glyph is the current item's icon. A click
// stores 1 and switches both the glyph and the hint.
TEST_F(ChoiceEditors, IconButtonShowsTheItemsIconInsteadOfACaption) {
  Add<TEditorEnumerationIcons>("Полярность", &Controls.PushButton("P"), 90, TBitNumbers{0x01},
                               std::vector<std::string>{"Фронт", "Срез"},
                               std::vector<std::string>{"INPUT.FRONT", "INPUT.SHEAR"});
  auto& Button = Controls.Get<THeadlessPushButton>("P");
  EXPECT_EQ(Button.Caption(), "");
  EXPECT_EQ(Button.Glyph(), "INPUT.FRONT");
  Button.UserClick();
  EXPECT_EQ(Config.Data()[90], 1);
  EXPECT_EQ(Button.Glyph(), "INPUT.SHEAR");
  EXPECT_EQ(Button.Hint(), "Полярность.Срез");
}

// A field of 5 bytes allows 4 characters, so the byte after "1234" holds 0. Text longer than
// MaxLength is refused, and empty text writes five zeros. The switch toggles masking and its own
// caption, and it is disabled together with the edit.
TEST_F(ChoiceEditors, PasswordLimitsLengthSwitchesEchoAndClearsWithZeros) {
  auto* Editor =
      Add<TEditorPassword>("Пароль", &Controls.MaskEdit("P"), 200, 5, &Controls.PushButton("Show"));
  auto& Edit = Controls.Get<THeadlessMaskEdit>("P");
  auto& Switch = Controls.Get<THeadlessPushButton>("Show");
  EXPECT_EQ(Edit.MaxLength(), 4);
  EXPECT_TRUE(Edit.Masked());
  EXPECT_EQ(Switch.Caption(), "Показать");
  Switch.UserClick();
  EXPECT_FALSE(Edit.Masked());
  EXPECT_EQ(Switch.Caption(), "Скрыть");

  EXPECT_FALSE(Edit.UserEnter("12345"));
  EXPECT_TRUE(Edit.UserEnter("1234"));
  EXPECT_EQ(Bytes(200, 5), (TBytes{'1', '2', '3', '4', 0}));
  EXPECT_TRUE(Edit.UserEnter(""));
  EXPECT_EQ(Bytes(200, 5), TBytes(5, 0));

  Load(200, {'9', '8', 0, 0, 0});
  Form.Update();
  EXPECT_EQ(Edit.Text(), "98");
  Editor->SetEnabled(false);
  EXPECT_FALSE(Switch.Enabled()) << "the switch follows the edit";
}

} // namespace
} // namespace Zelmar
