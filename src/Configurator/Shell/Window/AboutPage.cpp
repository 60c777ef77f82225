/*
 * Builds the About page from top to bottom: logo, bold title, version, build date, then the
 * journal table and the read-only log with its clear button. RefreshJournal rereads the whole
 * records store each time it is called and refills the table with the newest record first. It
 * hides the workplace column when no record names a workplace. UpdateLogVisibility shows the log
 * and its button only while the log holds text. The clear button only empties the log, so the two
 * stay visible until UpdateLogVisibility runs again.
 */
#include "Configurator/Shell/Window/AboutPage.h"

#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Zelmar::Shell {

namespace {

// The table is created with this index plus one columns, and the header list has seven labels, so
// the two must change together.
constexpr int kWorkstationColumn = 6; // the last, after the message

} // namespace

TAboutPage::TAboutPage() {
  auto* Layout = new QVBoxLayout(this);
  auto* Logo = new QLabel;
  Logo->setPixmap(QPixmap(":/icons/zelmar720-64.png"));
  auto* Title = new QLabel(TrQ("Window", "Конфигуратор Zelmar720"));
  QFont Bold; // bold only: the size comes from the window
  Bold.setBold(true);
  Title->setFont(Bold);
  FVersionLabel = new QLabel(
      TrQ("Window", "Версия: %1")
          .arg(QString::asprintf("%u.%2.2u", ZELMAR_VERSION_MAJOR, ZELMAR_VERSION_MINOR)));
  // The build date is the executable file's modification time, so copying or touching the file
  // changes what is shown.
  const QDateTime Built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
  auto* BuildLabel =
      new QLabel(TrQ("Window", "Сборка от: %1")
                     .arg(LanguageLocale().toString(Built.date(), QLocale::ShortFormat)));
  FLog = new QPlainTextEdit;
  FLog->setReadOnly(true);
  FLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FClearLog = new QPushButton(TrQ("Window", "Очистить журнал"));
  connect(FClearLog, &QPushButton::clicked, FLog, &QPlainTextEdit::clear);
  Layout->addWidget(Logo);
  Layout->addWidget(Title);
  Layout->addWidget(FVersionLabel);
  Layout->addWidget(BuildLabel);
  auto* JournalBox = new QGroupBox(TrQ("Window", "Журнал работ"));
  auto* JournalLayout = new QVBoxLayout(JournalBox);
  FJournal = new QTableWidget(0, kWorkstationColumn + 1);
  FJournal->setObjectName("JobJournal");
  FJournal->setHorizontalHeaderLabels({TrQ("Window", "Время"), "IMEI", TrQ("Window", "Прошивка"),
                                       TrQ("Window", "Работа"), TrQ("Window", "Результат"),
                                       TrQ("Window", "Сообщение"), TrQ("Window", "Рабочее место")});
  FJournal->verticalHeader()->hide();
  FJournal->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FJournal->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Every column is sized to its contents, and the last one also takes the remaining width.
  FJournal->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FJournal->horizontalHeader()->setStretchLastSection(true);
  JournalLayout->addWidget(FJournal);
  Layout->addWidget(JournalBox, 1);
  Layout->addWidget(FLog, 1);
  Layout->addWidget(FClearLog, 0, Qt::AlignLeft);
}

void TAboutPage::RefreshJournal() {
  TJournalContent Content;
  try {
    Content = Records()->Read();
  } catch (const std::exception&) {
    // An unreadable journal shows as empty; the jobs themselves are not at stake.
  }
  // When Read throws, Content stays default-constructed, so the table ends up with zero rows and
  // the old ones are removed.
  FJournal->setRowCount(static_cast<int>(Content.Records.size()));
  int Row = 0;
  // Walking backwards puts the last stored record in row 0: with records A, B, C, rows 0, 1, 2 get
  // C, B, A.
  for (auto Record = Content.Records.rbegin(); Record != Content.Records.rend(); ++Record, ++Row) {
    const QStringList Cells = {LocalTimeText(Record->Time),
                               QString::fromStdString(Record->Imei),
                               QString::fromStdString(Record->Firmware),
                               QString::fromStdString(ShownJob(Record->Job)),
                               QString::fromStdString(ShownResult(Record->Ok)),
                               QString::fromStdString(ShownMessage(Record->Message)),
                               QString::fromStdString(ShownWorkstation(*Record))};
    for (int Column = 0; Column < Cells.size(); ++Column)
      FJournal->setItem(Row, Column, new QTableWidgetItem(Cells[Column]));
  }
  // Only the shared store knows where a job was done.
  FJournal->setColumnHidden(
      kWorkstationColumn, std::none_of(Content.Records.begin(), Content.Records.end(),
                                       [](const TJobRecord& R) { return !R.Workstation.empty(); }));
}

void TAboutPage::UpdateLogVisibility() {
  const bool HasLog = !FLog->document()->isEmpty();
  FLog->setVisible(HasLog);
  FClearLog->setVisible(HasLog);
}

} // namespace Zelmar::Shell
