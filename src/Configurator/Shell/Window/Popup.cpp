#include "Configurator/Shell/Window/Popup.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

TfrmPopup::TfrmPopup(QWidget* AMainWindow)
    : QDialog(AMainWindow, Qt::Dialog | Qt::FramelessWindowHint), FMessage(new QLabel),
      FCancel(new QPushButton(TrQ("Window", "Отмена"))) {
  setModal(false);
  setFixedSize(360, 80);
  auto* Panel = new QFrame;
  Panel->setFrameShape(QFrame::Box);
  Panel->setAutoFillBackground(true);
  Panel->setBackgroundRole(QPalette::ToolTipBase);
  FMessage->setAlignment(Qt::AlignCenter);
  FMessage->setWordWrap(true);
  FCancel->setFixedSize(73, 25);
  auto* Inner = new QVBoxLayout(Panel);
  Inner->addWidget(FMessage, 1);
  Inner->addWidget(FCancel, 0, Qt::AlignHCenter);
  auto* Outer = new QVBoxLayout(this);
  Outer->setContentsMargins(0, 0, 0, 0);
  Outer->addWidget(Panel);
  // Key registration may wait a minute for a fob: the button cancels the running command.
  connect(FCancel, &QPushButton::clicked, this, [this] {
    if (OnCancel) OnCancel();
  });
}

void TfrmPopup::ShowMessage(const QString& AMessage, bool ACancellable) {
  FMessage->setText(AMessage);
  FCancel->setEnabled(ACancellable);
  if (QWidget* Main = parentWidget())
    move(Main->mapToGlobal(Main->rect().center()) - rect().center());
  show();
  raise();
}

QString TfrmPopup::Message() const { return FMessage->text(); }

void TfrmPopup::closeEvent(QCloseEvent* AEvent) { AEvent->ignore(); }

void TfrmPopup::keyPressEvent(QKeyEvent* AEvent) {
  // Escape would close a dialog; the popup stays until its command ends, which Escape asks for
  // as "Отмена" does (a key registration's stop goes to the unit).
  if (AEvent->key() == Qt::Key_Escape) {
    if (FCancel->isEnabled()) FCancel->click();
    return;
  }
  QDialog::keyPressEvent(AEvent);
}

} // namespace Zelmar::Shell
