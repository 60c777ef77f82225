/*
 * Carries a TUnitJob from one command to the next. StartNext takes the subclass's Next command and
 * executes it, CommandEnded hands that command's end to the subclass's Ended, and Stop or a
 * refused start ends the job without one. Succeed, Fail and FailStep record the outcome, and FOver
 * makes the first end final.
 */
#include "Configurator/Jobs/Job.h"

#include "Configurator/Jobs/UnitConnection.h"

namespace Zelmar::Jobs {

std::optional<TStepEnd> TUnitJob::StartNext(Communication::TDevice& ADevice, bool ALineLost) {
  if (FOver) return std::nullopt;
  Communication::TCommand* Command = Next();
  if (!Command) { // a job without a further command has ended
    FOver = true;
    return std::nullopt;
  }
  FOutcome.ReachedUnit = true;
  // Running before it starts: its end may be told before Execute returns.
  FRunning = FLast = Command;
  try {
    ADevice.Execute(*Command);
  } catch (const Communication::TDeviceError& E) {
    FRunning = nullptr;
    return StartRefused(ADevice, E, ALineLost);
  }
  return std::nullopt;
}

void TUnitJob::CommandEnded(const Communication::TDevice& ADevice, bool ALineLost) {
  // The exchange clears FRunning first, so a second report of the same end does nothing.
  Communication::TCommand* Ended = std::exchange(FRunning, nullptr);
  if (!Ended) return;
  this->Ended(StepEnd(ADevice, *Ended, ALineLost));
}

void TUnitJob::Stop(const TStepEnd& AEnd) {
  FRunning = nullptr;
  FailStep(AEnd);
}

void TUnitJob::Succeed(const TJournalMessage& AMessage) {
  if (FOver) return;
  FOver = true;
  FOutcome.Ok = true;
  FOutcome.Message = AMessage;
}

void TUnitJob::Fail(const TJournalMessage& AWhy) {
  if (FOver) return;
  FOver = true;
  FOutcome.Ok = false;
  FOutcome.Message = AWhy;
}

void TUnitJob::FailStep(const TStepEnd& AEnd) {
  if (FOver) return;
  FOutcome.Cancelled = AEnd.Cancelled;
  FOutcome.LineLost = AEnd.LineLost;
  Fail(AEnd.Failure);
}

void TUnitJob::SetImage(const std::string& ASha256, TImageState AState) {
  FOutcome.Sha256 = ASha256;
  FOutcome.Image = AState;
}

} // namespace Zelmar::Jobs
