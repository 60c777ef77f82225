#include "Configurator/Shell/Window/DeviceActions.h"

#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Dialogs/AccelTune.h"
#include "Configurator/Shell/Dialogs/PortAssistantDialog.h"
#include "Configurator/Shell/Dialogs/ProvisioningDialog.h"
#include "Configurator/Shell/Dialogs/RestoreDialog.h"
#include "Configurator/Shell/Dialogs/UnitDiffDialog.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Window/WindowProperties.h"
#include "Hardware/Utils/Tracer.h"

#include <QAction>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>

#include <sstream>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

constexpr const char* kRunning = TrNoop("Window", "Выполнение команды");
constexpr int kNamedInText = 5; // the others are in the box's details

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// A message that starts in lower case (a reason of the system's), as a box's text.
QString Sentence(QString AText) {
  if (!AText.isEmpty()) AText[0] = AText[0].toUpper();
  return AText;
}

QString FirmwareQuestion(const Jobs::TFirmwareFacts& AFacts) {
  return Q(Jobs::FirmwareFactsText(AFacts)) + "\n\n" + TrQ("Jobs", Jobs::kFirmwareQuestion);
}

QString FirmwareGo() { return TrQ("Window", "Обновить"); }

} // namespace

std::unique_ptr<QMessageBox> FirmwareConfirmation(QWidget* AParent,
                                                  const Jobs::TFirmwareFacts& AFacts) {
  return CautiousQuestion(AParent, FirmwareQuestion(AFacts), FirmwareGo());
}

bool TDeviceActions::TObserver::ConfirmFirmware(const Jobs::TFirmwareFacts& AFacts) {
  return FWindow.User().ConfirmCautiously(FirmwareQuestion(AFacts), FirmwareGo());
}

void TDeviceActions::TObserver::Progress(int APercent) {
  FWindow.WindowThread().Send([this, APercent] { FWindow.ShowProgress(APercent); });
}

void TDeviceActions::TObserver::Phase(Jobs::TJobPhase APhase) {
  FWindow.WindowThread().Send([this, APhase] {
    // The read-back's progress runs from 0 % again, under a status of its own; the firmware's
    // check runs to its end once started: its popup offers no cancel.
    if (APhase == Jobs::TJobPhase::FirmwareCheck)
      FWindow.Popup().ShowMessage(TrQ("Jobs", Jobs::kFirmwareCheckStarted), false);
    else
      FWindow.SetStatus(TrQ("Jobs", APhase == Jobs::TJobPhase::WriteCheck ? Jobs::kWriteCheck
                                                                          : Jobs::kReadCheck));
  });
}

TDeviceActions::TDeviceActions(TMainForm& AWindow) : FWindow(AWindow) { Bind(); }

TDeviceActions::~TDeviceActions() {
  FDevice.SwapEvents({});
  FDevice.Cancel();
  for (int Wait = 0; FDevice.Active() && Wait < 10000; ++Wait)
    QThread::msleep(1);
}

void TDeviceActions::Bind() {
  // OnActivated comes on this thread (from Execute); the others from framework threads.
  TWindowThread& Thread = FWindow.WindowThread();
  FDevice.SwapEvents({
      [this, &Thread] {
        Thread.Send([this] {
          FWindow.SetStatus(TrQ("Window", kRunning));
          FWindow.UpdateActions();
        });
      },
      [this, &Thread] {
        Thread.Send([this] {
          // A command ended outside any job (a calibration step left running) still ends.
          if (!FRunner.CommandEnded()) FWindow.CommandEnded();
        });
      },
      [this, &Thread](const std::string& AText, std::uint8_t) {
        Thread.Post([this, Text = Q(AText)] { FWindow.DebugLog()->appendPlainText(Text); });
      },
      [this, &Thread] {
        Thread.Post([this] {
          // The lost command ends without a word, and the job with it.
          if (!FRunner.LineLost()) {
            FWindow.ShowMessageBox(mkError, TrQ("Jobs", Jobs::kLineLost));
            FWindow.CommandEnded();
          }
          FWindow.RefreshCommPorts();
          // The lost command ends without its own notification: a close asked for meanwhile
          // goes on now.
          if (FWindow.CloseRequest()) QTimer::singleShot(0, &FWindow, &QWidget::close);
        });
      },
  });
}

