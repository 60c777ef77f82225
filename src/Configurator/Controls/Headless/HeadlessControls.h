#pragma once
// Controls without a display: they hold their properties and fire their events like the window's
// widgets, so the pages run unchanged in tests and in the command-line tool. The User* methods
// act as a person at the control would.

#include "Configurator/Controls/ControlSource.h"

#include <functional>
#include <map>
#include <memory>

namespace Zelmar {

template <class TInterface> class THeadlessControl : public TInterface {
public:
  bool Visible() const override { return FVisible; }
  void SetVisible(bool AVisible) override { FVisible = AVisible; }
  bool Enabled() const override { return FEnabled; }
  void SetEnabled(bool AEnabled) override { FEnabled = AEnabled; }
  std::string Hint() const override { return FHint; }
  void SetHint(const std::string& AHint) override { FHint = AHint; }
  std::string Label() const override { return FLabel; }
  void SetLabel(const std::string& ALabel) override { FLabel = ALabel; }

private:
  bool FVisible = true;
  bool FEnabled = true;
  std::string FHint;
  std::string FLabel;
};

class THeadlessSpinEdit : public THeadlessControl<ISpinEdit> {
public:
  double Min() const override { return FMin; }
  void SetMin(double AMin) override;
  double Max() const override { return FMax; }
  void SetMax(double AMax) override;
  double Value() const override { return FValue; }
  void SetValue(double AValue) override;
  double Increment() const override { return FIncrement; }
  void SetIncrement(double AIncrement) override { FIncrement = AIncrement; }
  std::string DisplayFormat() const override { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& AFormat) override { FDisplayFormat = AFormat; }
  bool Fractional() const override { return FFractional; }
  void SetFractional(bool AFractional) override { FFractional = AFractional; }
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override { FMaxLength = AMaxLength; }
  std::string Unit() const override { return FUnit; }
  void SetUnit(const std::string& AUnit) override { FUnit = AUnit; }

  // The value as the control shows it, formatted by its display format.
  std::string Text() const;

private:
  double FMin = 0;
  double FMax = 100;
  double FValue = 0;
  double FIncrement = 1;
  std::string FDisplayFormat = "0";
  bool FFractional = false;
  int FMaxLength = 0;
  std::string FUnit;
};

class THeadlessCheckBox : public THeadlessControl<ICheckBox> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  bool Checked() const override { return FChecked; }
  void SetChecked(bool AChecked) override;
  void UserClick() { SetChecked(!FChecked); }

private:
  std::string FCaption;
  bool FChecked = false;
};

class THeadlessRadioButton : public THeadlessControl<IRadioButton> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  bool Checked() const override { return FChecked; }
  void SetChecked(bool AChecked) override { FChecked = AChecked; }
  // Checks the button and fires the click.
  void UserClick();

private:
  std::string FCaption;
  int FTag = 0;
  bool FChecked = false;
};

class THeadlessComboBox : public THeadlessControl<IComboBox> {
public:
  std::vector<std::string> Items() const override { return FItems; }
  void SetItems(const std::vector<std::string>& AItems) override;
  int ItemIndex() const override { return FItemIndex; }
  // An index outside the items selects nothing.
  void SetItemIndex(int AIndex) override;
  int DropDownRows() const override { return FDropDownRows; }
  void SetDropDownRows(int ARows) override { FDropDownRows = ARows; }

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
  int FDropDownRows = 8;
};

class THeadlessPushButton : public THeadlessControl<IPushButton> {
public:
  std::string Caption() const override { return FCaption; }
  void SetCaption(const std::string& ACaption) override { FCaption = ACaption; }
  int Tag() const override { return FTag; }
  void SetTag(int ATag) override { FTag = ATag; }
  std::string Glyph() const override { return FGlyph; }
  void SetGlyph(const std::string& AResourceName) override { FGlyph = AResourceName; }
  void UserClick() { FireChange(); }

private:
  std::string FCaption;
  int FTag = 0;
  std::string FGlyph;
};

class THeadlessMaskEdit : public THeadlessControl<IMaskEdit> {
public:
  std::string Text() const override { return FText; }
  void SetText(const std::string& AText) override;
  int MaxLength() const override { return FMaxLength; }
  void SetMaxLength(int AMaxLength) override { FMaxLength = AMaxLength; }
  bool Masked() const override { return FMasked; }
  void SetMasked(bool AMasked) override { FMasked = AMasked; }
  std::string Mask() const override { return FMask; }
  void SetMask(const std::string& ARegularExpression) override { FMask = ARegularExpression; }

  // Types and posts a text: checked against mask and length, then validated. Returns whether it
  // was taken; a refused text leaves the control as it was and its reason in ErrorText.
  bool UserEnter(const std::string& AText);
  // Why UserEnter would refuse AText (the text may be empty); none when it would take it.
  // Changes nothing.
  std::optional<std::string> Refusal(const std::string& AText) const;
  const std::string& ErrorText() const { return FErrorText; }

private:
  std::string FText;
  int FMaxLength = 0;
  bool FMasked = false;
  std::string FMask;
  std::string FErrorText;
};

class THeadlessTrackBar : public THeadlessControl<ITrackBar> {
public:
  int Min() const override { return FMin; }
  void SetMin(int AMin) override;
  int Max() const override { return FMax; }
  void SetMax(int AMax) override;
  int Position() const override { return FPosition; }
  void SetPosition(int APosition) override;

private:
  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
};

// A grid without a display. Its geometry for CellAt: the caption row and each data row are
// kRowHeight high, each column kColumnWidth wide, the grid's top left corner at the screen's
// origin.
class THeadlessGrid : public THeadlessControl<IGrid> {
public:
  static constexpr int kRowHeight = 20;
  static constexpr int kColumnWidth = 100;

