/*
 * Writes one template configuration to units on several ports and shows each unit's course in its
 * own table row. Start hands every checked port to a new TProvisioning and records in FRowOfUnit
 * the row of each unit, in the order added. The run's events are posted to the dialog's event
 * loop, where Progress moves a row's bar and phase text and Finished records the outcome. A run
 * counts as going while fewer outcomes have come than units started, and the buttons, the closing
 * summary and closing all follow that.
 */
#include "Configurator/Shell/ProvisioningDialog.h"

#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Shell/QtTranslations.h"

#include "Configurator/Document/SafeFile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zelmar::Shell {

namespace {

// Columns in table order; colCount, last, is their number.
enum TColumn { colUse, colPort, colImei, colProgress, colState, colCount };

// The state text of each working phase; upDone gives an empty text, and Progress never shows it.
QString PhaseText(TUnitPhase APhase) {
  switch (APhase) {
  case TUnitPhase::upConnecting:
    return TrQ("Window", "Подключение");
  case TUnitPhase::upIdentifying:
    return TrQ("Window", "Опознание");
  case TUnitPhase::upReading:
    return TrQ("Window", "Чтение");
  case TUnitPhase::upWriting:
    return TrQ("Window", "Запись");
  case TUnitPhase::upVerifying:
    return TrQ("Window", "Проверка записи");
  case TUnitPhase::upDone:
    break;
  }
  return {};
}

} // namespace

TProvisioningDialog::TProvisioningDialog(QWidget* AParent,
                                         std::vector<Communication::TCommPortRef> APorts,
                                         TImage ATemplate)
    : QDialog(AParent), FPorts(std::move(APorts)), FTemplate(std::move(ATemplate)) {
  setWindowTitle(TrQ("Window", "Настроить несколько устройств"));
  FCaption = new QLabel(TrQ("Window", "Шаблон — открытая конфигурация; таблица машин не выбрана"));
  FCaption->setWordWrap(true);
  // One row per port, in FPorts' order, so a row's index is its port's index, which Start relies
  // on.
  FTable = new QTableWidget(static_cast<int>(FPorts.size()), colCount);
  FTable->setHorizontalHeaderLabels(
      {"", TrQ("Window", "Порт"), "IMEI", TrQ("Window", "Ход"), TrQ("Window", "Состояние")});
  FTable->verticalHeader()->hide();
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->horizontalHeader()->setSectionResizeMode(colState, QHeaderView::Stretch);
  // Each row starts checked for use, with its IMEI and state cells empty and its bar at 0 of 100.
  for (int Row = 0; Row < FTable->rowCount(); ++Row) {
    auto* Use = new QTableWidgetItem;
    Use->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    Use->setCheckState(Qt::Checked);
    FTable->setItem(Row, colUse, Use);
    FTable->setItem(Row, colPort,
                    new QTableWidgetItem(QString::fromStdString(FPorts[Row]->Name())));
    FTable->setItem(Row, colImei, new QTableWidgetItem);
    auto* Bar = new QProgressBar;
    Bar->setRange(0, 100);
    Bar->setValue(0);
    FTable->setCellWidget(Row, colProgress, Bar);
    FTable->setItem(Row, colState, new QTableWidgetItem);
  }
  FTable->resizeColumnsToContents();
  // Room for the IMEIs that come: 15 digits.
  FTable->setColumnWidth(colImei, fontMetrics().horizontalAdvance("000000000000000") + 12);
  FTable->setColumnWidth(colProgress,
                         fontMetrics().horizontalAdvance(TrQ("Window", "Проверка записи")));
  FDryRun = new QCheckBox(TrQ("Window", "Только проверить, не записывая"));
  FChooseTable = new QPushButton(TrQ("Window", "Таблица машин…"));
  FStart = new QPushButton(TrQ("Window", "Начать"));
  FCancel = new QPushButton(TrQ("Window", "Отмена"));
  FReport = new QPushButton(TrQ("Window", "Сохранить отчёт…"));
  auto* Close = new QPushButton(TrQ("Window", "Закрыть"));
  auto* Buttons = new QDialogButtonBox;
  for (QPushButton* Button : {FChooseTable, FStart, FCancel, FReport})
    Buttons->addButton(Button, QDialogButtonBox::ActionRole);
  Buttons->addButton(Close, QDialogButtonBox::RejectRole);
  // A chosen file replaces the cars table; cancelling the file dialog leaves the current one.
  connect(FChooseTable, &QPushButton::clicked, this, [this] {
    const QString Name = QFileDialog::getOpenFileName(this, TrQ("Window", "Таблица машин"), {},
                                                      "CSV (*.csv);;* (*)");
    if (!Name.isEmpty()) LoadTable(Name);
  });
  connect(FStart, &QPushButton::clicked, this, &TProvisioningDialog::Start);
  connect(FCancel, &QPushButton::clicked, this, &TProvisioningDialog::Cancel);
  connect(FReport, &QPushButton::clicked, this, [this] {
    const QString Name =
        QFileDialog::getSaveFileName(this, TrQ("Window", "Отчёт"), "report.csv", "CSV (*.csv)");
    if (!Name.isEmpty()) SaveReport(Name);
  });
  // Connected to the virtual reject, so a click goes through this dialog's reject and waits for
  // running units, as Escape and the window's close do.
  connect(Close, &QPushButton::clicked, this, &QDialog::reject);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(FCaption);
  Layout->addWidget(FTable);
  Layout->addWidget(FDryRun);
  Layout->addWidget(Buttons);
  resize(720, 360);
  UpdateButtons();
}