void TDeviceActions::SelectPort(const TCommPortRef& APort) {
  if (!APort) return;
  try {
    FDevice.SetPort(APort);
  } catch (const std::exception& E) {
    // What the assistant finds in the way says why, and what to do, in place of the error's own
    // reason: the same sentence twice would read as two faults.
    const QString Obstacles = PortObstaclesText(*APort);
    const QString Headline = Q(Tr("Device", kPortInitFailed));
    const QString Error = Q(E.what());
    if (Obstacles.isEmpty())
      FWindow.ShowMessageBox(mkError, Error);
    else
      FWindow.ShowMessageBox(mkError,
                             (Error.startsWith(Headline) ? Headline : Error) + "\n\n" + Obstacles);
  }
  FWindow.UpdateActions();
}

void TDeviceActions::Run(std::unique_ptr<Jobs::TUnitJob> AJob, TSucceeded ASucceeded,
                         TSucceeded AThen) {
  FWindow.JobStarting();
  FRunner.Start(std::move(AJob), [this, Succeeded = std::move(ASucceeded), Then = std::move(AThen)](
                                     Jobs::TUnitJob& AJob) { Ended(AJob, Succeeded, Then); });
  FWindow.UpdateActions();
}

void TDeviceActions::Ended(Jobs::TUnitJob& AJob, const TSucceeded& ASucceeded,
                           const TSucceeded& AThen) {
  const Jobs::TJobOutcome& Outcome = AJob.Outcome();
  if (FWindow.CloseRequest()) {
    // Closed once this notification is over: the window must not wait for the connection while
    // its thread waits for the window. Should the user then keep it open, it is idle again.
    Record(AJob);
    FWindow.CommandEnded();
    QTimer::singleShot(0, &FWindow, &QWidget::close);
    return;
  }
  if (Outcome.Ok) {
    if (ASucceeded) ASucceeded(AJob);
  } else if (const auto Aftermath = AJob.Aftermath()) {
    // The unit's state after it, and what to do, also after a cancel.
    const QString Why = Outcome.Cancelled ? QString() : Sentence(Q(ShownMessage(Outcome.Message)));
    FWindow.ShowMessageBox(mkError,
                           (Why.isEmpty() ? Why : Why + "\n\n") + Q(ShownMessage(*Aftermath)));
  } else if (!Outcome.Cancelled) {
    ShowFailure(Outcome);
  }
  Record(AJob);
  FWindow.CommandEnded();
  if (Outcome.Ok && AThen) AThen(AJob);
}

void TDeviceActions::ShowFailure(const Jobs::TJobOutcome& AOutcome) {
  QString Text = Sentence(Q(ShownMessage(AOutcome.Message)));
  if (AOutcome.Message == TJournalMessage("Device", DeviceErrorText(errorConnection)))
    // The message says what to check; the assistant looks at the port.
    FWindow.User().ShowMessage(mkError, Text, {},
                               {FWindow.Actions().acPortAssistant->text(),
                                [this] { FWindow.Actions().acPortAssistant->trigger(); }});
  else
    FWindow.ShowMessageBox(mkError, Text);
}

void TDeviceActions::Record(const Jobs::TUnitJob& AJob) {
  Recorded(FRecorder.Record(AJob, FDevice.IMEI(), FDevice.Version()));
}

void TDeviceActions::Recorded(const std::optional<std::string>& AFailure) {
  // The job's own result has been told; a journal that cannot be written must not hide it.
  if (const auto& Failure = AFailure)
    TTracer::GetInstance().Trace(
        "[TDeviceActions] the journal of jobs was not written: " + *Failure, ttError);
  FWindow.JournalChanged();
}

