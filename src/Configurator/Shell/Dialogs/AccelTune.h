#pragma once
// The accelerometer calibration wizard: eight presses lead the user through the six orientations
// of the board, one step of the calibration job per orientation. While it is open it takes the
// connection's start and end notifications from the window.

#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/DeviceJobs.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Shell/Controls/WindowThread.h"
#include "Configurator/Shell/Window/JobHolder.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace Zelmar::Shell {

enum class TAccelTuneStage : std::uint8_t {
  atsUnknown,
  atsPrepare,
  atsTop,
  atsBottom,
  atsRight,
  atsLeft,
  atsFront,
  atsBack,
  atsFinish,
};
using enum TAccelTuneStage;

class TfrmAccelTune : public QDialog {
  Q_OBJECT
public:
  // ADevice: the connection; AThread: the window's notification hand-over, which outlives the
  // dialog; AJobs keeps the job until its last request has ended (one still running when the
  // dialog closes ends in the connection). AShowError shows a refusal to start a request;
  // AAskAbort asks, with the text given, whether to leave a calibration begun: true to leave it.
  TfrmAccelTune(QWidget* AParent, Communication::TDevice& ADevice, TWindowThread& AThread,
                TJobHolder& AJobs, std::function<void(const QString&)> AShowError,
                std::function<bool(const QString&)> AAskAbort);
  ~TfrmAccelTune() override;

  // How a calibration went, for the journal: whether a step reached the unit, whether all six
  // went through, the text that ended it, and the journal's record of it.
  struct TOutcome {
    bool Ran = false;
    bool Ok = false;
    std::string Message;
    TJobRecord Record;
  };

  // Runs the wizard modally; the connection's notifications are the window's again afterwards.
  static TOutcome Execute(QWidget* AParent, Communication::TDevice& ADevice, TWindowThread& AThread,
                          TJobHolder& AJobs, std::function<void(const QString&)> AShowError,
                          std::function<bool(const QString&)> AAskAbort);

  TAccelTuneStage Stage() const { return FStage; }
  QString HelpText() const;
  QString StepsText() const;
  QPushButton* RunButton() const { return btnRun; }
  QPushButton* CancelButton() const { return btnCancel; }

  // The connection's notifications, on the dialog's thread.
  void Activated();
  void Deactivated();
  // Escape, "Отмена" or the title bar's close: once the steps have begun, only when the user
  // agrees, told in what state the unit is left.
  void reject() override;
  // That state, for the question.
  QString AbortText() const;

private:
  void SetStage(TAccelTuneStage AStage);
  void NextStage();
  void RunPressed();
  // "Далее >" usable again after a step, with the focus.
  void EnableRun();

  // The outcome, the job ended as it stands when the dialog closes.
  TOutcome Finish();

  Communication::TDevice& FDevice;
  TJobHolder& FJobs;
  std::unique_ptr<Jobs::TCalibrationJob> FJob = std::make_unique<Jobs::TCalibrationJob>();
  std::function<void(const QString&)> FShowError;
  std::function<bool(const QString&)> FAskAbort;
  bool FStepRunning = false; // between a step's start and its end
  TAccelTuneStage FStage = atsUnknown;
  TAccelTuneStage FStageForRun = atsUnknown;
  TOutcome FOutcome;
  QLabel* lbHelp;
  QLabel* lbSteps;
  QPushButton* btnRun;
  QPushButton* btnCancel;
};

} // namespace Zelmar::Shell
