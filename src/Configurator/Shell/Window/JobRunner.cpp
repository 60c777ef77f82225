#include "Configurator/Shell/Window/JobRunner.h"

#include "Configurator/Jobs/UnitConnection.h"

#include <QTimer>

#include <utility>

namespace Zelmar::Shell {

TJobRunner::TJobRunner(Communication::TDevice& ADevice, TJobHolder& AHolder, QObject* AParent)
    : QObject(AParent), FDevice(ADevice), FHolder(AHolder) {}

void TJobRunner::Start(std::unique_ptr<Jobs::TUnitJob> AJob, TEnded AEnded) {
  if (FJob || AJob->Over()) return;
  FJob = std::move(AJob);
  ++FJobs;
  FEnded = std::move(AEnded);
  FCancelled = false;
  StartNext();
}

bool TJobRunner::Busy() const { return FDevice.Active() || FJob != nullptr; }

void TJobRunner::Cancel() {
  FDevice.Cancel();
  // Also too late for the running command, or between two commands of a job: the next one does
  // not start.
  if (FJob) FCancelled = true;
}

void TJobRunner::StartNext() {
  // A job may ask the user before its command (a dialog of its own loop): a line lost meanwhile
  // ends it once it has returned, never under it.
  FStarting = true;
  const auto Refused = FJob->StartNext(FDevice);
  FStarting = false;
  if (std::exchange(FLineLostDue, false)) {
    LineLost();
    return;
  }
  if (Refused) FJob->Stop(*Refused);
  // A command that started tells its end to CommandEnded, which goes on from there (also when
  // it has told it already, before Execute returned); a job that started none has ended here.
  if (FJob->Over() && !FEndDue) Finish();
}

bool TJobRunner::CommandEnded() {
  FHolder.SweepLater();
  if (!FJob) return false;
  FJob->CommandEnded(FDevice, false);
  // The next command starts, or the window is told the job's end, once the framework's thread
  // has left this one's end: a box or a dialog held open must not hold it.
  FEndDue = true;
  QTimer::singleShot(0, this, [this, Job = FJobs] {
    if (FJobs != Job || !FJob) return; // its line went meanwhile
    FEndDue = false;
    if (FJob->Over()) return Finish();
    // A cancel may have come after the command's last look at it, or since it ended.
    if (FCancelled) {
      FJob->Stop(Jobs::Cancelled());
      return Finish();
    }
    StartNext();
  });
  return true;
}

bool TJobRunner::LineLost() {
  FHolder.SweepLater();
  if (!FJob) return false;
  if (FStarting) {
    FLineLostDue = true;
    return true;
  }
  FJob->CommandEnded(FDevice, true);
  FJob->Stop(Jobs::LineLost());
  Finish();
  return true;
}

void TJobRunner::Finish() {
  std::unique_ptr<Jobs::TUnitJob> Job = std::move(FJob);
  const TEnded Ended = std::exchange(FEnded, nullptr);
  FCancelled = false;
  FEndDue = false;
  // The holder frees it off this thread, also should the window's handling throw.
  struct THandOver {
    TJobHolder& Holder;
    std::unique_ptr<Jobs::TUnitJob>& Job;
    ~THandOver() {
      Holder.Hold(std::move(Job));
      Holder.SweepLater();
    }
  } HandOver{FHolder, Job};
  if (Ended) Ended(*Job);
}

} // namespace Zelmar::Shell