void TDeviceActions::ShowFirmwareInfo() {
  Run(std::make_unique<Jobs::TIdentifyJob>(), [this](Jobs::TUnitJob&) {
    FWindow.ShowMessageBox(
        mkSuccess, TrQ("Window", "Версия прошивки: %1\nВерсия модема: %2\nIMEI: %3")
                       .arg(Q(FDevice.Version()), Q(FDevice.ModemVersion()), Q(FDevice.IMEI())));
  });
}

void TDeviceActions::LoadConfig() {
  // The read replaces the image: unsaved edits are offered to be saved first, as on closing.
  FWindow.CommitEdits();
  TConfigAccessor& Config = FWindow.Config();
  const bool Changed = Config.Changed();
  try {
    FWindow.Document().AskSaveChanges();
  } catch (const std::exception& E) { // the save failed: nothing is read over the edits
    FWindow.ShowMessageBox(mkError, Q(E.what()));
    return;
  }
  if (Changed && !Config.Changed()) FWindow.Marks().SetBaseline(Config.Data()); // saved
  if (FWindow.Document().ActionCanceled()) return;
  Run(std::make_unique<Jobs::TReadJob>(FObserver), [this](Jobs::TUnitJob& AJob) {
    const auto& Read = static_cast<Jobs::TReadJob&>(AJob);
    TConfigAccessor& Config = FWindow.Config();
    FWindow.History().AsOneStep([&] {
      std::istringstream Stream(std::string(Read.Area().begin(), Read.Area().end()));
      Config.Read(Stream);
      FWindow.Configurator().Update();
    });
    FWindow.Marks().SetBaseline(Config.Data());
    FWindow.ShowMessageBox(mkSuccess, Q(ShownMessage(Read.Outcome().Message)));
  });
}

void TDeviceActions::StoreConfig() {
  FWindow.CommitEdits();
  StoreImage(FWindow.Document().ImageForUnit(), {TWindowProperties::VerifyWrites(), {}, {}, false});
}

bool TDeviceActions::ConfirmWrite(const std::string& AChanges) {
  if (!FLookBeforeWrite) return true;
  const bool Agreed = FWindow.User().ConfirmWrite(Q(AChanges));
  // A close asked meanwhile stops the job here, before the store.
  return Agreed && !FRunner.Cancelled();
}

void TDeviceActions::StoreImage(std::vector<std::uint8_t> AImage, Jobs::TWriteOptions AOptions) {
  // With the look, a unit that already holds the image is told so and not written.
  FLookBeforeWrite = TWindowProperties::ShowWriteChanges();
  AOptions.SkipUnchanged = FLookBeforeWrite;
  auto Job =
      std::make_unique<Jobs::TWriteJob>(FDevice, FObserver, std::move(AImage), std::move(AOptions));
  if (Job->Over()) {
    // The unit would take what a load of the same image corrects: never sent.
    const QString Corrected = Q(DescribeAll(Job->Corrections(), true));
    const QStringList Lines = Corrected.split('\n', Qt::SkipEmptyParts);
    QString Text =
        Q(ShownMessage(Job->Outcome().Message)) + "\n\n" + Lines.mid(0, kNamedInText).join('\n');
    if (Lines.size() > kNamedInText)
      Text += TrQ("Window", "\n… и ещё %1").arg(Lines.size() - kNamedInText);
    FWindow.User().ShowMessage(mkError, Text, Corrected);
    return;
  }
  Run(std::move(Job), [this](Jobs::TUnitJob& AJob) {
    const auto& Write = static_cast<Jobs::TWriteJob&>(AJob);
    // A backup written back counts as the document's own write only when they are alike.
    FWindow.Document().UnitWriteSucceeded(Write.Image());
    FWindow.Marks().SetBaseline(Write.Image());
    FWindow.ShowMessageBox(mkSuccess, Q(ShownMessage(Write.Outcome().Message)));
  });
}

