#pragma once
// The controls the editors and pages talk to. The window implements them with Qt widgets
// (QDoubleSpinBox, QCheckBox, QRadioButton, QComboBox, QPushButton, QLineEdit with a
// QRegularExpressionValidator, QSlider); Headless/ implements them without a display for the
// tests and the command-line tool.
//
// Change events follow Qt: setting a value fires the change event when the value really
// changes, whether the user or the program set it. Buttons and radio buttons fire it on a click
// only. Each control has one change handler; an empty handler detaches it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar {

struct TPoint {
  int X = 0;
  int Y = 0;
};

class IControl;
using TControlEvent = std::function<void(IControl& ASender)>;

class IControl {
public:
  virtual ~IControl() = default;

  virtual bool Visible() const = 0;
  virtual void SetVisible(bool AVisible) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool AEnabled) = 0;
  // A hint key; the window turns it into the hint text.
  virtual std::string Hint() const = 0;
  virtual void SetHint(const std::string& AHint) = 0;
  // The caption of the setting the control shows, which a layout places beside it or over its
  // column (Russian; translated where it is shown). Set by the editor that binds the control;
  // empty before.
  virtual std::string Label() const = 0;
  virtual void SetLabel(const std::string& ALabel) = 0;

  const TControlEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TControlEvent AHandler) { FOnChange = std::move(AHandler); }

protected:
  // Runs the change handler through a copy, since the handler may replace itself.
  void FireChange() {
    if (TControlEvent Handler = FOnChange) Handler(*this);
  }

private:
  TControlEvent FOnChange;
};

// A number between Min and Max; values set outside are clamped, and an integer spin edit (not
// Fractional) rounds to whole numbers, a fractional one to the decimals of its display format.
// Changing a limit leaves the current value as it is: the limits bound what is entered next.
class ISpinEdit : public IControl {
public:
  virtual double Min() const = 0;
  virtual void SetMin(double AMin) = 0;
  virtual double Max() const = 0;
  virtual void SetMax(double AMax) = 0;
  virtual double Value() const = 0;
  virtual void SetValue(double AValue) = 0;
  virtual double Increment() const = 0;
  virtual void SetIncrement(double AIncrement) = 0;
  // "0", "0.0", "0.00" or "0.000": the number of decimals shown.
  virtual std::string DisplayFormat() const = 0;
  virtual void SetDisplayFormat(const std::string& AFormat) = 0;
  virtual bool Fractional() const = 0;
  virtual void SetFractional(bool AFractional) = 0;
  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int AMaxLength) = 0;
  // The unit shown beside the edit ("с", "В"; Russian, translated where it is shown); empty for
  // none.
  virtual std::string Unit() const = 0;
  virtual void SetUnit(const std::string& AUnit) = 0;
};

class ICheckBox : public IControl {
public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool AChecked) = 0;
};

// OnChange is the click.
class IRadioButton : public IControl {
public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual int Tag() const = 0;
  virtual void SetTag(int ATag) = 0;
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool AChecked) = 0;
};

// A fixed list: no free text. ItemIndex -1 selects nothing.
class IComboBox : public IControl {
public:
  virtual std::vector<std::string> Items() const = 0;
  // Replaces the items and selects nothing, without firing the change event.
  virtual void SetItems(const std::vector<std::string>& AItems) = 0;
  virtual int ItemIndex() const = 0;
  virtual void SetItemIndex(int AIndex) = 0;
  virtual int DropDownRows() const = 0;
  virtual void SetDropDownRows(int ARows) = 0;
};

// OnChange is the click.
class IPushButton : public IControl {
public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual int Tag() const = 0;
  virtual void SetTag(int ATag) = 0;
  // Name of the PNG resource shown on the button; empty for none.
  virtual std::string Glyph() const = 0;
  virtual void SetGlyph(const std::string& AResourceName) = 0;
};

// Called when the user posts a text: AError arrives set when the text breaks the mask or the
// maximum length, with AErrorText telling why (see MaskRefusal); the handler may set or clear
// it and give the error text. A text still in error is not taken.
using TValidateEvent = std::function<void(IControl& ASender, const std::string& ADisplayValue,
                                          std::string& AErrorText, bool& AError)>;

// A line of text, optionally limited by a regular-expression mask that the whole text must
// match (ECMAScript syntax, which QRegularExpression reads alike); the empty text is always
// allowed, as it clears the setting.
class IMaskEdit : public IControl {
public:
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& AText) = 0;
  // In characters; 0 means no limit.
  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int AMaxLength) = 0;
  // Characters shown as dots (a password).
  virtual bool Masked() const = 0;
  virtual void SetMasked(bool AMasked) = 0;
  virtual std::string Mask() const = 0;
  virtual void SetMask(const std::string& ARegularExpression) = 0;
  // What the mask takes, in the user's words: told when a text breaks it, since the expression
  // itself means nothing to the user. Empty: a general reason.
  const std::string& MaskDescription() const { return FMaskDescription; }
  void SetMaskDescription(std::string ADescription) { FMaskDescription = std::move(ADescription); }

  const TValidateEvent& OnValidate() const { return FOnValidate; }
  void SetOnValidate(TValidateEvent AHandler) { FOnValidate = std::move(AHandler); }

