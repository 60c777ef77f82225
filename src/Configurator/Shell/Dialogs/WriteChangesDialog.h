#pragma once
// The look before "Записать" sends anything: what the write changes on the unit, as diff lists
// it (the unit's value first), with "Записать" and "Отмена". Going back is the default, so Enter
// or Escape pressed by habit sends nothing.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace Zelmar::Shell {

class TWriteChangesDialog : public QDialog {
public:
  // AChanges: the text the write job gives, a line per setting under its page's heading.
  TWriteChangesDialog(QWidget* AParent, const QString& AChanges);

  QPlainTextEdit* Changes() const { return FChanges; }
  QPushButton* WriteButton() const { return FWrite; }
  QPushButton* CancelButton() const { return FCancel; }

private:
  QPlainTextEdit* FChanges;
  QPushButton* FWrite;
  QPushButton* FCancel;
};

} // namespace Zelmar::Shell