void TDeviceActions::Restore() {
  // The unit's IMEI names its backups: the unit is asked first.
  // Shown once the job has ended: a dialog held open must not hold it.
  Run(std::make_unique<Jobs::TIdentifyJob>(), {}, [this](Jobs::TUnitJob&) { ShowRestoreDialog(); });
}

void TDeviceActions::ShowRestoreDialog() {
  std::vector<TBackup> Backups;
  try {
    Backups = Records()->List(FDevice.IMEI());
  } catch (const std::exception& E) {
    FWindow.ShowMessageBox(
        mkError, TrQ("Window", "Не удалось прочитать резервные копии устройства: ") + Q(E.what()));
    return;
  }
  FWindow.CommitEdits();
  TRestoreDialog Dialog(&FWindow, std::move(Backups), FWindow.Document().ImageForUnit());
  Dialog.exec();
  const std::optional<TBackup> Chosen = Dialog.Chosen();
  if (!Chosen) return;
  std::vector<std::uint8_t> Image;
  try {
    Image = Records()->Image(*Chosen);
  } catch (const std::exception& E) {
    FWindow.ShowMessageBox(mkError, BackupNotRead(*Chosen, E.what()));
    return;
  }
  if (Dialog.Choice() == TRestoreDialog::TChoice::Write) {
    // The file is spared when the unit's configuration is kept before the write, and the write
    // goes only to the unit of that IMEI.
    if (ConnectedAndIdle())
      StoreImage(std::move(Image),
                 {TWindowProperties::VerifyWrites(), BackupKey(*Chosen), Chosen->Imei, false});
    else
      FWindow.ShowMessageBox(
          mkError, TrQ("Window", "Резервная копия не записана: устройство не подключено"));
    FWindow.UpdateActions();
    return;
  }
  FWindow.DocumentAction([this, &Image] {
    // As an open: unsaved changes are offered to be saved first.
    FWindow.Document().AskSaveChanges();
    if (FWindow.Document().ActionCanceled()) return;
    // No file holds the backup's image: the marks go on showing what differs from the one that
    // does (or from what the unit last gave).
    FWindow.Document().LoadImage(Image);
  });
}

void TDeviceActions::StoreFirmware(const QString& AFileName) {
  Jobs::TFirmwareFile File;
  try {
    File = Jobs::LoadFirmwareFile(AFileName.toStdString());
  } catch (const Jobs::TFirmwareFileRefused& E) {
    FWindow.ShowMessageBox(mkError, Sentence(Q(E.what())));
    return;
  }
  Run(std::make_unique<Jobs::TFirmwareJob>(FDevice, FObserver, std::move(File)),
      [this](Jobs::TUnitJob& AJob) {
        FWindow.ShowMessageBox(mkSuccess, Q(ShownMessage(AJob.Outcome().Message)));
      });
}

void TDeviceActions::RegisterKey(int ASlot) {
  Run(std::make_unique<Jobs::TKeyJob>(ASlot + 1), [this, ASlot](Jobs::TUnitJob& AJob) {
    // The slot shows it: no box.
    const std::string Key = static_cast<Jobs::TKeyJob&>(AJob).Key();
    auto& Keys = FWindow.Configurator().GetForm<TFormAccessCodes>();
    if (Keys.KeyHolding(Key, ASlot) < 0)
      Keys.SetAccessCode(ASlot, Key);
    else // asked once the unit's thread has gone on, which waits meanwhile
      QTimer::singleShot(0, this, [this, Key, ASlot] { PlaceRegisteredKey(ASlot, Key); });
  });
  if (FDevice.Active()) FWindow.Popup().ShowMessage(TrQ("Jobs", Jobs::kPresentFob));
  FWindow.UpdateActions();
}

