/*
 * Reads the unit's configuration area as a loop whose body is one device command, each round
 * asking for the block at the area's start plus the bytes received so far. ReadStarting resets the
 * counters and may skip the pass, ReadCondition decides each further round, PrepareRead builds the
 * request, ReadFinished checks and appends the reply's block, and PassFinished reports a complete
 * area. The byte buffer is guarded because Bytes may be called from another thread while blocks
 * arrive. DifferenceMessage compares two images for a check's message.
 */
#include "Configurator/Communication/ConfigRead.h"

#include "Configurator/Core/Tr.h"
#include <algorithm>

namespace Zelmar::Communication {

namespace {
constexpr std::uint8_t kReadReply = 7;

// "отличается 1 байт", "отличаются 3 байта", "отличаются 17 байт".
std::string BytesDiffer(std::size_t ACount) {
  // Russian plural by the last digits: 21 gives "отличается", 11 gives "байт", 23 gives "байта",
  // 13 gives "байт".
  const std::size_t Last = ACount % 10, LastTwo = ACount % 100;
  const std::string Number = std::to_string(ACount);
  if (Last == 1 && LastTwo != 11) return Args(Tr("Device", "отличается %1 байт"), {Number});
  if (Last >= 2 && Last <= 4 && (LastTwo < 12 || LastTwo > 14))
    return Args(Tr("Device", "отличаются %1 байта"), {Number});
  return Args(Tr("Device", "отличаются %1 байт"), {Number});
}
} // namespace

std::string DifferenceMessage(const std::string& AWhat, std::span<const std::uint8_t> AExpected,
                              std::span<const std::uint8_t> AActual) {
  // Count starts with the length difference, and First starts at the longer length so that any
  // mismatch within the common part lowers it.
  const std::size_t Common = std::min(AExpected.size(), AActual.size());
  std::size_t First = std::max(AExpected.size(), AActual.size());
  std::size_t Count = First - Common;
  for (std::size_t I = 0; I < Common; ++I) {
    if (AExpected[I] == AActual[I]) continue;
    First = std::min(First, I);
    ++Count;
  }
  if (Count == 0) return {};
  // With no mismatch in the common part but different lengths, First is still the longer length;
  // it is clamped to where the shorter one ends, e.g. 10 against 8 bytes gives address 8 and 2
  // bytes.
  if (First > Common) First = Common;
  return Args(Tr("Device", "%1: с адреса %2 %3"),
              {AWhat, std::to_string(First), BytesDiffer(Count)});
}

TConfigRead::TConfigRead(TCommand& AOwner) : FOwner(AOwner) {
  FReadTask = TPMSObject::Create<TWhileTask>();
  FReadTask->SetAllowBlockFailed(true);
  FReadTask->AttachStartEvent(TTaskStartEvent::Of<&TConfigRead::ReadStarting>(this));
  FReadTask->AttachConditionEvent(TWhileTaskConditionEvent::Of<&TConfigRead::ReadCondition>(this));
  FReadTask->AttachFinishEvent(TTaskFinishEvent::Of<&TConfigRead::PassFinished>(this));
  FReadCommand = TPMSObject::Create<TDeviceCommand>();
  FReadCommand->AttachStartEvent(TTaskStartEvent::Of<&TConfigRead::PrepareRead>(this));
  FReadCommand->AttachFinishEvent(TTaskFinishEvent::Of<&TConfigRead::ReadFinished>(this));
  FReadTask->WhileBlock()->AddTask(FReadCommand);
}

TConfigRead::~TConfigRead() {
  TTask::TTreeGuard Guard(*FReadTask); // as in ~TCommand
  FReadTask->DetachStartEvent(TTaskStartEvent::Of<&TConfigRead::ReadStarting>(this));
  FReadTask->DetachConditionEvent(TWhileTaskConditionEvent::Of<&TConfigRead::ReadCondition>(this));
  FReadTask->DetachFinishEvent(TTaskFinishEvent::Of<&TConfigRead::PassFinished>(this));
  FReadCommand->DetachStartEvent(TTaskStartEvent::Of<&TConfigRead::PrepareRead>(this));
  FReadCommand->DetachFinishEvent(TTaskFinishEvent::Of<&TConfigRead::ReadFinished>(this));
}

std::vector<std::uint8_t> TConfigRead::Bytes() const {
  std::lock_guard Lock(FBytesGuard);
  return FBytes;
}

void TConfigRead::ReadStarting(ITask&, TTaskStartAction& AAction) {
  // The remaining count comes from the owner's identification, so the owner must have identified
  // the unit before this pass starts.
  FRemaindedBytes = FOwner.DeviceInfo().ConfigSize;
  FReceivedBytes = 0;
  {
    std::lock_guard Lock(FBytesGuard);
    FBytes.clear();
  }
  if (OnStarting && !OnStarting()) {
    // Zero remaining keeps ReadCondition false, so nothing is requested.
    FRemaindedBytes = 0;
    AAction = tsaSkip;
    return;
  }
  // An empty area gives nothing to apply: the read fails rather than succeeding empty.
  if (FRemaindedBytes == 0) FOwner.SetErrorCode(errorCommandComplete);
}

void TConfigRead::ReadCondition(ITask&, bool& AResult) {
  // Checked before every round, so a cancel or a failed block ends the loop after the current
  // block.
  AResult = FOwner.Active() && FRemaindedBytes != 0 && !FOwner.HasErrors();
}

void TConfigRead::PrepareRead(ITask&, TTaskStartAction&) {
  FReadCommand->SetRetryCount(3);
  FReadCommand->SetReplyCommandMaxSize(255);
  FReadCommand->SetReplyCommandTimeout(1000);
  FReadCommand->SetReplyCommandId(kReadReply);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandReadConfig);
  // The address goes into body bytes 1 to 4, lowest byte first: 0x00012345 is sent as 45 23 01 00.
  const std::uint32_t Address = FOwner.DeviceInfo().ConfigAddress + FReceivedBytes.load();
  for (int Byte = 0; Byte < 4; ++Byte)
    Request->SetByte(1 + Byte, static_cast<std::uint8_t>(Address >> (8 * Byte)));
  FReadCommand->SetRequestPacket(Request);
}

