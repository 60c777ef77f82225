#pragma once
// The window's status bar: the hint key of the control under the pointer, then a panel with the
// progress bar and the status label, then the cancel button; the last two show only while a
// command runs.

class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;
class QString;
class QToolButton;
class QWidget;

#include <cstddef>

namespace Zelmar::Shell {

class TStatusPanels {
public:
  TStatusPanels(QStatusBar& ABar, QAction* ACancel);

  QLabel* HintPanel() const { return FHint; }
  QLabel* StatusLabel() const { return FStatus; }
  QProgressBar* ProgressBar() const { return FProgress; }
  QLabel* WaitingLabel() const { return FWaiting; }

  // The label shows AText, only while the bar is hidden; the progress and cancel panels show
  // while ABusy.
  void SetStatus(const QString& AText, bool ABusy);
  // The bar shows APercent and hides the label.
  void ShowProgress(int APercent);
  void HideProgress();
  // How many records wait for the shared store; the panel shows only when some do.
  void ShowWaitingRecords(std::size_t ACount);

private:
  QLabel* FHint;
  QLabel* FWaiting;
  QWidget* FProgressPanel;
  QProgressBar* FProgress;
  QLabel* FStatus;
  QToolButton* FCancel;
};

} // namespace Zelmar::Shell
