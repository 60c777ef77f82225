#pragma once
// "Настроить несколько устройств…": the open document, or a template kept under a name, as the
// template for every unit plugged in, with an optional table of cars (one row per IMEI); a row per
// port with the unit's IMEI, its progress and its state; start, cancel, and the report to save. The
// units run on threads of their own; what they tell comes to the window's thread queued. On
// opening, every port is asked who answers: a port where no unit answers is not ticked.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Provisioning/Provisioning.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace Zelmar::Shell {

class TProvisioningDialog : public QDialog {
public:
  // APorts the ports to offer, each a row, ticked once a unit has answered on it; ATemplate the
  // document's image. AAskStop asks, with the text given, whether to stop a run to close the
  // dialog (true to stop); without it a message box asks.
  TProvisioningDialog(QWidget* AParent, std::vector<Communication::TCommPortRef> APorts,
                      TImage ATemplate, std::function<bool(const QString&)> AAskStop = {});
  // Cancels what still runs and waits for its end.
  ~TProvisioningDialog() override;

  // The template kept under AName, as a load takes it, for the units from now on, or the open
  // document's image for an empty name; false, with the reason in the caption, when its file does
  // not load (the template stays as it was).
  bool ChooseTemplate(const QString& AName);
  // Reads the table of cars; false, with the reason in the caption, when it is refused.
  bool LoadTable(const QString& AFileName);
  void Start();
  void Cancel();
  // Writes the report (CSV) to AFileName; false, with the reason in the caption, on failure.
  bool SaveReport(const QString& AFileName);
  // Units are asked who they are, or provisioned.
  bool Running() const;
  bool Surveying() const { return FSurveying && Running(); }
  // While units run: once the user agrees, cancels them and closes once they have ended.
  void reject() override;
  const std::vector<TUnitOutcome>& Outcomes() const { return FOutcomes; }

  QTableWidget* Table() const { return FTable; }
  QLabel* Caption() const { return FCaption; }
  QCheckBox* DryRun() const { return FDryRun; }
  // "Открытая конфигурация", then the names of the templates kept.
  QComboBox* TemplateBox() const { return FTemplateBox; }
  QPushButton* StartButton() const { return FStart; }
  QPushButton* CancelButton() const { return FCancel; }
  QPushButton* ReportButton() const { return FReport; }
  // A dry run's changes, unit by unit.
  QPlainTextEdit* Changes() const { return FChanges; }

private:
  // Runs APlan on the ports of ARows.
  void Launch(TProvisionPlan APlan, const std::vector<int>& ARows);
  void Progress(std::size_t AUnit, TUnitPhase APhase, int APercent);
  void Finished(const TUnitOutcome& AOutcome);
  // A unit's answer when the ports are asked who answers.
  void Surveyed(int ARow, const TUnitOutcome& AOutcome);
  void UpdateButtons();
  // What the run will do: the template and the table of cars.
  QString PlanCaption() const;

  std::vector<Communication::TCommPortRef> FPorts;
  std::vector<int> FRowOfUnit; // the table's row of each unit started
  TImage FTemplate;
  const TImage FDocumentImage;
  QString FTemplateName; // empty: the open document
  std::optional<TCarsTable> FCars;
  QString FCarsFile;
  std::function<bool(const QString&)> FAskStop;
  std::unique_ptr<TProvisioning> FRun;
  std::size_t FStarted = 0;
  bool FCloseWhenEnded = false;
  bool FSurveying = false; // the run asks only who answers
  bool FDryRunning = false;
  std::vector<TUnitOutcome> FOutcomes;
  QLabel* FCaption;
  QTableWidget* FTable;
  QCheckBox* FDryRun;
  QComboBox* FTemplateBox;
  QPushButton* FChooseTable;
  QPushButton* FStart;
  QPushButton* FCancel;
  QPushButton* FReport;
  QPlainTextEdit* FChanges;
};

} // namespace Zelmar::Shell
