/*
 * Builds the port assistant's text from reports, each made by a new TPortAssistant carrying the
 * current user, the process id and the file-wide fixes flag. The dialog shows that text read-only
 * and rebuilds it for whichever port is selected at each look.
 */
#include "Configurator/Shell/Dialogs/PortAssistantDialog.h"

#include "Configurator/PortDiagnostics/PortAssistant.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <unistd.h>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// Read by each Assistant() when it is made, so AllowPortFixes affects only later examinations.
bool FixesAllowed = true;

TPortAssistant Assistant() { return {{}, TPortUser::Current(), ::getpid(), FixesAllowed}; }

// The report on APort, under the name the window lists it by.
TPortReport ReportOn(const TCommPort& APort) {
  TPortReport Report = Assistant().Examine(APort.Path());
  // Replaces the report's label so it names the port as the window lists it, not by its path.
  Report.Label = APort.Label();
  return Report;
}

} // namespace

void AllowPortFixes(bool AAllow) { FixesAllowed = AAllow; }

QString PortAssistantText(const TCommPortRef& APort) {
  QString Text;
  // With no selected port, only the all-ports section is written.
  if (APort) Text = TrQ("Window", "Выбранный порт\n\n") + Q(ReportsText({ReportOn(*APort)})) + "\n";
  return Text + TrQ("Window", "Все порты\n\n") + Q(ReportsText(Assistant().ExamineAll()));
}

QString PortObstaclesText(const TCommPort& APort) {
  const TPortReport Report = ReportOn(APort);
  // Empty QString when the port is ready.
  return Report.Ready() ? QString() : Q(Report.Text());
}

TPortAssistantDialog::TPortAssistantDialog(QWidget* AParent,
                                           std::function<TCommPortRef()> ASelected)
    : QDialog(AParent), FSelected(std::move(ASelected)) {
  setObjectName("PortAssistant");
  setWindowTitle(TrQ("Window", "Помощник порта"));
  FText = new QPlainTextEdit;
  FText->setReadOnly(true);
  FText->setMinimumSize(560, 320);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* Again =
      Buttons->addButton(TrQ("Window", "Проверить снова"), QDialogButtonBox::ActionRole);
  connect(Again, &QPushButton::clicked, this, &TPortAssistantDialog::Examine);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(FText, 1);
  Layout->addWidget(Buttons);
  // Run once here so the dialog opens with findings; FSelected is called on every look, so the
  // text follows the port box.
  Examine();
}

void TPortAssistantDialog::Examine() { FText->setPlainText(PortAssistantText(FSelected())); }

} // namespace Zelmar::Shell
