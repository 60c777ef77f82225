/*
 * Connects a QTableWidget to the IGrid interface. TQtGrid owns the columns and builds the items,
 * TQtGridView turns mouse and key events into the grid's User* calls, and the unnamed
 * TGridDelegate paints and edits each cell according to its column's kind and the style from
 * OnCellStyle. The view and the delegate reach the grid only through Grid(), which the grid's
 * destructor sets to null with Detach, so every call out checks for null. While the program
 * changes items, FSilent is set, so itemChanged fires no OnCellChecked. A handler may destroy the
 * view, so each step after a call out first checks a QPointer to the view.
 */
#include "Configurator/Shell/Controls/QtGrid.h"

#include "Common/Check.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace Zelmar {

namespace {

QString ToQt(const std::string& AText) { return QString::fromStdString(AText); }

// A cell's text as the pages gave it, when it is shown translated.
constexpr int kSourceTextRole = Qt::UserRole + 100;

// QColor::fromRgb(QRgb) ignores the alpha byte, so every colour is opaque: 0x00FF0000 and
// 0xFFFF0000 both give opaque red.
QColor ColorOf(std::uint32_t ARgb) { return QColor::fromRgb(static_cast<QRgb>(ARgb)); }

// Does not check the index: an invalid index gives the cell {-1, -1}.
TGridCell CellOf(const QModelIndex& AIndex) { return {AIndex.row(), AIndex.column()}; }

// Counts from 1 in a function-local static, so the first grid's handle is 1 and each later grid
// gets the next number.
std::uint32_t NextGridHandle() {
  static std::uint32_t Handle = 0;
  return ++Handle;
}

// Paints each cell in the style the grid's handler gives it, centres check boxes, draws the
// vertical lines between columns, and limits and posts edited texts.
const QString kSymbolFont = "Pulse";
// PaintSymbols raises any smaller point size of a symbol-font cell to this one.
constexpr int kLegibleSymbolPoints = 12;

// Reads the grid afresh on every call; once the grid is detached, every cell acts as a label with
// the default style.
class TGridDelegate : public QStyledItemDelegate {
public:
  explicit TGridDelegate(TQtGridView& AView) : QStyledItemDelegate(&AView), FView(AView) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
             const QModelIndex& AIndex) const override {
    // The content goes down first and the column line after it, so the cell's background cannot
    // cover the line.
    if (KindOf(AIndex) == gkCheckBox)
      PaintCheckBox(APainter, AOption, AIndex);
    else if (!PaintSymbols(APainter, AOption, AIndex))
      QStyledItemDelegate::paint(APainter, AOption, AIndex);
    const QWidget* View = AOption.widget;
    QStyle* Style = View ? View->style() : QApplication::style();
    // The line takes the style's table grid colour; fromRgba keeps its alpha.
    const auto Line =
        static_cast<QRgb>(Style->styleHint(QStyle::SH_Table_GridLineColor, &AOption, View));
    APainter->save();
    APainter->setPen(QColor::fromRgba(Line));
    // Only the right edge is drawn: with showGrid off, columns get vertical lines and rows get no
    // horizontal ones.
    APainter->drawLine(AOption.rect.topRight(), AOption.rect.bottomRight());
    APainter->restore();
  }

  QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption,
                        const QModelIndex& AIndex) const override {
    // The base class makes the default editor. The column's limit applies only when that editor is
    // a QLineEdit and MaxLengthOf is above 0.
    QWidget* Editor = QStyledItemDelegate::createEditor(AParent, AOption, AIndex);
    const TQtGrid* Grid = FView.Grid();
    auto* Line = qobject_cast<QLineEdit*>(Editor);
    if (Grid && Line && Grid->MaxLengthOf(AIndex.column()) > 0)
      Line->setMaxLength(Grid->MaxLengthOf(AIndex.column()));
    return Editor;
  }

  void setModelData(QWidget* AEditor, QAbstractItemModel* AModel,
                    const QModelIndex& AIndex) const override {
    // The text is written into the item first, so the OnRowPosted handler reads the new text
    // through CellText. Only edit-text columns post.
    QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
    if (TQtGrid* Grid = FView.Grid(); Grid && KindOf(AIndex) == gkEditText)
      Grid->UserPosted(AIndex.row());
  }

  // A check-box cell toggles on a click anywhere in it, or on Space; the item's change reaches
  // the grid as the user's.
  bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override {
    if (KindOf(AIndex) != gkCheckBox)
      return QStyledItemDelegate::editorEvent(AEvent, AModel, AOption, AIndex);
    const Qt::ItemFlags Flags = AModel->flags(AIndex);
    // Returning false leaves a disabled or non-checkable check-box cell's event unconsumed.
    if (!(Flags & Qt::ItemIsUserCheckable) || !(Flags & Qt::ItemIsEnabled)) return false;
    switch (AEvent->type()) {
    case QEvent::MouseButtonDblClick:
      return true; // the two clicks of a double click toggle twice; it opens no editor
    case QEvent::MouseButtonRelease: {
      const auto* Mouse = static_cast<QMouseEvent*>(AEvent);
      // A release outside the cell, as when the press began here and the pointer moved off, does
      // not toggle.
      if (Mouse->button() != Qt::LeftButton || !AOption.rect.contains(Mouse->position().toPoint()))
        return false;
      break;
    }
    case QEvent::KeyPress: {
      const int Key = static_cast<QKeyEvent*>(AEvent)->key();
      if (Key != Qt::Key_Space && Key != Qt::Key_Select) return false;
      break;
    }
    default:
      return false;
    }
    // Checked becomes Unchecked, and any other state, partial included, becomes Checked. Since
    // FSilent is false here, setData fires itemChanged, which reaches ItemChanged and then
    // OnCellChecked.
    const bool Checked = AIndex.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return AModel->setData(AIndex, Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
  }

protected:
  void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
    QStyledItemDelegate::initStyleOption(AOption, AIndex);
    // Clearing this flag before anything else means no cell ever draws a focus rectangle.
    AOption->state &= ~QStyle::State_HasFocus; // no focus rectangle
    const TQtGrid* Grid = FView.Grid();
    if (!Grid) return;
    // Asks OnCellStyle on every paint; with no handler set, the cell gets a default TCellStyle.
    const TCellStyle Style = Grid->StyleOf(CellOf(AIndex));
    AOption->palette.setColor(QPalette::Text, ColorOf(Style.TextColor));
    // The selected text keeps the cell's own text colour instead of the palette's highlight
    // colour.
    AOption->palette.setColor(QPalette::HighlightedText, ColorOf(Style.TextColor));
    AOption->backgroundBrush = ColorOf(Style.BackgroundColor);
    // A changed cell: the page's text on the tint (a hidden text stays hidden).
    if (AIndex.data(kOldValueRole).isValid() && Style.TextColor != Style.BackgroundColor)
      AOption->backgroundBrush = ChangedTint();
    // An empty family keeps the view's font, and a size of 0 or below keeps its size.
    if (!Style.FontFamily.empty()) AOption->font.setFamily(ToQt(Style.FontFamily));
    if (Style.FontSize > 0) AOption->font.setPointSize(Style.FontSize);
    // The metrics are refreshed so the base class lays the text out with the changed font.
    AOption->fontMetrics = QFontMetrics(AOption->font);
    // A text in its background colour is hidden on purpose: the selection must not show it.
    if (Style.TextColor == Style.BackgroundColor) AOption->state &= ~QStyle::State_Selected;
  }

