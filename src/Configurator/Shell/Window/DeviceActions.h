#pragma once
// The window's device actions: the port, and the jobs with the unit, each started through the
// job runner, shown while it runs (status, progress, the popup) and ended with its result: a box,
// what the document takes from it, and the journal's record. Owns the connection.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/DeviceJobs.h"
#include "Configurator/Jobs/JobRecorder.h"
#include "Configurator/Shell/Window/JobHolder.h"
#include "Configurator/Shell/Window/JobRunner.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMessageBox;

namespace Zelmar::Shell {

class TMainForm;

// The question the window asks before a firmware update: the facts of the unit and the file,
// "Обновить" and the default "Отмена".
std::unique_ptr<QMessageBox> FirmwareConfirmation(QWidget* AParent,
                                                  const Jobs::TFirmwareFacts& AFacts);

class TDeviceActions : public QObject {
  Q_OBJECT
public:
  explicit TDeviceActions(TMainForm& AWindow);
  // Lets go of the connection's notifications and ends a command still running; only ever
  // running here when the window is destroyed without being closed.
  ~TDeviceActions() override;

  Communication::TDevice& Device() { return FDevice; }
  // A job runs, or its next command is about to start.
  bool Busy() const { return FRunner.Busy(); }
  bool ConnectedAndIdle() const { return FDevice.Port() && !Busy(); }
  // The running command is cancelled; no further command of its job starts.
  void Cancel() { FRunner.Cancel(); }

  // Opens APort for the connection; a port that cannot be opened is explained.
  void SelectPort(const Communication::TCommPortRef& APort);
  void ShowFirmwareInfo();
  void LoadConfig();
  void StoreConfig();
  // The unit is asked who it is, then its backups are offered.
  void Restore();
  void StoreFirmware(const QString& AFileName);
  void RegisterKey(int ASlot);
  void CheckEngine();
  void TuneAccelerometer();
  // Reads the unit's configuration as a job of its own, then shows it against the document,
  // which takes the values the user chooses.
  void CompareWithUnit();
  // Many units from the open document, the window's own port let go meanwhile.
  void Provision(std::vector<Communication::TCommPortRef> APorts);
  // Whether the user stops what runs, asked AQuestion ("Прервать" / "Продолжить").
  bool AgreesToStop(const QString& AQuestion);

private:
  using TSucceeded = std::function<void(Jobs::TUnitJob&)>;
  void Bind();
  // Starts AJob. Once it has succeeded, ASucceeded takes its result (the document, a box) while
  // the job still counts as running, and AThen goes on after it has ended (a dialog).
  void Run(std::unique_ptr<Jobs::TUnitJob> AJob, TSucceeded ASucceeded, TSucceeded AThen = {});
  void Ended(Jobs::TUnitJob& AJob, const TSucceeded& ASucceeded, const TSucceeded& AThen);
  void ShowFailure(const Jobs::TJobOutcome& AOutcome);
  // The job's record, when the journal keeps it; then the about page's journal is refreshed.
  void Record(const Jobs::TUnitJob& AJob);
  void Recorded(const std::optional<std::string>& AFailure);
  // Writes AImage once the unit's configuration is kept as a backup; refused as a whole when a
  // load would correct it.
  void StoreImage(std::vector<std::uint8_t> AImage, Jobs::TWriteOptions AOptions);
  void ShowRestoreDialog();
  // Puts a fob's code read for slot ASlot (0 to 9) into it; a code another slot holds asks
  // first.
  void PlaceRegisteredKey(int ASlot, const std::string& AKey);
  void ShowUnitDifferences(const std::vector<std::uint8_t>& AUnit);
  // Whether the running write goes on, the user shown AChanges when the window's option asks.
  bool ConfirmWrite(const std::string& AChanges);

  TMainForm& FWindow;
  // Shows a job's progress and phases on the window's thread, and puts a write's changes to the
  // user.
  class TObserver : public Jobs::IJobObserver {
  public:
    TObserver(TMainForm& AWindow, TDeviceActions& AActions)
        : FWindow(AWindow), FActions(AActions) {}
    void Progress(int APercent) override;
    void Phase(Jobs::TJobPhase APhase) override;
    bool ConfirmFirmware(const Jobs::TFirmwareFacts& AFacts) override;
    bool ConfirmWrite(const std::vector<TDifference>&, const std::string& AText) override {
      return FActions.ConfirmWrite(AText);
    }

  private:
    TMainForm& FWindow;
    TDeviceActions& FActions;
  } FObserver{FWindow, *this};
  // The running write shows its changes first (the option as it was when the write began).
  bool FLookBeforeWrite = true;
  const Jobs::TJobRecorder FRecorder{Jobs::TJobRecorder::TTraffic::None};
  Communication::TDevice FDevice;
  // After the connection, so the jobs go first, while the connection they end in still exists.
  TJobHolder FJobs;
  TJobRunner FRunner{FDevice, FJobs};
};

} // namespace Zelmar::Shell
