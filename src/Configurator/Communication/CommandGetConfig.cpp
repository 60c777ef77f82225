#include "Configurator/Communication/CommandGetConfig.h"

namespace Zelmar::Communication {

namespace {
constexpr std::uint8_t kReadReply = 7;
} // namespace

TCommandGetConfig::TCommandGetConfig() {
  FReadTask = TPMSObject::Create<TWhileTask>();
  FReadTask->SetAllowBlockFailed(true);
  FReadTask->AttachStartEvent(TTaskStartEvent::Of<&TCommandGetConfig::ReadStarting>(this));
  FReadTask->AttachConditionEvent(
      TWhileTaskConditionEvent::Of<&TCommandGetConfig::ReadCondition>(this));
  FReadCommand = TPMSObject::Create<TDeviceCommand>();
  FReadCommand->AttachStartEvent(TTaskStartEvent::Of<&TCommandGetConfig::PrepareRead>(this));
  FReadCommand->AttachFinishEvent(TTaskFinishEvent::Of<&TCommandGetConfig::ReadFinished>(this));
  FReadTask->WhileBlock()->AddTask(FReadCommand);
  FMainTask->AddTask(FReadTask);
}

TCommandGetConfig::~TCommandGetConfig() {
  TTask::TTreeGuard Guard(*FMainTask); // as in ~TCommand
  FReadTask->DetachStartEvent(TTaskStartEvent::Of<&TCommandGetConfig::ReadStarting>(this));
  FReadTask->DetachConditionEvent(
      TWhileTaskConditionEvent::Of<&TCommandGetConfig::ReadCondition>(this));
  FReadCommand->DetachStartEvent(TTaskStartEvent::Of<&TCommandGetConfig::PrepareRead>(this));
  FReadCommand->DetachFinishEvent(TTaskFinishEvent::Of<&TCommandGetConfig::ReadFinished>(this));
}

std::vector<std::uint8_t> TCommandGetConfig::Config() const {
  std::lock_guard Lock(FConfigGuard);
  return FConfig;
}

void TCommandGetConfig::ReadStarting(ITask&, TTaskStartAction&) {
  FRemaindedBytes = DeviceInfo().ConfigSize;
  FReceivedBytes = 0;
  {
    std::lock_guard Lock(FConfigGuard);
    FConfig.clear();
  }
  // An empty area gives nothing to apply: the read fails rather than succeeding empty.
  if (FRemaindedBytes == 0) SetErrorCode(errorCommandComplete);
}

void TCommandGetConfig::ReadCondition(ITask&, bool& AResult) {
  AResult = Active() && FRemaindedBytes != 0 && !HasErrors();
}

void TCommandGetConfig::PrepareRead(ITask&, TTaskStartAction&) {
  FReadCommand->SetRetryCount(3);
  FReadCommand->SetReplyCommandMaxSize(255);
  FReadCommand->SetReplyCommandTimeout(1000);
  FReadCommand->SetReplyCommandId(kReadReply);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandReadConfig);
  const std::uint32_t Address = DeviceInfo().ConfigAddress + FReceivedBytes.load();
  for (int Byte = 0; Byte < 4; ++Byte)
    Request->SetByte(1 + Byte, static_cast<std::uint8_t>(Address >> (8 * Byte)));
  FReadCommand->SetRequestPacket(Request);
}

void TCommandGetConfig::ReadFinished(ITask& ASender, TTaskFinishAction&) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  const TRef<IPacket> Reply = Step.ReplyPacket();
  if (Step.State() != tsSucceeded) {
    EvaluateError(Reply, errorCommandComplete);
    return;
  }
  Step.SetRequestPacket(nullptr);
  // A block must hold data, no more than remains, and all the bytes it claims: anything else
  // would loop for ever or append part of a block.
  const int Size = Reply->GetBodySize() >= 2 ? Reply->GetByte(1) : 0;
  if (Size == 0 || static_cast<std::uint32_t>(Size) > FRemaindedBytes ||
      Reply->GetBodySize() < 2 + Size) {
    SetErrorCode(errorCommandComplete);
    return;
  }
  const std::vector<std::uint8_t> Block = Reply->GetBytes(2, Size);
  {
    std::lock_guard Lock(FConfigGuard);
    FConfig.insert(FConfig.end(), Block.begin(), Block.end());
  }
  FRemaindedBytes -= static_cast<std::uint32_t>(Size);
  const std::uint32_t Received = FReceivedBytes += static_cast<std::uint32_t>(Size);
  // In integers: the floating-point form shows 28 % for 29 %.
  const auto Percent = static_cast<int>(std::uint64_t{Received} * 100 / DeviceInfo().ConfigSize);
  if (OnPersentComplete) OnPersentComplete(Percent);
}

} // namespace Zelmar::Communication
