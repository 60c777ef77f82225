/*
 * Compares a document image with a unit image and lets the user choose, row by row, which
 * differing settings to take from the unit. CompareImages loads both images into headless pages
 * and pairs their differences with the unit's image as its load leaves it. The dialog fills one
 * table row per difference, in the order of FComparison.Differences. Result relies on row N still
 * being difference N: it gathers the locations of the checked rows and passes them to TakeSettings
 * with the kept document image.
 */
#include "Configurator/Shell/Dialogs/UnitDiffDialog.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <sstream>

namespace Zelmar::Shell {

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// A value column's cell: read-only, the whole text in its hint when the column cuts it.
QTableWidgetItem* Cell(const QString& AText) {
  auto* Item = new QTableWidgetItem(AText);
  // No ItemIsEditable, so a value can be selected and read but not changed in place.
  Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  Item->setToolTip(AText);
  return Item;
}

} // namespace

// Both images go through the same Load, so each side's values are compared as a load leaves them.
// The Unit field is copied from the loaded pages' config data, not from AUnit as given.
TUnitComparison CompareImages(const std::vector<std::uint8_t>& ADocument,
                              const std::vector<std::uint8_t>& AUnit) {
  THeadlessPages Document, Unit;
  Document.Load(ADocument);
  Unit.Load(AUnit);
  return {FindDifferences(Document, Unit), {Unit.Config.Data().begin(), Unit.Config.Data().end()}};
}

TUnitDiffDialog::TUnitDiffDialog(QWidget* AParent, TUnitComparison AComparison,
                                 std::vector<std::uint8_t> ADocument)
    : QDialog(AParent), FComparison(std::move(AComparison)), FDocument(std::move(ADocument)),
      FCaption(new QLabel), FTable(new QTableWidget),
      FTakeAll(new QPushButton(TrQ("Window", "Взять все"))),
      FKeepAll(new QPushButton(TrQ("Window", "Оставить все"))),
      FApply(new QPushButton(TrQ("Window", "Применить"))) {
  setWindowTitle(TrQ("Window", "Сравнение с устройством"));
  resize(860, 460);
  // Refers to the member, since AComparison has already been moved into FComparison by the time
  // the body runs.
  const std::vector<TDifference>& Differences = FComparison.Differences;
  FCaption->setText(
      Differences.empty()
          ? TrQ("Window", "Конфигурация устройства совпадает с документом")
          : TrQ("Window", "Настройки, которые в устройстве отличаются от документа:"));
  FTable->setObjectName("UnitDifferences");
  FTable->setColumnCount(5);
  FTable->setHorizontalHeaderLabels({TrQ("Window", "Страница"), TrQ("Window", "Настройка"),
                                     TrQ("Window", "В документе"), TrQ("Window", "В устройстве"),
                                     TrQ("Window", "Взять из устройства")});
  // One row per difference. With no differences the table has zero rows and is hidden further
  // down.
  FTable->setRowCount(static_cast<int>(Differences.size()));
  FTable->verticalHeader()->hide();
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setWordWrap(false);
  for (int Row = 0; Row < FTable->rowCount(); ++Row) {
    const TDifference& D = Differences[static_cast<std::size_t>(Row)];
    FTable->setItem(Row, 0, Cell(TrShown(D.Page)));
    // A difference without a caption shows its raw name, untranslated. The tooltip below replaces
    // the one Cell set, so hovering always gives the name.
    QTableWidgetItem* Setting = Cell(D.Caption.empty() ? Q(D.Name) : TrShown(D.Caption));
    Setting->setToolTip(Q(D.Name)); // the name the command line knows it by
    FTable->setItem(Row, 1, Setting);
    // First fills the document column and Second the unit column, matching the order in which
    // CompareImages passes the two sets of pages to FindDifferences.
    FTable->setItem(Row, 2, Cell(Q(ListedValue(D, D.First))));
    FTable->setItem(Row, 3, Cell(Q(ListedValue(D, D.Second))));
    // Kept unless chosen: nothing of the document changes by default.
    auto* Take = new QTableWidgetItem;
    // Checkable but not selectable, so clicking the box toggles it without selecting the row's
    // text.
    Take->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    Take->setCheckState(Qt::Unchecked);
    FTable->setItem(Row, kTakeColumn, Take);
  }
  // Fits every column to its widest text first, then caps the three text columns. A 600 px column
  // drops to 260, while a 120 px one stays as it is; the full text remains in each cell's tooltip.
  FTable->resizeColumnsToContents();
  // Long texts (SMS, phone lists) would push the check boxes out of sight.
  for (int Column = 1; Column <= 3; ++Column)
    FTable->setColumnWidth(Column, std::min(FTable->columnWidth(Column), 260));

  // The check-box column takes whatever width is left.
  FTable->horizontalHeader()->setStretchLastSection(true);

  auto* Close = new QPushButton(TrQ("Window", "Закрыть"));
  auto* Buttons = new QDialogButtonBox;
  Buttons->addButton(FApply, QDialogButtonBox::AcceptRole);
  Buttons->addButton(Close, QDialogButtonBox::RejectRole);
  // The choice of all rows at the left, what is done with it at the right.
  auto* Bottom = new QHBoxLayout;
  Bottom->addWidget(FTakeAll);
  Bottom->addWidget(FKeepAll);
  Bottom->addStretch();
  Bottom->addWidget(Buttons);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(FCaption);
  Layout->addWidget(FTable, 1);
  Layout->addLayout(Bottom);
  // With nothing to compare, only the caption and Close remain. resize(sizeHint()) shrinks the
  // window from its 860×460 start to fit them.
  if (Differences.empty()) {
    // Nothing to choose: the message and a way out.
    FTable->hide();
    FTakeAll->hide();
    FKeepAll->hide();
    FApply->hide();
    resize(sizeHint());
  }
  connect(FTakeAll, &QPushButton::clicked, this, [this] { TakeAll(true); });
  connect(FKeepAll, &QPushButton::clicked, this, [this] { TakeAll(false); });
  connect(FApply, &QPushButton::clicked, this, &QDialog::accept);
  connect(Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Every row has an item in kTakeColumn because the constructor sets one for each row, so item() is
// never null here.
void TUnitDiffDialog::TakeAll(bool ATake) {
  for (int Row = 0; Row < FTable->rowCount(); ++Row)
    FTable->item(Row, kTakeColumn)->setCheckState(ATake ? Qt::Checked : Qt::Unchecked);
}

// Stops at the first checked row. With zero rows it returns false.
bool TUnitDiffDialog::AnyTaken() const {
  for (int Row = 0; Row < FTable->rowCount(); ++Row)
    if (FTable->item(Row, kTakeColumn)->checkState() == Qt::Checked) return true;
  return false;
}

// Locations are collected in row order. The bits come from FComparison.Unit, the refreshed image,
// not from the raw unit bytes.
std::vector<std::uint8_t> TUnitDiffDialog::Result() const {
  std::vector<TLocation> Taken;
  for (int Row = 0; Row < FTable->rowCount(); ++Row)
    if (FTable->item(Row, kTakeColumn)->checkState() == Qt::Checked)
      Taken.push_back(FComparison.Differences[static_cast<std::size_t>(Row)].Location);
  return TakeSettings(FDocument, FComparison.Unit, Taken);
}

} // namespace Zelmar::Shell
