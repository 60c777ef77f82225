#pragma once
// A small borderless window that asks for patience (or a key fob) while a command runs; its
// "Отмена" (or Escape) cancels the command. The user cannot close it; the main window hides it
// when the command ends.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace Zelmar::Shell {

class TfrmPopup : public QDialog {
  Q_OBJECT
public:
  explicit TfrmPopup(QWidget* AMainWindow);

  // Shows AMessage, centred on the main window, without taking over the event loop; its
  // "Отмена" works when ACancellable.
  void ShowMessage(const QString& AMessage, bool ACancellable = true);
  QString Message() const;
  QPushButton* CancelButton() const { return FCancel; }

  std::function<void()> OnCancel;

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  QLabel* FMessage;
  QPushButton* FCancel;
};

} // namespace Zelmar::Shell