TProvisioningDialog::~TProvisioningDialog() {
  // The units end before the dialog goes; what they told meanwhile is dropped with it.
  FRun.reset();
}

// Parses the file, checking its setting names with IsSettingName; on a read or parse error the
// table is cleared, so the next Start passes none, and the caption says why.
bool TProvisioningDialog::LoadTable(const QString& AFileName) {
  try {
    FCars = TCarsTable::Parse(ReadTextFile(AFileName.toStdString()), IsSettingName);
  } catch (const TDocumentError& E) {
    FCars.reset();
    FCaption->setText(TrQ("Window", "Таблица машин не открывается: ") +
                      QString::fromStdString(E.what()));
    return false;
  } catch (const TCarsTableError& E) {
    FCars.reset();
    FCaption->setText(TrQ("Window", "Таблица машин не принята: ") +
                      QString::fromStdString(E.what()));
    return false;
  }
  FCaption->setText(
      QString(TrQ("Window", "Шаблон — открытая конфигурация; таблица машин: %1 (строк: %2)"))
          .arg(AFileName)
          .arg(FCars->Rows().size()));
  return true;
}

// A run is going from Start until every started unit has sent its outcome; with no run, or no rows
// checked, it is not.
bool TProvisioningDialog::Running() const { return FRun && FStarted > FOutcomes.size(); }

void TProvisioningDialog::Start() {
  if (Running()) return;
  // The old run is destroyed and its outcomes, row map and count are cleared, so the new run's
  // unit numbers map to rows afresh.
  FRun.reset();
  FOutcomes.clear();
  FRowOfUnit.clear();
  FStarted = 0;
  TProvisionPlan Plan{FTemplate, FCars, FDryRun->isChecked()};
  FRun = std::make_unique<TProvisioning>(
      std::move(Plan),
      TProvisioning::TEvents{[this](std::size_t AUnit, TUnitPhase APhase, int APercent) {
                               // Both callbacks post their work to the dialog's event loop with
                               // the values captured by copy, so Progress and Finished run on the
                               // dialog's thread one at a time.
                               QMetaObject::invokeMethod(
                                   this, [=, this] { Progress(AUnit, APhase, APercent); },
                                   Qt::QueuedConnection);
                             },
                             [this](const TUnitOutcome& AOutcome) {
                               QMetaObject::invokeMethod(
                                   this, [=, this] { Finished(AOutcome); }, Qt::QueuedConnection);
                             }});
  // Every row is cleared, then only checked rows are added; the i-th checked row becomes unit i,
  // as FRowOfUnit records.
  for (int Row = 0; Row < FTable->rowCount(); ++Row) {
    static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress))->setValue(0);
    FTable->item(Row, colImei)->setText({});
    FTable->item(Row, colState)->setText({});
    if (FTable->item(Row, colUse)->checkState() != Qt::Checked) continue;
    FRowOfUnit.push_back(Row);
    FRun->Add(FPorts[static_cast<std::size_t>(Row)]);
    ++FStarted;
  }
  // Running is now true if any row was checked, which turns Start off and Cancel on.
  UpdateButtons();
}