private:
  // A cell in the symbol font: its pictogram characters in that font, its numbers in the
  // view's own, so that "2,5 < 1,5 > x 3" reads as times around the pulse pictogram. Whether
  // the cell was painted so.
  bool PaintSymbols(QPainter* APainter, const QStyleOptionViewItem& AOption,
                    const QModelIndex& AIndex) const {
    // Only these characters are drawn in the symbol font; digits, commas and letters use the plain
    // font.
    static const QString kSymbols = "<>.*+$";
    QStyleOptionViewItem Option = AOption;
    // initStyleOption applies the style's font, so the check below compares the family the handler
    // chose.
    initStyleOption(&Option, AIndex);
    // Returning false lets paint() draw the cell the ordinary way.
    if (Option.font.family() != kSymbolFont || Option.text.isEmpty()) return false;
    // Smaller, the pictograms' levels and frames run together.
    if (Option.font.pointSize() < kLegibleSymbolPoints)
      Option.font.setPointSize(kLegibleSymbolPoints);
    const QString Text = Option.text;
    // The text is cleared so drawControl paints only the background and selection; the characters
    // are drawn by hand below.
    Option.text.clear();
    const QWidget* View = Option.widget;
    QStyle* Style = View ? View->style() : QApplication::style();
    Style->drawControl(QStyle::CE_ItemViewItem, &Option, APainter, View);
    // Plain is the view's font at the symbol font's size, at least kLegibleSymbolPoints, so
    // numbers and pictograms match in size.
    QFont Plain = AOption.font;
    if (Option.font.pointSize() > 0) Plain.setPointSize(Option.font.pointSize());
    const QFontMetrics SymbolMetrics(Option.font), PlainMetrics(Plain);
    int Width = 0;
    for (const QChar Character : Text)
      Width += (kSymbols.contains(Character) ? SymbolMetrics : PlainMetrics)
                   .horizontalAdvance(Character);
    // Centres the whole run: for a run 60 pixels wide in a cell whose centre x is 100, drawing
    // starts at 70.
    int X = Option.rect.center().x() - Width / 2;
    // Approximately centres the plain text vertically: for a centre y of 20 and an ascent of 12,
    // the baseline is 25.
    const int Baseline = Option.rect.center().y() + PlainMetrics.ascent() / 2 - 1;
    APainter->save();
    APainter->setPen(Option.palette.color(QPalette::Text));
    for (const QChar Character : Text) {
      const bool Symbol = kSymbols.contains(Character);
      APainter->setFont(Symbol ? Option.font : Plain);
      APainter->drawText(X, Baseline, QString(Character));
      // Each step uses the same metrics as the width sum above, so the run ends at the centre plus
      // half the width.
      X += (Symbol ? SymbolMetrics : PlainMetrics).horizontalAdvance(Character);
    }
    APainter->restore();
    return true;
  }

  TGridColumnKind KindOf(const QModelIndex& AIndex) const {
    const TQtGrid* Grid = FView.Grid();
    // Returns gkLabel for a detached grid, so such cells get neither check-box painting nor
    // toggling.
    return Grid ? Grid->KindOf(AIndex.column()) : gkLabel;
  }

  void PaintCheckBox(QPainter* APainter, const QStyleOptionViewItem& AOption,
                     const QModelIndex& AIndex) const {
    QStyleOptionViewItem Option = AOption;
    initStyleOption(&Option, AIndex);
    const QWidget* View = Option.widget;
    QStyle* Style = View ? View->style() : QApplication::style();
    const bool Checked = Option.checkState == Qt::Checked;
    // The indicator and text are removed so drawControl paints only the background; the indicator
    // is then drawn centred rather than at the left.
    Option.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    Option.text.clear();
    Style->drawControl(QStyle::CE_ItemViewItem, &Option, APainter, View); // background only
    QStyleOptionViewItem Check = Option;
    const QSize Size(Style->pixelMetric(QStyle::PM_IndicatorWidth, &Option, View),
                     Style->pixelMetric(QStyle::PM_IndicatorHeight, &Option, View));
    Check.rect = QRect(QPoint(), Size);
    Check.rect.moveCenter(Option.rect.center());
    // The old check flags are replaced by the item's state, so a partial state is drawn as off.
    Check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    Check.state |= Checked ? QStyle::State_On : QStyle::State_Off;
    Style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &Check, APainter, View);
  }

  TQtGridView& FView;
};

} // namespace

TQtGridView::TQtGridView(TQtGrid& AGrid) : FGrid(&AGrid) {
  // The delegate is parented to the view, so it is deleted along with it.
  setItemDelegate(new TGridDelegate(*this));
  verticalHeader()->hide();
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsMovable(false);
  setShowGrid(false); // the delegate draws the vertical lines only
  setFrameShape(QFrame::NoFrame);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSortingEnabled(false);
  // Editable cells open their editor as soon as they are focused, as if always shown.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  // Drags are tracked by hand (see the header): Qt's own would move or copy items.
  setDragEnabled(false);
  setDragDropMode(QAbstractItemView::NoDragDrop);
}

// Only the current cell is looked at: an editor open on any other cell is not found.
QWidget* TQtGridView::OpenEditor() const { return indexWidget(currentIndex()); }

void TQtGridView::CommitOpenEditor() {
  // Held in a QPointer because commitData runs setModelData and then OnRowPosted, whose handler
  // may close the editor or rebuild the grid.
  const QPointer<QWidget> Editor = OpenEditor();
  if (!Editor) return;
  commitData(Editor);
  if (Editor) closeEditor(Editor, QAbstractItemDelegate::NoHint);
}

