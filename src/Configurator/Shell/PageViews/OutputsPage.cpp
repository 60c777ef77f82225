/*
 * Builds the outputs page: a row of output mode boxes above a conditions table and an actions
 * table, with a clear button below. TOutputModes watches the actions table for resize and show
 * events, which fit both tables' columns and then set the conditions table's height. After that it
 * places each mode box over its own column. Header section resizes re-place the boxes too. Until
 * Follow is called, the table pointers are null and both layout steps return at once.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace Zelmar::Shell {

namespace {

// The outputs page's mode boxes, each over its output's column of the action table; the two
// tables share their column widths. Where a box is wider than its column, the boxes stand in
// two staggered rows, so that each still stands over its own column.
class TOutputModes : public QWidget {
public:
  // The caption becomes a child of this widget. The fixed vertical policy keeps the height at
  // sizeHint, which counts one or two rows of boxes.
  explicit TOutputModes(QLabel* ACaption) : FCaption(ACaption) {
    ACaption->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  // Boxes are kept in order: box k stands over table column k + 1, since column 0 holds the
  // events.
  void AddMode(QWidget* ABox) {
    ABox->setParent(this);
    FModes.push_back(ABox);
  }
  // Only the actions table is watched. Its column widths are copied to the conditions table in
  // FitColumns.
  void Follow(QTableView* AActions, QTableView* AConditions) {
    FActions = AActions;
    FConditions = AConditions;
    FActions->installEventFilter(this);
    connect(FActions->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { PlaceModes(); });
  }

  // The width is the caption's alone, because the boxes follow the table. For example, with FRows
  // = 2 and Row = 24, the height is 2 * 24 + 2 = 50.
  QSize sizeHint() const override {
    const int Row = RowHeight();
    return {FCaption->sizeHint().width(), FRows * Row + (FRows - 1) * kRowGap};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  // The base result is returned, so the table still gets its resize and show events.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched == FActions &&
        (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::Show))
      FitColumns();
    return QWidget::eventFilter(AWatched, AEvent);
  }
  void resizeEvent(QResizeEvent* AEvent) override {
    QWidget::resizeEvent(AEvent);
    PlaceModes();
  }

private:
  // kRowGap is the vertical gap between the two staggered rows. kGap is the least horizontal gap
  // between boxes, and between the caption and the first box.
  static constexpr int kRowGap = 2;
  static constexpr int kGap = 4;

  // The width the column's cells ask for.
  static int Hint(const QAbstractItemView* ATable, int AColumn) {
    return ATable->sizeHintForColumn(AColumn);
  }

  // Every row uses the tallest of the caption and the boxes, so boxes in both rows line up.
  int RowHeight() const {
    int Height = FCaption->sizeHint().height();
    for (const QWidget* Box : FModes)
      Height = std::max(Height, Box->sizeHint().height());
    return Height;
  }

  // The event column as wide as its texts where the room allows, the outputs sharing the rest;
  // in a narrow window the outputs keep what their captions' words need and long event texts
  // take two lines.
  void FitColumns() {
    // Both models must have one event column plus one column per box. Otherwise nothing is fitted.
    const int Outputs = static_cast<int>(FModes.size());
    if (!FActions || FActions->model()->columnCount() != Outputs + 1 ||
        FConditions->model()->columnCount() != Outputs + 1)
      return;
    QHeaderView* Header = FActions->horizontalHeader();
    // The header's margins on both sides plus 4 pixels are added to each measured text width.
    const int Margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header) + 4;
    const QFontMetrics Metrics = Header->fontMetrics();
    // A single width serves every output column. It is the widest single caption word plus the
    // margin, or the widest cell hint, whichever is larger.
    int OutputWidth = 0;
    for (int Column = 1; Column <= Outputs; ++Column) {
      const QString Caption = FActions->model()->headerData(Column, Qt::Horizontal).toString();
      for (const QString& Word : Caption.split(' '))
        OutputWidth = std::max(OutputWidth, Metrics.horizontalAdvance(Word) + Margin);
      OutputWidth = std::max(OutputWidth, Hint(FActions, Column));
    }
    // The event column wants the widest event text found in either table.
    const int EventWidth = std::max(Hint(FActions, 0), Hint(FConditions, 0));
    const int Room = FActions->viewport()->width();
    // Outputs get an even share of what the events leave. For example, with Room 900, EventWidth
    // 300 and 6 outputs, each gets at least 100.
    OutputWidth = std::max(OutputWidth, (Room - EventWidth) / Outputs);
    // The event column takes what the outputs leave, but never less than 12 average characters. In
    // that case the total can exceed the viewport's width.
    const int Event = std::max(Room - Outputs * OutputWidth, Metrics.averageCharWidth() * 12);
    // Both tables get the same fixed widths, so their columns line up under the same mode box.
    for (QTableView* Table : {FActions, FConditions}) {
      QHeaderView* Columns = Table->horizontalHeader();
      Columns->setStretchLastSection(false);
      Columns->setSectionResizeMode(QHeaderView::Fixed);
      Columns->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
      Table->setColumnWidth(0, Event);
      for (int Column = 1; Column <= Outputs; ++Column)
        Table->setColumnWidth(Column, OutputWidth);
      // The header height fits the tallest caption wrapped at its section's width, less the
      // margin.
      int Lines = 0;
      for (int Column = 0; Column <= Outputs; ++Column)
        Lines = std::max(
            Lines, Metrics
                       .boundingRect(QRect(0, 0, Columns->sectionSize(Column) - Margin + 4, 10000),
                                     Qt::TextWordWrap,
                                     Table->model()->headerData(Column, Qt::Horizontal).toString())
                       .height());
      Columns->setMinimumHeight(Lines + Margin);
      // Event texts wrap only when their column is narrower than the widest event text.
      Table->setWordWrap(Event < EventWidth);
      Table->resizeRowsToContents();
    }
    // The conditions table is fixed to its header, its frame and all its rows, so it never scrolls
    // vertically. The page's spare height goes to the actions table.
    int Height = FConditions->horizontalHeader()->minimumHeight() + 2 * FConditions->frameWidth();
    for (int Row = 0; Row < FConditions->model()->rowCount(); ++Row)
      Height += FConditions->rowHeight(Row);
    FConditions->setFixedHeight(Height);
    PlaceModes();
  }

  // Lays the boxes out from the actions header's current sections. It is called on every section
  // resize and on this widget's own resize.
  void PlaceModes() {
    if (!FActions) return;
    const QHeaderView* Header = FActions->horizontalHeader();
    const int Outputs = static_cast<int>(FModes.size());
    if (Header->count() != Outputs + 1) return;
    // Each box centred over its column, in a row of every box, or of every other box.
    const int Origin = mapFromGlobal(FActions->viewport()->mapToGlobal(QPoint())).x();
    std::vector<int> Left(FModes.size()), Width(FModes.size());
    int Rows = 1;
    // A single box wider than its column less kGap makes two rows. Box k then goes to row k % 2,
    // so neighbouring boxes alternate rows.
    for (int k = 0; k < Outputs; ++k) {
      const int Column = k + 1;
      Width[k] = FModes[k]->sizeHint().width();
      Left[k] = Origin + Header->sectionViewportPosition(Column) +
                (Header->sectionSize(Column) - Width[k]) / 2;
      if (Width[k] + kGap > Header->sectionSize(Column)) Rows = 2;
    }
    const int Row = RowHeight();
    // Within each row, a right-to-left pass holds boxes inside the right edge and kGap apart. A
    // left-to-right pass then pushes them right of the caption, in row 0 only, and of the box
    // before. The left push wins where both cannot hold.
    for (int First = 0; First < Rows; ++First) {
      // Pushed left off the right edge and off each other, then right off the caption.
      int Limit = width();
      for (int k = Outputs - 1; k >= 0; --k) {
        if (k % Rows != First) continue;
        Left[k] = std::min(Left[k], Limit - Width[k]);
        Limit = Left[k] - kGap;
      }
      int Floor = First == 0 ? FCaption->sizeHint().width() + kGap : 0;
      for (int k = First; k < Outputs; k += Rows) {
        Left[k] = std::max(Left[k], Floor);
        Floor = Left[k] + Width[k] + kGap;
      }
    }
    // The caption sits at the top left, in row 0.
    FCaption->setGeometry(0, 0, FCaption->sizeHint().width(), Row);
    // Row 1's boxes sit Row + kRowGap lower than row 0's.
    for (int k = 0; k < Outputs; ++k)
      FModes[k]->setGeometry(Left[k], (k % Rows) * (Row + kRowGap), Width[k], Row);
    // updateGeometry is called only when the row count changes, so the layout asks for the new
    // height without placing the boxes again for nothing.
    if (Rows != FRows) {
      FRows = Rows;
      updateGeometry();
    }
  }

  // FCaption and the boxes in FModes are children of this widget. The tables are held by QPointer,
  // which turns null if a table is destroyed.
  QLabel* FCaption;
  std::vector<QWidget*> FModes;
  QPointer<QTableView> FActions;
  QPointer<QTableView> FConditions;
  int FRows = 1;
};

} // namespace

QWidget* OutputsPage(TBuilder& B, TPageButtons& AButtons) {
  // The six boxes are named OutputMode1 to OutputMode6, in column order.
  auto* Modes = new TOutputModes(B.Label(TrNoop("Captions", "Режим выхода:")));
  for (int k = 0; k < 6; ++k)
    Modes->AddMode(B.Combo(N("OutputMode", k)));
  AButtons.ClearOutputs = new QPushButton(TrQ("Captions", "Очистить таблицу"));
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->setSpacing(4);
  Layout->addWidget(Modes);
  // The conditions table is added without stretch, and its height is set by FitColumns. The
  // actions table gets stretch 1.
  auto* Conditions = static_cast<QTableView*>(B.Grid("OutputConditions"));
  auto* Actions = static_cast<QTableView*>(B.Grid("OutputActions"));
  Layout->addWidget(Conditions);
  Layout->addWidget(Actions, 1);
  Layout->addWidget(AButtons.ClearOutputs, 0, Qt::AlignLeft);
  // Follow is called once both tables exist. Column fitting then starts when the actions table is
  // shown or resized.
  Modes->Follow(Actions, Conditions);
  return Page;
}

} // namespace Zelmar::Shell
