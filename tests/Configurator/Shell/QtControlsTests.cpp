// The Qt controls driven as a person would drive them: QTest input on real widgets placed in a
// shown window, and the same behaviours the headless controls promise.

#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Controls/QtDialogs.h"
#include "Configurator/Shell/PageViews/TrackView.h"

#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Extended/EditorsText.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/FormSMS.h"
#include "Configurator/Pages/Pages.h"
#include "Support/EditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace Zelmar {
namespace {

using Testing::ImageBytes;
using Testing::TBytes;

// Counts change events of a control.
struct TCounter {
  // Count grows by one for each change event the watched control fires. The tests compare it with
  // the number of real changes made so far, so an event fired for an unchanged value would show up
  // as an extra count.
  int Count = 0;
  void Watch(IControl& AControl) {
    AControl.SetOnChange([this](IControl&) { ++Count; });
  }
};

// A shown, active window that holds widgets as the window's layout code would place them.
class THost {
public:
  // The window gets a horizontal layout of columns whose first entry is a vertical layout. Widgets
  // added to either layout are reparented to the window, so the window deletes them when it is
  // destroyed.
  explicit THost(QSize ASize = {900, 700}) {
    Window.resize(ASize);
    Columns = new QHBoxLayout(&Window);
    Column = new QVBoxLayout;
    Columns->addLayout(Column);
  }
  // Into the first column, one under the other.
  void Place(QWidget* AWidget) {
    // An ASSERT in a void function only ends this function, so a null widget fails the test
    // without being placed.
    ASSERT_NE(AWidget, nullptr);
    Column->addWidget(AWidget);
  }
  // Into a column of its own, beside the others, AStretch shares of the width wide.
  void PlaceBeside(QWidget* AWidget, int AStretch = 1) {
    ASSERT_NE(AWidget, nullptr);
    Columns->addWidget(AWidget, AStretch);
  }
  void Show() {
    Window.show();
    // The window is made active and waited for, because the key clicks and focus changes in the
    // tests need an active window to reach the focused widget.
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  QWidget Window;

private:
  QHBoxLayout* Columns;
  QVBoxLayout* Column;
};

// qobject_cast yields null both when no widget has that name and when the widget is of another
// class, so callers check or assert the result.
template <class T> T* WidgetOf(const TQtControls& AControls, const std::string& AName) {
  return qobject_cast<T*>(AControls.Widget(AName));
}

// Types a text key by key, in any alphabet (QTest::keyClicks knows ASCII only).
void TypeText(QWidget* AWidget, const QString& AText) {
  // Each character is sent as a click whose key code is the character's upper-case code point,
  // which matches Qt::Key for Latin letters and digits. The event's text carries the character
  // itself, and that is what edits insert, so Cyrillic and punctuation type as well.
  for (const QChar Char : AText)
    QTest::sendKeyEvent(QTest::Click, AWidget, static_cast<Qt::Key>(Char.toUpper().unicode()),
                        QString(Char), Qt::NoModifier);
}

// Replaces the text of a field as typing over a selection would.
void TypeOver(QWidget* AField, const QString& AText) {
  AField->setFocus();
  // Ctrl+A selects the whole text and Delete removes it, so the typed text replaces the old one
  // instead of joining it.
  QTest::keyClick(AField, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(AField, Qt::Key_Delete);
  TypeText(AField, AText);
}

// A click on the box or circle of a check box or radio button, not beside it.
void ClickIndicator(QWidget* AButton) {
  // The click lands six pixels from the left at half height, where the indicator is drawn, so it
  // toggles the button instead of falling on its caption.
  QTest::mouseClick(AButton, Qt::LeftButton, {}, QPoint(6, AButton->height() / 2));
}

// The middle of a cell in the viewport, scrolled into sight.
QPoint CellPoint(QTableWidget& AGrid, const TGridCell& ACell) {
  // Scrolling comes first because visualRect of a cell outside the viewport lies outside it, and a
  // click there would miss.
  const QModelIndex Index = AGrid.model()->index(ACell.Row, ACell.Column);
  AGrid.scrollTo(Index);
  return AGrid.visualRect(Index).center();
}

void ClickCell(QTableWidget& AGrid, const TGridCell& ACell) {
  QTest::mouseClick(AGrid.viewport(), Qt::LeftButton, {}, CellPoint(AGrid, ACell));
}

// A person's double click: a click, then the double-click press and its release.
void DoubleClickCell(QTableWidget& AGrid, const TGridCell& ACell) {
  // Every press goes to the same point, so the grid sees two presses and a double click on one
  // cell.
  const QPoint Point = CellPoint(AGrid, ACell);
  QTest::mouseClick(AGrid.viewport(), Qt::LeftButton, {}, Point);
  QTest::mouseDClick(AGrid.viewport(), Qt::LeftButton, {}, Point);
  QTest::mouseRelease(AGrid.viewport(), Qt::LeftButton, {}, Point);
}

// Presses on AFrom, moves over the cells between in steps and lets go on ATo; both cells must
// fit in the grid's sight together.
void DragCell(QTableWidget& AGrid, const TGridCell& AFrom, const TGridCell& ATo) {
  const QModelIndex FromIndex = AGrid.model()->index(AFrom.Row, AFrom.Column);
  const QModelIndex ToIndex = AGrid.model()->index(ATo.Row, ATo.Column);
  // The target is scrolled into view first and the source last, so the source is sure to be
  // visible. Both must then be in sight, because the drag travels across the viewport between
  // their centres.
  AGrid.scrollTo(ToIndex);
  AGrid.scrollTo(FromIndex);
  QWidget* Viewport = AGrid.viewport();
  ASSERT_TRUE(Viewport->rect().contains(AGrid.visualRect(FromIndex)));
  ASSERT_TRUE(Viewport->rect().contains(AGrid.visualRect(ToIndex)));
  const QPoint From = AGrid.visualRect(FromIndex).center();
  const QPoint To = AGrid.visualRect(ToIndex).center();
  QTest::mousePress(Viewport, Qt::LeftButton, {}, From);
  // Four moves carry the pointer from source to target in quarter steps, past the drag-start
  // distance and over the cells between, as a hand would.
  for (int Step = 1; Step <= 4; ++Step)
    QTest::mouseMove(Viewport, From + (To - From) * Step / 4);
  QTest::mouseRelease(Viewport, Qt::LeftButton, {}, To);
}

// QLocale's default while it lives; the window's numbers follow it.
class TDefaultLocale {
public:
  explicit TDefaultLocale(const QLocale& ALocale) { QLocale::setDefault(ALocale); }
  ~TDefaultLocale() { QLocale::setDefault(FBefore); }
  // Copying is deleted because each copy would reset the default again when destroyed.
  TDefaultLocale(const TDefaultLocale&) = delete;
  TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
  QLocale FBefore; // taken before the constructor's body sets the new one
};

// The editor open in a grid, if any.
QLineEdit* GridEditor(QTableWidget& AGrid) {
  // Null when the current cell has no line edit set as its index widget, that is, when no editor
  // is open.
  return qobject_cast<QLineEdit*>(AGrid.indexWidget(AGrid.currentIndex()));
}

// ---------------------------------------------------------------------------------------------
// Spin edit

class QtSpinEdit : public testing::Test {
protected:
  // The C locale gives the field a point as its decimal mark, so the texts typed and expected
  // below are written with one.
  void SetUp() override {
    Widget->setLocale(QLocale::c());
    Host.Place(Widget);
    Host.Place(Other);
    Host.Show();
  }

  // Members are built in this order and destroyed in reverse. Host goes first and deletes the
  // placed widgets before Controls goes.
  TQtControls Controls;
  TQtSpinEdit& Spin = Controls.Get<TQtSpinEdit>("Spin");
  QDoubleSpinBox* Widget = WidgetOf<QDoubleSpinBox>(Controls, "Spin");
  QLineEdit* Other = new QLineEdit; // somewhere to move the focus to
  THost Host;
};

TEST_F(QtSpinEdit, ProgramValuesAreClampedRoundedAndFireOnlyOnRealChange) {
  Spin.SetMax(25.5);
  Spin.SetMin(0.1);
  EXPECT_DOUBLE_EQ(Spin.Value(), 0) << "a new limit leaves the value shown";
  EXPECT_EQ(Widget->text(), "0") << "and the widget shows it, unclamped";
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
  EXPECT_EQ(Widget->text(), "1.3");
  Spin.SetFractional(false);
  Spin.SetValue(7.6);
  EXPECT_DOUBLE_EQ(Spin.Value(), 8);
  EXPECT_EQ(Changes.Count, 3);
}

TEST_F(QtSpinEdit, DisplayFormatDecidesTheDecimalsShownAndKept) {
  struct TCase {
    const char* Format;
    bool Fractional;
    double Set;
    double Kept;
    const char* Shown;
  };
  const TCase Cases[] = {
      {"0", false, 7.6, 8, "8"},
      {"0.0", true, 1.26, 1.3, "1.3"},
      {"0.00", true, 0.125, 0.12, "0.12"}, // ties to even, as the editors store
      {"0.000", true, 65.5355, 65.536, "65.536"},
      {"0.0", false, 2.4, 2, "2"}, // an integer edit keeps whole numbers
  };
  Spin.SetMax(100);
  // The value is set to 0 first, so each case's value is a real change and is not left over from
  // the case before.
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Format);
    Spin.SetValue(0);
    Spin.SetFractional(Case.Fractional);
    Spin.SetDisplayFormat(Case.Format);
    Spin.SetValue(Case.Set);
    EXPECT_DOUBLE_EQ(Spin.Value(), Case.Kept);
    EXPECT_EQ(Widget->text().toStdString(), Case.Shown);
  }
}

TEST_F(QtSpinEdit, TypedNumbersAreTakenWhenCommittedWithinTheRealLimits) {
  Spin.SetFractional(true);
  Spin.SetDisplayFormat("0.0");
  Spin.SetIncrement(0.1);
  Spin.SetMax(25.5);
  Spin.SetMin(0.1); // the value 0 stays below it
  std::vector<double> Changes;
  // The handler records each value, then caps it at 20 through SetValue, as an editor repairing
  // its value would. That inner set fires once more; the set nested in it finds the value
  // unchanged and fires nothing, so the chain ends.
  Spin.SetOnChange([&](IControl&) {
    Changes.push_back(Spin.Value());
    // An editor puts its value back into the control from its change handler; one that
    // repairs the value sets another: neither may loop.
    Spin.SetValue(std::min(Spin.Value(), 20.0));
  });

  TypeOver(Widget, "2.5");
  EXPECT_TRUE(Changes.empty()) << "not taken while typed";
  QTest::keyClick(Widget, Qt::Key_Return);
  EXPECT_EQ(Changes, std::vector<double>{2.5});

  // 0 lies below the minimum 0.1 and is clamped to it on Enter.
  TypeOver(Widget, "0");
  QTest::keyClick(Widget, Qt::Key_Return);
  EXPECT_EQ(Changes, (std::vector<double>{2.5, 0.1})) << "a typed number out of range is clamped";

  TypeOver(Widget, "22.0");
  Other->setFocus(); // leaving the field commits too
  // Trace: 22 is taken and reported, and the handler's cap to 20 is a second event; its own nested
  // set of 20 changes nothing.
  EXPECT_EQ(Changes, (std::vector<double>{2.5, 0.1, 22, 20}));
  EXPECT_DOUBLE_EQ(Spin.Value(), 20);
  EXPECT_EQ(Widget->text(), "20.0");

  // A raised minimum leaves the value, and bounds the user's next step.
  Spin.SetMin(21);
  EXPECT_DOUBLE_EQ(Spin.Value(), 20);
  EXPECT_EQ(Widget->text(), "20.0");
  Changes.clear();
  Widget->setFocus();
  // Up from 20 gives 20.1, still below the new minimum 21, so the value goes to 21.
  QTest::keyClick(Widget, Qt::Key_Up);
  EXPECT_EQ(Changes, std::vector<double>{21}) << "20.1 is below the minimum";
  EXPECT_EQ(Widget->text(), "21.0");
  // The handler is removed first so the next step is not capped, and the minimum drops to 0 so it
  // does not block: 21 - 0.1 = 20.9.
  Spin.SetOnChange({});
  Spin.SetMin(0);
  QTest::keyClick(Widget, Qt::Key_Down);
  EXPECT_DOUBLE_EQ(Spin.Value(), 20.9) << "the step is the increment";
}

TEST_F(QtSpinEdit, AShortMaxLengthNeverCutsANumberOfTheRange) {
  Spin.SetMax(65535);
  // The maximum length is two characters, yet all five digits of 65535 are shown.
  Spin.SetMaxLength(2);
  Spin.SetValue(65535);
  EXPECT_EQ(Widget->text(), "65535");
}

// Typing in each locale the window may run in: either decimal mark reads as one, a number out
// of the limits is corrected, and a text that is no number is refused in words.
TEST(QtSpinEditTyping, EitherDecimalMarkReadsAsOneAndOtherTextsAreRefusedInWords) {
  // Four locales are each run with and without a unit suffix over twelve texts, with limits 0.1 to
  // 25.5 and a starting value of 4. Here -0,5 clamps to 0.1, 30 to 25.5, 2,25 rounds to 2.2 and
  // spaces are trimmed. The three texts that are no number leave 4 and raise one refusal.
  struct TCase {
    const char* Typed;
    std::optional<double> Taken; // none: refused, the value stays
  };
  const TCase Cases[] = {
      {"1,5", 1.5}, {"1.5", 1.5},  {"7.5", 7.5}, {"7,5", 7.5},  {"15", 15},   {"-0,5", 0.1},
      {"30", 25.5}, {"2,25", 2.2}, {"abc", {}},  {"1,5,3", {}}, {"1.5x", {}}, {" 3.5 ", 3.5},
  };
  for (const char* Name : {"ru_RU", "uk_UA", "en_US", "C"}) {
    const TDefaultLocale Locale{QLocale(QString::fromLatin1(Name))};
    // The locale's decimal mark builds the expected text of the untouched value: 4, that mark,
    // then 0.
    const QString Point = NumberLocale().decimalPoint();
    for (const bool WithSuffix : {false, true})
      for (const TCase& Case : Cases) {
        const std::string At = std::string(Name) + (WithSuffix ? ", with a unit" : "") +
                               ", typed \"" + Case.Typed + "\"";
        // A fresh set of controls and a fresh host for every case keep one case's value or refusal
        // from leaking into the next.
        TQtControls Controls;
        std::vector<std::string> Refusals;
        Controls.SetErrorPresenter(
            [&](QWidget&, const std::string& AText) { Refusals.push_back(AText); });
        TQtSpinEdit& Spin = Controls.Get<TQtSpinEdit>("Spin");
        auto* Widget = WidgetOf<QDoubleSpinBox>(Controls, "Spin");
        Spin.SetFractional(true);
        Spin.SetDisplayFormat("0.0");
        Spin.SetMin(0.1);
        Spin.SetMax(25.5);
        Spin.SetValue(4);
        if (WithSuffix) { // as the output action dialog shows seconds
          // The suffix is set on the widget itself, and whenever it is set, every expected text
          // below ends with it.
          Widget->setSuffix(" с.");
          Spin.Synchronize();
        }
        auto* Other = new QLineEdit;
        THost Host;
        Host.Place(Widget);
        Host.Place(Other);
        Host.Show();
        TypeOver(Widget, QString::fromUtf8(Case.Typed));
        Other->setFocus(); // leaving the field commits
        if (Case.Taken) {
          EXPECT_DOUBLE_EQ(Spin.Value(), *Case.Taken) << At;
          EXPECT_TRUE(Refusals.empty()) << At;
          EXPECT_EQ(Widget->text(),
                    NumberLocale().toString(*Case.Taken, 'f', 1) + (WithSuffix ? " с." : ""))
              << At;
        } else {
          EXPECT_DOUBLE_EQ(Spin.Value(), 4) << At;
          ASSERT_EQ(Refusals.size(), 1u) << At;
          // It quotes the text as it stood, the decimal marks shown as the locale's.
          const auto Marks = [](std::string AText) {
            std::replace(AText.begin(), AText.end(), ',', '.');
            return AText;
          };
          EXPECT_NE(Marks(Refusals.front())
                        .find(Marks(QString::fromUtf8(Case.Typed).trimmed().toStdString())),
                    std::string::npos)
              << At << ": " << Refusals.front();
          EXPECT_EQ(Widget->text(), "4" + Point + "0" + (WithSuffix ? " с." : "")) << At;
        }
      }
  }
}

// The same on Enter, in a whole-number field: a fraction typed is rounded, never scaled.
TEST(QtSpinEditTyping, EnterTakesTheTypedNumberInAWholeNumberField) {
  // A comma is a group separator in en_US, yet 7,6 must still read as 7.6 and round to 8 rather
  // than become 76, while 7.4 rounds down to 7.
  for (const char* Name : {"ru_RU", "en_US", "C"}) {
    const TDefaultLocale Locale{QLocale(QString::fromLatin1(Name))};
    TQtControls Controls;
    TQtSpinEdit& Spin = Controls.Get<TQtSpinEdit>("Spin");
    auto* Widget = WidgetOf<QDoubleSpinBox>(Controls, "Spin");
    Spin.SetMax(100);
    THost Host;
    Host.Place(Widget);
    Host.Show();
    for (const auto& [Typed, Taken] : {std::pair{"7,6", 8.0}, {"7.4", 7.0}, {"42", 42.0}}) {
      TypeOver(Widget, Typed);
      QTest::keyClick(Widget, Qt::Key_Return);
      EXPECT_DOUBLE_EQ(Spin.Value(), Taken) << Name << ", typed " << Typed;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Check box, radio button, combo box, push button, track bar

class QtChoiceControls : public testing::Test {
protected:
  // Places each named widget one under the other in the host, then shows it; a name with no widget
  // fails the placement assertion.
  void Show(std::initializer_list<const char*> ANames) {
    for (const char* Name : ANames)
      Host.Place(Controls.Widget(Name));
    Host.Show();
  }

  TQtControls Controls;
  THost Host;
};

// Trace: the click checks the box (one event). SetChecked(true) on a checked box fires nothing,
// and SetChecked(false) fires the second event and unchecks the widget too.
TEST_F(QtChoiceControls, CheckBoxFiresOnEveryRealChangeByUserOrProgram) {
  ICheckBox& Box = Controls.CheckBox("Box");
  Box.SetCaption("Контроль");
  Show({"Box"});
  auto* Widget = WidgetOf<QCheckBox>(Controls, "Box");
  EXPECT_EQ(Widget->text(), "Контроль");
  TCounter Changes;
  Changes.Watch(Box);

  ClickIndicator(Widget);
  EXPECT_TRUE(Box.Checked());
  Box.SetChecked(true);
  EXPECT_EQ(Changes.Count, 1) << "no change, no event";
  Box.SetChecked(false);
  EXPECT_EQ(Changes.Count, 2);
  EXPECT_FALSE(Widget->isChecked());
}

// Both buttons share one parent in the host, so Qt treats them as one exclusive group. Checking by
// program raises no event, while a click on the already checked button raises one. The program may
// then uncheck the only checked button, leaving none checked.
TEST_F(QtChoiceControls, RadioButtonFiresOnClicksOnlyAndTheProgramMayUncheckAll) {
  IRadioButton& First = Controls.RadioButton("First");
  IRadioButton& Second = Controls.RadioButton("Second");
  Show({"First", "Second"}); // one parent: one exclusive group
  TCounter Clicks;
  Clicks.Watch(Second);

  Second.SetChecked(true);
  EXPECT_EQ(Clicks.Count, 0) << "checking by program is no click";
  ClickIndicator(Controls.Widget("Second"));
  EXPECT_EQ(Clicks.Count, 1) << "a click on a checked button is a click all the same";
  ClickIndicator(Controls.Widget("First"));
  EXPECT_TRUE(First.Checked());
  EXPECT_FALSE(Second.Checked()) << "the user's choice is exclusive";
  First.SetChecked(false);
  EXPECT_FALSE(First.Checked());
  EXPECT_FALSE(Second.Checked());
  EXPECT_EQ(Clicks.Count, 1);
}

// Trace: SetItems clears the selection to -1 without an event. Index 1 fires, index 1 again does
// not, and index 5 lies outside, sets -1 and fires the second. From -1, two Down keys select 0 and
// then 1, the third and fourth events.
TEST_F(QtChoiceControls, ComboBoxFillsSilentlyAndFiresOnRealChange) {
  IComboBox& Combo = Controls.ComboBox("Combo");
  Combo.SetItems({"x"});
  Combo.SetItemIndex(0);
  Show({"Combo"});
  auto* Widget = WidgetOf<QComboBox>(Controls, "Combo");
  TCounter Changes;
  Changes.Watch(Combo);

  Combo.SetItems({"a", "b", "c"});
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_EQ(Widget->currentText(), "");
  EXPECT_EQ(Changes.Count, 0) << "filling the list is silent";
  Combo.SetItemIndex(1);
  Combo.SetItemIndex(1);
  Combo.SetItemIndex(5); // outside: selects nothing
  EXPECT_EQ(Combo.ItemIndex(), -1);
  EXPECT_EQ(Changes.Count, 2);

  Widget->setFocus();
  QTest::keyClick(Widget, Qt::Key_Down);
  QTest::keyClick(Widget, Qt::Key_Down);
  EXPECT_EQ(Combo.ItemIndex(), 1);
  EXPECT_EQ(Changes.Count, 4);
  EXPECT_EQ(Combo.Items(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(QtChoiceControls, PushButtonClicksAndShowsItsGlyphResource) {
  IPushButton& Button = Controls.PushButton("Button");
  Show({"Button"});
  auto* Widget = WidgetOf<QPushButton>(Controls, "Button");
  TCounter Clicks;
  Clicks.Watch(Button);
  QTest::mouseClick(Widget, Qt::LeftButton);
  EXPECT_EQ(Clicks.Count, 1);

  // The icon keeps the image's own size, six by four for this resource. An unknown name gives a
  // null icon, while Glyph still returns that name.
  Button.SetGlyph("TEST.GLYPH");
  ASSERT_FALSE(Widget->icon().isNull());
  EXPECT_EQ(Widget->iconSize(), QSize(6, 4)) << "drawn at its own size";
  Button.SetGlyph("NO.SUCH.GLYPH");
  EXPECT_TRUE(Widget->icon().isNull()) << "a missing resource shows no icon";
  EXPECT_EQ(Button.Glyph(), "NO.SUCH.GLYPH");
}

// A track is shown as a TTrackView that holds a slider; any other widget, or a missing name, gives
// null.
QSlider* SliderOf(const TQtControls& AControls, const std::string& AName) {
  auto* View = WidgetOf<TTrackView>(AControls, AName);
  return View ? View->Slider() : nullptr;
}

TEST_F(QtChoiceControls, TrackBarFiresOnRealChangeAndANewRangeBringsThePositionIn) {
  ITrackBar& Track = Controls.TrackBar("Track");
  Track.SetMin(-32);
  Track.SetMax(0);
  Track.SetHint("Подсказка");
  Show({"Track"});
  QWidget* View = Controls.Widget("Track");
  EXPECT_EQ(View->objectName(), "Track");
  EXPECT_EQ(View->property(kHintKeyProperty).toString(), "Подсказка");
  TCounter Moves;
  Moves.Watch(Track);
  // The first SetPosition is a change and fires; the second, to the same value, does not.
  Track.SetPosition(-32);
  Track.SetPosition(-32);
  EXPECT_EQ(Moves.Count, 1);

  QSlider* Slider = SliderOf(Controls, "Track");
  ASSERT_NE(Slider, nullptr);
  Slider->setFocus();
  // Right moves the slider one step up, from -32 to -31, and fires the second event. Raising the
  // minimum to -10 then pulls the position up to it and fires the third.
  QTest::keyClick(Slider, Qt::Key_Right);
  EXPECT_EQ(Track.Position(), -31);
  Track.SetMin(-10); // a narrower scale moves the position along
  EXPECT_EQ(Track.Position(), -10);
  EXPECT_EQ(Slider->minimum(), -10);
  EXPECT_EQ(Moves.Count, 3);
}

// ---------------------------------------------------------------------------------------------
// Mask edit

constexpr const char* kKeyMask =
    "((\\d|[A-F]|[a-f]){2,2}-){5,5}(\\d|[A-F]|[a-f]){2,2}|(\\d|[A-F]|[a-f]){12,12}";

class QtMaskEdit : public testing::Test {
protected:
  // The presenter records each error text and checks that it is shown at the edit's own widget.
  void SetUp() override {
    Controls.SetErrorPresenter([this](QWidget& AEdit, const std::string& AText) {
      Errors.push_back(AText);
      EXPECT_EQ(&AEdit, Widget);
    });
    Host.Place(Widget);
    Host.Place(Other);
    Host.Show();
    Changes.Watch(Edit);
  }

  TQtControls Controls;
  TQtMaskEdit& Edit = Controls.Get<TQtMaskEdit>("Edit");
  QLineEdit* Widget = WidgetOf<QLineEdit>(Controls, "Edit");
  QLineEdit* Other = new QLineEdit;
  THost Host;
  std::vector<std::string> Errors;
  TCounter Changes;
};

TEST_F(QtMaskEdit, PostedTextsPassMaskAndLengthOrAreRefused) {
  struct TCase {
    const char* Mask;
    int MaxLength;
    const char* Before;
    const char* Typed;
    const char* Taken; // the text after posting
    const char* Error; // shown; empty for none
  };
  const TCase Cases[] = {
      {"\\d{0,4}", 0, "", "12", "12", ""},
      {"\\d{0,4}", 0, "1", "12a3", "123", ""},  // keystrokes out of the mask are kept out
      {"\\d{0,4}", 0, "", "12345", "1234", ""}, // the mask spans the whole text
      {kKeyMask, 0, "", "12-34", "", "недопустимые символы"}, // a text that could still become one
      {kKeyMask, 0, "", "0a-1B-2c-3D-4e-5F", "0a-1B-2c-3D-4e-5F", ""},
      {kKeyMask, 0, "", "0a1B2c3D4e5F", "0a1B2c3D4e5F", ""},
      {kKeyMask, 0, "", "0a1B2c3D4e5", "", "недопустимые символы"},
      {kKeyMask, 0, "0A-1B-2C-3D-4E-5F", "", "", ""}, // the empty text is always allowed
      {"", 3, "", "abcd", "abc", ""},
      {"", 0, "", "абв", "абв", ""},
  };
  // Three rules show in the cases. Keystrokes the mask can never match are not inserted, so 12a3
  // gives 123. A text that could still grow into a match is typed, but refused on Enter with an
  // error and replaced by the text before. MaxLength stops typing at that many characters.
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Mask) + " / " + Case.Typed);
    // The mask and length are cleared before SetText, so Before is never checked against the
    // previous case's mask; the case's own limits apply only to what is typed after.
    Edit.SetMask("");
    Edit.SetMaxLength(0);
    Edit.SetText(Case.Before);
    Edit.SetMask(Case.Mask);
    Edit.SetMaxLength(Case.MaxLength);
    Errors.clear();
    TypeOver(Widget, QString::fromUtf8(Case.Typed));
    QTest::keyClick(Widget, Qt::Key_Return);
    EXPECT_EQ(Edit.Text(), Case.Taken);
    EXPECT_EQ(Widget->text().toStdString(), Case.Taken) << "a refused text is replaced";
    EXPECT_EQ(Errors,
              *Case.Error ? std::vector<std::string>{Case.Error} : std::vector<std::string>{});
  }
}

// Trace: 0000 passes the mask but the validator refuses it on leaving the field, so the text stays
// empty, and 0001 is posted as the first change. SetText of the already stored 0001 over a typed
// 77 resets the widget and fires nothing. 5 then fires the second change.
TEST_F(QtMaskEdit, ValidationDecidesAndLeavingTheFieldPostsToo) {
  Edit.SetMask("\\d{0,4}");
  Edit.SetOnValidate(
      [](IControl&, const std::string& AText, std::string& AErrorText, bool& AError) {
        if (AText == "0000") {
          AError = true;
          AErrorText = "no zeros";
        }
      });
  TypeOver(Widget, "0000");
  Other->setFocus();
  EXPECT_EQ(Errors, std::vector<std::string>{"no zeros"});
  EXPECT_EQ(Edit.Text(), "");

  TypeOver(Widget, "0001");
  Other->setFocus();
  EXPECT_EQ(Edit.Text(), "0001");
  EXPECT_EQ(Changes.Count, 1);

  TypeOver(Widget, "77");
  Edit.SetText("0001"); // the program's text replaces what was typed, silently
  EXPECT_EQ(Widget->text(), "0001");
  EXPECT_EQ(Changes.Count, 1);
  Edit.SetText("5");
  EXPECT_EQ(Changes.Count, 2);

  Edit.SetMasked(true);
  EXPECT_EQ(Widget->echoMode(), QLineEdit::Password);
}

// The key code editor on the window's edit: the same texts as headless, one form shown.
TEST_F(QtMaskEdit, AKeyCodeIsTakenWithOrWithoutDashesAndShownInOneForm) {
  // The editor's code is read back as six bytes at address 300. Valid codes, with or without
  // dashes, are shown in upper case with dashes. The all-zero code and a short code are refused
  // with different messages, and both leave the bytes and text of the last code taken.
  TConfigAccessor Config;
  TConfigurator Configurator{Config, Controls};
  Configurator.GetForm<Testing::TTestForm>().Add(
      std::make_unique<TEditorCodeiButton>("Ключ", &Edit, 300));
  const struct {
    const char* Typed;
    const char* Shown;
    TBytes Stored;
    const char* Error;
  } Cases[] = {
      {"0a1b2c3d4e5f", "0A-1B-2C-3D-4E-5F", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, ""},
      {"ab-cd-ef-01-23-45", "AB-CD-EF-01-23-45", {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45}, ""},
      {"000000000000",
       "AB-CD-EF-01-23-45",
       {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45},
       "Введен недопустимый код"},
      {"12-34",
       "AB-CD-EF-01-23-45",
       {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45},
       "код ключа — 12 шестнадцатеричных цифр (0–9, A–F), например 01-23-45-67-89-AB"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Typed);
    Errors.clear();
    TypeOver(Widget, QString::fromUtf8(Case.Typed));
    QTest::keyClick(Widget, Qt::Key_Return);
    EXPECT_EQ(Widget->text().toStdString(), Case.Shown);
    EXPECT_EQ(ImageBytes(Config, 300, 6), Case.Stored);
    EXPECT_EQ(Errors,
              *Case.Error ? std::vector<std::string>{Case.Error} : std::vector<std::string>{});
  }
}

// ---------------------------------------------------------------------------------------------
// The source

TEST(QtControlsSource, GivesTheSameControlPerNameAndRefusesAnotherKind) {
  // Asking again for a name gives the same adapter, and asking for it as another kind throws. A
  // new widget has no parent until layout code places it.
  TQtControls Controls;
  ISpinEdit& Spin = Controls.SpinEdit("Delay");
  EXPECT_EQ(&Controls.SpinEdit("Delay"), &Spin);
  EXPECT_THROW(Controls.CheckBox("Delay"), std::logic_error);
  Controls.Grid("Table");
  EXPECT_EQ(Controls.Names(), (std::vector<std::string>{"Delay", "Table"}));
  EXPECT_EQ(Controls.NameOf(&Spin), "Delay");
  EXPECT_EQ(Controls.Find("Delay"), &Spin);
  EXPECT_EQ(Controls.Find("None"), nullptr);
  ASSERT_NE(Controls.Widget("Table"), nullptr);
  EXPECT_EQ(Controls.Widget("Table")->objectName(), "Table");
  EXPECT_EQ(Controls.Widget("Table")->parent(), nullptr) << "the layout code places it";
  EXPECT_EQ(Controls.Widget("None"), nullptr);
}

// Inside the scope one widget stays loose and the other is given a parent, and the handler fails
// the test if it ever runs. Once the source is destroyed, the loose widget is deleted, and the
// placed one lives on under its parent. Checking the placed widget must then not reach the
// destroyed adapter.
TEST(QtControlsSource, OwnsTheWidgetsUntilTheyArePlaced) {
  QPointer<QWidget> Loose, Placed;
  auto Window = std::make_unique<QWidget>();
  {
    TQtControls Controls;
    Controls.CheckBox("Loose");
    Loose = Controls.Widget("Loose");
    ICheckBox& Box = Controls.CheckBox("Placed");
    Placed = Controls.Widget("Placed");
    Placed->setParent(Window.get());
    Box.SetOnChange([](IControl&) { FAIL() << "no event may reach a freed adapter"; });
  }
  EXPECT_TRUE(Loose.isNull()) << "never placed: deleted with the source";
  ASSERT_FALSE(Placed.isNull()) << "placed: its parent owns it";
  qobject_cast<QCheckBox*>(Placed.data())->setChecked(true);
}

// A layout places a row's or column's caption before the page binds the control and gives it:
// the label shows the caption when it comes, with it as hint key, whatever the control's kind.
TEST(QtControlsSource, ACaptionLabelShowsItsControlsCaptionWhenItComes) {
  TQtControls Controls;
  const std::string Caption = "Время работы стартера";
  for (IControl* Control : std::initializer_list<IControl*>{
           &Controls.SpinEdit("Spin"), &Controls.RadioButton("Radio"), &Controls.TrackBar("Track"),
           &Controls.PushButton("Button"), &Controls.ComboBox("Combo")}) {
    const std::string Name = Controls.NameOf(Control);
    auto& Adapter = dynamic_cast<TQtControlBase&>(*Control);
    // For each kind of control the label may come before or after the caption. An early label gets
    // the text when SetLabel is called, and a late one gets it at once. A label destroyed while
    // set is let go: CaptionLabel returns null, and a later SetLabel leaves it alone.
    QLabel Early;
    Adapter.SetCaptionLabel(&Early);
    EXPECT_TRUE(Early.text().isEmpty()) << Name;
    Control->SetLabel(Caption);
    EXPECT_EQ(Control->Label(), Caption) << Name;
    EXPECT_EQ(Early.text().toStdString(), Caption) << Name;
    EXPECT_EQ(Early.property(kHintKeyProperty).toString().toStdString(), Caption) << Name;
    QLabel Late; // placed once the caption is there
    Adapter.SetCaptionLabel(&Late);
    EXPECT_EQ(Late.text().toStdString(), Caption) << Name;
    EXPECT_EQ(Adapter.CaptionLabel(), &Late) << Name;
    {
      QLabel Gone;
      Adapter.SetCaptionLabel(&Gone);
    }
    EXPECT_EQ(Adapter.CaptionLabel(), nullptr) << Name;
    Control->SetLabel(Caption); // a label gone is let go
  }
}

TEST(QtControlsSource, AnAdapterWhoseWidgetIsGoneStaysQuiet) {
  TQtControls Controls;
  auto Window = std::make_unique<QWidget>();
  ISpinEdit& Spin = Controls.SpinEdit("Spin");
  IGrid& Grid = Controls.Grid("Grid");
  IMaskEdit& Edit = Controls.MaskEdit("Edit");
  for (const char* Name : {"Spin", "Grid", "Edit"})
    Controls.Widget(Name)->setParent(Window.get());
  // Resetting the window deletes the three widgets while their adapters live on. Afterwards the
  // spin keeps and returns its value, the grid reports no rows and no focused cell whatever was
  // set, and the edit keeps its text.
  Window.reset(); // the window closes before the pages let go of their controls
  EXPECT_EQ(Controls.Widget("Spin"), nullptr);
  Spin.SetMax(10);
  Spin.SetValue(4);
  EXPECT_DOUBLE_EQ(Spin.Value(), 4);
  Grid.SetColumns({{"a"}});
  Grid.SetRowCount(2);
  Grid.CommitEdit();
  EXPECT_EQ(Grid.RowCount(), 0);
  EXPECT_EQ(Grid.FocusedCell(), std::nullopt);
  Edit.SetText("x");
  EXPECT_EQ(Edit.Text(), "x");
}

TEST(QtControlsSource, AControlHiddenBeforeItIsPlacedStaysHiddenAndNoneOpensAsAWindow) {
  TQtControls Controls;
  // A widget without a parent is a window of its own in Qt, so SetVisible(true) must not show it
  // here. The hidden state is remembered through placing, and it lasts until SetVisible(true) is
  // called on the placed widget.
  Controls.CheckBox("Hidden").SetVisible(false);
  IControl& Shown = Controls.CheckBox("Shown");
  Shown.SetVisible(false);
  Shown.SetVisible(true);
  EXPECT_FALSE(Controls.Widget("Shown")->isVisible()) << "not opened as a window of its own";
  THost Host;
  Host.Place(Controls.Widget("Hidden"));
  Host.Place(Controls.Widget("Shown"));
  Host.Show();
  EXPECT_FALSE(Controls.Widget("Hidden")->isVisible());
  EXPECT_TRUE(Controls.Widget("Shown")->isVisible());
  EXPECT_FALSE(Controls.Find("Hidden")->Visible());
  Controls.Find("Hidden")->SetVisible(true);
  EXPECT_TRUE(Controls.Widget("Hidden")->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Grid

class QtGrid : public testing::Test {
protected:
  void SetUp() override {
    // There are four columns: a plain caption column, an editable text column limited to three
    // characters, a check box column and a text column. Each handler adds one line to Events, so
    // the tests can check the order of presses, keys, checks and posts.
    Grid.SetColumns(
        {{"Событие"}, {"Текст", gkEditText, 3}, {"Флаг", gkCheckBox}, {"Знак", gkText}});
    Grid.SetRowCount(3);
    Grid.OnCellMouseDown = [this](IGrid&, const TGridCell& ACell) { Log("down", ACell); };
    Grid.OnCellDoubleClick = [this](IGrid&, const TGridCell& ACell) { Log("double", ACell); };
    Grid.OnCellKey = [this](IGrid&, const TGridCell& ACell, int AKey) {
      Log("key " + std::to_string(AKey), ACell);
    };
    Grid.OnCellChecked = [this](IGrid& ASender, const TGridCell& ACell) {
      Log(ASender.CellChecked(ACell) ? "checked" : "unchecked", ACell);
    };
    // A post is logged with the row's text in column 1, the one column that is edited.
    Grid.OnRowPosted = [this](IGrid& ASender, int ARow) {
      Events.push_back("posted " + ASender.CellText({ARow, 1}));
    };
    Host.PlaceBeside(View);
    Host.Show();
  }
  void Log(const std::string& AWhat, const TGridCell& ACell) {
    // Lines read as the event, then row and column, e.g. down 1,3.
    Events.push_back(AWhat + " " + std::to_string(ACell.Row) + "," + std::to_string(ACell.Column));
  }
  // Types into the editor of the focused cell.
  void TypeInEditor(const QString& AText) {
    // The editor is asserted to be open, so typing never goes unnoticed to the grid itself.
    QLineEdit* Editor = GridEditor(*View);
    ASSERT_NE(Editor, nullptr);
    TypeText(Editor, AText);
  }

  TQtControls Controls;
  TQtGrid& Grid = Controls.Get<TQtGrid>("Grid");
  QTableWidget* View = WidgetOf<QTableWidget>(Controls, "Grid");
  THost Host;
  std::vector<std::string> Events;
};

TEST_F(QtGrid, EditedTextsArePostedWhenTheCellIsLeftOrCommitted) {
  ClickCell(*View, {0, 1}); // the editor opens with the focus
  Events.clear();
  TypeInEditor("абвг");
  EXPECT_EQ(GridEditor(*View)->text(), "абв") << "no more than the column takes";
  EXPECT_EQ(Grid.CellText({0, 1}), "") << "not posted while typed";
  // Clicking another cell posts the edited row before the new cell's press is reported.
  ClickCell(*View, {1, 3});
  EXPECT_EQ(Events, (std::vector<std::string>{"posted абв", "down 1,3"}));
  EXPECT_EQ(Grid.CellText({0, 1}), "абв");

  Events.clear();
  Grid.SetFocusedCell({1, 1});
  TypeInEditor("xy");
  // Cancelling drops the typed xy, so the commit after it has nothing to post.
  Grid.CancelEdit();
  Grid.CommitEdit();
  EXPECT_EQ(Grid.CellText({1, 1}), "") << "a cancelled edit is dropped";
  Grid.SetFocusedCell({2, 1});
  TypeInEditor("zz");
  Grid.CommitEdit();
  EXPECT_EQ(GridEditor(*View), nullptr);
  Grid.SetFocusedCell({0, 1});
  // The editor opens with its text selected, so q replaces it.
  TypeInEditor("q"); // over the text, selected as the editor opens
  QTest::keyClick(GridEditor(*View), Qt::Key_Return);
  QCoreApplication::processEvents(); // Enter commits through a queued call
  EXPECT_EQ(GridEditor(*View), nullptr);
  EXPECT_EQ(Events, (std::vector<std::string>{"posted zz", "posted q"}));
  EXPECT_EQ(Grid.CellText({2, 1}), "zz");
}

// Trace: a click on a check cell reports the press, then toggles the cell on. Space is reported as
// key 32 before the uncheck. SetCellChecked by program raises nothing, and a click on a text cell
// only reports the press.
TEST_F(QtGrid, CheckBoxCellsToggleByClickOrSpaceAndPostAtOnce) {
  ClickCell(*View, {1, 2});
  EXPECT_TRUE(Grid.CellChecked({1, 2}));
  QTest::keyClick(View, Qt::Key_Space);
  EXPECT_FALSE(Grid.CellChecked({1, 2}));
  Grid.SetCellChecked({0, 2}, true); // by program: silently
  Grid.SetCellText({0, 3}, "x");
  ClickCell(*View, {0, 3}); // a text cell takes no check
  EXPECT_EQ(Events, (std::vector<std::string>{"down 1,2", "checked 1,2", "key 32 1,2",
                                              "unchecked 1,2", "down 0,3"}));
  EXPECT_TRUE(Grid.CellChecked({0, 2}));
  EXPECT_EQ(Grid.CellText({0, 3}), "x");
}

// Return is reported as key 13, while a letter is reported by its Qt key code.
TEST_F(QtGrid, ReportsPressesDoubleClicksAndKeysOnTheFocusedCell) {
  ClickCell(*View, {2, 3});
  EXPECT_EQ(Grid.FocusedCell(), (TGridCell{2, 3}));
  DoubleClickCell(*View, {1, 3});
  QTest::keyClick(View, Qt::Key_Return);
  QTest::keyClick(View, Qt::Key_A);
  EXPECT_EQ(Events,
            (std::vector<std::string>{"down 2,3", "down 1,3", "down 1,3", "double 1,3",
                                      "key 13 1,3", "key " + std::to_string(Qt::Key_A) + " 1,3"}));
  // The first click of a double click may land on the neighbouring cell: one press per cell.
  Events.clear();
  // Here the first click falls on 0,3 and the double click on 1,3, so each cell gets one press and
  // only 1,3 gets the double click.
  ClickCell(*View, {0, 3});
  QTest::mouseDClick(View->viewport(), Qt::LeftButton, {}, CellPoint(*View, {1, 3}));
  QTest::mouseRelease(View->viewport(), Qt::LeftButton, {}, CellPoint(*View, {1, 3}));
  EXPECT_EQ(Events, (std::vector<std::string>{"down 0,3", "down 1,3", "double 1,3"}));

  DoubleClickCell(*View, {0, 0});
  // Column 0 is the plain caption column, so a double click there opens no editor.
  EXPECT_EQ(GridEditor(*View), nullptr) << "a label opens no editor";
}

TEST_F(QtGrid, DragsFromThePressedCellAndDropsOnlyWhereTaken) {
  std::vector<TGridCell> Starts, Drops;
  Grid.OnCellMouseDown = {};
  Grid.OnStartDrag = [&](IGrid&, const TGridCell& ACell) { Starts.push_back(ACell); };
  // Only column 3 takes a drop, so the second drag starts but drops nothing.
  Grid.OnDragOver = [](IGrid&, const TGridCell& ACell) { return ACell.Column == 3; };
  Grid.OnDragDrop = [&](IGrid&, const TGridCell& ACell) { Drops.push_back(ACell); };
  for (int Row = 0; Row < 3; ++Row)
    Grid.SetCellText({Row, 3}, std::to_string(Row));
  Grid.SetFocusedCell({2, 0}); // a focused cell elsewhere is no source

  DragCell(*View, {0, 3}, {2, 3});
  // An accepted drop moves the focus to the cell dropped on.
  EXPECT_EQ(Grid.FocusedCell(), (TGridCell{2, 3})) << "the cell dropped on";
  DragCell(*View, {0, 3}, {1, 0});
  EXPECT_EQ(Starts, (std::vector<TGridCell>{{0, 3}, {0, 3}}));
  EXPECT_EQ(Drops, (std::vector<TGridCell>{{2, 3}}));
  for (int Row = 0; Row < 3; ++Row)
    EXPECT_EQ(Grid.CellText({Row, 3}), std::to_string(Row)) << "the drop moves nothing itself";

  // A press moved by one pixel stays under the drag-start distance, so no third start is reported.
  const QPoint Press = CellPoint(*View, {0, 3});
  QTest::mousePress(View->viewport(), Qt::LeftButton, {}, Press);
  QTest::mouseMove(View->viewport(), Press + QPoint(1, 1));
  QTest::mouseRelease(View->viewport(), Qt::LeftButton, {}, Press + QPoint(1, 1));
  EXPECT_EQ(Starts.size(), 2u) << "a press that hardly moves is no drag";
}

TEST_F(QtGrid, FindsCellsAndCaptionsUnderScreenPoints) {
  // CellAt takes screen coordinates, so viewport points are mapped to global ones first.
  const auto Screen = [this](QPoint APoint) {
    const QPoint Global = View->viewport()->mapToGlobal(APoint);
    return TPoint{Global.x(), Global.y()};
  };
  EXPECT_EQ(Grid.CellAt(Screen(CellPoint(*View, {2, 1}))), (TGridCell{2, 1}));
  QHeaderView* Header = View->horizontalHeader();
  const QPoint Caption = Header->mapToGlobal(QPoint(
      Header->sectionViewportPosition(3) + Header->sectionSize(3) / 2, Header->height() / 2));
  // A point on a column caption gives row -1 with that column, and CellText of row -1 reads the
  // caption.
  EXPECT_EQ(Grid.CellAt({Caption.x(), Caption.y()}), (TGridCell{-1, 3}));
  EXPECT_EQ(Grid.CellText({-1, 3}), "Знак");
  const QPoint Below = View->viewport()->mapToGlobal(View->viewport()->rect().bottomLeft());
  EXPECT_EQ(Grid.CellAt({Below.x() + 5, Below.y() - 2}), std::nullopt) << "below the rows";
  EXPECT_EQ(Grid.CellAt({-10000, -10000}), std::nullopt);
  // Each grid gets a handle of its own, and its widget carries the same number in a property.
  EXPECT_NE(Controls.Grid("Other").Handle(), Grid.Handle());
  EXPECT_EQ(View->property(kGridHandleProperty).toUInt(), Grid.Handle());
}

TEST_F(QtGrid, PaintsEachCellInTheStyleItsHandlerGives) {
  constexpr std::uint32_t kGreen = 0xABFEAB;
  // Text and background share one colour in column 3, so the text stays invisible only if
  // selection does not repaint the cell in colours of its own.
  Grid.OnCellStyle = [](const TGridCell& ACell) {
    TCellStyle Style;
    if (ACell.Column == 3) Style.TextColor = Style.BackgroundColor = kGreen; // hidden text
    return Style;
  };
  Grid.SetCellText({1, 3}, "ЖЖЖЖ");
  Grid.SetFocusedCell({1, 3}); // selected: the hidden text must stay hidden
  const QRect Cell = View->visualRect(View->model()->index(1, 3));
  const QImage Image = View->viewport()->grab().toImage();
  const qreal Scale = Image.devicePixelRatio();
  // Only pixels inside a one-pixel margin are counted, keeping clear of the grid lines. Points are
  // scaled by the device pixel ratio because the grabbed image is in device pixels.
  int Other = 0;
  for (int Y = Cell.top() + 1; Y < Cell.bottom() - 1; ++Y)
    for (int X = Cell.left() + 1; X < Cell.right() - 1; ++X)
      Other += Image.pixel(QPoint(X, Y) * Scale) != QColor::fromRgb(kGreen).rgb();
  EXPECT_EQ(Other, 0) << "background all over, text included";
  const QRect Plain = View->visualRect(View->model()->index(1, 0));
  // A plain cell keeps a white background, so the style applies to column 3 alone.
  EXPECT_EQ(Image.pixel((Plain.topLeft() + QPoint(2, 2)) * Scale), QColor(Qt::white).rgb());
}

// ---------------------------------------------------------------------------------------------
// The output action dialog

class QtOutputDialog : public testing::Test {
protected:
  // The host is shown first, giving the dialog an active window to be centred on.
  void SetUp() override { Host.Show(); }

  // Runs the dialog with AScript acting in it; whether it was accepted.
  bool Run(TQtDialogScript AScript) {
    // The script is stored for the output dialog and runs while the dialog is open; Execute
    // returns whether it was accepted.
    Controls.SetDialogScript(kOutputDialog, std::move(AScript));
    return Controls.CreateDialog(kOutputDialog)->Execute("Выход 2, Движение");
  }
  static QPushButton* Button(QDialog& ADialog, const char* AName) {
    return ADialog.findChild<QPushButton*>(AName);
  }

  TQtControls Controls;
  THost Host{{640, 480}};
};

TEST_F(QtOutputDialog, ShowsItsControlsCentredOnTheActiveWindow) {
  bool Shown = false;
  EXPECT_TRUE(Run([&](QDialog& ADialog, TQtControls& ADialogControls, const std::string& A) {
    Shown = true;
    EXPECT_EQ(A, "Выход 2, Движение");
    EXPECT_EQ(ADialog.windowTitle(), "Выход 2, Движение");
    EXPECT_TRUE(ADialog.isModal());
    // The centres may differ by two pixels in all, which allows for rounding.
    EXPECT_LE(
        (ADialog.frameGeometry().center() - Host.Window.frameGeometry().center()).manhattanLength(),
        2);
    EXPECT_EQ(ADialog.minimumSize(), ADialog.maximumSize()) << "fixed size";
    EXPECT_EQ(ADialogControls.Widget("Type")->font().family(), "Pulse");
    EXPECT_EQ(ADialogControls.Widget("Type")->window(), &ADialog);
    for (const char* Name : {"TurnOnDelay", "PulseTime", "FrontTime", "PulseCount"}) {
      auto* Spin = WidgetOf<QDoubleSpinBox>(ADialogControls, Name);
      ASSERT_NE(Spin, nullptr) << Name;
      EXPECT_EQ(Spin->window(), &ADialog);
      EXPECT_EQ(Spin->suffix(), std::string(Name) == "PulseCount" ? "" : " с.") << Name;
    }
    for (const char* Label : {"Задержка", "Импульс", "Пауза", "Раз", "<", ">", "X"}) {
      const auto Labels = ADialog.findChildren<QLabel*>();
      EXPECT_TRUE(std::any_of(Labels.begin(), Labels.end(), [&](QLabel* L) {
        return L->text() == QString::fromUtf8(Label);
      })) << Label;
    }
    ASSERT_NE(Button(ADialog, "Apply"), nullptr);
    EXPECT_EQ(Button(ADialog, "Apply")->text(), "Применить");
    EXPECT_EQ(Button(ADialog, "Cancel")->text(), "Отмена");
    QTest::keyClick(&ADialog, Qt::Key_Return); // the default button
  }));
  EXPECT_TRUE(Shown);
  EXPECT_EQ(Controls.DialogsShown(kOutputDialog), 1);
}

// Trace: Cancel gives false, a script that does nothing still ends with the dialog closed and
// false, and Apply gives true. All three count as shown, and an unknown dialog name throws.
TEST_F(QtOutputDialog, AcceptsByApplyOnlyAndNeverStaysOpenAfterItsScript) {
  EXPECT_FALSE(Run([](QDialog& ADialog, TQtControls&, const std::string&) {
    QTest::mouseClick(Button(ADialog, "Cancel"), Qt::LeftButton);
  }));
  EXPECT_FALSE(Run([](QDialog&, TQtControls&, const std::string&) {}));
  EXPECT_TRUE(Run([](QDialog& ADialog, TQtControls&, const std::string&) {
    QTest::mouseClick(Button(ADialog, "Apply"), Qt::LeftButton);
  }));
  EXPECT_EQ(Controls.DialogsShown(kOutputDialog), 3);
  EXPECT_THROW(Controls.CreateDialog("Other"), std::logic_error);
}

TEST_F(QtOutputDialog, EditsARecordAsTheUserSetsIt) {
  TConfigAccessor Config;
  constexpr TAddress kRecord = 48;
  // Unchanged: applying writes nothing.
  Controls.SetDialogScript(kOutputDialog, [](QDialog& ADialog, TQtControls&, const std::string&) {
    QTest::mouseClick(Button(ADialog, "Apply"), Qt::LeftButton);
  });
  EXPECT_TRUE(TEditorOutput::Edit(Controls, Config, kRecord, "caption"));
  // Nothing is marked changed, so applying an untouched record writes no byte.
  EXPECT_FALSE(Config.Changed());

  // Three clicks make a pulse; its length is typed and Enter applies.
  Controls.SetDialogScript(kOutputDialog, [](QDialog&, TQtControls& AControls, const std::string&) {
    auto* Type = WidgetOf<QPushButton>(AControls, "Type");
    for (int Click = 0; Click < 3; ++Click)
      QTest::mouseClick(Type, Qt::LeftButton);
    EXPECT_EQ(Type->text(), "<>");
    auto* Pulse = WidgetOf<QDoubleSpinBox>(AControls, "PulseTime");
    ASSERT_TRUE(Pulse->isEnabled());
    EXPECT_FALSE(WidgetOf<QDoubleSpinBox>(AControls, "FrontTime")->isEnabled());
    Pulse->setLocale(QLocale::c());
    TypeOver(Pulse, "2.5");
    QTest::keyClick(Pulse, Qt::Key_Return);
  });
  EXPECT_TRUE(TEditorOutput::Edit(Controls, Config, kRecord, "caption"));
  EXPECT_EQ(ImageBytes(Config, kRecord, 8), (TBytes{0x01, 0, 0, 25, 0, 0, 0, 0}));
}

// A time typed with either mark in a Russian window; a text that is no time keeps the dialog
// open, says why, and applies nothing.
TEST_F(QtOutputDialog, TakesEitherDecimalMarkAndRefusesOtherTextInWords) {
  const TDefaultLocale Russian{QLocale(QLocale::Russian)};
  std::vector<std::string> Refusals;
  Controls.SetErrorPresenter(
      [&](QWidget&, const std::string& AText) { Refusals.push_back(AText); });
  struct TCase {
    const char* Typed;
    std::optional<std::uint8_t> Tenths; // none: refused
  };
  // Under the Russian default both marks give 0.5 s, stored as 5 tenths, and 1.5 gives 15. The two
  // texts that are no time raise one refusal each, keep the dialog open after Enter and leave the
  // configuration unchanged.
  for (const TCase& Case : {TCase{"0,5", 5}, {"0.5", 5}, {"1.5", 15}, {"1,5 c", {}}, {"x", {}}}) {
    TConfigAccessor Config;
    constexpr TAddress kRecord = 48;
    Refusals.clear();
    bool OpenAfterEnter = false;
    Controls.SetDialogScript(kOutputDialog,
                             [&](QDialog& ADialog, TQtControls& AControls, const std::string&) {
                               auto* Type = WidgetOf<QPushButton>(AControls, "Type");
                               for (int Click = 0; Click < 3; ++Click) // a pulse
                                 QTest::mouseClick(Type, Qt::LeftButton);
                               auto* Pulse = WidgetOf<QDoubleSpinBox>(AControls, "PulseTime");
                               TypeOver(Pulse, QString::fromUtf8(Case.Typed));
                               QTest::keyClick(Pulse, Qt::Key_Return);
                               OpenAfterEnter = ADialog.isVisible();
                             });
    // Whether the dialog applies and whether it is still open after Enter both follow from whether
    // the typed text was taken.
    const bool Applied = TEditorOutput::Edit(Controls, Config, kRecord, "caption");
    EXPECT_EQ(Applied, Case.Tenths.has_value()) << Case.Typed;
    EXPECT_EQ(OpenAfterEnter, !Case.Tenths) << Case.Typed;
    if (Case.Tenths) {
      EXPECT_EQ(ImageBytes(Config, kRecord, 8), (TBytes{0x01, 0, 0, *Case.Tenths, 0, 0, 0, 0}))
          << Case.Typed;
      EXPECT_TRUE(Refusals.empty()) << Case.Typed;
    } else {
      EXPECT_FALSE(Config.Changed()) << Case.Typed;
      EXPECT_EQ(Refusals.size(), 1u) << Case.Typed;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Track bars on their pages: the value in its unit beside the slider, the scale under it

constexpr const char* kTrackNames[] = {
    "AccelerometerWarning", "AccelerometerAlarm", "BuiltInShockWarning",
    "BuiltInShockAlarm",    "MicrophoneLevel",    "SpeakerLevel",
    "SimHeaterHalfPower",   "SimHeaterFullPower", "SafeSpeed",
    "Speed1Excess",         "Speed1Restore",      "Speed2Excess",
    "Speed2Restore"};

// The Russian default is the first member, so it is set before the pages are created and restored
// after everything else is destroyed.
class QtTracks : public testing::Test {
protected:
  // The values below are written as a Russian user reads them; the separator follows the edits'.
  TDefaultLocale Russian{QLocale(QLocale::Russian)};
  void SetUp() override {
    CreatePages(Configurator);
    Configurator.MakeAsDefault();
    for (const char* Name : kTrackNames)
      Host.Place(Controls.Widget(Name));
    Host.Show();
  }
  // Loads a byte as a file would and shows it.
  void Load(TAddress AAddress, std::uint8_t AByte) {
    Testing::LoadBytes(Config, AAddress, {AByte});
    Configurator.Update();
  }
  TTrackView& View(const std::string& AName) {
    auto* Result = WidgetOf<TTrackView>(Controls, AName);
    EXPECT_NE(Result, nullptr) << AName;
    return *Result;
  }
  QString ValueText(const std::string& AName) { return View(AName).ValueLabel()->text(); }
  // A value outside the scale is marked in two ways at once, red text plus a tooltip and hint key
  // with the same words; the check fails if only one of them is present.
  bool Marked(const std::string& AName) {
    const QLabel* Value = View(AName).ValueLabel();
    const bool Red = Value->palette().color(QPalette::WindowText) == QColor(Qt::red);
    const bool Told = Value->toolTip() == "вне шкалы" &&
                      Value->property(kHintKeyProperty).toString() == "вне шкалы";
    EXPECT_EQ(Red, Told) << AName;
    return Red && Told;
  }

  TConfigAccessor Config;
  TQtControls Controls;
  TConfigurator Configurator{Config, Controls};
  THost Host{{400, 900}};
};

// Each case loads a byte, checks the value shown, drags the slider and checks the byte written.
// For AccelerometerWarning, 24 shows as 2,4°, and dragging to 15 stores 60, shown as 6,0°. The
// first and last scale numbers are checked last, and no number may overlap the one before it.
TEST_F(QtTracks, ShowTheValueInItsUnitAndFollowTheUsersDrag) {
  struct TCase {
    const char* Name;
    TAddress Address;
    std::uint8_t Stored;
    const char* Shown;
    int DraggedTo;
    std::uint8_t StoredAfter;
    const char* ShownAfter;
    const char* FirstNumber;
    const char* LastNumber;
  };
  const TCase Cases[] = {
      {"AccelerometerWarning", 4994, 24, "2,4°", 15, 60, "6,0°", "0", "6,0"},
      {"BuiltInShockAlarm", 5039, 32, "8", 10, 40, "10", "0", "15"},
      {"MicrophoneLevel", 4877, 15, "15", 3, 3, "3", "0", "15"},
      {"SpeakerLevel", 4878, 70, "0", 15, 100, "15", "0", "15"},
      {"SimHeaterFullPower", 5011, 32, "−32 °C", -20, 20, "−20 °C", "−32", "0"},
      {"SafeSpeed", 5030, 255, "255 км/ч", 130, 130, "130 км/ч", "0", "255"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Load(Case.Address, Case.Stored);
    EXPECT_EQ(ValueText(Case.Name), QString(Case.Shown));
    EXPECT_FALSE(Marked(Case.Name));

    View(Case.Name).Slider()->setSliderPosition(Case.DraggedTo);
    EXPECT_EQ(ValueText(Case.Name), QString(Case.ShownAfter));
    EXPECT_EQ(Config.Data()[Case.Address], Case.StoredAfter) << "the move reached the editor";

    const std::vector<QLabel*> Numbers = View(Case.Name).ShownNumbers();
    ASSERT_GE(Numbers.size(), 2u);
    EXPECT_EQ(Numbers.front()->text(), QString(Case.FirstNumber));
    EXPECT_EQ(Numbers.back()->text(), QString(Case.LastNumber));
    for (std::size_t i = 1; i < Numbers.size(); ++i)
      EXPECT_LT(Numbers[i - 1]->geometry().right(), Numbers[i]->geometry().left())
          << Numbers[i]->text().toStdString() << " overlaps the number before it";
  }
}

// A stored value beyond the scale reads back unchanged as the position, while the slider waits at
// the nearest end and the value is marked. Moving the slider from there clears the mark and writes
// a value on the scale. AccelerometerAlarm shows 252 as 25,2° with the slider at 15; dragging to
// 10 stores 40, shown as 4,0°.
TEST_F(QtTracks, AValueOutsideTheScaleIsShownAsStoredUntilTheUserMovesTheSlider) {
  struct TCase {
    const char* Name;
    TAddress Address;
    std::uint8_t Stored;
    int Position;
    const char* Shown;
    int SliderAt;
    std::function<void(QSlider&)> Move;
    int PositionAfter;
    std::uint8_t StoredAfter;
    const char* ShownAfter;
  };
  const auto StepDown = [](QSlider& ASlider) {
    ASlider.triggerAction(QAbstractSlider::SliderSingleStepSub); // against the end it stands at
  };
  const auto StepUp = [](QSlider& ASlider) {
    ASlider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  };
  const auto DragTo10 = [](QSlider& ASlider) { ASlider.setSliderPosition(10); };
  const TCase Cases[] = {
      {"SimHeaterHalfPower", 5010, 40, -40, "−40 °C", -32, StepDown, -32, 32, "−32 °C"},
      {"SpeakerLevel", 4878, 0, -35, "−35", 0, StepUp, 1, 72, "1"},
      {"AccelerometerAlarm", 4995, 252, 63, "25,2°", 15, DragTo10, 10, 40, "4,0°"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Load(Case.Address, Case.Stored);
    ITrackBar& Track = Controls.TrackBar(Case.Name);
    EXPECT_EQ(Track.Position(), Case.Position) << "read back as stored";
    EXPECT_EQ(ValueText(Case.Name), QString(Case.Shown));
    EXPECT_TRUE(Marked(Case.Name));
    QSlider& Slider = *View(Case.Name).Slider();
    EXPECT_EQ(Slider.value(), Case.SliderAt);
    EXPECT_EQ(Config.Data()[Case.Address], Case.Stored);

    Case.Move(Slider);
    EXPECT_EQ(Track.Position(), Case.PositionAfter);
    EXPECT_EQ(ValueText(Case.Name), QString(Case.ShownAfter));
    EXPECT_FALSE(Marked(Case.Name));
    EXPECT_EQ(Config.Data()[Case.Address], Case.StoredAfter);
  }
}

// At an 8-point font each track's size hint is 220 to 260 pixels wide and two to three text lines
// tall.
TEST_F(QtTracks, FitInAFewTextLinesAtTheWindowsFont) {
  for (const char* Name : kTrackNames) {
    SCOPED_TRACE(Name);
    TTrackView& Track = View(Name);
    QFont Font = Track.font();
    Font.setPointSize(8);
    Track.setFont(Font);
    const QSize Size = Track.sizeHint();
    const int Line = Track.fontMetrics().height();
    EXPECT_GE(Size.width(), 220);
    EXPECT_LE(Size.width(), 260);
    EXPECT_LE(Size.height(), Line * 3);
    EXPECT_GE(Size.height(), Line * 2) << "the slider and the numbers under it";
  }
}

// ---------------------------------------------------------------------------------------------
// The pages on the Qt controls

class QtPages : public testing::Test {
protected:
  // Only the widgets the tests touch are placed, and the actions grid gets three shares of the
  // width beside the other grids.
  void SetUp() override {
    CreatePages(Configurator);
    Configurator.MakeAsDefault();
    for (const char* Name : {"InputTrigger1", "OutputMode3", "InputPolarity1"})
      Host.Place(Controls.Widget(Name));
    Host.PlaceBeside(Controls.Widget("OutputActions"), 3);
    for (const char* Name : {"OutputConditions", "Notifications", "SmsTexts"})
      Host.PlaceBeside(Controls.Widget(Name));
    Host.Show();
  }
  QTableWidget& GridWidget(const char* AName) { return *WidgetOf<QTableWidget>(Controls, AName); }
  // Returns the eight bytes of the action for one event and output, at the address TFormOutputs
  // gives.
  TBytes Action(int AEvent, int AOutput) const {
    return ImageBytes(Config, TFormOutputs::ActionAddress(AEvent, AOutput), 8);
  }

  TDefaultLocale Locale{QLocale::c()}; // numbers with a point, whatever the machine's locale
  TConfigAccessor Config;
  TQtControls Controls;
  TConfigurator Configurator{Config, Controls};
  THost Host{{1800, 1100}};
};

TEST_F(QtPages, TheWidgetsShowTheImage) {
  EXPECT_EQ(WidgetOf<QDoubleSpinBox>(Controls, "InputTrigger1")->text(), "0.2");
  EXPECT_EQ(WidgetOf<QComboBox>(Controls, "OutputMode1")->currentText(), "Сирена");
  EXPECT_EQ(WidgetOf<QComboBox>(Controls, "OutputMode3")->currentText(), "Универсальный");
  EXPECT_EQ(GridWidget("OutputActions").item(18, 3)->text(), "< 7.0 >");
  EXPECT_EQ(GridWidget("OutputActions").horizontalHeaderItem(1)->text(), "Выход 1 (релейный)");
  EXPECT_EQ(GridWidget("Notifications").item(0, 1)->text(), "*");
  EXPECT_EQ(GridWidget("SmsTexts").item(0, 1)->text(), "Зажигание включено");
  EXPECT_EQ(GridWidget("SmsTexts").item(0, 0)->text(), "Вход 1: Нарушение");
}

// Trace: 2.5 typed in InputTrigger1 stores 25 at 4811, and one step down in OutputMode3 sets bits
// 3 to 5 of 5033 to 1. A click on the polarity button sets bit 0 of 4808 and changes its glyph. A
// notification cell click stores 1 and shows *, and a condition cell click stores 3 in the low
// three bits of 5034 at once.
TEST_F(QtPages, UserInputOnTheWidgetsChangesTheImage) {
  auto* Trigger = WidgetOf<QDoubleSpinBox>(Controls, "InputTrigger1");
  TypeOver(Trigger, "2.5");
  QTest::keyClick(Trigger, Qt::Key_Return);
  EXPECT_EQ(Config.Data()[4811], 25);

  auto* Mode = WidgetOf<QComboBox>(Controls, "OutputMode3");
  Mode->setFocus();
  QTest::keyClick(Mode, Qt::Key_Down);
  EXPECT_EQ((Config.Data()[5033] >> 3) & 7, 1) << "Сирена";

  ASSERT_EQ(Config.Data()[4808] & 1, 0);
  QTest::mouseClick(Controls.Widget("InputPolarity1"), Qt::LeftButton);
  EXPECT_EQ(Config.Data()[4808] & 1, 1);
  EXPECT_EQ(Controls.PushButton("InputPolarity1").Glyph(), "INPUT.SHEAR");

  ClickCell(GridWidget("Notifications"), {0, 3});
  EXPECT_EQ(Config.Data()[TFormMessages::CellAddress(0, 3)], 1);
  EXPECT_EQ(GridWidget("Notifications").item(0, 3)->text(), "*");

  ClickCell(GridWidget("OutputConditions"), {2, 4});
  EXPECT_EQ(Config.Data()[5034] & 7, 3) << "a condition is stored at once";
}

// A double click, and Enter on a focused cell, each open the dialog, whose script steps the type
// once and applies. Column 1 opens nothing, so only two captions are recorded. Dragging one action
// onto another copies its eight bytes and leaves the source as it was.
TEST_F(QtPages, OutputActionsOpenInTheDialogAndCopyByDragAndDrop) {
  std::vector<std::string> Captions;
  Controls.SetDialogScript(kOutputDialog, [&](QDialog& ADialog, TQtControls& ADialogControls,
                                              const std::string& ACaption) {
    Captions.push_back(ACaption);
    QTest::mouseClick(ADialogControls.Widget("Type"), Qt::LeftButton); // "..." -> "<"
    QTest::mouseClick(ADialog.findChild<QPushButton*>("Apply"), Qt::LeftButton);
  });
  QTableWidget& Actions = GridWidget("OutputActions");
  DoubleClickCell(Actions, {5, 4});
  EXPECT_EQ(Action(5, 4), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Actions.item(5, 4)->text(), "<") << "the grid shows what was applied";
  ClickCell(Actions, {6, 4});
  QTest::keyClick(&Actions, Qt::Key_Return);
  EXPECT_EQ(Action(6, 4), (TBytes{0x03, 0, 0, 0, 0, 0, 0, 0}));
  DoubleClickCell(Actions, {5, 1}); // the siren's actions are not edited
  EXPECT_EQ(Captions, (std::vector<std::string>{"Выход 4, Вход 3: Восстановление",
                                                "Выход 4, Вход 4: Нарушение"}));

  DragCell(Actions, {18, 3}, {21, 5});
  EXPECT_EQ(Action(21, 5), Action(18, 3));
  EXPECT_EQ(Actions.item(21, 5)->text(), "< 7.0 >");
  EXPECT_EQ(Actions.item(18, 3)->text(), "< 7.0 >");
}

// Under each default locale the spin edit, the actions grid and the dialog's pulse field all show
// 0.5 with that locale's own decimal mark.
TEST(QtNumbers, SpinEditsGridsAndTheOutputDialogShareTheDecimalSeparator) {
  for (const QLocale& Locale : {QLocale(QLocale::Russian), QLocale::c()}) {
    const TDefaultLocale Default(Locale);
    const std::string Point = Locale.decimalPoint().toStdString();
    SCOPED_TRACE(Locale.name().toStdString());
    TConfigAccessor Config;
    TQtControls Controls;
    TConfigurator Configurator{Config, Controls};
    CreatePages(Configurator);
    Configurator.MakeAsDefault();
    const TAddress Cell = TFormOutputs::ActionAddress(18, 3);
    Testing::LoadBytes(Config, Cell, {0x01, 5, 0, 5, 0, 0, 0, 1}); // 0.5 s, after 0.5 s
    Configurator.Update();
    Controls.SpinEdit("InputTrigger1").SetValue(0.5);

    EXPECT_EQ(WidgetOf<QDoubleSpinBox>(Controls, "InputTrigger1")->text().toStdString(),
              "0" + Point + "5");
    EXPECT_EQ(WidgetOf<QTableWidget>(Controls, "OutputActions")->item(18, 3)->text().toStdString(),
              "0" + Point + "5 < 0" + Point + "5 >");
    std::string Pulse;
    Controls.SetDialogScript(
        kOutputDialog, [&](QDialog&, TQtControls& ADialog, const std::string&) {
          Pulse = WidgetOf<QDoubleSpinBox>(ADialog, "PulseTime")->text().toStdString();
        });
    TEditorOutput::Edit(Controls, Config, Cell, "caption");
    EXPECT_EQ(Pulse, "0" + Point + "5 с.");
  }
}

// Typing alone changes no byte. Leaving the row stores the text, and every byte outside 3592 to
// 3655 stays as it was.
TEST_F(QtPages, AnSmsTextTypedIsStoredWhenTheRowIsLeft) {
  QTableWidget& Texts = GridWidget("SmsTexts");
  const TBytes Before = ImageBytes(Config, 0, kConfigSize);
  ClickCell(Texts, {20, 1});
  QLineEdit* Editor = GridEditor(Texts);
  ASSERT_NE(Editor, nullptr);
  TypeOver(Editor, "Снята охрана");
  EXPECT_EQ(ImageBytes(Config, 0, kConfigSize), Before) << "nothing before the row is left";
  ClickCell(Texts, {21, 1});
  EXPECT_EQ(Configurator.GetForm<TFormSMS>().Text(20), "Снята охрана");
  TBytes After = ImageBytes(Config, 0, kConfigSize);
  for (TAddress Address = 0; Address < kConfigSize; ++Address)
    if (Address < 3592 || Address > 3655) {
      ASSERT_EQ(After[Address], Before[Address]) << Address;
    }
}

} // namespace
} // namespace Zelmar
