#pragma once
// The grid over a QTableWidget. Every cell holds an item whose flags follow its column's kind;
// cells set by program fire nothing, the view reports what the user does:
// - a left press on a cell, after the view has focused it: OnCellMouseDown; a double click is
//   a press and then OnCellDoubleClick;
// - a key on the focused cell (not while a cell editor has the keys): OnCellKey, Enter as
//   kKeyEnter and other keys as their Qt key codes;
// - a click (or Space) on a check-box cell toggles it: OnCellChecked at once;
// - an edited text reaches the cell when the editor is committed (Enter, Tab, another cell,
//   CommitEdit): OnRowPosted;
// - with OnDragOver set, pressing a cell and moving the pointer beyond the drag distance drags
//   from the pressed cell (OnStartDrag); each cell under the pointer is offered the drop
//   (OnDragOver) and the release drops on it when taken (OnDragDrop). The drag is the view's own
//   pointer tracking, not a Qt drag, so nothing ever moves or copies items but the handlers.

#include "Configurator/Controls/Controls.h"
#include "Configurator/Shell/Controls/QtControl.h"

#include <QPersistentModelIndex>
#include <QTableWidget>

namespace Zelmar {

// The dynamic property of a grid's view that holds the grid's Handle(), so that whoever finds a
// widget under the mouse (the view, its viewport or header) can tell which grid it belongs to.
inline constexpr const char* kGridHandleProperty = "gridHandle";

class TQtGrid;

class TQtGridView : public QTableWidget {
  Q_OBJECT

public:
  explicit TQtGridView(TQtGrid& AGrid);

  // The adapter, or null once the adapter is gone.
  TQtGrid* Grid() const { return FGrid; }
  void Detach() { FGrid = nullptr; }
  bool Dragging() const { return FDragging; }

  // The editor open on the focused cell, if any.
  QWidget* OpenEditor() const;
  void CommitOpenEditor();
  void CancelOpenEditor();

protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  // Offers the drop to the cell under APosition; whether it takes it.
  bool DragOver(const QPoint& APosition);
  void EndDrag();

  TQtGrid* FGrid;
  QPersistentModelIndex FPressed; // where a drag would start
  QPoint FPressPosition;
  bool FDragging = false;
  bool FInDoubleClick = false;
};

class TQtGrid : public TQtControl<IGrid, TQtGridView> {
public:
  TQtGrid();
  ~TQtGrid() override;

  std::vector<TGridColumn> Columns() const override { return FColumns; }
  void SetColumns(const std::vector<TGridColumn>& AColumns) override;
  void SetColumnCaption(int AColumn, const std::string& ACaption) override;
  int RowCount() const override;
  void SetRowCount(int ARows) override;
  std::string CellText(const TGridCell& ACell) const override;
  void SetCellText(const TGridCell& ACell, const std::string& AText) override;
  bool CellChecked(const TGridCell& ACell) const override;
  void SetCellChecked(const TGridCell& ACell, bool AChecked) override;
  std::optional<TGridCell> FocusedCell() const override;
  void SetFocusedCell(const TGridCell& ACell) override;
  void Repaint() override;
  void CommitEdit() override;
  void CancelEdit() override;
  std::uint32_t Handle() const override { return FHandle; }
  // NumberLocale's, as the window's spin edits show numbers.
  char DecimalSeparator() const override { return FDecimalSeparator; }
  std::optional<TGridCell> CellAt(TPoint AScreenPoint) const override;

  // Marks the cell as changed, AOldValue being its hint's text; an empty text unmarks it.
  void SetCellOldValue(const TGridCell& ACell, const QString& AOldValue);

  // The style the cell is painted with.
  TCellStyle StyleOf(const TGridCell& ACell) const;
  TGridColumnKind KindOf(int AColumn) const;
  // Characters an edited text of the column may hold; 0 for no limit.
  int MaxLengthOf(int AColumn) const;

  // What the view saw the user do.
  void UserMouseDown(const TGridCell& ACell);
  void UserDoubleClick(const TGridCell& ACell);
  void UserKey(const TGridCell& ACell, int AKey);
  void UserStartDrag(const TGridCell& ACell);
  bool UserDragOver(const TGridCell& ACell);
  void UserDragDrop(const TGridCell& ACell);
  void UserPosted(int ARow);
  bool TakesDrops() const { return static_cast<bool>(OnDragOver); }

private:
  // The item of a cell inside the grid (checked).
  QTableWidgetItem* Item(const TGridCell& ACell) const;
  // New empty cells for the columns and ARows rows.
  void Rebuild(int ARows);
  void ItemChanged(QTableWidgetItem* AItem);

  std::uint32_t FHandle;
  char FDecimalSeparator;
  std::vector<TGridColumn> FColumns;
  bool FSilent = false; // the program is changing items: no events
};

} // namespace Zelmar
