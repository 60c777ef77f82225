/*
 * Builds the about page as one vertical column: logo, bold title, version, build date, the log
 * with its clear button, and a filler. The filler takes the log's stretch while the log is hidden.
 * Clearing the log does not hide it by itself, so UpdateLogVisibility must be called after the
 * log's content changes.
 */
#include "Configurator/Shell/AboutPage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

TAboutPage::TAboutPage() {
  auto* Layout = new QVBoxLayout(this);
  auto* Logo = new QLabel;
  Logo->setPixmap(QPixmap(":/icons/zelmar720-64.png"));
  auto* Title = new QLabel("Конфигуратор Zelmar720");
  QFont Bold; // bold only: the size comes from the window
  Bold.setBold(true);
  Title->setFont(Bold);
  FVersionLabel =
      new QLabel(QString::asprintf("Версия: %u.%2.2u", ZELMAR_VERSION_MAJOR, ZELMAR_VERSION_MINOR));
  // The build date is the executable file's last modification time, not a stamp compiled in.
  const QDateTime Built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
  auto* BuildLabel =
      new QLabel("Сборка от: " + QLocale().toString(Built.date(), QLocale::ShortFormat));
  FLog = new QPlainTextEdit;
  FLog->setReadOnly(true);
  FLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FClearLog = new QPushButton("Очистить журнал");
  connect(FClearLog, &QPushButton::clicked, FLog, &QPlainTextEdit::clear);
  Layout->addWidget(Logo);
  Layout->addWidget(Title);
  Layout->addWidget(FVersionLabel);
  Layout->addWidget(BuildLabel);
  Layout->addWidget(FLog, 1);
  Layout->addWidget(FClearLog, 0, Qt::AlignLeft);
  // Takes the room the hidden log leaves, so that the heading stays together at the top.
  FFiller = new QWidget;
  // The filler gets the same stretch as the log, so switching which one shows keeps the heading's
  // position.
  Layout->addWidget(FFiller, 1);
}

void TAboutPage::UpdateLogVisibility() {
  const bool HasLog = !FLog->document()->isEmpty();
  FLog->setVisible(HasLog);
  FClearLog->setVisible(HasLog);
  FFiller->setVisible(!HasLog);
}

} // namespace Zelmar::Shell
