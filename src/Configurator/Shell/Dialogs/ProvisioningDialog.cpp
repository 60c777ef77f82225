/*
 * Drives a TProvisioning run over chosen ports. Launch builds the run from a plan and a list of
 * table rows, and the run's progress and outcome callbacks are queued onto the dialog's thread.
 * Progress and Finished map each unit index back to its row through FRowOfUnit. On opening, a
 * survey over all rows identifies units and unticks those nobody answered. Start then runs the
 * user's plan over the ticked rows, optionally as a dry run that lists the changes. Closing
 * mid-run cancels and defers the close until the last outcome.
 */
#include "Configurator/Shell/Dialogs/ProvisioningDialog.h"

#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/Templates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <numeric>

namespace Zelmar::Shell {

namespace {

// colCount is the number of columns and must stay last.
enum TColumn { colUse, colPort, colImei, colProgress, colState, colCount };

// upDone has no text; Progress drops it before asking.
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
                                         TImage ATemplate,
                                         std::function<bool(const QString&)> AAskStop)
    : QDialog(AParent), FPorts(std::move(APorts)), FTemplate(ATemplate),
      FDocumentImage(std::move(ATemplate)), FAskStop(std::move(AAskStop)) {
  setWindowTitle(TrQ("Window", "Настроить несколько устройств"));
  FCaption = new QLabel(PlanCaption());
  FCaption->setWordWrap(true);
  // One row per port, in FPorts order, so a row index is also a port index.
  FTable = new QTableWidget(static_cast<int>(FPorts.size()), colCount);
  FTable->setHorizontalHeaderLabels(
      {"", TrQ("Window", "Порт"), "IMEI", TrQ("Window", "Ход"), TrQ("Window", "Состояние")});
  FTable->verticalHeader()->hide();
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTable->horizontalHeader()->setSectionResizeMode(colState, QHeaderView::Stretch);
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
  FTemplateBox = new QComboBox;
  // Empty item data stands for the open configuration; ChooseTemplate treats an empty name the
  // same way.
  FTemplateBox->addItem(TrQ("Window", "Открытая конфигурация"), QString());
  for (const TTemplate& Template : TTemplateStore().List())
    FTemplateBox->addItem(QString::fromStdString(Template.Name),
                          QString::fromStdString(Template.Name));
  // activated fires only on the user's choice, not on setCurrentIndex, so Show does not loop back
  // here.
  connect(FTemplateBox, &QComboBox::activated, this,
          [this] { ChooseTemplate(FTemplateBox->currentData().toString()); });
  FDryRun = new QCheckBox(TrQ("Window", "Только проверить, не записывая"));
  FChanges = new QPlainTextEdit;
  FChanges->setReadOnly(true);
  FChanges->setLineWrapMode(QPlainTextEdit::NoWrap);
  FChanges->hide(); // until a dry run has something to list
  FChooseTable = new QPushButton(TrQ("Window", "Таблица машин…"));
  FStart = new QPushButton(TrQ("Window", "Начать"));
  FCancel = new QPushButton(TrQ("Window", "Отмена"));
  FReport = new QPushButton(TrQ("Window", "Сохранить отчёт…"));
  auto* Close = new QPushButton(TrQ("Window", "Закрыть"));
  auto* Buttons = new QDialogButtonBox;
  for (QPushButton* Button : {FChooseTable, FStart, FCancel, FReport})
    Buttons->addButton(Button, QDialogButtonBox::ActionRole);
  Buttons->addButton(Close, QDialogButtonBox::RejectRole);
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
  connect(Close, &QPushButton::clicked, this, &QDialog::reject);
  auto* Layout = new QVBoxLayout(this);
  auto* TemplateRow = new QFormLayout;
  TemplateRow->addRow(TrQ("Window", "Шаблон:"), FTemplateBox);
  Layout->addLayout(TemplateRow);
  Layout->addWidget(FCaption);
  Layout->addWidget(FTable);
  Layout->addWidget(FChanges);
  Layout->addWidget(FDryRun);
  Layout->addWidget(Buttons);
  resize(720, 360);
  // A port with nothing on it (a board's own serial port) would only fail the run.
  std::vector<int> Rows(FPorts.size());
  std::iota(Rows.begin(), Rows.end(), 0);
  // With no ports no outcome would ever come to clear FSurveying, so it starts false.
  FSurveying = !Rows.empty();
  // The survey run over every row; with FSurveying set, its outcomes go to Surveyed and not to the
  // report.
  Launch({FTemplate, std::nullopt, false, false, true}, Rows);
}

TProvisioningDialog::~TProvisioningDialog() {
  // The units end before the dialog goes; what they told meanwhile is dropped with it.
  FRun.reset();
}

// Only these two errors are caught. Either one drops any previously loaded table, so after a
// failure no table is chosen and the caption says why.
bool TProvisioningDialog::LoadTable(const QString& AFileName) {
  try {
    FCars = TCarsTable::Parse(ReadTextFile(AFileName.toStdString()), IsSettingName);
    FCarsFile = AFileName;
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
  FCaption->setText(PlanCaption());
  return true;
}

bool TProvisioningDialog::ChooseTemplate(const QString& AName) {
  if (Running()) return false;
  // Sets the box without firing its signals; a name not listed (findData gives -1) falls back to
  // index 0, the open configuration.
  const auto Show = [this](const QString& AChosen) {
    const QSignalBlocker Quiet(FTemplateBox);
    FTemplateBox->setCurrentIndex(std::max(0, FTemplateBox->findData(AChosen)));
  };
  if (AName.isEmpty()) {
    FTemplate = FDocumentImage;
  } else {
    try {
      const std::string Bytes = ReadConfigFile(TTemplateStore().PathOf(AName.toStdString()));
      // Passing the bytes through THeadlessPages corrects the template as opening it as a file
      // would.
      THeadlessPages Pages; // as a load takes it: what the pages correct, corrected
      Pages.Load({reinterpret_cast<const std::uint8_t*>(Bytes.data()), kConfigSize});
      FTemplate.assign(Pages.Config.Data().begin(), Pages.Config.Data().end());
    } catch (const std::exception& E) {
      // FTemplate is assigned only after Load succeeds, so on failure FTemplate and FTemplateName
      // keep the previous choice, and the box goes back to it.
      Show(FTemplateName);
      FCaption->setText(TrQ("Window", "Шаблон не открывается: ") +
                        QString::fromStdString(E.what()));
      return false;
    }
  }
  FTemplateName = AName;
  Show(AName);
  FCaption->setText(PlanCaption());
  return true;
}

QString TProvisioningDialog::PlanCaption() const {
  const QString Template =
      FTemplateName.isEmpty() ? TrQ("Window", "открытая конфигурация") : "«" + FTemplateName + "»";
  // For example: "Шаблон — «Name»; таблица машин не выбрана".
  if (!FCars) return QString(TrQ("Window", "Шаблон — %1; таблица машин не выбрана")).arg(Template);
  return QString(TrQ("Window", "Шаблон — %1; таблица машин: %2 (строк: %3)"))
      .arg(Template, FCarsFile)
      .arg(FCars->Rows().size());
}

// FStarted counts the units added by Launch and FOutcomes the outcomes received; with 3 started
// and 2 received, the run is still running. No run, or a run over no rows, is not.
bool TProvisioningDialog::Running() const { return FRun && FStarted > FOutcomes.size(); }

void TProvisioningDialog::Start() {
  if (Running()) return;
  // The last run's figures and changes are no longer this run's.
  FCaption->setText(PlanCaption());
  FChanges->clear();
  FChanges->hide();
  std::vector<int> Rows;
  for (int Row = 0; Row < FTable->rowCount(); ++Row)
    if (FTable->item(Row, colUse)->checkState() == Qt::Checked) Rows.push_back(Row);
  FDryRunning = FDryRun->isChecked();
  Launch({FTemplate, FCars, FDryRunning}, Rows);
}

void TProvisioningDialog::Launch(TProvisionPlan APlan, const std::vector<int>& ARows) {
  // The previous run is ended before its bookkeeping is cleared.
  FRun.reset();
  FOutcomes.clear();
  FRowOfUnit.clear();
  FStarted = 0;
  TProvisionPlan Plan = std::move(APlan);
  FRun = std::make_unique<TProvisioning>(
      std::move(Plan),
      TProvisioning::TEvents{[this](std::size_t AUnit, TUnitPhase APhase, int APercent) {
                               QMetaObject::invokeMethod(
                                   this, [=, this] { Progress(AUnit, APhase, APercent); },
                                   Qt::QueuedConnection);
                             },
                             [this](const TUnitOutcome& AOutcome) {
                               QMetaObject::invokeMethod(
                                   this, [=, this] { Finished(AOutcome); }, Qt::QueuedConnection);
                             }});
  // Every row is cleared, including rows left out of this run.
  for (int Row = 0; Row < FTable->rowCount(); ++Row) {
    static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress))->setValue(0);
    FTable->item(Row, colImei)->setText({});
    FTable->item(Row, colState)->setText({});
    FTable->item(Row, colState)->setForeground(palette().text());
  }
  // The i-th unit added is unit i, so FRowOfUnit[i] is its row, and FStarted ends equal to
  // ARows.size().
  for (const int Row : ARows) {
    FRowOfUnit.push_back(Row);
    FRun->Add(FPorts[static_cast<std::size_t>(Row)]);
    ++FStarted;
  }
  UpdateButtons();
}

