/*
 * Runs one command exchange with a device and keeps timing figures for it. DoRun makes the command
 * the device's performing command and sends the request through the device's local port.
 * OnPacketSent then waits either for an acknowledgement or directly for the reply.
 * ManageReceivedPacket moves FStatus through the acknowledgement and reply stages until it stores
 * the reply and ends the task. These entry points run on different threads but share FStatus and
 * the statistics marks only under the tree lock, through LockedIfAlive. DoFinish records the
 * outcome and releases the device.
 */
#include "Hardware/Protocol/DeviceCommand.h"

#include "Common/Check.h"
#include "Hardware/Protocol/ManagedDevice.h"
#include "Hardware/Protocol/ManagedLocalPort.h"

#include <algorithm>
#include <chrono>

namespace Zelmar {

// A steady-clock reading; only differences between two readings are used, so changes to the wall
// clock do not affect them.
std::int64_t TDeviceCommandStatistics::Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void TDeviceCommandStatistics::Record(bool ASucceeded) {
  if (!ASucceeded) {
    FFailCount.fetch_add(1);
    return;
  }
  // Each phase is the gap between consecutive marks. A mark left over from an earlier run can make
  // a gap negative, which is clamped to 0 below. For example, 2,500,000 ns between start and
  // request-sent adds 2 to phRequestSent's sum.
  const std::int64_t Durations[kPhaseCount] = {FRequestSent - FStart,
                                               FRequestAckReceived - FRequestSent,
                                               FReplyReceived - FRequestAckReceived};
  // FMin starts at 0, so the first success must seed each minimum; otherwise every minimum would
  // stay 0.
  const bool First = FSucceedCount.load() == 0;
  for (int Phase = 0; Phase < kPhaseCount; ++Phase) {
    const auto Milliseconds =
        static_cast<std::uint32_t>(std::max<std::int64_t>(0, Durations[Phase]) / 1000000);
    FSum[Phase].fetch_add(Milliseconds);
    FMin[Phase].store(First ? Milliseconds : std::min(FMin[Phase].load(), Milliseconds));
    FMax[Phase].store(std::max(FMax[Phase].load(), Milliseconds));
  }
  FSucceedCount.fetch_add(1);
}

// This is an integer mean over successes only, because failures add nothing to FSum. For example,
// a sum of 30 over 4 successes gives 7.
std::uint32_t TDeviceCommandStatistics::Average(TPhase APhase) const {
  const std::uint32_t Count = FSucceedCount.load();
  return Count == 0 ? 0 : static_cast<std::uint32_t>(FSum[APhase].load() / Count);
}

void TDeviceCommand::Initialize() {
  TGenericCommand::Initialize();
  // Every device command starts with three attempts.
  SetRetryCount(3);
  // The statistics object is aggregated on this command, so its references count on the command's.
  // The destructor deletes it.
  FStatistics = TPMSObject::CreateAggregated<TDeviceCommandStatistics>(this);
}

TDeviceCommand::~TDeviceCommand() {
  // A command let go while running (outside a task queue) leaves nothing pointing at it.
  if (TManagedDevice* Device = FDevice.load()) Device->ClearPerformingCommand(this);
  delete FStatistics;
}

TRef<IManagedDevice> TDeviceCommand::Device() const { return TRef<IManagedDevice>(FDevice.load()); }

TRef<IPacket> TDeviceCommand::ReplyPacket() const {
  std::lock_guard Lock(FReplyGuard);
  return FReplyPacket;
}

TRef<IDeviceCommandStatistics> TDeviceCommand::Statistics() const {
  return TRef<IDeviceCommandStatistics>(FStatistics);
}

void TDeviceCommand::DoRun() {
  // Taken first, so a write notice or expiry from an earlier attempt fails the Attempt check. A
  // missing device fails the run, and a missing packet succeeds without sending anything.
  NextAttempt();
  TManagedDevice* const Device = FDevice.load();
  const TRef<IPacket> Packet = RequestPacket();
  if (Device == nullptr) {
    ChangeState(tsFailed);
    return;
  }
  if (!Packet) {
    ChangeState(tsSucceeded);
    return;
  }
  TGenericRequest* const Performing = Device->PerformingCommand();
  // The command can already be the performing one only on a retry rerun from OnTimeout, where
  // RunCount is above 0. Being the performing command on a first attempt is treated like a
  // conflict.
  if ((Performing != nullptr && Performing != this) || (Performing == this && RunCount() == 0)) {
    // Another request talks to the device: this one ends instead of waiting for ever, and the
    // starter hears of the fault.
    ChangeState(tsFailed);
    throw TAssertionFailure("Performing command not nil", __FILE__, __LINE__);
  }
  auto* Port = dynamic_cast<TManagedLocalPort*>(Device->ServiceDevice().ParentPortObject());
  if (Port == nullptr) { // a host: nothing to send through
    ChangeState(tsFailed);
    return;
  }
  Device->SetPerformingCommand(this);
  FStatistics->MarkStart();
  Packet->SetDestinationPhysicalId(Device->ServiceDevice().PhysicalId());
  // Set before SendRequest, so a reply that arrives ahead of the write notice is caught by the
  // dcsSendingRequest branch of ManageReceivedPacket.
  FStatus.store(dcsSendingRequest);
  SendRequest(*Port, true);
}

void TDeviceCommand::OnPacketSent(TChannelParser& ASender, std::uint32_t AAttempt,
                                  bool ASucceeded) {
  LockedIfAlive([&] {
    // A notice from an earlier attempt is ignored, and so is one arriving after a fast reply has
    // already moved the status on.
    if (State() != tsRunning || AAttempt != Attempt() || FStatus.load() != dcsSendingRequest)
      return;
    if (!ASucceeded) { // not retried
      ChangeState(tsFailed);
      return;
    }
    const TRef<IPacket> Packet = RequestPacket();
    if (Packet && Packet->NeedsAcknowledgement()) {
      FStatistics->MarkRequestSent();
      FStatus.store(dcsReceivingAckForRequest);
      // This waits for an acknowledgement-sized packet (header, footer and one byte) at the
      // channel's speed, plus the device's parsing time.
      StartTimeout(ASender.Channel().GetTimeout(Packet->HeaderSize() + Packet->FooterSize() + 1) +
                   FDevice.load()->ParsingTimeout());
      return;
    }
    FStatistics->MarkRequestSent();
    // With no acknowledgement to wait for, both marks are taken together, so that phase lasts 0
    // ms.
    FStatistics->MarkRequestAckReceived();
    FStatus.store(dcsReceivingReply);
    // Counted from the end of the write.
    StartTimeout(ASender.Channel().GetTimeout(ReplyCommandMaxSize()) + ReplyCommandTimeout());
  });
}

bool TDeviceCommand::IsReply(const IPacket& APacket) const {
  if (APacket.GetBodySize() == 0) return false; // no command byte at all
  const TRef<IPacket> Request = RequestPacket();
  if (!Request || APacket.GetSourcePhysicalId() != Request->GetDestinationPhysicalId())
    return false;
  const auto* Identified = dynamic_cast<const IIdentifiedPacket*>(&APacket);
  const auto* Asked = dynamic_cast<const IIdentifiedPacket*>(Request.Get());
  // An answer carrying identifier 0 is accepted for any request.
  if (Identified && Asked && Identified->GetPacketId() != 0 &&
      Identified->GetPacketId() != Asked->GetPacketId())
    return false; // an answer to another request
  return APacket.GetCommand() == ReplyCommandId() || APacket.IsErrorReply();
}

void TDeviceCommand::ManageReceivedPacket(const TRef<IPacket>& APacket, bool, bool& AManaged) {
  LockedIfAlive([&] {
    if (State() != tsRunning) return;
    if (FStatus.load() == dcsReceivingAckForRequest && APacket->IsAcknowledgement()) {
      // The acknowledgement re-arms the time-out from now, replacing the acknowledgement wait with
      // the reply wait.
      StartTimeout(SendingPort()->ChannelParser().Channel().GetTimeout(ReplyCommandMaxSize()) +
                   ReplyCommandTimeout());
      AManaged = true;
      FStatistics->MarkRequestAckReceived();
      FStatus.store(dcsReceivingReply);
    }
    // A unit quicker than the write's own notice has got the request all the same.
    if (FStatus.load() == dcsSendingRequest && !APacket->IsAcknowledgement() && IsReply(*APacket)) {
      FStatistics->MarkRequestSent();
      FStatistics->MarkRequestAckReceived();
      FStatus.store(dcsReceivingReply);
    }
    // Both branches above fall through to here, so a fast reply found while still sending finishes
    // the command in this same call.
    if (FStatus.load() != dcsReceivingReply || !IsReply(*APacket)) return;
    StopWaiting();
    AManaged = true;
    FStatistics->MarkReplyReceived();
    FStatus.store(dcsFinished);
    {
      // Stored before ChangeState, so finish handlers that read ReplyPacket see it.
      std::lock_guard Lock(FReplyGuard);
      FReplyPacket = APacket;
    }
    // A negative reply ends as tsFailed, but with FStatus dcsFinished, so DoFinish records it with
    // its phase durations.
    ChangeState(APacket->IsErrorReply() ? tsFailed : tsSucceeded);
  });
}

// Each run starts from dcsPending, so DoFinish does not see a dcsFinished left over from an
// earlier run.
void TDeviceCommand::DoPrepare() { FStatus.store(dcsPending); }

void TDeviceCommand::DoPause() {
  TGenericCommand::DoPause();
  FStatus.store(dcsPending);
  // A paused command talks to nobody; resumed, it starts its attempt again.
  if (TManagedDevice* Device = FDevice.load()) Device->ClearPerformingCommand(this);
}

// Marked finished, but DoFinish records nothing for the tsSkipped state.
void TDeviceCommand::DoSkip() { FStatus.store(dcsFinished); }

void TDeviceCommand::DoFinish() {
  // A skipped command never talked: it counts neither way.
  if (State() != tsSkipped) FStatistics->Record(FStatus.load() == dcsFinished);
  if (TManagedDevice* Device = FDevice.load()) Device->ClearPerformingCommand(this);
  TGenericCommand::DoFinish();
}

} // namespace Zelmar
