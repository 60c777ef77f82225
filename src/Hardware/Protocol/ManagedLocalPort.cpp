#include "Hardware/Protocol/ManagedLocalPort.h"

#include "Hardware/Protocol/GenericRequest.h"
#include "Hardware/Utils/RuntimeError.h"

#include <cstring>
#include <vector>

namespace Zelmar {

namespace {
TManagedDevice* CheckedHost(TManagedDevice* ADevice) {
  if (ADevice != nullptr && ADevice->ParentPortObject() != nullptr)
    throw TRuntimeError("Error creating local port: device should be host");
  return ADevice;
}
} // namespace

TManagedLocalPort::TManagedLocalPort(TManagedDevice* ADevice, bool ASlave,
                                     std::unique_ptr<TChannel> AChannel)
    : TManagedPort(CheckedHost(ADevice)), FSlave(ASlave),
      FPacketsMap(TAVLObjectTree::CreateForIntegerKey()) {
  std::lock_guard Lock(TreeLock());
  AChannel->SetOnCriticalError(
      [this](TChannel&, const std::string& AMessage) { ChannelFailed(AMessage); });
  FChannelParser = std::make_unique<TChannelParser>(std::move(AChannel));
  FTaskQueue = std::make_unique<Zelmar::TTaskQueue>();
  FChannelParser->SetOnPacketReceived(
      [this](TChannelParser&, const TRef<IPacket>& APacket, bool&) { Dispatch(APacket); });
  FChannelParser->SetOnWriteOperationPrepare(
      [this](TChannelParser&, TTransferOperation& AOperation, const TRef<IPacket>& APacket) {
        PrepareWrite(AOperation, APacket);
      });
}

TManagedLocalPort::~TManagedLocalPort() {
  // The tree lock first, then (stopping the parser) the registry lock. Deliveries stop before
  // anything they use goes: freeing the parser waits for one in progress.
  std::lock_guard Lock(TreeLock());
  FChannelParser.reset();
  FTaskQueue.reset();
  FPacketsMap.reset();
}

void TManagedLocalPort::Initialize() {
  // Before the parent's reference is taken: a channel that cannot open leaves nothing to undo.
  // Nothing throws once reading has started, so a line failure told meanwhile (which holds a
  // reference) always finds the port made.
  TChannel& Channel = FChannelParser->Channel();
  Channel.SetActive(true);
  // A line that died while it was being opened could not close itself then (the opening held
  // the channel's switch): it closes now.
  if (!LineUsable()) Channel.SetActive(false);
  TManagedPort::Initialize();
}

bool TManagedLocalPort::LineUsable() const {
  {
    std::lock_guard Lock(FCritialErrorGuard);
    if (FFailed) return false;
  }
  return FChannelParser->Channel().Active();
}

void TManagedLocalPort::PrepareWrite(TTransferOperation&, const TRef<IPacket>&) {}

std::int32_t TManagedLocalPort::ParentDevicePhysicalId() const {
  return FSlave ? ParentDeviceObject().PhysicalId() : kMasterPhysicalId;
}

void TManagedLocalPort::SetCollisionDetection(bool AValue) {
  std::lock_guard Lock(TreeLock());
  if (FCollisionDetection.load() == AValue) return;
  FCollisionDetection.store(AValue);
  FTaskQueue->SetExclusiveTasks(!AValue);
}

void TManagedLocalPort::AttachCritialErrorEvent(TCritialErrorEvent AEvent) {
  bool Untold = false;
  {
    std::lock_guard Lock(FCritialErrorGuard);
    FOnCritialError = std::move(AEvent);
    Untold = FFailed && !FFailureTold && FOnCritialError;
  }
  // The caller holds a reference, so one more can be taken.
  if (Untold) TChannelParser::Post([Self = TRef<TManagedLocalPort>(this)] { Self->TellFailure(); });
}

void TManagedLocalPort::ChannelFailed(const std::string& AMessage) {
  {
    std::lock_guard Lock(FCritialErrorGuard);
    if (FFailed) return;
    FFailed = true; // from now on the port is not handed out again
    FFailure = AMessage;
  }
  // Told on the channel's own thread, which must not be where the port (and with it the
  // channel) may be let go: the rest runs on the ChannelParser thread.
  // The port may be in destruction on another thread, which waits for this call.
  if (!TryAddRef()) return; // the port is going anyway
  TChannelParser::Post([Self = TRef<TManagedLocalPort>::Adopt(this)] { Self->LineFailed(); });
}

void TManagedLocalPort::TellFailure() {
  TCritialErrorEvent Handler;
  std::string Message;
  {
    std::lock_guard Lock(FCritialErrorGuard);
    if (!FFailed || FFailureTold || !FOnCritialError) return;
    FFailureTold = true;
    Handler = FOnCritialError;
    Message = FFailure;
  }
  Handler(*this, Message);
}

void TManagedLocalPort::LineFailed() {
  // The handler first: its owner drops what it ran on the port before those requests end.
  TellFailure();
  // Then whatever waits on the line fails; the channel has closed, so later sends fail at once.
  std::vector<TRef<TGenericRequest>> Waiting;
  {
    std::lock_guard Lock(FPacketsGuard);
    FPacketsMap->LeftPass(
        [&](TAVLTree&, const void*, const void* AData, void*) {
          TObject* Request = nullptr;
          std::memcpy(&Request, AData, sizeof Request);
          if (auto Acquired = AcquireRequest(static_cast<TGenericRequest*>(Request)))
            Waiting.push_back(std::move(Acquired));
        },
        nullptr);
  }
  for (const TRef<TManagedDevice>& Device : AcquireDevices())
    if (auto Acquired = Device->AcquirePerformingCommand()) Waiting.push_back(std::move(Acquired));
  if (auto Acquired = FPerformingCommand.Acquire()) Waiting.push_back(std::move(Acquired));
  for (const auto& Request : Waiting)
    Request->PortFailed();
}

TTransferOperation* TManagedLocalPort::SendPacket(const TRef<IPacket>& APacket, TObject* APerformer,
                                                  TPacketSentEvent ANotifier) {
  // 2A packets carry no logical addresses: the physical source is all there is to stamp.
  APacket->SetSourcePhysicalId(ParentDevicePhysicalId());
  return FChannelParser->SendPacket(APacket, APerformer, std::move(ANotifier));
}

void TManagedLocalPort::RegisterPacketHandler(std::int32_t APacketId, TObject* ACommand) {
  if (dynamic_cast<TGenericCommand*>(ACommand) == nullptr)
    throw TRuntimeError("Invalid command object");
  std::lock_guard Lock(FPacketsGuard);
  FPacketsMap->Add(&APacketId, ACommand);
}

void TManagedLocalPort::UnregisterPacketHandler(std::int32_t APacketId,
                                                const TGenericRequest* ACommand) {
  std::lock_guard Lock(FPacketsGuard);
  if (FPacketsMap->Search(&APacketId) == ACommand) FPacketsMap->Remove(&APacketId);
}

std::int32_t TManagedLocalPort::RegisteredCount() const {
  std::int32_t Count = 0;
  std::lock_guard Lock(FPacketsGuard);
  FPacketsMap->LeftPass([&](TAVLTree&, const void*, const void*, void*) { ++Count; }, nullptr);
  return Count;
}

TRef<TGenericRequest> TManagedLocalPort::AcquireRegistered(std::int32_t APacketId) const {
  // A request unregisters before it is freed, under this lock.
  std::lock_guard Lock(FPacketsGuard);
  return AcquireRequest(static_cast<TGenericRequest*>(FPacketsMap->Search(&APacketId)));
}

void TManagedLocalPort::Dispatch(const TRef<IPacket>& APacket) {
  const std::int32_t Destination = APacket->GetDestinationPhysicalId();
  const std::int32_t Own = ParentDevicePhysicalId();
  if (Destination != kBroadcastPhysicalId && Destination != Own) return;
  bool Managed = false;
  // Packets that need an acknowledgement go first to a request talking through the port. The
  // 2A kind never needs one.
  const bool NeedsAcknowledgement =
      APacket->NeedsAcknowledgement() && Destination == Own && !APacket->IsAcknowledgement();
  if (NeedsAcknowledgement && FTaskQueue->State() == tqsExecution) {
    if (TRef<TGenericRequest> Request = FPerformingCommand.Acquire();
        Request && dynamic_cast<TGenericCommand*>(Request.Get())) {
      Request->ManageReceivedPacket(APacket, false, Managed);
      if (Managed) return;
    }
  }
  const TRef<TManagedDevice> Source = AcquireDevice(APacket->GetSourcePhysicalId());
  if (!Source) return;
  if (NeedsAcknowledgement) {
    if (TRef<IPacket> Acknowledgement = APacket->CreateAcknowledgement())
      SendPacket(Acknowledgement, Source.Get(),
                 [Hold = Source](TChannelParser&, const TRef<IPacket>&, TObject*, bool) {});
  }
  // The 2A kind has no logical addresses: the source device is the target.
  TManagedDevice& Target = *Source;
  const auto* Identified = dynamic_cast<const IIdentifiedPacket*>(APacket.Get());
  if (const std::int32_t Id = Identified ? Identified->GetPacketId() : 0; Id != 0) {
    if (const TRef<TGenericRequest> Request = AcquireRegistered(Id)) {
      // Found by its identifier: nobody else is offered it, taken or not.
      Request->ManageReceivedPacket(APacket, true, Managed);
      return;
    }
  }
  if (const TRef<TGenericRequest> Request = Target.AcquirePerformingCommand())
    Request->ManageReceivedPacket(APacket, false, Managed);
  if (!Managed && !APacket->IsAcknowledgement()) Target.DoUnhandledPacket(APacket);
}

TTaskExecutor TManagedLocalPort::Executor() {
  return {*this, *FTaskQueue, nullptr,
          TTaskModifyEvent::Of<&TManagedLocalPort::BlockModified>(this),
          TTaskFinishEvent::Of<&TManagedLocalPort::TaskFinished>(this)};
}

void TManagedLocalPort::Execute(const TRef<ITask>& ATask) { ExecuteBound(ATask, Executor()); }

void TManagedLocalPort::TaskFinished(ITask& ASender, TTaskFinishAction&) {
  EndExecution(ASender, Executor());
}

void TManagedLocalPort::BlockModified(ITaskBlock&, ITask& ATask, TContainerModifyAction AAction) {
  BlockChanged(ATask, AAction, Executor());
}

} // namespace Zelmar