void TProvisioningDialog::Cancel() {
  // Outcomes of cancelled units still arrive through Finished or Surveyed.
  if (FRun) FRun->Cancel();
}

void TProvisioningDialog::reject() {
  // Closed while units run: they are cancelled, and the dialog goes once the last has ended and
  // shown its outcome, never leaving the window waiting without a word. A run that writes is
  // stopped only when the user agrees; asking who answers loses nothing.
  if (Running() && !FSurveying) {
    const QString Text =
        TrQ("Window", "Устройства ещё настраиваются. Прервать настройку и закрыть окно?\nКаждое "
                      "устройство сохранит либо прежнюю конфигурацию, либо новую целиком.");
    const bool Stop = FAskStop
                          ? FAskStop(Text)
                          : QMessageBox::question(this, windowTitle(), Text) == QMessageBox::Yes;
    if (!Stop) return;
  }
  // The close is deferred: Finished or Surveyed calls QDialog::reject once the last outcome is in.
  if (Running()) {
    FCloseWhenEnded = true;
    Cancel();
    return;
  }
  QDialog::reject();
}

void TProvisioningDialog::Progress(std::size_t AUnit, TUnitPhase APhase, int APercent) {
  // Reports for unknown unit indices, and upDone, are ignored.
  if (AUnit >= FRowOfUnit.size() || APhase == TUnitPhase::upDone) return;
  const int Row = FRowOfUnit[AUnit];
  static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress))->setValue(APercent);
  FTable->item(Row, colState)->setText(PhaseText(APhase));
}