void TQtGridView::CancelOpenEditor() {
  // RevertModelCache closes the editor without writing its text, so no row is posted.
  if (QWidget* Editor = OpenEditor()) closeEditor(Editor, QAbstractItemDelegate::RevertModelCache);
}

void TQtGridView::mousePressEvent(QMouseEvent* AEvent) {
  // Presses that come in during a double click are forwarded without recording a drag start or
  // firing OnCellMouseDown; mouseDoubleClickEvent fires that itself.
  if (FInDoubleClick) { // the base class passes some double clicks on as presses
    QTableWidget::mousePressEvent(AEvent);
    return;
  }
  const QPoint Position = AEvent->position().toPoint();
  const QModelIndex Index = indexAt(Position);
  const bool Left = AEvent->button() == Qt::LeftButton;
  // A press with any other button clears FPressed, so moving the pointer afterwards starts no
  // drag.
  FPressed = Left ? Index : QModelIndex();
  FPressPosition = Position;
  // The base class may commit an editor left open, and that runs handlers that may destroy the
  // view.
  const QPointer<TQtGridView> Alive(this);
  QTableWidget::mousePressEvent(AEvent); // focuses the cell and posts an edit left behind
  // Called after the base class has focused the cell, so the handler sees the pressed cell as
  // FocusedCell.
  if (Alive && FGrid && Left && Index.isValid()) FGrid->UserMouseDown(CellOf(Index));
}

void TQtGridView::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  const QModelIndex Index = indexAt(AEvent->position().toPoint());
  const QPointer<TQtGridView> Alive(this);
  // The flag is cleared only while the view is still alive.
  FInDoubleClick = true;
  QTableWidget::mouseDoubleClickEvent(AEvent);
  if (!Alive) return;
  FInDoubleClick = false;
  if (AEvent->button() != Qt::LeftButton || !Index.isValid()) return;
  const TGridCell Cell = CellOf(Index);
  // The second press of a double click is a press as well.
  if (FGrid) FGrid->UserMouseDown(Cell);
  // Checked again because the mouse-down handler may have destroyed the view.
  if (Alive && FGrid) FGrid->UserDoubleClick(Cell);
}

void TQtGridView::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint Position = AEvent->position().toPoint();
  // Tracks a drag only when drops are taken and a left press on a cell is still held; otherwise
  // the base class handles the move, as a selection.
  if (!FGrid || !FGrid->TakesDrops() || !FPressed.isValid() ||
      !(AEvent->buttons() & Qt::LeftButton)) {
    QTableWidget::mouseMoveEvent(AEvent);
    return;
  }
  if (!FDragging) {
    // A move below the threshold is swallowed, not passed to the base class, so the selection does
    // not follow the pointer. For example, a move of 3 by 4 has a Manhattan length of 7, which is
    // under a drag distance of 10.
    if ((Position - FPressPosition).manhattanLength() < QApplication::startDragDistance()) return;
    FDragging = true;
    // Without this, the base class would keep treating moves as drag-selecting.
    setState(NoState); // the pointer drags a cell now, it no longer selects
    const QPointer<TQtGridView> Alive(this);
    FGrid->UserStartDrag(CellOf(FPressed));
    // When the view is gone or the drag has been ended, the first offer is skipped.
    if (!Alive || !FDragging) return;
  }
  DragOver(Position);
}

void TQtGridView::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!FDragging) {
    // A release that ends no drag only forgets the press.
    FPressed = QModelIndex();
    QTableWidget::mouseReleaseEvent(AEvent);
    return;
  }
  const QModelIndex Index = indexAt(AEvent->position().toPoint());
  const QPointer<TQtGridView> Alive(this);
  // The release point gets one last offer, and the drop happens only if that cell takes it.
  const bool Taken = DragOver(AEvent->position().toPoint());
  if (!Alive) return;
  // The base class never sees a drag's release. The drag ends before OnDragDrop, so the handler
  // sees Dragging() false and the cursor restored.
  EndDrag();
  if (!Taken) return;
  // Index is valid here because an offer is only taken on a valid cell; the drop cell is focused
  // before the handler runs.
  setCurrentIndex(Index);
  if (FGrid) FGrid->UserDragDrop(CellOf(Index));
}

