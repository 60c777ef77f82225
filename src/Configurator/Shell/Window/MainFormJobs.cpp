// The window's record of its jobs with the unit: the backup kept before anything overwrites
// the unit's configuration, the journal line at each job's end, and the restore of a backup.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Dialogs/RestoreDialog.h"
#include "Configurator/Shell/Window/WindowProperties.h"
#include "Hardware/Utils/Tracer.h"

#include <QTabWidget>

#include <fstream>
#include <iterator>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

// A message of the command line's, which starts in lower case, as a box's text.
QString Sentence(QString AText) {
  if (!AText.isEmpty()) AText[0] = AText[0].toUpper();
  return AText;
}

// A failure as the journal keeps it: a message of the connection or the window by its Russian
// text, so that each window shows it in its own language; any other (a system's reason with a
// path) as it was shown.
TJournalMessage JournalFailure(const QString& AShown) {
  const auto Shown = [](const std::string& AText) { return Q(AText).remove('\r'); };
  for (int Code = 0; Code <= static_cast<int>(errorVerify); ++Code) {
    const auto Each = static_cast<TDeviceErrorCode>(Code);
    if (AShown == Shown(DeviceErrorMessage(Each))) return {"Device", DeviceErrorText(Each)};
  }
  if (AShown == TrQ("Window", kLineLost)) return {"Window", kLineLost};
  return AShown.toStdString();
}

} // namespace

void TMainForm::BeginJob(TJob AKind, std::string ASha256) {
  FJob = TRunningJob{AKind, std::move(ASha256), {}, {}};
  FCancelled = false;
}

void TMainForm::JobSucceeded(const TJournalMessage& AMessage, bool AQuiet) {
  if (FJob) FJob->Outcome = AMessage;
  if (!AQuiet) ShowMessageBox(mkSuccess, Q(ShownMessage(AMessage)));
}

void TMainForm::EndJob(bool AOk, const QString& AFailure) {
  if (!FJob) return;
  const TRunningJob Job = std::move(*FJob);
  FJob.reset();
  QString Failure = AFailure;
  Failure.remove('\r'); // as the box showed it
  AppendJob({std::chrono::system_clock::now(), FDevice.IMEI(), FDevice.Version(), Job.Kind, AOk,
             AOk ? Job.Outcome : JournalFailure(Failure), Job.Sha256});
}

void TMainForm::AppendJob(const TJobRecord& ARecord) {
  try {
    TJobJournal().Append(ARecord);
  } catch (const std::exception&) {
    // The job's own result has been told; a journal that cannot be written must not hide it.
    TTracer::GetInstance().TraceException("[TMainForm] the journal of jobs was not written");
  }
  if (FPages->currentWidget() == FAbout) FAbout->RefreshJournal();
}

void TMainForm::KeepBackupThen(std::function<void()> ANext, std::optional<TRestoring> ARestoring) {
  auto& Read = FCommands.Hold(std::make_unique<TCommandGetConfig>());
  BindProgress(Read.OnPersentComplete);
  Read.OnSuccessful = [this, &Read, Restoring = std::move(ARestoring)] {
    const std::vector<std::uint8_t> Area = Read.Config();
    Send([this, &Area, &Restoring] { KeepBackup(Area, Restoring); });
  };
  StartCommand(Read, std::move(ANext));
}

void TMainForm::KeepBackup(const std::vector<std::uint8_t>& AArea,
                           const std::optional<TRestoring>& ARestoring) {
  if (ARestoring && ARestoring->Imei != FDevice.IMEI()) {
    // Another unit was plugged in since its backups were listed.
    if (FJob)
      FJob->Failure =
          TrQ("Window",
              "Резервная копия устройства с IMEI %1 не записана: подключено устройство с IMEI %2")
              .arg(Q(ARestoring->Imei), Q(FDevice.IMEI()));
    return;
  }
  try {
    TBackupStore Store; // with the limit saved beside the backups
    KeepUnitConfiguration(Store, FDevice.IMEI(), AArea, std::chrono::system_clock::now(),
                          ARestoring ? ARestoring->Path : std::string());
  } catch (const TBackupFailed& E) {
    // Told when the read has ended; then nothing is written.
    if (FJob) FJob->Failure = Sentence(Q(E.what()));
  }
}

void TMainForm::Restore() {
  // The unit's IMEI names its backups: the unit is asked first.
  auto& Identify = FCommands.Hold(std::make_unique<TCommand>());
  StartCommand(Identify, [this] {
    CommandEnded();
    ShowRestoreDialog();
  });
}

void TMainForm::ShowRestoreDialog() {
  std::vector<TBackup> Backups;
  try {
    Backups = TBackupStore().List(FDevice.IMEI());
  } catch (const std::exception& E) {
    ShowMessageBox(mkError, TrQ("Window", "Не удалось прочитать резервные копии устройства: ") +
                                Q(E.what()));
    return;
  }
  CommitEdits();
  TRestoreDialog Dialog(this, std::move(Backups), FDocument.ImageForUnit());
  Dialog.exec();
  const std::optional<TBackup> Chosen = Dialog.Chosen();
  if (!Chosen) return;
  std::ifstream File(Chosen->Path, std::ios::binary);
  const std::vector<std::uint8_t> Image(std::istreambuf_iterator<char>(File), {});
  if (!File || Image.size() != kConfigSize) {
    ShowMessageBox(mkError, TrQ("Window", "Не удалось прочитать файл \"%1\"").arg(Q(Chosen->Path)));
    return;
  }
  if (Dialog.Choice() == TRestoreDialog::TChoice::Write) {
    if (ConnectedAndIdle())
      StoreImage(Image, TRestoring{Chosen->Path, Chosen->Imei});
    else
      ShowMessageBox(mkError,
                     TrQ("Window", "Резервная копия не записана: устройство не подключено"));
    UpdateActions();
    return;
  }
  DocumentAction([this, &Image] {
    // As an open: unsaved changes are offered to be saved first.
    FDocument.AskSaveChanges();
    if (FDocument.ActionCanceled()) return;
    // No file holds the backup's image: the marks go on showing what differs from the one that
    // does (or from what the unit last gave).
    FDocument.LoadImage(Image);
  });
}

} // namespace Zelmar::Shell
