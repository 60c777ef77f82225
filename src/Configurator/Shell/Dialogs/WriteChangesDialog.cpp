/*
 * Shows the text of the changes a write would make in a read-only, fixed-width, unwrapped view,
 * under a caption, with Write and Cancel mapped to accept and reject.
 */
#include "Configurator/Shell/Dialogs/WriteChangesDialog.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

TWriteChangesDialog::TWriteChangesDialog(QWidget* AParent, const QString& AChanges)
    : QDialog(AParent), FChanges(new QPlainTextEdit),
      FWrite(new QPushButton(TrQ("Window", "Записать"))),
      FCancel(new QPushButton(TrQ("Window", "Отмена"))) {
  setWindowTitle(TrQ("Window", "Изменения в устройстве"));
  resize(720, 420);
  auto* Caption = new QLabel(
      TrQ("Window", "Запись изменит в устройстве эти настройки (значение в устройстве | значение "
                    "после записи):"));
  Caption->setWordWrap(true);
  FChanges->setObjectName("WriteChanges");
  FChanges->setReadOnly(true);
  // The values line up as the command line prints them.
  FChanges->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Keeps each setting on a single line so the two values stay aligned. Long lines scroll sideways
  // instead.
  FChanges->setLineWrapMode(QPlainTextEdit::NoWrap);
  FChanges->setPlainText(AChanges);
  FWrite->setObjectName("WriteChangesWrite");
  FCancel->setObjectName("WriteChangesCancel");
  // With autoDefault on, Write would become the default button while it has focus. Turning it off,
  // with Cancel as the default, keeps Enter on Cancel.
  FWrite->setAutoDefault(false);
  FCancel->setDefault(true);
  auto* Buttons = new QDialogButtonBox;
  Buttons->addButton(FWrite, QDialogButtonBox::AcceptRole);
  Buttons->addButton(FCancel, QDialogButtonBox::RejectRole);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(Caption);
  Layout->addWidget(FChanges, 1);
  Layout->addWidget(Buttons);
  connect(FWrite, &QPushButton::clicked, this, &QDialog::accept);
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Focus starts on Cancel as well, so Space pressed at once does not write.
  FCancel->setFocus();
}

} // namespace Zelmar::Shell
