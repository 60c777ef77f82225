/*
 * Implements display-less controls that hold their state and fire change events the way window
 * widgets do, together with a grid, dialogs and the source that creates controls by name. The
 * value setters fire a change only when the stored value differs. The User* methods act as a
 * person would, going through those setters and through the event handlers a page assigns. The
 * grid keeps its texts and checks in row-major arrays sized rows times columns, and it holds at
 * most one pending edit, which is posted when focus leaves its cell or CommitEdit runs. Each
 * dialog gets its own control source and runs a script looked up by kind, and every showing is
 * counted.
 */
#include "Configurator/Controls/Headless/HeadlessControls.h"

#include <atomic>

#include "Configurator/Controls/Mask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zelmar {

namespace {

// Counts the characters after the first point, so "0.00" gives 2 and "0" gives 0.
int Decimals(const std::string& ADisplayFormat) {
  const auto Point = ADisplayFormat.find('.');
  return Point == std::string::npos ? 0 : static_cast<int>(ADisplayFormat.size() - Point - 1);
}

} // namespace

// A new limit bounds what is entered next; the value shown stays, so that a dialog that moves
// its limits never changes a value the user did not touch.
void THeadlessSpinEdit::SetMin(double AMin) {
  FMin = AMin;
  // Keeps Min <= Max by dragging the maximum up to a larger minimum, e.g. SetMin(150) with Max 100
  // makes both 150.
  FMax = std::max(FMax, FMin);
}

void THeadlessSpinEdit::SetMax(double AMax) {
  // Likewise a maximum below the minimum pulls the minimum down to it.
  FMax = AMax;
  FMin = std::min(FMin, FMax);
}

void THeadlessSpinEdit::SetValue(double AValue) {
  if (std::isnan(AValue)) return; // no number at all: the spin edit keeps its value
  // Ties go to the even neighbour, as the editors round when they store.
  const double Scale = std::pow(10.0, FFractional ? Decimals(FDisplayFormat) : 0);
  // Rounding comes before clamping, e.g. format "0.0", fractional, value 2.25: 22.5 rounds to 22,
  // giving 2.2, which is then limited to [FMin, FMax].
  const double Value = std::clamp(std::nearbyint(AValue * Scale) / Scale, FMin, FMax);
  // Storing the value already held fires nothing.
  if (Value == FValue) return;
  FValue = Value;
  FireChange();
}

std::string THeadlessSpinEdit::Text() const {
  char Buffer[64];
  // Uses the format's decimals even when Fractional is off, e.g. FValue 3 with "0.00" gives
  // "3.00".
  std::snprintf(Buffer, sizeof(Buffer), "%.*f", Decimals(FDisplayFormat), FValue);
  return Buffer;
}

void THeadlessCheckBox::SetChecked(bool AChecked) {
  // UserClick flips through this setter, so each click fires once.
  if (AChecked == FChecked) return;
  FChecked = AChecked;
  FireChange();
}

void THeadlessRadioButton::UserClick() {
  // Unlike SetChecked, this fires even when the button was already checked; it does not uncheck
  // any other button.
  FChecked = true;
  FireChange();
}

void THeadlessComboBox::SetItems(const std::vector<std::string>& AItems) {
  FItems = AItems;
  // A new item list drops the selection to none without firing a change.
  FItemIndex = -1;
}

void THeadlessComboBox::SetItemIndex(int AIndex) {
  // Any index outside 0..size-1 becomes -1, so SetItemIndex(5) on three items selects nothing and
  // fires only if something was selected before.
  const int Index = AIndex >= 0 && AIndex < static_cast<int>(FItems.size()) ? AIndex : -1;
  if (Index == FItemIndex) return;
  FItemIndex = Index;
  FireChange();
}

void THeadlessMaskEdit::SetText(const std::string& AText) {
  if (AText == FText) return;
  FText = AText;
  FireChange();
}

std::optional<std::string> THeadlessMaskEdit::Refusal(const std::string& AText) const {
  // Starts from the shared mask rule: a non-empty reason means refused.
  std::string Text = MaskRefusal(*this, AText);
  // The OnValidate handler receives the text and may rewrite both the reason and the verdict, so
  // it can refuse a text the mask took or accept one the mask refused.
  bool Error = !Text.empty();
  // The validators only judge; the sender is theirs to read.
  if (const TValidateEvent& Validate = OnValidate())
    Validate(const_cast<THeadlessMaskEdit&>(*this), AText, Text, Error);
  if (!Error) return std::nullopt;
  return Text;
}

bool THeadlessMaskEdit::UserEnter(const std::string& AText) {
  const auto Refused = Refusal(AText);
  // Empties ErrorText when the text is taken and fills it when refused, so it reflects the last
  // UserEnter.
  FErrorText = Refused.value_or("");
  if (Refused) return false;
  // A taken text goes through SetText, which fires only when it differs from the current text.
  SetText(AText);
  return true;
}

void THeadlessTrackBar::SetMin(int AMin) {
  FMin = AMin;
  FMax = std::max(FMax, FMin);
  // Unlike the spin edit, this re-clamps the position to the new range and fires when it moves,
  // e.g. position 8 becomes 5 after SetMax(5).
  SetPosition(FPosition);
}

