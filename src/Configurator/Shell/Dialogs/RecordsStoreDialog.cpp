/*
 * Builds the dialog that chooses where records are kept: an address field, a button that tries the
 * connection, a button that sends what waits, the count of waiting records and a result line.
 * Refusal guards both Check and accept: an empty address passes, one that RecordsUrlError rejects
 * gives that reason, and one that MaskedUrl would change is refused with the password message.
 * Check and Sync both run on the window's thread under a wait cursor. Editing the address clears
 * the last result.
 */
#include "Configurator/Shell/Dialogs/RecordsStoreDialog.h"

#include "Configurator/Records/Records.h"
#include "Configurator/Records/SharedRecords.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

namespace {

// fromStdString reads the bytes as UTF-8.
QString Q(const std::string& AText) { return QString::fromStdString(AText); }

} // namespace

// ACount fills %1 as a plain number: 3 gives "Ждут отправки в общее хранилище: 3".
QString WaitingRecordsText(std::size_t ACount) {
  return TrQ("Window", "Ждут отправки в общее хранилище: %1").arg(ACount);
}

TRecordsStoreDialog::TRecordsStoreDialog(QWidget* AParent, const QString& AUrl)
    : QDialog(AParent), FUrl(new QLineEdit(AUrl)),
      FCheck(new QPushButton(TrQ("Window", "Проверить соединение"))),
      FSync(new QPushButton(TrQ("Window", "Отправить сейчас"))), FWaiting(new QLabel),
      FResult(new QLabel) {
  setWindowTitle(TrQ("Window", "Хранилище записей"));
  auto* Caption = new QLabel(
      TrQ("Window",
          "Журнал работ и резервные копии конфигураций хранятся в файлах этого компьютера или в "
          "общей базе данных PostgreSQL, которой пользуются все рабочие места мастерской. Пустой "
          "адрес — файлы этого компьютера. Пароль к базе указывается в файле ~/.pgpass, а не в "
          "адресе. Пока общая база недоступна, записи сохраняются здесь и отправляются позже."));
  Caption->setWordWrap(true);
  FUrl->setObjectName("RecordsUrl");
  FUrl->setPlaceholderText("postgresql://installer@db.example/records");
  FUrl->setMinimumWidth(420);
  FCheck->setObjectName("RecordsCheck");
  FSync->setObjectName("RecordsSync");
  FWaiting->setObjectName("RecordsWaiting");
  FResult->setObjectName("RecordsResult");
  FResult->setWordWrap(true);
  FResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* Form = new QFormLayout;
  Form->addRow(TrQ("Window", "Адрес базы:"), FUrl);
  auto* Row = new QHBoxLayout;
  Row->addWidget(FCheck);
  Row->addWidget(FWaiting, 1);
  Row->addWidget(FSync);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(Caption);
  Layout->addLayout(Form);
  Layout->addLayout(Row);
  Layout->addWidget(FResult);
  Layout->addWidget(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, this, &TRecordsStoreDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FCheck, &QPushButton::clicked, this, [this] { Check(); });
  connect(FSync, &QPushButton::clicked, this, [this] { Sync(); });
  // Clears the result so that a verdict about the previous address is never left beside a new one.
  connect(FUrl, &QLineEdit::textChanged, this, [this] { FResult->clear(); });
  // Counted once at opening, so the send button starts enabled only when there is something to
  // send.
  ShowWaiting();
}

// Trimmed, so an address of spaces alone counts as empty, that is, the local files.
QString TRecordsStoreDialog::Url() const { return FUrl->text().trimmed(); }

std::optional<QString> TRecordsStoreDialog::Refusal() const {
  const std::string Url = this->Url().toStdString();
  // An empty address means the local files, so there is nothing to refuse.
  if (Url.empty()) return std::nullopt;
  if (const auto Why = RecordsUrlError(Url)) return Q(*Why);
  // Any address that MaskedUrl would change is refused; one it leaves as it is passes.
  if (MaskedUrl(Url) != Url)
    return TrQ("Window", "Уберите пароль из адреса: окно хранит адрес открыто. Пароль "
                         "указывается в файле ~/.pgpass или в переменной PGPASSWORD.");
  return std::nullopt;
}

void TRecordsStoreDialog::Check() {
  // Refusal comes first, so an address that is refused is never handed to CheckRecordsStore.
  if (const auto Why = Refusal()) return FResult->setText(*Why);
  // With no address there is no connection to try, only the note that the local files are used.
  if (Url().isEmpty())
    return FResult->setText(TrQ("Window", "Записи будут храниться в файлах этого компьютера."));
  FResult->setText(TrQ("Window", "Соединение…"));
  // CheckRecordsStore runs synchronously, so the window waits until it returns; the cursor is
  // restored on both outcomes because nothing between these two calls returns early.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto Why = CheckRecordsStore(Url().toStdString());
  QApplication::restoreOverrideCursor();
  // An empty Why means success; otherwise its text follows "Нет соединения:".
  FResult->setText(Why ? TrQ("Window", "Нет соединения: %1").arg(Q(*Why))
                       : TrQ("Window", "Соединение установлено, таблицы записей готовы."));
}

void TRecordsStoreDialog::Sync() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Sends through the store that Records() returns, whatever the field holds now.
  const TSyncResult Result = Records()->Sync();
  QApplication::restoreOverrideCursor();
  QString Text = TrQ("Window", "Отправлено записей: %1.").arg(Result.Sent);
  // A partial send reports both parts: Sent = 2 with a failure gives "Отправлено записей: 2."
  // followed by the failure's reason.
  if (Result.Failure)
    Text += " " + TrQ("Window", "Не отправлены остальные: %1").arg(Q(*Result.Failure));
  FResult->setText(Text);
  // Counted again, so the button is disabled once nothing waits.
  ShowWaiting();
}

void TRecordsStoreDialog::ShowWaiting() {
  const std::size_t Waiting = Records()->Waiting();
  FWaiting->setText(WaitingRecordsText(Waiting));
  // Sending needs both a record waiting and a shared store; with the local files there is nowhere
  // to send.
  FSync->setEnabled(Waiting > 0 && Records()->Shared());
}

void TRecordsStoreDialog::accept() {
  // OK refuses the same addresses Check does: the reason is shown and the dialog stays open.
  if (const auto Why = Refusal()) return FResult->setText(*Why);
  QDialog::accept();
}

} // namespace Zelmar::Shell
