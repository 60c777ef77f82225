/*
 * Writes a byte source to the unit in chunks of at most 64 bytes, through a while task in the main
 * block that repeats one store step. NextChunk chooses each chunk and whether to go on,
 * PrepareStore builds the request with the sequence marker and target address, and StoreFinished
 * advances the counters and reports progress. StoreStarting resets that state when the loop
 * starts. The configuration write is bounded by the identified area and may be read back and
 * compared; the firmware write covers the whole source and is followed by a check step in the
 * post-block that cannot be cancelled once it has begun.
 */
#include "Configurator/Communication/CommandStore.h"

#include "Configurator/Core/Tr.h"
#include <algorithm>
#include <stdexcept>

namespace Zelmar::Communication {

namespace {
constexpr std::uint32_t kChunkSize = 64;
constexpr std::uint8_t kDoneReply = 1;
} // namespace

TCommandStore::TCommandStore(std::vector<std::uint8_t> ASource) : FSource(std::move(ASource)) {
  FStoreTask = TPMSObject::Create<TWhileTask>();
  FStoreTask->SetAllowBlockFailed(true);
  FStoreTask->AttachStartEvent(TTaskStartEvent::Of<&TCommandStore::StoreStarting>(this));
  FStoreTask->AttachConditionEvent(TWhileTaskConditionEvent::Of<&TCommandStore::NextChunk>(this));
  FStoreCommand = TPMSObject::Create<TDeviceCommand>();
  FStoreCommand->AttachStartEvent(TTaskStartEvent::Of<&TCommandStore::PrepareStore>(this));
  FStoreCommand->AttachFinishEvent(TTaskFinishEvent::Of<&TCommandStore::StoreFinished>(this));
  FStoreTask->WhileBlock()->AddTask(FStoreCommand);
  FMainTask->AddTask(FStoreTask);
}

TCommandStore::~TCommandStore() {
  TTask::TTreeGuard Guard(*FMainTask); // as in ~TCommand
  FStoreTask->DetachStartEvent(TTaskStartEvent::Of<&TCommandStore::StoreStarting>(this));
  FStoreTask->DetachConditionEvent(TWhileTaskConditionEvent::Of<&TCommandStore::NextChunk>(this));
  FStoreCommand->DetachStartEvent(TTaskStartEvent::Of<&TCommandStore::PrepareStore>(this));
  FStoreCommand->DetachFinishEvent(TTaskFinishEvent::Of<&TCommandStore::StoreFinished>(this));
}

void TCommandStore::StoreStarting(ITask&, TTaskStartAction&) {
  FPosition = 0;
  FBuffer.clear();
  FSentBytes = 0;
  FRemindedBytes = GetTotalSize();
  // Only what fits in both the area and the source goes out: 150 source bytes into a 100-byte area
  // send 100.
  FToSend = std::min(FRemindedBytes, SourceSize());
}

void TCommandStore::NextChunk(ITask&, bool& AResult) {
  // With 150 source bytes and a 100-byte area the chunks are 64 and then 36; the third call finds
  // 0 bytes and ends the loop.
  const std::size_t Size =
      std::min<std::size_t>({FRemindedBytes, kChunkSize, FSource.size() - FPosition});
  FBuffer.assign(FSource.begin() + static_cast<std::ptrdiff_t>(FPosition),
                 FSource.begin() + static_cast<std::ptrdiff_t>(FPosition + Size));
  FPosition += Size;
  FSequenceIndicator = psNormal;
  // Then 64 goes out as psFirst and 36 as psLast, since 64 + 36 >= 100. A single chunk that
  // reaches FToSend goes out as psLast, not psFirst.
  if (FSentBytes == 0) FSequenceIndicator = psFirst;
  // The last chunk that will go out is marked so, also when the source ends before the area.
  if (FSentBytes + Size >= FToSend) FSequenceIndicator = psLast;
  // The loop also stops once the command is no longer active or has an error, such as a failed
  // store step.
  AResult = Active() && !FBuffer.empty() && !HasErrors();
}

void TCommandStore::PrepareStore(ITask&, TTaskStartAction&) {
  FStoreCommand->SetRetryCount(3);
  FStoreCommand->SetReplyCommandMaxSize(500);
  FStoreCommand->SetReplyCommandTimeout(1000);
  FStoreCommand->SetReplyCommandId(kDoneReply);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(GetStoreCommandId());
  Request->SetByte(1, static_cast<std::uint8_t>(FSequenceIndicator));
  // The address takes four bytes, least significant first, at offsets 2 to 5, and the data starts
  // at offset 6. Each chunk's address is the base plus the bytes already sent.
  const std::uint32_t Address = GetBaseAddress() + FSentBytes;
  for (int Byte = 0; Byte < 4; ++Byte)
    Request->SetByte(2 + Byte, static_cast<std::uint8_t>(Address >> (8 * Byte)));
  Request->SetBytes(6, static_cast<int>(FBuffer.size()), FBuffer);
  FStoreCommand->SetRequestPacket(Request);
}

void TCommandStore::StoreFinished(ITask& ASender, TTaskFinishAction&) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  if (Step.State() != tsSucceeded) {
    EvaluateError(Step.ReplyPacket(), errorCommandComplete);
    return;
  }
  // The counters move only after a success; a failed step leaves them as they were.
  const auto Size = static_cast<std::uint32_t>(FBuffer.size());
  FSentBytes += Size;
  FRemindedBytes -= Size;
  // In integers, and over what really goes out, so that it ends at 100.
  const int Percent =
      FToSend == 0 ? 100 : static_cast<int>(std::uint64_t{FSentBytes} * 100 / FToSend);
  // With FToSend 100, the reports are 64 and then 100. The 64-bit product keeps FSentBytes * 100
  // from overflowing.
  if (OnPersentComplete) OnPersentComplete(Percent);
}