void TProvisioningDialog::Finished(const TUnitOutcome& AOutcome) {
  if (AOutcome.Unit >= FRowOfUnit.size()) return;
  const int Row = FRowOfUnit[AOutcome.Unit];
  FTable->item(Row, colImei)->setText(QString::fromStdString(AOutcome.Imei));
  // The IMEI is shown for a survey too; the rest goes to Surveyed.
  if (FSurveying) {
    Surveyed(Row, AOutcome);
    return;
  }
  auto* Bar = static_cast<QProgressBar*>(FTable->cellWidget(Row, colProgress));
  // Only a success fills the bar; a failure leaves it where the unit stopped.
  if (AOutcome.Ok) Bar->setValue(100);
  QTableWidgetItem* State = FTable->item(Row, colState);
  State->setText(QString::fromStdString(AOutcome.Message));
  State->setForeground(AOutcome.Ok ? palette().text() : QBrush(Qt::red));
  // Counted before the Running() checks below, so the last outcome is what ends the run.
  FOutcomes.push_back(AOutcome);
  if (FDryRunning) {
    // A dry run lists each unit as "port  IMEI  message" (a dash for no IMEI), followed by its
    // differences, trimmed.
    FChanges->appendPlainText(QString::fromStdString(AOutcome.Port + "  " +
                                                     (AOutcome.Imei.empty() ? "-" : AOutcome.Imei) +
                                                     "  " + AOutcome.Message + "\n" +
                                                     DiffText(AOutcome.Changes))
                                  .trimmed());
    FChanges->show();
  }
  if (!Running() && FCloseWhenEnded) {
    QDialog::reject();
    return;
  }
  if (!Running()) {
    // For example, 3 outcomes with 2 successes give "Устройств: 3, успешно: 2, с ошибкой: 1".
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

void TProvisioningDialog::Surveyed(int ARow, const TUnitOutcome& AOutcome) {
  QTableWidgetItem* State = FTable->item(ARow, colState);
  static_cast<QProgressBar*>(FTable->cellWidget(ARow, colProgress))->setValue(0);
  if (AOutcome.Ok) {
    // Success clears the state. A failure after cancelling leaves the row ticked and its state
    // untouched.
    State->setText({});
  } else if (!FRun->Cancelled()) {
    // Nobody answered: left out unless the user ticks it.
    FTable->item(ARow, colUse)->setCheckState(Qt::Unchecked);
    State->setText(QString::fromStdString(AOutcome.Message));
  }
  FOutcomes.push_back(AOutcome);
  if (Running()) return;
  // Not a run of the user's: nothing to report.
  FSurveying = false;
  FOutcomes.clear();
  FStarted = 0;
  if (FCloseWhenEnded) {
    QDialog::reject();
    return;
  }
  UpdateButtons();
}

bool TProvisioningDialog::SaveReport(const QString& AFileName) {
  // Outcomes arrive in finishing order; sorting by Unit puts them in the order the rows were
  // launched.
  std::vector<TUnitOutcome> Ordered = FOutcomes;
  std::sort(Ordered.begin(), Ordered.end(),
            [](const TUnitOutcome& A, const TUnitOutcome& B) { return A.Unit < B.Unit; });
  const std::string Text = ProvisionReport(Ordered);
  try {
    WriteFileSafely(AFileName.toStdString(),
                    {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()});
  } catch (const std::system_error& E) {
    FCaption->setText(TrQ("Window", "Отчёт не сохранён: ") +
                      QString::fromStdString(E.code().message()));
    return false;
  }
  return true;
}

void TProvisioningDialog::UpdateButtons() {
  const bool Busy = Running();
  // Start needs at least one port and no run in progress.
  FStart->setEnabled(!Busy && !FPorts.empty());
  FCancel->setEnabled(Busy);
  FChooseTable->setEnabled(!Busy);
  FDryRun->setEnabled(!Busy);
  FTemplateBox->setEnabled(!Busy);
  // The report is offered only once a user's run has outcomes and is over.
  FReport->setEnabled(!Busy && !FOutcomes.empty());
}

} // namespace Zelmar::Shell