void TProvisioningDialog::Cancel() {
  // Only asks the run to stop; Running stays true until the units' outcomes have come.
  if (FRun) FRun->Cancel();
}

void TProvisioningDialog::reject() {
  // Closed while units run: they are cancelled, and the dialog goes once the last has ended and
  // shown its outcome, never leaving the window waiting without a word.
  if (Running()) {
    // Finished closes the dialog once the last outcome has arrived.
    FCloseWhenEnded = true;
    Cancel();
    return;
  }
  QDialog::reject();
}

void TProvisioningDialog::Progress(std::size_t AUnit, TUnitPhase APhase, int APercent) {
  // Events for units the row map does not know are dropped; the done phase is left to Finished,
  // which sets the bar and state itself.
  if (AUnit >= FRowOfUnit.size() || APhase == TUnitPhase::upDone) return;
  const int Row = FRowOfUnit[AUnit];
  static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress))->setValue(APercent);
  FTable->item(Row, colState)->setText(PhaseText(APhase));
}

void TProvisioningDialog::Finished(const TUnitOutcome& AOutcome) {
  if (AOutcome.Unit >= FRowOfUnit.size()) return;
  const int Row = FRowOfUnit[AOutcome.Unit];
  FTable->item(Row, colImei)->setText(QString::fromStdString(AOutcome.Imei));
  auto* Bar = static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress));
  if (AOutcome.Ok) Bar->setValue(100);
  QTableWidgetItem* State = FTable->item(Row, colState);
  State->setText(QString::fromStdString(AOutcome.Message));
  State->setForeground(AOutcome.Ok ? palette().text() : QBrush(Qt::red));
  // Recorded before the checks below, since this outcome is what makes Running false after the
  // last unit.
  FOutcomes.push_back(AOutcome);
  if (!Running() && FCloseWhenEnded) {
    QDialog::reject();
    return;
  }
  // The summary counts the outcomes: 5 with 4 Ok read 5, 4 and 1.
  if (!Running()) {
    std::size_t Succeeded = 0;
    for (const TUnitOutcome& O : FOutcomes)
      Succeeded += O.Ok;
    FCaption->setText(QString(TrQ("Window", "Устройств: %1, успешно: %2, с ошибкой: %3"))
                          .arg(FOutcomes.size())
                          .arg(Succeeded)
                          .arg(FOutcomes.size() - Succeeded));
  }
  UpdateButtons();
}

bool TProvisioningDialog::SaveReport(const QString& AFileName) {
  // Outcomes arrive in finishing order; the report lists them by unit number, sorted on a copy so
  // FOutcomes keeps its order.
  std::vector<TUnitOutcome> Ordered = FOutcomes;
  std::sort(Ordered.begin(), Ordered.end(),
            [](const TUnitOutcome& A, const TUnitOutcome& B) { return A.Unit < B.Unit; });
  const std::string Text = ProvisionReport(Ordered);
  try {
    // A failed write puts the system's message in the caption and returns false.
    WriteFileSafely(AFileName.toStdString(),
                    {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()});
  } catch (const std::system_error& E) {
    FCaption->setText(TrQ("Window", "Отчёт не сохранён: ") +
                      QString::fromStdString(E.code().message()));
    return false;
  }
  return true;
}

// During a run only Cancel is on; Start needs ports, and the report needs at least one outcome.
void TProvisioningDialog::UpdateButtons() {
  const bool Busy = Running();
  FStart->setEnabled(!Busy && !FPorts.empty());
  FCancel->setEnabled(Busy);
  FChooseTable->setEnabled(!Busy);
  FDryRun->setEnabled(!Busy);
  FReport->setEnabled(!Busy && !FOutcomes.empty());
}

} // namespace Zelmar::Shell