bool TQtGridView::DragOver(const QPoint& APosition) {
  const QModelIndex Index = indexAt(APosition);
  const QPointer<TQtGridView> Alive(this);
  // An empty area of the view, or a detached grid, refuses the drop and shows the forbidden
  // cursor.
  const bool Taken = Index.isValid() && FGrid && FGrid->UserDragOver(CellOf(Index));
  // The handler may end the drag; in that case the cursor is left as it is.
  if (Alive && FDragging) viewport()->setCursor(Taken ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
  return Taken;
}

void TQtGridView::EndDrag() {
  FDragging = false;
  FPressed = QModelIndex();
  viewport()->unsetCursor();
  setState(NoState);
}

void TQtGridView::keyPressEvent(QKeyEvent* AEvent) {
  // Escape drops nothing and fires no handler.
  if (FDragging && AEvent->key() == Qt::Key_Escape) {
    EndDrag();
    return;
  }
  const QModelIndex Current = currentIndex();
  // While an editor has the keys, they go to the base class and OnCellKey does not fire.
  if (!FGrid || !Current.isValid() || state() == EditingState) {
    QTableWidget::keyPressEvent(AEvent);
    return;
  }
  const bool Enter = AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter;
  const QPointer<TQtGridView> Alive(this);
  // Return and keypad Enter both reach the handler as kKeyEnter.
  FGrid->UserKey(CellOf(Current), Enter ? kKeyEnter : AEvent->key());
  if (!Alive) return;
  if (Enter) { // taken by the grid: it must not reach a default button of the window
    AEvent->accept();
    return;
  }
  // Other keys reach the base class after the handler, so navigation and the AnyKeyPressed edit
  // trigger still act.
  QTableWidget::keyPressEvent(AEvent);
}

// The decimal separator is the first character of NumberLocale's decimal point.
TQtGrid::TQtGrid()
    : TQtControl(new TQtGridView(*this)), FHandle(NextGridHandle()),
      FDecimalSeparator(NumberLocale().decimalPoint().at(0).toLatin1()) {
  // Widgets found under the mouse can be traced back to this grid through this property.
  View()->setProperty(kGridHandleProperty, FHandle);
  View()->setLocale(NumberLocale());
  // The lambda captures this, so the connection's life is tied to Context().
  QObject::connect(View(), &QTableWidget::itemChanged, Context(),
                   [this](QTableWidgetItem* AItem) { ItemChanged(AItem); });
}

TQtGrid::~TQtGrid() {
  // After this, the view and the delegate see Grid() as null and stop calling into the destroyed
  // grid.
  if (TQtGridView* Grid = View()) Grid->Detach();
}

void TQtGrid::SetColumns(const std::vector<TGridColumn>& AColumns) {
  FColumns = AColumns;
  // Keeps the row count, but every cell comes back empty.
  Rebuild(RowCount());
}

void TQtGrid::SetColumnCaption(int AColumn, const std::string& ACaption) {
  ZCHECK(AColumn >= 0 && AColumn < static_cast<int>(FColumns.size()));
  FColumns[static_cast<std::size_t>(AColumn)].Caption = ACaption;
  if (TQtGridView* Grid = View())
    if (QTableWidgetItem* Header = Grid->horizontalHeaderItem(AColumn))
      Header->setText(Shell::TrShown(ACaption));
}

int TQtGrid::RowCount() const { return View() ? View()->rowCount() : 0; }

void TQtGrid::SetRowCount(int ARows) { Rebuild(ARows); }

void TQtGrid::Rebuild(int ARows) {
  TQtGridView* Grid = View();
  if (!Grid) return;
  // The editor is cancelled first, so its text is neither written into items about to be deleted
  // nor posted.
  Grid->CancelOpenEditor();
  FSilent = true;
  // The current cell is cleared so that no focus change commits or opens an editor while the items
  // are replaced.
  Grid->setCurrentIndex(QModelIndex());
  // Clearing the row count deletes every item, so even the rows that are kept get fresh items.
  Grid->setRowCount(0); // every cell new and empty
  Grid->setColumnCount(static_cast<int>(FColumns.size()));
  Grid->setRowCount(ARows);
  QStringList Captions;
  for (const TGridColumn& Column : FColumns)
    Captions << Shell::TrShown(Column.Caption);
  Grid->setHorizontalHeaderLabels(Captions);
  for (int Column = 0; Column < static_cast<int>(FColumns.size()); ++Column) {
    const TGridColumnKind Kind = FColumns[static_cast<std::size_t>(Column)].Kind;
    Qt::ItemFlags Flags = Qt::ItemIsEnabled;
    // Per kind: labels are only enabled; edit-text cells are also selectable and editable; check
    // boxes are also selectable and user-checkable; any other kind is enabled and selectable.
    if (Kind != gkLabel) Flags |= Qt::ItemIsSelectable;
    if (Kind == gkEditText) Flags |= Qt::ItemIsEditable;
    if (Kind == gkCheckBox) Flags |= Qt::ItemIsUserCheckable;
    const Qt::Alignment Alignment =
        (Kind == gkLabel ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
    for (int Row = 0; Row < ARows; ++Row) {
      auto* Item = new QTableWidgetItem;
      Item->setFlags(Flags);
      Item->setTextAlignment(Alignment);
      // Setting a check state is what makes the indicator appear; FSilent keeps this from firing
      // OnCellChecked.
      if (Kind == gkCheckBox) Item->setCheckState(Qt::Unchecked);
      Grid->setItem(Row, Column, Item);
    }
  }
  FSilent = false;
}

QTableWidgetItem* TQtGrid::Item(const TGridCell& ACell) const {
  const TQtGridView* Grid = View();
  if (!Grid) return nullptr;
  // The header row -1 fails this check; only CellText accepts it.
  ZCHECK(ACell.Row >= 0 && ACell.Row < Grid->rowCount() && ACell.Column >= 0 &&
         ACell.Column < Grid->columnCount());
  return Grid->item(ACell.Row, ACell.Column);
}

std::string TQtGrid::CellText(const TGridCell& ACell) const {
  // Row -1 is the header, for which the untranslated caption from FColumns is returned.
  if (ACell.Row == -1) {
    ZCHECK(ACell.Column >= 0 && ACell.Column < static_cast<int>(FColumns.size()));
    return FColumns[static_cast<std::size_t>(ACell.Column)].Caption;
  }
  const QTableWidgetItem* Item = this->Item(ACell);
  if (!Item) return {};
  const QVariant Source = Item->data(kSourceTextRole);
  // A translated cell gives back its source text. For example, "Вход" set in a label column is
  // shown translated, but CellText still returns "Вход". An edit-text cell returns what it shows.
  return (Source.isValid() ? Source.toString() : Item->text()).toStdString();
}

void TQtGrid::SetCellText(const TGridCell& ACell, const std::string& AText) {
  QTableWidgetItem* Item = this->Item(ACell);
  if (!Item) return;
  FSilent = true;
  // The program's own words (event names, read-only cells) are shown translated; what the user
  // typed is shown as it is.
  if (FColumns[static_cast<std::size_t>(ACell.Column)].Kind == gkEditText) {
    // Edit-text cells never get kSourceTextRole, so CellText reads their shown text.
    Item->setText(ToQt(AText));
  } else {
    Item->setData(kSourceTextRole, ToQt(AText));
    Item->setText(Shell::TrShown(AText));
  }
  FSilent = false;
}

void TQtGrid::SetCellOldValue(const TGridCell& ACell, const QString& AOldValue) {
  QTableWidgetItem* Item = this->Item(ACell);
  if (!Item) return;
  FSilent = true;
  // An empty text stores an invalid variant, and the delegate's isValid check then drops the tint.
  Item->setData(kOldValueRole, AOldValue.isEmpty() ? QVariant() : QVariant(AOldValue));
  FSilent = false;
}

bool TQtGrid::CellChecked(const TGridCell& ACell) const {
  const QTableWidgetItem* Item = this->Item(ACell);
  // A detached grid reports every cell as unchecked.
  return Item && Item->checkState() == Qt::Checked;
}

void TQtGrid::SetCellChecked(const TGridCell& ACell, bool AChecked) {
  QTableWidgetItem* Item = this->Item(ACell);
  if (!Item) return;
  FSilent = true;
  Item->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
  FSilent = false;
}

std::optional<TGridCell> TQtGrid::FocusedCell() const {
  const TQtGridView* Grid = View();
  if (!Grid || !Grid->currentIndex().isValid()) return std::nullopt;
  return CellOf(Grid->currentIndex());
}

// A cell outside the model gives an invalid index, which clears the focus.
void TQtGrid::SetFocusedCell(const TGridCell& ACell) {
  // Moving the focus off a cell being edited posts it, as the user leaving it would.
  if (TQtGridView* Grid = View())
    Grid->setCurrentIndex(Grid->model()->index(ACell.Row, ACell.Column));
}

void TQtGrid::Repaint() {
  if (TQtGridView* Grid = View()) {
    Grid->viewport()->update();
    // The header is repainted too, so caption changes show at once.
    Grid->horizontalHeader()->viewport()->update();
  }
}

void TQtGrid::CommitEdit() {
  if (TQtGridView* Grid = View()) Grid->CommitOpenEditor();
}

void TQtGrid::CancelEdit() {
  if (TQtGridView* Grid = View()) Grid->CancelOpenEditor();
}

std::optional<TGridCell> TQtGrid::CellAt(TPoint AScreenPoint) const {
  const TQtGridView* Grid = View();
  if (!Grid) return std::nullopt;
  const QPoint Global(AScreenPoint.X, AScreenPoint.Y);
  const QHeaderView* Header = Grid->horizontalHeader();
  const QPoint InHeader = Header->mapFromGlobal(Global);
  // The header is tested first; a hidden header is skipped. A point over the header returns a cell
  // in row -1.
  if (!Header->isHidden() && Header->rect().contains(InHeader)) {
    const int Column = Header->logicalIndexAt(InHeader);
    if (Column < 0) return std::nullopt;
    return TGridCell{-1, Column};
  }
  const QPoint InCells = Grid->viewport()->mapFromGlobal(Global);
  // Points over the scroll bars or the frame belong to no cell.
  if (!Grid->viewport()->rect().contains(InCells)) return std::nullopt;
  const QModelIndex Index = Grid->indexAt(InCells);
  if (!Index.isValid()) return std::nullopt;
  return CellOf(Index);
}

TCellStyle TQtGrid::StyleOf(const TGridCell& ACell) const {
  return OnCellStyle ? OnCellStyle(ACell) : TCellStyle{};
}

TGridColumnKind TQtGrid::KindOf(int AColumn) const {
  // A column out of range counts as a label, and MaxLengthOf below gives 0, meaning no limit, for
  // it.
  return AColumn >= 0 && AColumn < static_cast<int>(FColumns.size())
             ? FColumns[static_cast<std::size_t>(AColumn)].Kind
             : gkLabel;
}

int TQtGrid::MaxLengthOf(int AColumn) const {
  return AColumn >= 0 && AColumn < static_cast<int>(FColumns.size())
             ? FColumns[static_cast<std::size_t>(AColumn)].MaxLength
             : 0;
}

// The handlers run through copies: a handler may replace itself.
void TQtGrid::UserMouseDown(const TGridCell& ACell) {
  if (TCellEvent Handler = OnCellMouseDown) Handler(*this, ACell);
}

void TQtGrid::UserDoubleClick(const TGridCell& ACell) {
  if (TCellEvent Handler = OnCellDoubleClick) Handler(*this, ACell);
}

void TQtGrid::UserKey(const TGridCell& ACell, int AKey) {
  if (TCellKeyEvent Handler = OnCellKey) Handler(*this, ACell, AKey);
}

void TQtGrid::UserStartDrag(const TGridCell& ACell) {
  if (TCellEvent Handler = OnStartDrag) Handler(*this, ACell);
}

bool TQtGrid::UserDragOver(const TGridCell& ACell) {
  TCellAcceptEvent Handler = OnDragOver;
  // With no handler set, every offer is refused; TakesDrops is false in the same case.
  return Handler && Handler(*this, ACell);
}

void TQtGrid::UserDragDrop(const TGridCell& ACell) {
  if (TCellEvent Handler = OnDragDrop) Handler(*this, ACell);
}

void TQtGrid::UserPosted(int ARow) {
  if (TRowEvent Handler = OnRowPosted) Handler(*this, ARow);
}

void TQtGrid::ItemChanged(QTableWidgetItem* AItem) {
  // FSilent screens out every change the program makes through Rebuild, SetCellText,
  // SetCellOldValue and SetCellChecked.
  if (FSilent || !AItem) return;
  const TGridCell Cell{AItem->row(), AItem->column()};
  if (KindOf(Cell.Column) != gkCheckBox) return; // edited texts arrive as posted rows
  if (TCellEvent Handler = OnCellChecked) Handler(*this, Cell);
}

} // namespace Zelmar
