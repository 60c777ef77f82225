/*
 * Runs one request to the unit as the only step of the main block. The constructor queues the step
 * and attaches its handlers, and PrepareStep rebuilds the request packet each time the step
 * starts. StepFinished either records an error through EvaluateError or hands the reply to
 * Succeeded. For key registration, Succeeded turns the reply into a hexadecimal key under its own
 * lock, and Cancel also queues a stop request to the unit.
 */
#include "Configurator/Communication/CommandOneStep.h"

#include "Common/Check.h"
#include "Hardware/Protocol/ChannelParser.h"

namespace Zelmar::Communication {

namespace {
constexpr std::uint8_t kDoneReply = 1;
constexpr std::uint8_t kKeyCodeReply = 0x0A;
constexpr int kMaximalKeySize = 6;
} // namespace

TCommandOneStep::TCommandOneStep(std::vector<std::uint8_t> ARequest, std::uint8_t AReply,
                                 std::int32_t ATimeout, TDeviceErrorCode ADefault)
    : FRequest(std::move(ARequest)), FReply(AReply), FTimeout(ATimeout), FDefault(ADefault) {
  FStep = TPMSObject::Create<TDeviceCommand>();
  FStep->AttachStartEvent(TTaskStartEvent::Of<&TCommandOneStep::PrepareStep>(this));
  FStep->AttachFinishEvent(TTaskFinishEvent::Of<&TCommandOneStep::StepFinished>(this));
  FMainTask->AddTask(FStep);
}

TCommandOneStep::~TCommandOneStep() {
  TTask::TTreeGuard Guard(*FMainTask); // as in ~TCommand
  FStep->DetachStartEvent(TTaskStartEvent::Of<&TCommandOneStep::PrepareStep>(this));
  FStep->DetachFinishEvent(TTaskFinishEvent::Of<&TCommandOneStep::StepFinished>(this));
}

void TCommandOneStep::PrepareStep(ITask&, TTaskStartAction&) {
  FStep->SetRetryCount(1);
  FStep->SetReplyCommandMaxSize(32);
  FStep->SetReplyCommandTimeout(FTimeout);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  // FRequest is copied whole from offset 0, with the command byte first, as the subclasses build
  // it.
  Request->SetBytes(0, static_cast<int>(FRequest.size()), FRequest);
  FStep->SetRequestPacket(Request);
  FStep->SetReplyCommandId(FReply);
}

void TCommandOneStep::StepFinished(ITask& ASender, TTaskFinishAction&) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  // A failure without a negative reply becomes FDefault, unless a code was set earlier or the
  // command was cancelled.
  if (Step.State() != tsSucceeded) {
    EvaluateError(Step.ReplyPacket(), FDefault);
    return;
  }
  Succeeded(*Step.ReplyPacket());
}

void TCommandOneStep::Succeeded(const IPacket&) {}

TCommandCheckEngine::TCommandCheckEngine()
    : TCommandOneStep({kCommandCheckEngine}, kDoneReply, 10000, errorCheckEngine) {}

namespace {
TCommandAcceleratorTuneMode Known(TCommandAcceleratorTuneMode AMode) {
  // Checked while the base is being built, because the mode's ordinal goes into the request.
  ZCHECK(AMode != tmUnknown);
  return AMode;
}
} // namespace

TCommandAcceleratorTune::TCommandAcceleratorTune(TCommandAcceleratorTuneMode AMode)
    : TCommandOneStep({kCommandCalibrateAccelerometer, static_cast<std::uint8_t>(Known(AMode))},
                      kDoneReply, 30000, errorCommandComplete),
      FMode(AMode) {}

TCommandRegisterKey::TCommandRegisterKey(std::uint8_t AKeyId)
    : TCommandOneStep({kCommandRegisterKey, AKeyId}, kKeyCodeReply, 60000, errorCommandComplete),
      FKeyId(AKeyId) {}

std::string TCommandRegisterKey::Key() const {
  std::lock_guard Lock(FKeyGuard);
  return FKey;
}

void TCommandRegisterKey::Succeeded(const IPacket& AReply) {
  // 0x0A, a byte not read, the count, the code: a count of 0, above 6 or beyond the body
  // leaves the slot as it was.
  const int Count = AReply.GetBodySize() >= 3 ? AReply.GetByte(2) : 0;
  // For example, the body 0A xx 02 AB 01 has a count of 2 and needs 3 + 2 = 5 bytes, so the key
  // reads "AB01", high nibble first. A 4-byte body with that count is rejected, and the error code
  // makes the command end without success even though the step succeeded.
  if (Count == 0 || Count > kMaximalKeySize || 3 + Count > AReply.GetBodySize()) {
    SetErrorCode(errorCommandComplete);
    return;
  }
  static const char kDigits[] = "0123456789ABCDEF";
  std::string Key;
  for (const std::uint8_t Byte : AReply.GetBytes(3, Count)) {
    Key += kDigits[Byte >> 4];
    Key += kDigits[Byte & 0x0F];
  }
  std::lock_guard Lock(FKeyGuard);
  FKey = Key;
}

void TCommandRegisterKey::Cancel() {
  TCommand::Cancel();
  // Queued on the unit behind the cancelled command, from the packet thread like the cancel
  // itself (so after it); nothing waits for its outcome.
  TRef<TDeviceCommand> Stop = TPMSObject::Create<TDeviceCommand>();
  Stop->SetRetryCount(1);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandStopKeyRegistration);
  Stop->SetRequestPacket(Request);
  TRef<IManagedDevice> Device;
  // Taken now and captured by the posted task, so the stop still reaches this endpoint if the
  // connection lets go of it in the meantime.
  try {
    Device = HardwareDevice();
  } catch (const TDeviceError&) {
    return; // no line: nothing to stop
  }
  TChannelParser::Post([Device, Stop] {
    try {
      Device->Execute(Stop);
    } catch (const std::exception&) {
      // The line is gone: nothing to stop.
    }
  });
}

} // namespace Zelmar::Communication
