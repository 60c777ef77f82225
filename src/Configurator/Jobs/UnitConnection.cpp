#include "Configurator/Jobs/UnitConnection.h"

#include "Configurator/Jobs/Messages.h"
#include "Hardware/Utils/ThreadContext.h"

namespace Zelmar::Jobs {

using namespace Communication;

TStepEnd Cancelled() {
  return {false, true, false, {"Device", DeviceErrorText(errorTerminateByUser)}};
}

TStepEnd LineLost() { return {false, false, true, {"Jobs", kLineLost}}; }

TStepEnd StepEnd(const TDevice& ADevice, const TCommand& ACommand, bool ALineLost) {
  if (ALineLost) return LineLost();
  if (ACommand.ErrorCode() == errorTerminateByUser) return Cancelled();
  if (!ADevice.HasErrors()) return {true, false, false, {}};
  // Kept apart from the language where it is the code's own message; a message made for the
  // case (a failed check, naming the address) is kept as it was shown.
  const std::string Shown = ADevice.ErrorMessage();
  const TDeviceErrorCode Code = ACommand.ErrorCode();
  if (Shown == DeviceErrorMessage(Code))
    return {false, false, false, {"Device", DeviceErrorText(Code)}};
  return {false, false, false, TJournalMessage(Shown)};
}

TStepEnd StartRefused(const TDevice& ADevice, const std::exception& AError, bool ALineLost) {
  // A port gone between two commands is the line lost, not a port that would not open.
  if (ALineLost || !ADevice.Port()) return LineLost();
  return {false, false, false, TJournalMessage(AError.what())};
}

TUnitConnection::TUnitConnection(TCancelSource ACancel, TEvents AEvents)
    : FCancel(std::move(ACancel)), FEvents(std::move(AEvents)) {
  TDeviceEvents Events{{},
                       [this] { FEnded.Set(); },
                       {},
                       [this] {
                         FLineLost = true;
                         FLost.Set();
                         FEnded.Set();
                       }};
  if (FEvents.OnDebugMessage)
    Events.OnDebugMessage = [this](const std::string& AText, std::uint8_t) {
      FEvents.OnDebugMessage(AText);
    };
  FDevice.SwapEvents(std::move(Events));
}

TUnitConnection::~TUnitConnection() { FDevice.SetPort(nullptr); }

void TUnitConnection::Wait(const TUnitJob& AJob) {
  bool CancelSent = false;
  bool Waking = true; // the cancel source may still wake the wait
  // Asked just before the command began: cancelled at once.
  bool Asked = FCancel.Asked();
  for (;;) {
    if (Asked) {
      if (const char* Why = AJob.CancelRefusal()) {
        if (FEvents.OnCancelRefused) FEvents.OnCancelRefused(Why);
        Waking = FCancel.WakesOncePerRequest;
      } else if (!CancelSent) {
        CancelSent = true;
        FDevice.Cancel();
        Waking = FCancel.WakesOncePerRequest;
      }
      Asked = false;
    }
    if (!Waking) {
      WaitAlertable({&FEnded});
      return;
    }
    if (WaitAlertable({&FEnded, &FCancel.Waitable}) == 0) return;
    Asked = true;
  }
}

const TJobOutcome& TUnitConnection::RunJob(TUnitJob& AJob,
                                           const std::function<bool()>& ABeforeEach) {
  while (!AJob.Over()) {
    if (ABeforeEach && !ABeforeEach()) {
      AJob.Stop(FLineLost.load() ? LineLost() : Cancelled());
      break;
    }
    if (FLineLost.load()) {
      AJob.Stop(LineLost());
      break;
    }
    if (FCancel.Asked()) {
      AJob.Stop(Cancelled());
      break;
    }
    FEnded.Reset();
    if (const auto Refused = AJob.StartNext(FDevice, FLineLost.load())) {
      AJob.Stop(*Refused);
      break;
    }
    if (AJob.Over()) break;
    Wait(AJob);
    if (FEvents.OnCommandEnded) FEvents.OnCommandEnded();
    AJob.CommandEnded(FDevice, FLineLost.load());
  }
  return AJob.Outcome();
}

} // namespace Zelmar::Jobs
