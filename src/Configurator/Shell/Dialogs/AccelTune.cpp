/*
 * A modal wizard steps through the stages from prepare to finish. Each press of the run button
 * either moves to the next stage or starts the calibration job's next request. Execute swaps in
 * device notifications that pass through TWindowThread::Send. Activated disables the button while
 * a step runs; Deactivated reports the end to the job and presses on by itself. Finish stops an
 * unfinished job and builds the outcome. The destructor hands the job to the holder, since its
 * last request may still be ending.
 */
#include "Configurator/Shell/Dialogs/AccelTune.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Jobs/JobRecorder.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

// TrNoop only marks the text; TrQ translates it wherever it is shown.
constexpr const char* kTitle = TrNoop("Window", "Настройка акселерометра");

struct TStageTexts {
  const char* Help;
  const char* Running;
  const char* Steps;
  const char* Button;
};

// Indexed by stage.
constexpr TStageTexts kStages[] = {
    {"", "", "", ""},
    {TrNoop("Window", "Будет выполнена калибровка встроенного акселерометра.\nЗаводские настройки "
                      "при этом будут утеряны."),
     "", TrNoop("Window", "подготовка..."), TrNoop("Window", "Продолжить")},
    {TrNoop("Window", "Зафиксируйте плату верхней стороной вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка верхней стороной вверх"), TrNoop("Window", "шаг 1 из 6"),
     TrNoop("Window", "Далее >")},
    {TrNoop("Window", "Зафиксируйте плату нижней стороной вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка нижней стороной вверх"), TrNoop("Window", "шаг 2 из 6"),
     TrNoop("Window", "Далее >")},
    {TrNoop("Window", "Зафиксируйте плату правым ребром вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка правым ребром вверх"), TrNoop("Window", "шаг 3 из 6"),
     TrNoop("Window", "Далее >")},
    {TrNoop("Window", "Зафиксируйте плату левым ребром вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка левым ребром вверх"), TrNoop("Window", "шаг 4 из 6"),
     TrNoop("Window", "Далее >")},
    {TrNoop("Window", "Зафиксируйте плату передним ребром вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка передним ребром вверх"), TrNoop("Window", "шаг 5 из 6"),
     TrNoop("Window", "Далее >")},
    {TrNoop("Window", "Зафиксируйте плату задним ребром вверх и нажмите Далее"),
     TrNoop("Window", "Калибровка задним ребром вверх"), TrNoop("Window", "шаг 6 из 6"),
     TrNoop("Window", "Далее >")},
    {"", "", "", TrNoop("Window", "Закрыть")}, // the job's own success text
};

// The stage's value is the row index, so kStages must keep one row per enumerator in declaration
// order, nine rows from atsUnknown to atsFinish.
const TStageTexts& Texts(TAccelTuneStage AStage) {
  return kStages[static_cast<std::size_t>(AStage)];
}

// Relies on the enumerators atsTop to atsBack being consecutive: six stages.
bool IsOrientation(TAccelTuneStage AStage) { return AStage >= atsTop && AStage <= atsBack; }

} // namespace

// The thread parameter is unnamed here; only Execute uses it.
TfrmAccelTune::TfrmAccelTune(QWidget* AParent, TDevice& ADevice, TWindowThread&, TJobHolder& AJobs,
                             std::function<void(const QString&)> AShowError,
                             std::function<bool(const QString&)> AAskAbort)
    : QDialog(AParent), FDevice(ADevice), FJobs(AJobs), FShowError(std::move(AShowError)),
      FAskAbort(std::move(AAskAbort)), lbHelp(new QLabel(this)), lbSteps(new QLabel(this)),
      btnRun(new QPushButton(this)), btnCancel(new QPushButton(TrQ("Window", "Отмена"), this)) {
  setFixedSize(411, 124);
  // The labels span the width less a 16-pixel margin on each side.
  lbHelp->setGeometry(16, 8, 411 - 32, 62);
  lbHelp->setAlignment(Qt::AlignCenter);
  lbHelp->setWordWrap(true);
  lbSteps->setGeometry(16, 66, 411 - 32, 15);
  lbSteps->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lbSteps->setEnabled(false);
  btnRun->setGeometry(208, 85, 80, 25);
  btnRun->setDefault(true);
  // While a step runs "Далее >" is disabled and the focus falls to "Отмена": Enter must not
  // cancel the calibration there, only the default button takes it.
  btnCancel->setAutoDefault(false);
  btnCancel->setGeometry(120, 85, 80, 25);
  connect(btnRun, &QPushButton::clicked, this, [this] { RunPressed(); });
  // Goes through the overridden reject, which may ask before leaving.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // FStageForRun is still atsUnknown, so the first press only advances to atsTop.
  SetStage(atsPrepare);
}

