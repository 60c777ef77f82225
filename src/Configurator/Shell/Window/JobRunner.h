#pragma once
// The window's jobs with the unit: each runs on the window's connection, one command at a time,
// stepped on the window's thread as the connection's notifications come. What a job does and
// what it leaves in the records is the job layer's; the runner only holds the running job, and
// the window shows its end.

#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/Job.h"
#include "Configurator/Shell/Window/JobHolder.h"

#include <QObject>

#include <functional>
#include <memory>

namespace Zelmar::Shell {

class TJobRunner : public QObject {
  Q_OBJECT
public:
  using TEnded = std::function<void(Jobs::TUnitJob&)>;

  // AHolder frees each job once its commands have ended.
  TJobRunner(Communication::TDevice& ADevice, TJobHolder& AHolder, QObject* AParent = nullptr);

  // Starts AJob's first command; AEnded runs with the job once it has ended, however it ended
  // (also at once, when the connection refuses that command). A job already over (refused before
  // any command) is not started, and AEnded is not told.
  void Start(std::unique_ptr<Jobs::TUnitJob> AJob, TEnded AEnded);
  // A job runs: its command, or the next one about to start. A command's end counts as running
  // until the window has taken it.
  bool Busy() const;
  // Cancels the running command; no further command of the job starts.
  void Cancel();
  // Cancel was asked for the running job.
  bool Cancelled() const { return FCancelled; }
  // The window is closing: as Cancel, and the job ends without its next command.
  void Close() { Cancel(); }

  // The connection's notifications, on the window's thread: the running command has ended, or
  // the line has gone under it (then no end of its own is told). False when no job ran.
  bool CommandEnded();
  bool LineLost();

private:
  // Hands the ended job to the window, then to the holder.
  void Finish();
  void StartNext();

  Communication::TDevice& FDevice;
  TJobHolder& FHolder;
  std::unique_ptr<Jobs::TUnitJob> FJob;
  TEnded FEnded;
  bool FCancelled = false;   // no further command starts
  bool FEndDue = false;      // a command's end is told: the job goes on from there
  bool FStarting = false;    // in the job's StartNext, which may wait for the user
  bool FLineLostDue = false; // the line went while it did
  std::uint64_t FJobs = 0;   // jobs started: tells the running one from those before
};

} // namespace Zelmar::Shell