private:
  std::string FMaskDescription;
  TValidateEvent FOnValidate;
};

// A position between Min and Max. A position set outside them is clamped by the headless track;
// the window's track keeps it and shows it marked until the user moves the track. A new range
// brings the position into it.
class ITrackBar : public IControl {
public:
  virtual int Min() const = 0;
  virtual void SetMin(int AMin) = 0;
  virtual int Max() const = 0;
  virtual void SetMax(int AMax) = 0;
  virtual int Position() const = 0;
  virtual void SetPosition(int APosition) = 0;
};

// A cell of a grid; row -1 is the row of column captions.
struct TGridCell {
  int Row = -1;
  int Column = -1;
  bool operator==(const TGridCell&) const = default;
};

enum class TGridColumnKind : std::uint8_t {
  gkLabel,    // read-only text, left aligned, not focusable
  gkText,     // read-only text, centred
  gkEditText, // text the user edits; posted when the user leaves the cell
  gkCheckBox, // a check box the user toggles; posted at once
};
using enum TGridColumnKind;

struct TGridColumn {
  std::string Caption;
  TGridColumnKind Kind = gkLabel;
  int MaxLength = 0; // characters an edited text may hold; 0 for no limit
};

// How a cell is painted. Colours are 0xRRGGBB; an empty font family keeps the grid's font.
struct TCellStyle {
  std::uint32_t TextColor = 0x000000;
  std::uint32_t BackgroundColor = 0xFFFFFF;
  std::string FontFamily;
  int FontSize = 0; // points; 0 keeps the grid's size
  bool operator==(const TCellStyle&) const = default;
};

class IGrid;
using TCellStyleEvent = std::function<TCellStyle(const TGridCell& ACell)>;
using TCellEvent = std::function<void(IGrid& ASender, const TGridCell& ACell)>;
using TCellKeyEvent = std::function<void(IGrid& ASender, const TGridCell& ACell, int AKey)>;
using TCellAcceptEvent = std::function<bool(IGrid& ASender, const TGridCell& ACell)>;
using TRowEvent = std::function<void(IGrid& ASender, int ARow)>;

inline constexpr int kKeyEnter = 13;

// A table of text and check-box cells under column captions. Setting cells by program fires no
// event; the events report what the user does.
class IGrid : public IControl {
public:
  virtual std::vector<TGridColumn> Columns() const = 0;
  virtual void SetColumns(const std::vector<TGridColumn>& AColumns) = 0;
  virtual void SetColumnCaption(int AColumn, const std::string& ACaption) = 0;
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int ARows) = 0;
  virtual std::string CellText(const TGridCell& ACell) const = 0;
  virtual void SetCellText(const TGridCell& ACell, const std::string& AText) = 0;
  virtual bool CellChecked(const TGridCell& ACell) const = 0;
  virtual void SetCellChecked(const TGridCell& ACell, bool AChecked) = 0;
  virtual std::optional<TGridCell> FocusedCell() const = 0;
  virtual void SetFocusedCell(const TGridCell& ACell) = 0;
  // Paints again, asking the style event for every cell.
  virtual void Repaint() = 0;
  // Posts the text of a cell the user is still editing, as leaving the cell would.
  virtual void CommitEdit() = 0;
  // Drops the text of a cell the user is still editing.
  virtual void CancelEdit() = 0;
  // Identifies the grid to whoever asks for the text under a screen point.
  virtual std::uint32_t Handle() const = 0;
  // What separates the units from the fractions of the numbers in cell texts: as the spin edits
  // beside the grid show them.
  virtual char DecimalSeparator() const = 0;
  // The cell (or column caption) under a point of the screen, if any.
  virtual std::optional<TGridCell> CellAt(TPoint AScreenPoint) const = 0;

  // The style of a cell as it is painted.
  TCellStyleEvent OnCellStyle;
  // A mouse press on a cell.
  TCellEvent OnCellMouseDown;
  TCellEvent OnCellDoubleClick;
  // A key pressed while a cell has the focus.
  TCellKeyEvent OnCellKey;
  // A check-box cell toggled by the user; CellChecked holds the new state.
  TCellEvent OnCellChecked;
  // The user posted the edited text of a row.
  TRowEvent OnRowPosted;
  // A drag starts at the cell under the press.
  TCellEvent OnStartDrag;
  // Whether the cell under the pointer takes the drop.
  TCellAcceptEvent OnDragOver;
  // The dragged item is dropped on the cell under the pointer.
  TCellEvent OnDragDrop;
};

} // namespace Zelmar
