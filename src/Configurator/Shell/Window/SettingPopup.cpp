/*
 * Shows the found rows in a three-column list laid over the window under the search box. ShowRows
 * rebuilds the rows, makes the first one current and places the list through Place, which needs
 * the rows already added to size itself. The box keeps the focus and passes its keys to HandleKey.
 * Enter or a click ends in Choose, which hides the list and hands the row index to OnChoose.
 */
#include "Configurator/Shell/Window/SettingPopup.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace Zelmar::Shell {

namespace {

// At most this many rows show before the list scrolls, and Page Up and Page Down step one row less
// than this.
constexpr int kVisibleRows = 12;
// Wide enough for a caption, a page and a value side by side.
constexpr int kPreferredWidth = 620;

} // namespace

TSettingPopup::TSettingPopup(QWidget* AWindow) : QTreeWidget(AWindow) {
  setObjectName("FoundSettings");
  setColumnCount(3);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The view, its viewport and its scroll bar all refuse the focus, so a click on any of them
  // leaves the focus in the box and typing goes on there.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  setFrameShape(QFrame::Box);
  header()->setStretchLastSection(true);
  hide();
  // indexOfTopLevelItem gives -1 for an item that is not a row, and Choose ignores negative rows.
  connect(this, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* AItem) { Choose(indexOfTopLevelItem(AItem)); });
}

void TSettingPopup::ShowRows(const std::vector<TRow>& ARows, const QWidget* ABox) {
  // Rows of the previous search are dropped first, so an empty result hides the list instead of
  // leaving old rows in it.
  clear();
  if (ARows.empty()) {
    hide();
    return;
  }
  QList<QTreeWidgetItem*> Items;
  for (const TRow& Row : ARows) {
    auto* Item = new QTreeWidgetItem({Row.Caption, Row.Page, Row.Value});
    Item->setToolTip(0, Row.Caption);
    Item->setToolTip(2, Row.Value);
    Items << Item;
  }
  addTopLevelItems(Items);
  // With the first row current, Enter chooses it straight away without any arrow key.
  setCurrentItem(Items.front());
  Place(ABox);
  show();
  raise();
}

void TSettingPopup::Place(const QWidget* ABox) {
  QWidget* Window = parentWidget();
  const int Width = std::min(kPreferredWidth, Window->width() - 8);
  const QPoint Under = ABox->mapTo(Window, QPoint(0, ABox->height()));
  // Under the box, moved left where it would leave the window.
  const int Left = std::max(4, std::min(Under.x(), Window->width() - 4 - Width));
  const int Rows = std::min(topLevelItemCount(), kVisibleRows);
  const int Height =
      std::min(Rows * sizeHintForRow(0) + 2 * frameWidth(), Window->height() - Under.y() - 4);
  setGeometry(Left, Under.y(), Width, Height);
  // The caption takes half, the page a share by its text, the value the rest.
  setColumnWidth(0, Width / 2);
  resizeColumnToContents(1);
  setColumnWidth(1, std::min(columnWidth(1), Width / 4));
}

bool TSettingPopup::HandleKey(const QKeyEvent& AKey) {
  if (!isVisible()) return false;
  const int Count = topLevelItemCount();
  const int Current = indexOfTopLevelItem(currentItem());
  // With 12 or more rows a page is 11 rows, with 3 rows it is 2, and a single row still steps by
  // 1.
  const int Page = std::max(1, std::min(Count, kVisibleRows) - 1);
  int Next = Current;
  switch (AKey.key()) {
  case Qt::Key_Up:
    Next = Current - 1;
    break;
  case Qt::Key_Down:
    Next = Current + 1;
    break;
  case Qt::Key_PageUp:
    Next = Current - Page;
    break;
  case Qt::Key_PageDown:
    Next = Current + Page;
    break;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    Choose(Current);
    return true;
  case Qt::Key_Escape:
    hide();
    return true;
  default:
    return false;
  }
  // The result is clamped to the list, so Page Up by 11 from row 2 lands on row 0.
  setCurrentItem(topLevelItem(std::clamp(Next, 0, Count - 1)));
  scrollToItem(currentItem());
  return true;
}

void TSettingPopup::Choose(int ARow) {
  if (ARow < 0) return;
  hide();
  // Without an OnChoose handler, choosing only hides the list.
  if (OnChoose) OnChoose(ARow);
}

} // namespace Zelmar::Shell
