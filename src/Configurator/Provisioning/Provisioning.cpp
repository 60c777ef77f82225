/*
 * Runs every added port's unit on a thread of its own and keeps each unit's outcome in a slot
 * reserved by Add. RunUnit wraps Provision so any throw becomes a failed outcome, and always ends
 * in Finish, which stores the outcome under FGuard and calls OnFinished. Provision connects,
 * identifies the unit, builds its image from the template and its table row, runs a write job
 * whose observer turns job phases into unit phases, and journals the job or a refusal once the
 * connection is closed. Cancel sets the event the connections watch; Wait joins the threads.
 */
#include "Configurator/Provisioning/Provisioning.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Jobs/DeviceJobs.h"
#include "Configurator/Jobs/JobRecorder.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Records/Journal.h"
#include "Hardware/Utils/Tracer.h"

#include <atomic>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Zelmar {

using namespace Communication;

TProvisioning::TProvisioning(TProvisionPlan APlan, TEvents AEvents)
    : FPlan(std::move(APlan)), FEvents(std::move(AEvents)) {}

TProvisioning::~TProvisioning() {
  // Cancel first so running units stop; joining also keeps a joinable thread from being destroyed,
  // which would end the program.
  Cancel();
  Wait();
}

std::optional<std::size_t> TProvisioning::Add(const TCommPortRef& APort) {
  if (Cancelled()) return std::nullopt;
  std::size_t Unit = 0;
  {
    std::lock_guard Lock(FGuard);
    // The slot is reserved before the thread starts, so Finish always finds it and Outcome gives
    // none until the unit ends.
    Unit = FOutcomes.size();
    FOutcomes.emplace_back();
  }
  try {
    // FThreads is not guarded: Add and Wait belong to the adding thread.
    FThreads.emplace_back([this, Unit, APort] { RunUnit(Unit, APort); });
  } catch (const std::system_error& E) {
    // No thread for it: the unit is told as failed, never silently left out.
    TUnitOutcome Outcome;
    Outcome.Unit = Unit;
    Outcome.Port = APort->Name();
    Outcome.Message = E.what();
    Finish(Outcome);
  }
  return Unit;
}

std::optional<TUnitOutcome> TProvisioning::Outcome(std::size_t AUnit) const {
  std::lock_guard Lock(FGuard);
  return AUnit < FOutcomes.size() ? FOutcomes[AUnit] : std::nullopt;
}

void TProvisioning::Finish(const TUnitOutcome& AOutcome) {
  {
    std::lock_guard Lock(FGuard);
    FOutcomes[AOutcome.Unit] = AOutcome;
  }
  // A throwing callback is traced, not let out, as an exception leaving a unit's thread would end
  // the program.
  try {
    if (FEvents.OnFinished) FEvents.OnFinished(AOutcome);
  } catch (const std::exception& E) {
    TTracer::GetInstance().Trace(std::string("[Provisioning] OnFinished: ") + E.what(), ttError);
  }
}

void TProvisioning::Cancel() { FCancel.Set(); }

std::vector<TUnitOutcome> TProvisioning::Wait() {
  for (std::thread& Thread : FThreads)
    if (Thread.joinable()) Thread.join();
  // Joined outside the lock, since ending units take FGuard in Finish.
  std::lock_guard Lock(FGuard);
  std::vector<TUnitOutcome> Result;
  for (const auto& Outcome : FOutcomes)
    if (Outcome) Result.push_back(*Outcome);
  return Result;
}

void TProvisioning::RunUnit(std::size_t AUnit, TCommPortRef APort) {
  TUnitOutcome Outcome;
  Outcome.Unit = AUnit;
  Outcome.Port = APort->Name();
  // Whatever goes wrong stays this unit's: nothing may leave its thread and end the others.
  try {
    Provision(Outcome, APort);
  } catch (const std::exception& E) {
    Outcome.Ok = false;
    Outcome.Message = E.what();
  } catch (...) {
    Outcome.Ok = false;
    Outcome.Message = Tr("Provisioning", "непредвиденная ошибка");
  }
  Finish(Outcome);
}

