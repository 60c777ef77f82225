#include "Configurator/Communication/Command.h"

#include "Configurator/Communication/Device.h"
#include "Hardware/Protocol/ChannelParser.h"

namespace Zelmar::Communication {

namespace {
constexpr std::uint8_t kIdentifyReply = 4;
} // namespace

TCommand::TCommand()
    : FPreTasks(TPMSObject::Create<TTaskBlock>()), FMainTask(TPMSObject::Create<TTaskBlock>()),
      FPostTasks(TPMSObject::Create<TTaskBlock>()) {
  FGetTypeCommand = TPMSObject::Create<TDeviceCommand>();
  FGetTypeCommand->SetRetryCount(3);
  FGetTypeCommand->SetReplyCommandMaxSize(50);
  FGetTypeCommand->SetReplyCommandTimeout(500);
  FGetTypeCommand->SetReplyCommandId(kIdentifyReply);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandIdentify);
  FGetTypeCommand->SetRequestPacket(Request);
  FGetTypeCommand->AttachFinishEvent(TTaskFinishEvent::Of<&TCommand::IdentificationFinished>(this));
  FPreTasks->AddTask(FGetTypeCommand);
}

TCommand::~TCommand() {
  // Each under its tree's lock: a handler running on a framework thread ends first, and none
  // starts afterwards.
  {
    TTask::TTreeGuard Guard(*FPreTasks);
    FGetTypeCommand->DetachFinishEvent(
        TTaskFinishEvent::Of<&TCommand::IdentificationFinished>(this));
  }
  if (FStartWatched) {
    TTask& Watched = TTask::GetTaskObject(*FStartWatched);
    TTask::TTreeGuard Guard(Watched);
    Watched.DetachStartEvent(TTaskStartEvent::Of<&TCommand::MainBlockStarting>(this));
  }
  if (FEndWatched) {
    TTask& Watched = TTask::GetTaskObject(*FEndWatched);
    TTask::TTreeGuard Guard(Watched);
    Watched.DetachFinishEvent(TTaskFinishEvent::Of<&TCommand::LastBlockFinished>(this));
  }
}

TPacketDeviceType TCommand::DeviceInfo() const {
  std::lock_guard Lock(FInfoGuard);
  return FDeviceInfo;
}

std::string TCommand::ErrorMessage() const {
  {
    std::lock_guard Lock(FInfoGuard);
    if (!FErrorMessage.empty()) return FErrorMessage;
  }
  return DeviceErrorMessage(ErrorCode());
}

void TCommand::SetError(TDeviceErrorCode ACode, std::string AMessage) {
  {
    std::lock_guard Lock(FInfoGuard);
    FErrorMessage = std::move(AMessage);
  }
  FErrorCode.store(ACode);
}

TRef<IManagedDevice> TCommand::HardwareDevice() const {
  TRef<IManagedDevice> Device = FDevice ? FDevice->HardwareDevice() : nullptr;
  if (!Device) throw TDeviceError(Tr("Device", kPortInitFailed));
  return Device;
}

void TCommand::Start(TDevice& ADevice) {
  if (FActive.load()) return;
  // Held for the start: the line may fail on the packet thread at any moment, dropping the
  // connection's own hold; a command started on a lost line fails like any other refusal.
  const TRef<IManagedDevice> Device = ADevice.HardwareDevice();
  if (!Device) throw TDeviceError(Tr("Device", kPortInitFailed));
  FDevice = &ADevice;
  TTaskBlock& StartWatched = FMainTask->TaskCount() > 0 ? *FMainTask : *FPreTasks;
  StartWatched.AttachStartEvent(TTaskStartEvent::Of<&TCommand::MainBlockStarting>(this));
  FStartWatched = &StartWatched;
  const bool WithPost = FPostTasks->TaskCount() > 0;
  TTaskBlock& Last = WithPost ? *FPostTasks : *FMainTask;
  Last.AttachFinishEvent(TTaskFinishEvent::Of<&TCommand::LastBlockFinished>(this));
  FEndWatched = &Last;
  // Active before the first block is queued: a unit quick enough could end the command while
  // it is being started, and its end counts only for an active command.
  FCanceled = false;
  FActive = true;
  Device->Execute(FPreTasks);
  Device->Execute(FMainTask);
  if (WithPost) Device->Execute(FPostTasks);
}

void TCommand::Cancel() {
  FCanceled = true;
  // The block's cancel takes its tree's lock, which a step's handler may hold while it waits
  // for the caller's thread: it is done on the packet thread instead.
  TChannelParser::Post([Main = FMainTask] { Main->Cancel(); });
}

void TCommand::EvaluateError(const TRef<IPacket>& AReply, TDeviceErrorCode ADefault) {
  if (AReply && AReply->IsErrorReply()) {
    FErrorCode = AReply->GetBodySize() >= 2 ? UnitErrorCode(AReply->GetByte(1)) : errorUnknown;
  } else if (FCanceled.load()) {
    FErrorCode = errorTerminateByUser;
  } else if (FErrorCode.load() == errorNo) {
    FErrorCode = ADefault;
  }
}

void TCommand::MainBlockStarting(ITask&, TTaskStartAction& AAction) {
  if (HasErrors()) AAction = tsaSkip; // the identification failed: the steps do not run
}

void TCommand::IdentificationFinished(ITask& ASender, TTaskFinishAction& AAction) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  const TRef<IPacket> Reply = Step.ReplyPacket();
  if (Step.State() != tsSucceeded) {
    EvaluateError(Reply, errorConnection);
    return;
  }
  if (Reply && Reply->GetBodySize() >= 1 + TPacketDeviceType::kSize) {
    const auto Bytes = Reply->GetBytes(1, TPacketDeviceType::kSize);
    const TPacketDeviceType Info = TPacketDeviceType::FromBytes(Bytes.data());
    {
      std::lock_guard Lock(FInfoGuard);
      FDeviceInfo = Info;
    }
    FDevice->SetDeviceInfo(Info);
    return;
  }
  AAction = tfaSetFailed; // a short record: no connection worth the name
  EvaluateError(Reply, errorConnection);
}

void TCommand::LastBlockFinished(ITask&, TTaskFinishAction&) {
  if (!FActive.exchange(false)) return; // once
  // Cancelled before any step could fail (during the identification): never a success.
  if (FCanceled.load() && FErrorCode.load() == errorNo) FErrorCode = errorTerminateByUser;
  if (FErrorCode.load() == errorNo && OnSuccessful) OnSuccessful();
  FDevice->CommandFinished(*this);
}

} // namespace Zelmar::Communication
