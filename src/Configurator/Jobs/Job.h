#pragma once
// A job with a unit, as every front end runs it: the window, the command line and provisioning
// drive the same jobs, so each rule (the backup before a write, the firmware's size, the
// read-back, what the journal keeps) is written once, here.
//
// A job is a short sequence of commands with its rules between them. A driver starts the next
// command (StartNext), waits for the connection to tell its end, and hands the end over
// (CommandEnded); the job then acts on it (keeps a backup, judges a size) and knows what comes
// next, until it is Over() and Outcome() holds how it ended. The command line and provisioning
// drive a job on their own thread (TUnitConnection::RunJob); the window steps through it on its
// thread, one command end at a time, as the connection's notifications come.
//
// Threads: everything but CancelRefusal comes from the driver's thread, one call at a time. The
// observer's Progress and Phase come from the framework's threads while a command runs.

#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Communication/Command.h"
#include "Configurator/Communication/Device.h"
#include "Configurator/Records/Journal.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar::Jobs {

struct TFirmwareFacts;

// A new phase of the running command, with its own progress from 0 %.
enum class TJobPhase {
  ReadCheck,    // the second read of a read that is checked
  WriteCheck,   // the read-back of a write: the unit has taken every chunk
  FirmwareCheck // the unit checks the firmware written; it cannot be cancelled any more
};

// What a front end shows while a job runs. Every call has a default that shows nothing.
class IJobObserver {
public:
  virtual ~IJobObserver() = default;
  // The running command's progress; on a framework thread.
  virtual void Progress(int) {}
  // On a framework thread, between two progress reports.
  virtual void Phase(TJobPhase) {}
  // The unit's configuration is kept at APath before anything overwrites it; driver's thread.
  virtual void BackupKept(const std::string&) {}
  // Whether the firmware of AFacts goes into the unit; asked once the unit is known, before its
  // backup and the first chunk. Driver's thread.
  virtual bool ConfirmFirmware(const TFirmwareFacts&) { return true; }
  // Before a configuration write stores anything, once the unit's configuration is read: what
  // the write changes on the unit (the unit's value first) and AText, the same as diff prints it
  // (or, where no setting differs, how many bytes do). False ends the job cancelled, the unit
  // untouched. Driver's thread, outside any command's notification.
  virtual bool ConfirmWrite(const std::vector<TDifference>&, const std::string& /*AText*/) {
    return true;
  }
};

// How a command ended, as the job takes it.
struct TStepEnd {
  bool Ok = false;
  bool Cancelled = false;  // the user stopped it
  bool LineLost = false;   // the unit's line went away under it
  TJournalMessage Failure; // why not Ok, in no language
};

// How a job ended: one record of the journal, once the unit's identity is added.
struct TJobOutcome {
  bool Ok = false;
  bool Cancelled = false;
  bool LineLost = false;
  bool ReachedUnit = false; // a command was started; else the job failed before (a bad file)
  TJournalMessage Message;  // the success text, or why it failed
  std::string Sha256;       // of the image read or sent; empty when none
  TImageState Image = TImageState::None;
};

class TUnitJob {
public:
  explicit TUnitJob(Zelmar::TJob AKind) : FKind(AKind) {}
  virtual ~TUnitJob() = default;
  TUnitJob(const TUnitJob&) = delete;
  TUnitJob& operator=(const TUnitJob&) = delete;

  // As the journal names it.
  Zelmar::TJob Kind() const { return FKind; }
  // Whether the journal keeps it (every job with the unit but the identification).
  bool Journalled() const { return FJournalled; }

  // Whether the job has ended: refused before its first command (an empty file), or done.
  bool Over() const { return FOver; }
  // Starts the job's next command on ADevice. The connection's refusal, if it refused to start
  // it: the driver then stops the job with it (or tries again). None also once the job is over.
  std::optional<TStepEnd> StartNext(Communication::TDevice& ADevice, bool ALineLost = false);
  // The command StartNext started has ended on ADevice (ALineLost: its line went away).
  void CommandEnded(const Communication::TDevice& ADevice, bool ALineLost);
  // Ends the job before its next command: the user stopped it, or its line went away.
  void Stop(const TStepEnd& AEnd);
  // Whether the command it started last still runs (also while it tells its end).
  bool Active() const { return FLast && FLast->Active(); }

  const TJobOutcome& Outcome() const { return FOutcome; }
  // What the user must know of the unit once the job has not succeeded (the state it may be
  // left in, what to do), in no language; none when the failure says all.
  virtual std::optional<TJournalMessage> Aftermath() const { return std::nullopt; }
  // Set while the running command must not be cancelled: why, a text of the "Jobs" context, to
  // tell the user who asks. Any thread.
  const char* CancelRefusal() const { return FCancelRefusal.load(); }

protected:
  // The command to run next (the job keeps it until its end), or none once the job has ended.
  virtual Communication::TCommand* Next() = 0;
  // The command Next gave last has ended, or AEnd stops the job before it.
  virtual void Ended(const TStepEnd& AEnd) = 0;

  // The job ends with success AMessage, or fails with AWhy (a step's end keeps its flags). The
  // first end stands.
  void Succeed(const TJournalMessage& AMessage);
  void Fail(const TJournalMessage& AWhy);
  void FailStep(const TStepEnd& AEnd);
  void SetImage(const std::string& ASha256, TImageState AState);
  void SetImageState(TImageState AState) { FOutcome.Image = AState; }
  void RefuseCancel(const char* AWhy) { FCancelRefusal.store(AWhy); }
  void NotJournalled() { FJournalled = false; }

private:
  const Zelmar::TJob FKind;
  bool FJournalled = true;
  bool FOver = false;
  TJobOutcome FOutcome;
  Communication::TCommand* FRunning = nullptr; // started, its end not taken yet
  Communication::TCommand* FLast = nullptr;    // started last
  std::atomic<const char*> FCancelRefusal{nullptr};
};

} // namespace Zelmar::Jobs