TfrmAccelTune::~TfrmAccelTune() {
  // Its last request may still be ending: the holder frees the job once it has.
  FJobs.Hold(std::move(FJob));
  FJobs.SweepLater();
}

TfrmAccelTune::TOutcome TfrmAccelTune::Finish() {
  // Closed before its end: the steps after the last one that ran never did.
  if (!FJob->Over()) FJob->Stop(Jobs::Cancelled());
  const Jobs::TJobOutcome& End = FJob->Outcome();
  FOutcome.Ok = End.Ok;
  FOutcome.Message = ShownMessage(End.Message);
  FOutcome.Record = Jobs::JobRecord(*FJob, FDevice.IMEI(), FDevice.Version());
  return FOutcome;
}

TfrmAccelTune::TOutcome TfrmAccelTune::Execute(QWidget* AParent, TDevice& ADevice,
                                               TWindowThread& AThread, TJobHolder& AJobs,
                                               std::function<void(const QString&)> AShowError,
                                               std::function<bool(const QString&)> AAskAbort) {
  TfrmAccelTune Dialog(AParent, ADevice, AThread, AJobs, std::move(AShowError),
                       std::move(AAskAbort));
  // Becomes null when Dialog is destroyed, so a notification handled after Execute returns does
  // nothing.
  QPointer<TfrmAccelTune> Guard(&Dialog);
  TWindowThread* Thread = &AThread;
  // The notifications go through the window's hand-over, which outlives the dialog; there, on
  // the window's thread, the dialog is asked for only while it exists.
  TDeviceEvents Mine = ADevice.Events();
  Mine.OnActivated = [Thread, Guard] {
    Thread->Send([Guard] {
      if (Guard) Guard->Activated();
    });
  };
  Mine.OnDeactivated = [Thread, Guard] {
    Thread->Send([Guard] {
      if (Guard) Guard->Deactivated();
    });
  };
  // Restore is declared after Dialog and is destroyed first, so the previous notifications are
  // back before the dialog goes, on every way out of Execute.
  TDeviceEvents Previous = ADevice.SwapEvents(std::move(Mine));
  struct TRestore {
    TDevice& Device;
    TDeviceEvents& Events;
    ~TRestore() { Device.SwapEvents(std::move(Events)); }
  } Restore{ADevice, Previous};
  Dialog.exec();
  // Evaluated before Restore and Dialog are destroyed.
  return Dialog.Finish();
}

QString TfrmAccelTune::HelpText() const { return lbHelp->text(); }
QString TfrmAccelTune::StepsText() const { return lbSteps->text(); }

void TfrmAccelTune::SetStage(TAccelTuneStage AStage) {
  FStage = AStage;
  const TStageTexts& Stage = Texts(AStage);
  // The finish row's help is empty; the job's own success text from the "Jobs" context is shown
  // instead.
  lbHelp->setText(AStage == atsFinish ? TrQ("Jobs", Jobs::kCalibrationDone)
                                      : TrQ("Window", Stage.Help));
  lbSteps->setText(TrQ("Window", Stage.Steps));
  btnRun->setText(TrQ("Window", Stage.Button));
  // The last page has no step to name, and nothing left to cancel beside its "Закрыть".
  setWindowTitle(*Stage.Steps
                     ? QString("%1, %2").arg(TrQ("Window", kTitle), TrQ("Window", Stage.Steps))
                     : TrQ("Window", kTitle));
  btnCancel->setVisible(AStage != atsFinish);
}

