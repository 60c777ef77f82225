#pragma once
// The window's controls as Qt widgets: each control is an adapter that implements the control
// interface over one widget, created with it on the first request by name.
//
// Ownership: the source owns the adapters; each adapter watches its widget through a QPointer.
// A widget starts without a parent and belongs to the source until the window's layout code
// places it (gives it a parent); from then on its Qt parent owns it. An adapter, destroyed with
// the source, deletes its widget only if it was never placed. An adapter whose widget is gone
// stays valid and quiet: its setters reach no widget, its getters answer from what it keeps
// itself or as an empty control would. The signal connections of an adapter live in a context
// object it owns, so no signal reaches a freed adapter either.

#include "Configurator/Controls/ControlSource.h"
#include "Configurator/Shell/Controls/QtControl.h"
#include "Configurator/Shell/Controls/QtGrid.h"
#include "Configurator/Shell/PageViews/TrackView.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Zelmar {

// The locale of the numbers the window shows: its spin edits show theirs in it, and its grids
// write the fractions of their texts with its decimal separator, so that both read alike. The
// user's (QLocale's default), or the C locale where the user's writes other digits or a
// separator of more than one character, which the grids' texts could not follow.
QLocale NumberLocale();

// Shows why an edit refused the text the user posted.
using TErrorPresenter = std::function<void(QWidget& AEdit, const std::string& AErrorText)>;

// QDoubleSpinBox clamps its value whenever its range moves; the spin edit must not (a dialog
// that moves limits must leave untouched values as they are). So the adapter keeps the limits
// and the value itself, and gives the widget the limits widened just enough to hold the value:
// the value stays while out of the limits, and whatever is set or committed next is clamped to
// the real limits, after which the widget's range is the real one again. The user's typing is
// taken when committed (Enter, leaving the field, the arrows), not on every keystroke; a number
// typed outside the limits is corrected to the nearest. Either "," or "." marks the decimals;
// a text that is no number is refused when committed, through the error presenter. MaxLength limits
// the typed characters but never below the length of a number of the range, which would be shown
// cut off.
class TQtSpinEdit : public TQtControl<ISpinEdit, QDoubleSpinBox> {
public:
  TQtSpinEdit();

  double Min() const override { return FMin; }
  void SetMin(double AMin) override;
  double Max() const override { return FMax; }
  void SetMax(double AMax) override;
  double Value() const override { return FValue; }
  void SetValue(double AValue) override;
  double Increment() const override { return FIncrement; }
  void SetIncrement(double AIncrement) override;
  std::string DisplayFormat() const override { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& AFormat) override;
  bool Fractional() const override { return FFractional; }
  void SetFractional(bool AFractional) override;
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override;
  std::string Unit() const override { return FUnit; }
  void SetUnit(const std::string& AUnit) override;
  // The label the page's layout places beside the edit for its unit.
  void SetUnitLabel(QLabel* ALabel);

  // Brings the widget in line with the adapter: decimals, step, widened range, value, length.
  // Whoever gives the widget a prefix or suffix calls it afterwards, for the length.
  void Synchronize();

  void SetErrorPresenter(TErrorPresenter APresenter) { FErrorPresenter = std::move(APresenter); }

private:
  int Decimals() const;

  TErrorPresenter FErrorPresenter;

  double FMin = 0;
  double FMax = 100;
  double FValue = 0;
  double FIncrement = 1;
  std::string FDisplayFormat = "0";
  bool FFractional = false;
  int FMaxLength = 0;
  std::string FUnit;
  QPointer<QLabel> FUnitLabel;
};

class TQtCheckBox : public TQtControl<ICheckBox, QCheckBox> {
public:
  TQtCheckBox();
  std::string Caption() const override;
  void SetCaption(const std::string& ACaption) override;
  bool Checked() const override;
  void SetChecked(bool AChecked) override;
};

// Checking by program is silent and may leave every button of a group unchecked; a click by
// the user fires the change event even on a checked button.
class TQtRadioButton : public TQtControl<IRadioButton, QRadioButton> {
public:
  TQtRadioButton();
  std::string Caption() const override;
  void SetCaption(const std::string& ACaption) override;
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  bool Checked() const override;
  void SetChecked(bool AChecked) override;

private:
  int FTag = 0;
};

class TQtComboBox : public TQtControl<IComboBox, QComboBox> {
public:
  TQtComboBox();
  std::vector<std::string> Items() const override;
  void SetItems(const std::vector<std::string>& AItems) override;
  int ItemIndex() const override;
  void SetItemIndex(int AIndex) override;
  int DropDownRows() const override;
  void SetDropDownRows(int ARows) override;
};

// The glyph is the resource ":/icons/<name>.png"; a name without such a resource shows no icon.
class TQtPushButton : public TQtControl<IPushButton, QPushButton> {
public:
  TQtPushButton();
  std::string Caption() const override;
  void SetCaption(const std::string& ACaption) override;
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  std::string Glyph() const override { return FGlyph; }
  void SetGlyph(const std::string& AResourceName) override;

