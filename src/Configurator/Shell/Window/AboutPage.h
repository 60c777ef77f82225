#pragma once
// The "О программе" page: logo, title, version and build date; the journal of jobs done with
// units (newest first); and the unit's debug log with its clear button, both shown only while
// the log holds a line.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace Zelmar::Shell {

class TAboutPage : public QWidget {
public:
  TAboutPage();

  QPlainTextEdit* Log() const { return FLog; }
  QPushButton* ClearLogButton() const { return FClearLog; }
  QLabel* VersionLabel() const { return FVersionLabel; }
  QTableWidget* Journal() const { return FJournal; }
  // Shows the log and its button exactly while the log holds a line.
  void UpdateLogVisibility();
  // Reads the journal of jobs anew (its file may have grown by another program's jobs too).
  void RefreshJournal();

private:
  QPlainTextEdit* FLog;
  QPushButton* FClearLog;
  QLabel* FVersionLabel;
  QTableWidget* FJournal;
};

} // namespace Zelmar::Shell