void TProvisioning::Provision(TUnitOutcome& AOutcome, const TCommPortRef& APort) {
  TUnitOutcome& Outcome = AOutcome;
  const std::size_t AUnit = Outcome.Unit;
  // Time spans connecting through the end of the job, not the journal.
  const auto Started = std::chrono::steady_clock::now();
  const auto Progress = [&](TUnitPhase APhase, int APercent) {
    if (!FEvents.OnProgress) return;
    try {
      FEvents.OnProgress(AUnit, APhase, APercent);
    } catch (const std::exception& E) {
      TTracer::GetInstance().Trace(std::string("[Provisioning] OnProgress: ") + E.what(), ttError);
    }
  };
  // The unit's phase as its write job goes: the backup's read, the store, its read-back.
  class TObserver : public Jobs::IJobObserver {
  public:
    // Progress from the write job is reported under the current phase: reading until BackupKept,
    // then writing, and verifying once the job enters WriteCheck; on a dry run BackupKept records
    // the backup's path but the phase stays reading, as nothing is written.
    TObserver(std::function<void(TUnitPhase, int)> AProgress, TUnitOutcome& AOutcome, bool ADryRun)
        : FReport(std::move(AProgress)), FOutcome(AOutcome), FDryRun(ADryRun) {}
    void Progress(int APercent) override { FReport(FPhase.load(), APercent); }
    void Phase(Jobs::TJobPhase APhase) override {
      if (APhase == Jobs::TJobPhase::WriteCheck) FPhase = TUnitPhase::upVerifying;
    }
    void BackupKept(const std::string& APath) override {
      FOutcome.Backup = APath;
      if (FDryRun) return;
      FPhase = TUnitPhase::upWriting;
      FReport(TUnitPhase::upWriting, 0);
    }

  private:
    const std::function<void(TUnitPhase, int)> FReport;
    TUnitOutcome& FOutcome;
    const bool FDryRun;
    std::atomic<TUnitPhase> FPhase{TUnitPhase::upReading};
  } Observer(Progress, Outcome, FPlan.DryRun);

  Jobs::TJobRecorder Recorder(Jobs::TJobRecorder::TTraffic::Unit);
  std::string Firmware;
  // The journal's record, once the unit is known: the write job's, or the refusal of its image.
  std::optional<TJobRecord> Refused;
  std::unique_ptr<Jobs::TWriteJob> Job;
  const auto Say = [&](bool AOk, const TJournalMessage& AMessage) {
    Outcome.Ok = AOk;
    Outcome.Message = ShownMessage(AMessage);
  };
  {
    // Scoped to this block so its destructor gives the port back before Time is taken and the
    // journal written.
    Jobs::TUnitConnection Connection({FCancel, [this] { return FCancel.IsSet(); }});
    // Invoked at once so each failing step can return straight to the block's end.
    [&] {
      Progress(TUnitPhase::upConnecting, 0);
      try {
        Connection.Device().SetPort(APort);
      } catch (const TDeviceError& E) {
        return Say(false, TJournalMessage(E.what()));
      }
      Progress(TUnitPhase::upIdentifying, 0);
      Jobs::TIdentifyJob Identify;
      if (const auto& End = Connection.RunJob(Identify); !End.Ok) return Say(false, End.Message);
      Outcome.Imei = Connection.Device().IMEI();
      // Ok with its IMEI only: Job and Refused stay empty, so nothing is journalled.
      if (FPlan.IdentifyOnly) {
        Outcome.Ok = true;
        return;
      }
      Firmware = Connection.Device().Version();
      Recorder.Opened(Connection.Device());
      const auto Refuse = [&](const TJournalMessage& AShown, const TJournalMessage& AJournalled) {
        Say(false, AShown);
        // A refusal is journalled as the job the plan meant: a read on a dry run, else a write.
        Refused = TJobRecord{std::chrono::system_clock::now(),
                             Outcome.Imei,
                             Firmware,
                             FPlan.DryRun ? TJob::Read : TJob::Write,
                             false,
                             AJournalled,
                             {},
                             TImageState::None};
      };
      const TCarRow* Row = nullptr;
      // Without a table Row stays null and the unit gets the template as it is.
      if (FPlan.Cars) {
        Row = FPlan.Cars->Find(Outcome.Imei);
        if (!Row) {
          const TJournalMessage Missing{
              "Provisioning", TrNoop("Provisioning", "IMEI %1 нет в таблице"), {Outcome.Imei}};
          return Refuse(Missing, Missing);
        }
      }
      // Before anything is written, or even read: a refused value fails the unit here.
      TImage Image;
      try {
        Image = UnitImage(FPlan.Template, Row);
      } catch (const TRowValueError& E) {
        // The value may be a phone number or a code: the journal, which support receives, names
        // the setting only.
        return Refuse(std::string(E.what()) + Tr("Provisioning", "; устройство не изменено"),
                      {"Provisioning",
                       TrNoop("Provisioning", "%1: значение из таблицы не принято (в журнал оно "
                                              "не пишется); устройство не изменено"),
                       {E.Setting}});
      }
      Progress(TUnitPhase::upReading, 0);
      Job = std::make_unique<Jobs::TWriteJob>(
          Connection.Device(), Observer, Image,
          Jobs::TWriteOptions{FPlan.Verify, {}, {}, FPlan.DryRun});
      const Jobs::TJobOutcome& End = Connection.RunJob(*Job);
      Outcome.Changes = Job->Changes();
      // Past the last chunk the unit has taken the whole image; only its check may be missing.
      if (!End.Ok && End.Image == TImageState::Confirmed)
        return Say(false, {"Provisioning",
                           TrNoop("Provisioning", "Конфигурация записана, но не проверена: %1"),
                           {ShownMessage(End.Message)}});
      Say(End.Ok, End.Message);
    }();
  } // the port is given back before the unit counts as ended
  Outcome.Time = std::chrono::steady_clock::now() - Started;
  std::optional<std::string> JournalFailure;
  if (Job)
    JournalFailure = Recorder.Record(*Job, Outcome.Imei, Firmware);
  else if (Refused)
    JournalFailure = Recorder.Record(*Refused);
  // A journal failure is traced but leaves the unit's outcome as it is.
  if (JournalFailure)
    TTracer::GetInstance().Trace("[Provisioning] journal: " + *JournalFailure, ttError);
  // Reached only when Provision does not throw; a throw skips both the journal and this.
  Progress(TUnitPhase::upDone, 100);
}

namespace {

std::string CsvField(const std::string& AText) {
  // Quoted only when it holds a comma, quote or line break, with inner quotes doubled, so a"b
  // becomes "a""b".
  if (AText.find_first_of(",\"\n\r") == std::string::npos) return AText;
  std::string Result = "\"";
  for (char C : AText) {
    if (C == '"') Result += '"';
    Result += C;
  }
  return Result + "\"";
}

} // namespace

std::string ProvisionReport(const std::vector<TUnitOutcome>& AOutcomes) {
  std::ostringstream Text;
  Text << "port,IMEI,result,seconds,message,backup\n";
  for (const TUnitOutcome& O : AOutcomes)
    Text << CsvField(O.Port) << ',' << O.Imei << ',' << (O.Ok ? "ok" : "failed") << ','
         << std::fixed << std::setprecision(1) << O.Time.count() << ',' << CsvField(O.Message)
         << ',' << CsvField(O.Backup) << '\n';
  return Text.str();
}

} // namespace Zelmar