TCommandStoreConfig::TCommandStoreConfig(std::vector<std::uint8_t> ASource)
    : TCommandStore(std::move(ASource)), FReadBack(*this) {
  FReadBack.OnStarting = [this] {
    // Nothing written (a failed or cancelled write, an empty area): nothing to compare.
    if (!Verify || HasErrors() || Canceled() || GetTotalSize() == 0 || Source().empty())
      return false;
    if (OnVerifyStarting) OnVerifyStarting();
    return true;
  };
  FReadBack.OnPersentComplete = [this](int APercent) {
    if (OnPersentComplete) OnPersentComplete(APercent);
  };
  FReadBack.OnComplete = [this] {
    // What went out: the source, cut to the area.
    const std::size_t Written = std::min<std::size_t>(GetTotalSize(), Source().size());
    const std::vector<std::uint8_t> Stored = FReadBack.Bytes();
    const std::span<const std::uint8_t> Sent(Source().data(), Written);
    // A read-back shorter than what was written is compared over its own length only.
    const std::span<const std::uint8_t> Kept(Stored.data(), std::min(Written, Stored.size()));
    if (std::string Message =
            DifferenceMessage(Tr("Device", "Проверка записи не пройдена"), Sent, Kept);
        !Message.empty())
      SetError(errorVerify, std::move(Message));
  };
  FMainTask->AddTask(FReadBack.Task());
}

// The read-back lets go of its handlers as it goes, under its tree's lock.
TCommandStoreConfig::~TCommandStoreConfig() = default;

std::uint8_t TCommandStoreConfig::GetStoreCommandId() const { return kCommandWriteConfig; }
// Both values come from the identification reply and are read under the command's lock.
std::uint32_t TCommandStoreConfig::GetBaseAddress() const { return DeviceInfo().ConfigAddress; }
std::uint32_t TCommandStoreConfig::GetTotalSize() const { return DeviceInfo().ConfigSize; }

namespace {
std::vector<std::uint8_t> NotEmpty(std::vector<std::uint8_t> AFirmware) {
  // An empty firmware is rejected before the base is built, so the constructor throws
  // std::invalid_argument.
  if (AFirmware.empty()) throw std::invalid_argument(Tr("Device", kFirmwareEmpty));
  return AFirmware;
}
} // namespace

TCommandStoreFirmware::TCommandStoreFirmware(std::vector<std::uint8_t> ASource)
    : TCommandStore(NotEmpty(std::move(ASource))) {
  FCheckCommand = TPMSObject::Create<TDeviceCommand>();
  FCheckCommand->SetRetryCount(3);
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandCheckFirmware);
  Request->SetByte(1, 0);
  FCheckCommand->SetRequestPacket(Request);
  FCheckCommand->SetReplyCommandId(kDoneReply);
  FCheckCommand->SetReplyCommandMaxSize(50);
  FCheckCommand->SetReplyCommandTimeout(60000);
  FCheckCommand->AttachStartEvent(TTaskStartEvent::Of<&TCommandStoreFirmware::CheckStarting>(this));
  FCheckCommand->AttachFinishEvent(
      TTaskFinishEvent::Of<&TCommandStoreFirmware::CheckFinished>(this));
  FPostTasks->AddTask(FCheckCommand);
}

TCommandStoreFirmware::~TCommandStoreFirmware() {
  TTask::TTreeGuard Guard(*FPostTasks); // as in ~TCommand
  FCheckCommand->DetachStartEvent(TTaskStartEvent::Of<&TCommandStoreFirmware::CheckStarting>(this));
  FCheckCommand->DetachFinishEvent(
      TTaskFinishEvent::Of<&TCommandStoreFirmware::CheckFinished>(this));
}

std::uint8_t TCommandStoreFirmware::GetStoreCommandId() const { return kCommandWriteFirmware; }
std::uint32_t TCommandStoreFirmware::GetBaseAddress() const { return DeviceInfo().FirmwareAddress; }
// The area is the source's own size, so FToSend is the whole source.
std::uint32_t TCommandStoreFirmware::GetTotalSize() const { return SourceSize(); }

void TCommandStoreFirmware::CheckStarting(ITask&, TTaskStartAction& AAction) {
  {
    std::lock_guard Lock(FCheckGuard);
    // Cancelled, or the identification or the write failed: nothing to check.
    if (HasErrors() || Canceled()) {
      AAction = tsaSkip;
      return;
    }
    // Set under FCheckGuard. A Cancel that comes first is seen by Canceled() and skips the check;
    // one that comes later finds FChecking set and does nothing.
    FChecking = true;
  }
  // Called outside the lock, so this handler may itself call Cancel without blocking on
  // FCheckGuard.
  if (OnBeforeChecking) OnBeforeChecking();
}

void TCommandStoreFirmware::Cancel() {
  std::lock_guard Lock(FCheckGuard);
  if (!FChecking) TCommandStore::Cancel();
}

void TCommandStoreFirmware::CheckFinished(ITask& ASender, TTaskFinishAction&) {
  auto& Step = dynamic_cast<TDeviceCommand&>(ASender);
  // A skipped check, after an earlier error or a cancel, leaves the outcome as it stands.
  if (Step.State() == tsSucceeded || Step.State() == tsSkipped) return;
  EvaluateError(Step.ReplyPacket(), errorConnection);
}

} // namespace Zelmar::Communication