  static QString GlyphPath(const std::string& AResourceName);

private:
  int FTag = 0;
  std::string FGlyph;
};

// The mask's validator refuses keystrokes that no text of the mask could follow; the whole
// text is checked when posted (Enter or leaving the field). A refused text is replaced by the
// last taken one and its reason shown through the error presenter. Text() is the taken text.
class TQtMaskEdit : public TQtControl<IMaskEdit, QLineEdit> {
public:
  TQtMaskEdit();
  std::string Text() const override { return FText; }
  void SetText(const std::string& AText) override;
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override;
  bool Masked() const override;
  void SetMasked(bool AMasked) override;
  std::string Mask() const override { return FMask; }
  void SetMask(const std::string& ARegularExpression) override;

  void SetErrorPresenter(TErrorPresenter APresenter) { FErrorPresenter = std::move(APresenter); }
  // A warning box over the edit, shown once the posting is over.
  static void ShowErrorBox(QWidget& AEdit, const std::string& AErrorText);

private:
  void Post();

  std::string FText;
  int FMaxLength = 0;
  std::string FMask;
  TErrorPresenter FErrorPresenter = &ShowErrorBox;
  bool FPosting = false;
};

// The pages pass a stored value to its track unrepaired, so a position set outside Min..Max is
// kept as set: Position() answers it and the view shows it marked as outside the scale, the
// slider standing at the nearer end, until the user moves the slider (even against that end),
// which takes the slider's position. A new range brings the position into it. The scale the
// view shows is the one of the control's name (TrackScales.h).
class TQtTrackBar : public TQtControl<ITrackBar, TTrackView> {
public:
  TQtTrackBar();
  int Min() const override { return FMin; }
  void SetMin(int AMin) override;
  int Max() const override { return FMax; }
  void SetMax(int AMax) override;
  int Position() const override { return FPosition; }
  void SetPosition(int APosition) override;

  void SetScale(const TTrackScale& AScale);

private:
  void Synchronize();

  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
};

class TQtControls;

// Acts as the user in a dialog that shows modally: ADialog is the dialog on the screen,
// AControls its controls. Whatever the script leaves open is cancelled.
using TQtDialogScript =
    std::function<void(QDialog& ADialog, TQtControls& AControls, const std::string& ACaption)>;

class TQtControls : public IControlSource {
public:
  TQtControls();
  ~TQtControls() override;
  TQtControls(const TQtControls&) = delete;
  TQtControls& operator=(const TQtControls&) = delete;

  ISpinEdit& SpinEdit(const std::string& AName) override;
  ICheckBox& CheckBox(const std::string& AName) override;
  IRadioButton& RadioButton(const std::string& AName) override;
  IComboBox& ComboBox(const std::string& AName) override;
  IPushButton& PushButton(const std::string& AName) override;
  IMaskEdit& MaskEdit(const std::string& AName) override;
  ITrackBar& TrackBar(const std::string& AName) override;
  IGrid& Grid(const std::string& AName) override;
  // The only kind is "OutputAction"; any other name is a programming error.
  std::unique_ptr<IDialog> CreateDialog(const std::string& AName) override;

  // The control of that name and kind, created with its widget if new; the widget's object name
  // is the control's name.
  template <class T> T& Get(const std::string& AName);
  // The widget of a control, for the layout code; null for an unknown name or a destroyed widget.
  QWidget* Widget(const std::string& AName) const;
  IControl* Find(const std::string& AName) const;
  std::vector<std::string> Names() const;
  // The name of a control of this source; empty for a control it does not hold.
  std::string NameOf(const IControl* AControl) const;

  // How the mask and spin edits of this source show a refused text (a warning box by default).
  void SetErrorPresenter(TErrorPresenter APresenter);
  // Runs AScript whenever a dialog of the kind AName shows, in place of a person (tests).
  void SetDialogScript(const std::string& AName, TQtDialogScript AScript);
  // How many dialogs of the kind AName were shown.
  int DialogsShown(const std::string& AName) const;

private:
  void Adopt(const std::string& AName, IControl& AControl);

  std::map<std::string, std::unique_ptr<IControl>> FControls;
  TErrorPresenter FErrorPresenter = &TQtMaskEdit::ShowErrorBox;
  std::map<std::string, TQtDialogScript> FDialogScripts;
  std::map<std::string, int> FDialogsShown;
};

} // namespace Zelmar

#include "Common/Check.h"

template <class T> T& Zelmar::TQtControls::Get(const std::string& AName) {
  auto& Slot = FControls[AName];
  if (!Slot) {
    Slot = std::make_unique<T>();
    Adopt(AName, *Slot);
  }
  auto* Control = dynamic_cast<T*>(Slot.get());
  ZCHECK(Control != nullptr); // the name belongs to a control of another kind
  return *Control;
}