void TConfigRead::ReadFinished(ITask& ASender, TTaskFinishAction&) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  if (Step.State() == tsSkipped) return; // the pass was skipped as a whole
  const TRef<IPacket> Reply = Step.ReplyPacket();
  if (Step.State() != tsSucceeded) {
    FOwner.EvaluateError(Reply, errorCommandComplete);
    return;
  }
  Step.SetRequestPacket(nullptr);
  // A block must hold data, no more than remains, and all the bytes it claims: anything else
  // would loop for ever or append part of a block.
  const int Size = Reply->GetBodySize() >= 2 ? Reply->GetByte(1) : 0;
  if (Size == 0 || static_cast<std::uint32_t>(Size) > FRemaindedBytes ||
      Reply->GetBodySize() < 2 + Size) {
    FOwner.SetErrorCode(errorCommandComplete);
    return;
  }
  const std::vector<std::uint8_t> Block = Reply->GetBytes(2, Size);
  {
    std::lock_guard Lock(FBytesGuard);
    FBytes.insert(FBytes.end(), Block.begin(), Block.end());
  }
  FRemaindedBytes -= static_cast<std::uint32_t>(Size);
  const std::uint32_t Received = FReceivedBytes += static_cast<std::uint32_t>(Size);
  // In integers: the floating-point form shows 28 % for 29 %.
  const auto Percent =
      static_cast<int>(std::uint64_t{Received} * 100 / FOwner.DeviceInfo().ConfigSize);
  if (OnPersentComplete) OnPersentComplete(Percent);
}

void TConfigRead::PassFinished(ITask& ASender, TTaskFinishAction&) {
  // Reports only a pass that succeeded, left nothing remaining and received at least one byte.
  if (ASender.State() != tsSucceeded || FRemaindedBytes != 0 || FReceivedBytes.load() == 0) return;
  if (FOwner.HasErrors() || FOwner.Canceled()) return;
  if (OnComplete) OnComplete();
}

} // namespace Zelmar::Communication