void TfrmAccelTune::NextStage() {
  // Moves by one enumerator; atsFinish stays put.
  if (FStage != atsFinish) SetStage(static_cast<TAccelTuneStage>(static_cast<int>(FStage) + 1));
}

// Trace: at atsPrepare a press advances to atsTop and arms it. The next press starts that step's
// request. Its end calls RunPressed again, which advances to atsBottom and arms it, and so on.
// After atsBack ends, the wizard reaches atsFinish, whose press accepts. That is eight presses in
// all.
void TfrmAccelTune::RunPressed() {
  if (FStage == atsFinish) {
    accept();
    return;
  }
  if (!IsOrientation(FStageForRun)) {
    NextStage();
    FStageForRun = FStage;
    return;
  }
  // A non-empty result carries the refusal; no request went out.
  if (const auto Refused = FJob->StartNext(FDevice)) {
    // Refused or not started: the orientation stays armed, so a further press tries again.
    SetStage(FStage);
    EnableRun();
    FShowError(QString::fromStdString(ShownMessage(Refused->Failure)));
    return;
  }
  FOutcome.Ran = true;
  // Disarmed, so the step's end advances to the next stage instead of starting this orientation
  // twice.
  FStageForRun = atsUnknown;
}

void TfrmAccelTune::EnableRun() {
  // Disabling it moved the focus away; Enter goes on with the next step.
  btnRun->setEnabled(true);
  btnRun->setDefault(true);
  btnRun->setFocus();
}

void TfrmAccelTune::Activated() {
  FStepRunning = true;
  // Shows the running text in place of the instructions until the step ends.
  lbHelp->setText(TrQ("Window", Texts(FStage).Running) + "...");
  btnRun->setEnabled(false);
}

void TfrmAccelTune::Deactivated() {
  FStepRunning = false;
  EnableRun();
  // The job hears of the step's end before the dialog decides what follows.
  FJob->CommandEnded(FDevice, false);
  // A job that ended in failure skips the remaining orientations and shows its failure on the
  // finish page.
  if (FJob->Over() && !FJob->Outcome().Ok) {
    SetStage(atsFinish);
    lbHelp->setText(QString::fromStdString(ShownMessage(FJob->Outcome().Message)));
    return;
  }
  // As if pressed: FStageForRun was disarmed at the start, so this advances and arms the next
  // orientation.
  RunPressed();
}

QString TfrmAccelTune::AbortText() const {
  // Counts the orientations before the current one; for example, atsLeft (5) minus atsTop (2)
  // gives 3. Outside the orientations it is 0.
  const int Done = IsOrientation(FStage) ? static_cast<int>(FStage) - static_cast<int>(atsTop) : 0;
  QString State;
  if (!FOutcome.Ran)
    State = TrQ("Window", "Блок не изменён: ни один шаг калибровки ему ещё не передан.");
  else if (FStepRunning && FStage == atsBack)
    State = TrQ("Window", "Блок выполняет последний шаг: если он его завершит, новая калибровка "
                          "сохранится, иначе в блоке останутся прежние значения.");
  else
    State = TrQ("Window", "Выполнено шагов: %1 из 6. Блок сохраняет калибровку только после "
                          "шестого шага, поэтому в нём остаются прежние значения; чтобы "
                          "откалибровать его, пройдите все шаги заново.")
                .arg(Done);
  return TrQ("Window", "Прервать калибровку акселерометра?") + "\n" + State;
}

void TfrmAccelTune::reject() {
  // Before the first step and after the last there is nothing to lose.
  const bool Begun = IsOrientation(FStage);
  // Outside the orientations the dialog closes at once. Inside them, it closes only if FAskAbort
  // is set and answers true; with no FAskAbort, it never leaves.
  if (Begun && !(FAskAbort && FAskAbort(AbortText()))) return;
  QDialog::reject();
}

} // namespace Zelmar::Shell