  THeadlessGrid();

  std::vector<TGridColumn> Columns() const override { return FColumns; }
  void SetColumns(const std::vector<TGridColumn>& AColumns) override;
  void SetColumnCaption(int AColumn, const std::string& ACaption) override;
  int RowCount() const override { return FRowCount; }
  void SetRowCount(int ARows) override;
  std::string CellText(const TGridCell& ACell) const override;
  void SetCellText(const TGridCell& ACell, const std::string& AText) override;
  bool CellChecked(const TGridCell& ACell) const override;
  void SetCellChecked(const TGridCell& ACell, bool AChecked) override;
  std::optional<TGridCell> FocusedCell() const override { return FFocused; }
  void SetFocusedCell(const TGridCell& ACell) override;
  void Repaint() override { ++FRepaints; }
  void CommitEdit() override;
  void CancelEdit() override { FEditing.reset(); }
  std::uint32_t Handle() const override { return FHandle; }
  // A point, as the headless spin edits and the command line write numbers.
  char DecimalSeparator() const override { return '.'; }
  std::optional<TGridCell> CellAt(TPoint AScreenPoint) const override;

  // The style the grid would paint the cell with.
  TCellStyle StyleOf(const TGridCell& ACell) const;
  // The middle of a cell (or caption) on the screen.
  static TPoint PointOf(const TGridCell& ACell);
  int Repaints() const { return FRepaints; }

  void UserMouseDown(const TGridCell& ACell);
  void UserDoubleClick(const TGridCell& ACell);
  // Focuses the cell and presses the key.
  void UserKey(const TGridCell& ACell, int AKey);
  // Toggles a check-box cell; false when the cell holds none.
  bool UserToggle(const TGridCell& ACell);
  // Types a text into an editable cell and leaves it; false, with the cell as it was, when the
  // cell is not editable or the text is longer than the column takes.
  bool UserEdit(const TGridCell& ACell, const std::string& AText);
  // Types into an editable cell and stays in it: the text is posted by CommitEdit.
  bool UserType(const TGridCell& ACell, const std::string& AText);
  // Presses on AFrom, drags to ATo and lets go; whether the drop was taken.
  bool UserDragDrop(const TGridCell& AFrom, const TGridCell& ATo);

private:
  bool Inside(const TGridCell& ACell) const;
  std::size_t Index(const TGridCell& ACell) const;

  std::uint32_t FHandle;
  std::vector<TGridColumn> FColumns;
  int FRowCount = 0;
  std::vector<std::string> FTexts;
  std::vector<bool> FChecks;
  std::optional<TGridCell> FFocused;
  std::optional<std::pair<TGridCell, std::string>> FEditing;
  int FRepaints = 0;
};

class THeadlessControls;
using TDialogScript =
    std::function<bool(THeadlessControls& AControls, const std::string& ACaption)>;

// A dialog without a display: Execute runs the script given for its kind, which acts on the
// dialog's controls as the user would and answers whether the user accepted; with no script the
// user cancels.
class THeadlessDialog : public IDialog {
public:
  explicit THeadlessDialog(TDialogScript AScript);
  ~THeadlessDialog() override;
  IControlSource& Controls() override;
  bool Execute(const std::string& ACaption) override;

private:
  std::unique_ptr<THeadlessControls> FControls;
  TDialogScript FScript;
};

// Creates each control on first request, so pages find whatever they ask for; tests and the
// command-line tool reach the same controls by name.
class THeadlessControls : public IControlSource {
public:
  ISpinEdit& SpinEdit(const std::string& AName) override { return Get<THeadlessSpinEdit>(AName); }
  ICheckBox& CheckBox(const std::string& AName) override { return Get<THeadlessCheckBox>(AName); }
  IRadioButton& RadioButton(const std::string& AName) override {
    return Get<THeadlessRadioButton>(AName);
  }
  IComboBox& ComboBox(const std::string& AName) override { return Get<THeadlessComboBox>(AName); }
  IPushButton& PushButton(const std::string& AName) override {
    return Get<THeadlessPushButton>(AName);
  }
  IMaskEdit& MaskEdit(const std::string& AName) override { return Get<THeadlessMaskEdit>(AName); }
  ITrackBar& TrackBar(const std::string& AName) override { return Get<THeadlessTrackBar>(AName); }
  IGrid& Grid(const std::string& AName) override { return Get<THeadlessGrid>(AName); }
  std::unique_ptr<IDialog> CreateDialog(const std::string& AName) override;

  // What the user does in dialogs of the kind AName from now on.
  void SetDialogScript(const std::string& AName, TDialogScript AScript);
  // How many dialogs of the kind AName were shown.
  int DialogsShown(const std::string& AName) const;

  // The control of that name and kind (created if new).
  template <class T> T& Get(const std::string& AName);
  // The control of that name, or none.
  IControl* Find(const std::string& AName) const {
    const auto It = FControls.find(AName);
    return It == FControls.end() ? nullptr : It->second.get();
  }
  std::vector<std::string> Names() const;
  // The name of a control of this source; empty for a control it does not hold.
  std::string NameOf(const IControl* AControl) const;

private:
  std::map<std::string, std::unique_ptr<IControl>> FControls;
  std::map<std::string, TDialogScript> FDialogScripts;
  std::map<std::string, int> FDialogsShown;
};

} // namespace Zelmar

#include "Common/Check.h"

template <class T> T& Zelmar::THeadlessControls::Get(const std::string& AName) {
  auto& Slot = FControls[AName];
  if (!Slot) Slot = std::make_unique<T>();
  auto* Control = dynamic_cast<T*>(Slot.get());
  ZCHECK(Control != nullptr); // the name belongs to a control of another kind
  return *Control;
}