void TDeviceActions::PlaceRegisteredKey(int ASlot, const std::string& AKey) {
  auto& Keys = FWindow.Configurator().GetForm<TFormAccessCodes>();
  const int Holder = Keys.KeyHolding(AKey, ASlot);
  if (Holder >= 0) {
    // One fob in two slots is seldom meant: the user says which slot keeps it.
    const QString Shown = Q(VarToString(Keys.Keys()[static_cast<std::size_t>(Holder)]->GetValue()));
    const QString Text =
        TrQ("Window", "Брелок %1 уже записан в «Ключ %2».\nПеренести его в «Ключ %3» или "
                      "оставить в обоих?")
            .arg(Shown)
            .arg(Holder + 1)
            .arg(ASlot + 1);
    switch (
        FWindow.User().Choose(Text, {TrQ("Window", "Перенести"), TrQ("Window", "Оставить в обоих"),
                                     TrQ("Window", "Отмена")})) {
    case 0:
      Keys.SetAccessCode(Holder, "000000000000");
      break;
    case 1:
      break;
    default: // both slots stay as they were
      FWindow.UpdateActions();
      return;
    }
  }
  Keys.SetAccessCode(ASlot, AKey);
  FWindow.UpdateActions();
}

void TDeviceActions::CheckEngine() {
  Run(std::make_unique<Jobs::TEngineCheckJob>(), [this](Jobs::TUnitJob& AJob) {
    FWindow.ShowMessageBox(mkSuccess, Q(ShownMessage(AJob.Outcome().Message)));
  });
}

void TDeviceActions::TuneAccelerometer() {
  if (!ConnectedAndIdle()) return; // the wizard takes over the notifications of the connection
  const TfrmAccelTune::TOutcome Outcome = TfrmAccelTune::Execute(
      &FWindow, FDevice, FWindow.WindowThread(), FJobs,
      [this](const QString& AText) { FWindow.ShowMessageBox(mkError, AText); },
      [this](const QString& AText) { return AgreesToStop(AText); });
  // A wizard closed before its first step did nothing to the unit.
  if (Outcome.Ran) Recorded(FRecorder.Record(Outcome.Record));
  FWindow.UpdateActions();
}

bool TDeviceActions::AgreesToStop(const QString& AQuestion) {
  // Going on is what Escape and closing the box choose.
  return FWindow.User().Choose(AQuestion,
                               {TrQ("Window", "Прервать"), TrQ("Window", "Продолжить")}) == 0;
}

void TDeviceActions::CompareWithUnit() {
  // Shown once the read has ended and is journalled: a dialog held open must not hold the job.
  Run(std::make_unique<Jobs::TReadJob>(FObserver), {}, [this](Jobs::TUnitJob& AJob) {
    ShowUnitDifferences(static_cast<Jobs::TReadJob&>(AJob).Area());
  });
}

void TDeviceActions::ShowUnitDifferences(const std::vector<std::uint8_t>& AUnit) {
  FWindow.CommitEdits();
  const std::vector<std::uint8_t> Document = FWindow.Document().ImageForUnit();
  TUnitDiffDialog Dialog(&FWindow, CompareImages(Document, AUnit), Document);
  if (Dialog.exec() != QDialog::Accepted || !Dialog.AnyTaken()) return;
  // One change of the document, the pages refreshed: what the mixture makes unsound (a value
  // its new neighbour forbids) is corrected, and the notice says so.
  FWindow.DocumentAction([this, &Dialog] { FWindow.Document().LoadImage(Dialog.Result()); });
}

void TDeviceActions::Provision(std::vector<TCommPortRef> APorts) {
  if (Busy()) return;
  FWindow.CommitEdits();
  const TCommPortRef Held = FDevice.Port();
  FDevice.SetPort(nullptr);
  {
    TProvisioningDialog Dialog(&FWindow, std::move(APorts), FWindow.Document().ImageForUnit(),
                               [this](const QString& AText) { return AgreesToStop(AText); });
    Dialog.exec();
  }
  if (Held) SelectPort(Held);
  FWindow.UpdateActions();
}

} // namespace Zelmar::Shell