void THeadlessTrackBar::SetMax(int AMax) {
  FMax = AMax;
  FMin = std::min(FMin, FMax);
  SetPosition(FPosition);
}

void THeadlessTrackBar::SetPosition(int APosition) {
  const int Position = std::clamp(APosition, FMin, FMax);
  if (Position == FPosition) return;
  FPosition = Position;
  FireChange();
}

std::string THeadlessControls::NameOf(const IControl* AControl) const {
  // Linear search that compares addresses, so only the very object this source created is found.
  for (const auto& [Name, Control] : FControls)
    if (Control.get() == AControl) return Name;
  return {};
}

std::vector<std::string> THeadlessControls::Names() const {
  // Names come out in the map's ascending order.
  std::vector<std::string> Result;
  for (const auto& [Name, Control] : FControls)
    Result.push_back(Name);
  return Result;
}

} // namespace Zelmar

namespace Zelmar {

namespace {
// Pages on headless controls are made on several threads at once (one per unit provisioned).
std::uint32_t NextGridHandle() {
  // The atomic counter gives each grid a distinct handle even when grids are made on several
  // threads; the first grid gets 1.
  static std::atomic<std::uint32_t> Handle{0};
  return ++Handle;
}
} // namespace

THeadlessGrid::THeadlessGrid() : FHandle(NextGridHandle()) {}

void THeadlessGrid::SetColumns(const std::vector<TGridColumn>& AColumns) {
  FColumns = AColumns;
  // Re-applies the row count so the cell arrays match the new column count; this clears every text
  // and check, the focus and any pending edit.
  SetRowCount(FRowCount);
}

void THeadlessGrid::SetColumnCaption(int AColumn, const std::string& ACaption) {
  FColumns.at(static_cast<std::size_t>(AColumn)).Caption = ACaption;
}

void THeadlessGrid::SetRowCount(int ARows) {
  FRowCount = ARows;
  const auto Cells = static_cast<std::size_t>(FRowCount) * FColumns.size();
  // Every cell is reset, not only added ones, e.g. 3 rows by 2 columns gives 6 empty texts and 6
  // unchecked boxes.
  FTexts.assign(Cells, {});
  FChecks.assign(Cells, false);
  FFocused.reset();
  FEditing.reset();
}

bool THeadlessGrid::Inside(const TGridCell& ACell) const {
  return ACell.Row >= 0 && ACell.Row < FRowCount && ACell.Column >= 0 &&
         ACell.Column < static_cast<int>(FColumns.size());
}

std::size_t THeadlessGrid::Index(const TGridCell& ACell) const {
  // Row-major: with 3 columns, the cell at row 2, column 1 is index 7. The check rejects any cell
  // outside the data rows, including caption row -1.
  ZCHECK(Inside(ACell));
  return static_cast<std::size_t>(ACell.Row) * FColumns.size() +
         static_cast<std::size_t>(ACell.Column);
}

std::string THeadlessGrid::CellText(const TGridCell& ACell) const {
  // Row -1 is the caption row and is read from the column list; at() throws std::out_of_range for
  // a bad column.
  if (ACell.Row == -1) return FColumns.at(static_cast<std::size_t>(ACell.Column)).Caption;
  return FTexts[Index(ACell)];
}

void THeadlessGrid::SetCellText(const TGridCell& ACell, const std::string& AText) {
  FTexts[Index(ACell)] = AText;
}

bool THeadlessGrid::CellChecked(const TGridCell& ACell) const { return FChecks[Index(ACell)]; }

void THeadlessGrid::SetCellChecked(const TGridCell& ACell, bool AChecked) {
  FChecks[Index(ACell)] = AChecked;
}

void THeadlessGrid::SetFocusedCell(const TGridCell& ACell) {
  // Leaving the cell under edit posts that edit first; refocusing the same cell keeps the edit
  // pending.
  if (FEditing && !(FEditing->first == ACell)) CommitEdit();
  FFocused = ACell;
}

void THeadlessGrid::CommitEdit() {
  if (!FEditing) return;
  // Copies and clears the pending edit before writing it and calling OnRowPosted, so a handler
  // that commits or moves focus finds nothing left to post again.
  const auto [Cell, Text] = *FEditing;
  FEditing.reset();
  FTexts[Index(Cell)] = Text;
  if (OnRowPosted) OnRowPosted(*this, Cell.Row);
}

std::optional<TGridCell> THeadlessGrid::CellAt(TPoint AScreenPoint) const {
  if (AScreenPoint.X < 0 || AScreenPoint.Y < 0) return std::nullopt;
  // The top kRowHeight pixels are the caption row, hence the -1: point (250, 45) gives row 1,
  // column 2, and any Y below 20 gives row -1.
  const TGridCell Cell{AScreenPoint.Y / kRowHeight - 1, AScreenPoint.X / kColumnWidth};
  // Only the far edges are checked, so a point in the caption row returns a row -1 cell.
  if (Cell.Column >= static_cast<int>(FColumns.size()) || Cell.Row >= FRowCount)
    return std::nullopt;
  return Cell;
}

TPoint THeadlessGrid::PointOf(const TGridCell& ACell) {
  // Gives the middle of the cell that CellAt would find, e.g. row 1, column 2 gives (250, 50).
  return {ACell.Column * kColumnWidth + kColumnWidth / 2,
          (ACell.Row + 1) * kRowHeight + kRowHeight / 2};
}

TCellStyle THeadlessGrid::StyleOf(const TGridCell& ACell) const {
  return OnCellStyle ? OnCellStyle(ACell) : TCellStyle{};
}

void THeadlessGrid::UserMouseDown(const TGridCell& ACell) {
  ZCHECK(Inside(ACell));
  // Focus moves before the handler runs, so OnCellMouseDown sees the clicked cell focused and any
  // other cell's pending edit already posted.
  SetFocusedCell(ACell);
  if (OnCellMouseDown) OnCellMouseDown(*this, ACell);
}

void THeadlessGrid::UserDoubleClick(const TGridCell& ACell) {
  // A double click first acts as a mouse down, so both handlers fire, mouse down first.
  UserMouseDown(ACell);
  if (OnCellDoubleClick) OnCellDoubleClick(*this, ACell);
}

void THeadlessGrid::UserKey(const TGridCell& ACell, int AKey) {
  ZCHECK(Inside(ACell));
  SetFocusedCell(ACell);
  if (OnCellKey) OnCellKey(*this, ACell, AKey);
}

bool THeadlessGrid::UserToggle(const TGridCell& ACell) {
  ZCHECK(Inside(ACell));
  // A cell outside a check-box column returns false before focus moves, leaving the grid as it
  // was.
  if (FColumns[static_cast<std::size_t>(ACell.Column)].Kind != gkCheckBox) return false;
  SetFocusedCell(ACell);
  FChecks[Index(ACell)] = !FChecks[Index(ACell)];
  // The handler runs after the flip, so it reads the new state.
  if (OnCellChecked) OnCellChecked(*this, ACell);
  return true;
}

bool THeadlessGrid::UserType(const TGridCell& ACell, const std::string& AText) {
  ZCHECK(Inside(ACell));
  const TGridColumn& Column = FColumns[static_cast<std::size_t>(ACell.Column)];
  if (Column.Kind != gkEditText) return false;
  // Length counts UTF-8 characters, not bytes, so a Cyrillic letter counts once; MaxLength 0 means
  // no limit.
  if (Column.MaxLength > 0 && CharacterCount(AText) > static_cast<std::size_t>(Column.MaxLength))
    return false;
  SetFocusedCell(ACell);
  // Replaces any pending edit of this same cell; an edit of another cell was already posted by
  // SetFocusedCell.
  FEditing.emplace(ACell, AText);
  return true;
}

bool THeadlessGrid::UserEdit(const TGridCell& ACell, const std::string& AText) {
  if (!UserType(ACell, AText)) return false;
  // Posting at once fires OnRowPosted for the cell's row.
  CommitEdit();
  return true;
}

bool THeadlessGrid::UserDragDrop(const TGridCell& AFrom, const TGridCell& ATo) {
  ZCHECK(Inside(AFrom) && Inside(ATo));
  // The drag start fires whether or not the drop is then taken; without an OnDragOver handler
  // every drop is refused.
  if (OnStartDrag) OnStartDrag(*this, AFrom);
  if (!OnDragOver || !OnDragOver(*this, ATo)) return false;
  // Focus moves to the target only for an accepted drop.
  SetFocusedCell(ATo);
  if (OnDragDrop) OnDragDrop(*this, ATo);
  return true;
}

THeadlessDialog::THeadlessDialog(TDialogScript AScript)
    : FControls(std::make_unique<THeadlessControls>()), FScript(std::move(AScript)) {}

THeadlessDialog::~THeadlessDialog() = default;

IControlSource& THeadlessDialog::Controls() { return *FControls; }

bool THeadlessDialog::Execute(const std::string& ACaption) {
  return FScript ? FScript(*FControls, ACaption) : false;
}

std::unique_ptr<IDialog> THeadlessControls::CreateDialog(const std::string& AName) {
  const auto It = FDialogScripts.find(AName);
  // The script is copied here, so a later SetDialogScript affects only dialogs created after that
  // call.
  TDialogScript Script = It == FDialogScripts.end() ? TDialogScript{} : It->second;
  return std::make_unique<THeadlessDialog>(
      [this, AName, Script](THeadlessControls& AControls, const std::string& ACaption) {
        // Counts at Execute, not at creation, even for a kind with no script; the lambda captures
        // this, so the creating source must outlive every Execute of the dialog.
        ++FDialogsShown[AName];
        return Script ? Script(AControls, ACaption) : false;
      });
}

void THeadlessControls::SetDialogScript(const std::string& AName, TDialogScript AScript) {
  FDialogScripts[AName] = std::move(AScript);
}

int THeadlessControls::DialogsShown(const std::string& AName) const {
  const auto It = FDialogsShown.find(AName);
  // A kind never shown reports 0.
  return It == FDialogsShown.end() ? 0 : It->second;
}

} // namespace Zelmar
