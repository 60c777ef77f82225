#pragma once
// The "О программе" page: logo, title, version and build date, and the unit's debug log with
// its clear button, both shown only while the log holds a line.

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Zelmar::Shell {

class TAboutPage : public QWidget {
public:
  TAboutPage();

  QPlainTextEdit* Log() const { return FLog; }
  QPushButton* ClearLogButton() const { return FClearLog; }
  QLabel* VersionLabel() const { return FVersionLabel; }
  // Shows the log and its button exactly while the log holds a line.
  void UpdateLogVisibility();

private:
  QPlainTextEdit* FLog;
  QPushButton* FClearLog;
  QLabel* FVersionLabel;
  QWidget* FFiller;
};

} // namespace Zelmar::Shell
