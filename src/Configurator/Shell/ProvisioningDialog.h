#pragma once
// "Настроить несколько устройств…": the open document as the template for every unit plugged
// in, with an optional table of cars (one row per IMEI); a row per port with the unit's IMEI, its
// progress and its state; start, cancel, and the report to save. The units run on threads of
// their own; what they tell comes to the window's thread queued.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Provisioning/Provisioning.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Zelmar::Shell {

class TProvisioningDialog : public QDialog {
public:
  // APorts the ports to offer, each a row, all ticked; ATemplate the document's image.
  TProvisioningDialog(QWidget* AParent, std::vector<Communication::TCommPortRef> APorts,
                      TImage ATemplate);
  // Cancels what still runs and waits for its end.
  ~TProvisioningDialog() override;

  // Reads the table of cars; false, with the reason in the caption, when it is refused.
  bool LoadTable(const QString& AFileName);
  void Start();
  void Cancel();
  // Writes the report (CSV) to AFileName; false, with the reason in the caption, on failure.
  bool SaveReport(const QString& AFileName);
  bool Running() const;
  const std::vector<TUnitOutcome>& Outcomes() const { return FOutcomes; }

  QTableWidget* Table() const { return FTable; }
  QLabel* Caption() const { return FCaption; }
  QCheckBox* DryRun() const { return FDryRun; }
  QPushButton* StartButton() const { return FStart; }
  QPushButton* CancelButton() const { return FCancel; }
  QPushButton* ReportButton() const { return FReport; }

private:
  void Progress(std::size_t AUnit, TUnitPhase APhase, int APercent);
  void Finished(const TUnitOutcome& AOutcome);
  void UpdateButtons();

  std::vector<Communication::TCommPortRef> FPorts;
  std::vector<int> FRowOfUnit; // the table's row of each unit started
  TImage FTemplate;
  std::optional<TCarsTable> FCars;
  std::unique_ptr<TProvisioning> FRun;
  std::size_t FStarted = 0;
  std::vector<TUnitOutcome> FOutcomes;
  QLabel* FCaption;
  QTableWidget* FTable;
  QCheckBox* FDryRun;
  QPushButton* FChooseTable;
  QPushButton* FStart;
  QPushButton* FCancel;
  QPushButton* FReport;
};

} // namespace Zelmar::Shell
