/*
 * Lists the backups, one row each, in the order given, and shows the current row's image against
 * the open document. Changing the current row calls ShowSelected, which reads the image from
 * Records() and enables Load and Write only when that read succeeds. Either button records its
 * choice and accepts; Close rejects, leaving the choice at Close. Chosen then maps the list's
 * current row straight into FBackups, which works because rows were added in vector order.
 */
#include "Configurator/Shell/Dialogs/RestoreDialog.h"

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Communication/ConfigRead.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <sstream>

namespace Zelmar::Shell {

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// Local time first, then " (N)" for a sequence above 1, then the store's key and workstation:
// Sequence 2 with no workstation gives the time followed by " (2)".
QString When(const TBackup& ABackup) {
  QString Text = LocalTimeText(ABackup.Time);
  // Further backups within the same second.
  if (ABackup.Sequence > 1) Text += QString(" (%1)").arg(ABackup.Sequence);
  // The shared store's: where it was kept, and its number as the command line names it.
  if (!ABackup.Workstation.empty())
    Text += QString("  %1  %2").arg(Q(BackupKey(ABackup)), Q(ABackup.Workstation));
  return Text;
}

} // namespace

QString DescribeBackup(const std::vector<std::uint8_t>& ADocument,
                       const std::vector<std::uint8_t>& ABackup) {
  // Both images are loaded the same way, so the comparison sees settings as the pages show them.
  THeadlessPages Document, Backup;
  Document.Load(ADocument);
  Backup.Load(ABackup);
  QStringList Lines;
  for (const TDifference& D : FindDifferences(Document, Backup))
    Lines << TrShown(D.Page) + ": " + (D.Caption.empty() ? Q(D.Name) : TrShown(D.Caption)) + ": " +
                 Q(ListedValue(D, D.First)) + " -> " + Q(ListedValue(D, D.Second));
  if (!Lines.isEmpty()) return Lines.join('\n');
  // Bytes no setting shows: the pages would not tell, so the count does.
  const std::string Bytes = Communication::DifferenceMessage(
      TrQ("Window", "Настройки совпадают, но отличаются байты").toStdString(),
      Document.Config.Data(), Backup.Config.Data());
  return Bytes.empty() ? TrQ("Window", "Копия не отличается от документа") : Q(Bytes);
}

TRestoreDialog::TRestoreDialog(QWidget* AParent, std::vector<TBackup> ABackups,
                               std::vector<std::uint8_t> ADocument)
    : QDialog(AParent), FBackups(std::move(ABackups)), FDocument(std::move(ADocument)),
      FCaption(new QLabel), FList(new QListWidget), FDifferences(new QPlainTextEdit),
      FLoad(new QPushButton(TrQ("Window", "Загрузить в документ"))),
      FWrite(new QPushButton(TrQ("Window", "Записать в устройство"))) {
  setWindowTitle(TrQ("Window", "Восстановление конфигурации"));
  resize(760, 420);
  FCaption->setText(FBackups.empty() ? TrQ("Window", "Резервных копий этого устройства нет")
                                     : TrQ("Window", "Резервные копии устройства, новые сверху:"));
  // Row i shows FBackups[i], which Chosen and ShowSelected rely on when they index by row.
  for (const TBackup& Backup : FBackups)
    FList->addItem(When(Backup));
  FList->setObjectName("Backups");
  FDifferences->setObjectName("BackupDifferences");
  FDifferences->setReadOnly(true);
  FDifferences->setPlaceholderText(TrQ("Window", "Отличия выбранной копии от документа"));
  auto* Close = new QPushButton(TrQ("Window", "Закрыть"));
  auto* Buttons = new QDialogButtonBox;
  Buttons->addButton(FLoad, QDialogButtonBox::ActionRole);
  Buttons->addButton(FWrite, QDialogButtonBox::ActionRole);
  Buttons->addButton(Close, QDialogButtonBox::RejectRole);
  auto* Panes = new QHBoxLayout;
  Panes->addWidget(FList, 1);
  Panes->addWidget(FDifferences, 3);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(FCaption);
  Layout->addLayout(Panes, 1);
  Layout->addWidget(Buttons);
  connect(FList, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
  connect(FLoad, &QPushButton::clicked, this, [this] { Choose(TChoice::Load); });
  connect(FWrite, &QPushButton::clicked, this, [this] { Choose(TChoice::Write); });
  connect(Close, &QPushButton::clicked, this, &QDialog::reject);
  // Called once so the buttons and the pane start out matching the current row, disabled while
  // there is none.
  ShowSelected();
}

std::optional<TBackup> TRestoreDialog::Chosen() const {
  const int Row = FList->currentRow();
  // No backup after Close, or when no row is current, even if the dialog was accepted.
  if (FChoice == TChoice::Close || Row < 0) return std::nullopt;
  return FBackups[static_cast<std::size_t>(Row)];
}

void TRestoreDialog::ShowSelected() {
  const int Row = FList->currentRow();
  // Both buttons need a current row; a failed read below disables them again.
  FLoad->setEnabled(Row >= 0);
  FWrite->setEnabled(Row >= 0);
  if (Row < 0) {
    FDifferences->clear();
    return;
  }
  const TBackup& Backup = FBackups[static_cast<std::size_t>(Row)];
  std::vector<std::uint8_t> Image;
  // Records()->Image may throw; any std::exception is shown in the pane instead of being raised.
  try {
    Image = Records()->Image(Backup);
  } catch (const std::exception& E) {
    // Removed or pruned by another program meanwhile, or the shared store away.
    FDifferences->setPlainText(BackupNotRead(Backup, E.what()));
    // Without an image there is nothing to load or write.
    FLoad->setEnabled(false);
    FWrite->setEnabled(false);
    return;
  }
  FDifferences->setPlainText(DescribeBackup(FDocument, Image));
}

// AWhy is read as UTF-8; the backup is named by ShownBackup.
QString BackupNotRead(const TBackup& ABackup, const char* AWhy) {
  return TrQ("Window", "Не удалось прочитать резервную копию %1: %2")
      .arg(Q(ShownBackup(ABackup)), QString::fromUtf8(AWhy));
}

void TRestoreDialog::Choose(TChoice AChoice) {
  // The choice is set before accept, so a caller reading Choice after the dialog returns sees Load
  // or Write.
  FChoice = AChoice;
  accept();
}

} // namespace Zelmar::Shell
