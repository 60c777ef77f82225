/*
 * Builds the status bar's panels without parents and adds them to the bar: the hint stretches on
 * the left, and the waiting, progress and cancel panels stay on the right. SetStatus, ShowProgress
 * and HideProgress share the status label, which shows only while the progress bar is hidden.
 */
#include "Configurator/Shell/Window/StatusPanels.h"

#include "Configurator/Shell/Dialogs/RecordsStoreDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>

namespace Zelmar::Shell {

TStatusPanels::TStatusPanels(QStatusBar& ABar, QAction* ACancel) {
  FHint = new QLabel;
  FHint->setMinimumWidth(120);
  FProgressPanel = new QWidget;
  auto* Progress = new QHBoxLayout(FProgressPanel);
  Progress->setContentsMargins(0, 0, 0, 0);
  FProgress = new QProgressBar;
  FProgress->setRange(0, 100);
  FProgress->setMaximumWidth(120);
  FStatus = new QLabel;
  FStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Progress->addWidget(FProgress);
  Progress->addWidget(FStatus);
  FCancel = new QToolButton;
  FCancel->setDefaultAction(ACancel);
  FWaiting = new QLabel;
  FWaiting->setObjectName("WaitingRecords");
  FWaiting->hide();
  // Stretch 1 lets the hint take the width the other panels leave.
  ABar.addWidget(FHint, 1);
  ABar.addPermanentWidget(FWaiting);
  ABar.addPermanentWidget(FProgressPanel);
  ABar.addPermanentWidget(FCancel);
  // As tall while idle as while a command shows its panels: the pages above keep their height.
  ABar.setMinimumHeight(ABar.sizeHint().height());
  FProgress->hide();
}

void TStatusPanels::ShowWaitingRecords(std::size_t ACount) {
  FWaiting->setText(WaitingRecordsText(ACount));
  FWaiting->setVisible(ACount > 0);
}

void TStatusPanels::SetStatus(const QString& AText, bool ABusy) {
  FStatus->setText(AText);
  FStatus->setVisible(FProgress->isHidden() && !AText.isEmpty());
  FProgressPanel->setVisible(ABusy);
  FCancel->setVisible(ABusy);
}

void TStatusPanels::ShowProgress(int APercent) {
  FProgress->setValue(APercent);
  FProgress->show();
  FStatus->hide();
}

// The label stays hidden until the next SetStatus shows it.
void TStatusPanels::HideProgress() { FProgress->hide(); }

} // namespace Zelmar::Shell
