#pragma once
// "Хранилище записей": where the journal of jobs and the backups are kept, the files of this
// computer (an empty address) or the workshop's shared PostgreSQL database (its URL). The
// connection can be tried before it is chosen, and what waits for the shared store can be sent.
// A URL holding a password is refused: the window keeps the URL in its settings, in the clear, so
// the password belongs in ~/.pgpass.

#include <QDialog>

#include <cstddef>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zelmar::Shell {

// "Ждут отправки в общее хранилище: N", as the dialog and the status bar show it.
QString WaitingRecordsText(std::size_t ACount);

class TRecordsStoreDialog : public QDialog {
public:
  TRecordsStoreDialog(QWidget* AParent, const QString& AUrl);

  // The chosen URL, trimmed; empty: the local files.
  QString Url() const;

  QLineEdit* UrlEdit() const { return FUrl; }
  QPushButton* CheckButton() const { return FCheck; }
  QPushButton* SyncButton() const { return FSync; }
  QLabel* Result() const { return FResult; }

  void accept() override;

private:
  QLineEdit* FUrl;
  QPushButton* FCheck;
  QPushButton* FSync;
  QLabel* FWaiting;
  QLabel* FResult;

  // Why the URL typed cannot be chosen, or nothing.
  std::optional<QString> Refusal() const;
  void Check();
  void Sync();
  void ShowWaiting();
};

} // namespace Zelmar::Shell
