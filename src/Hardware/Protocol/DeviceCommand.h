#pragma once
// TDeviceCommand: a request bound to a managed device. It sends its packet to the device's
// service device, waits for the reply whose command byte is ReplyCommandId (or a negative
// reply, command 0) and finishes with it: succeeded on a positive reply, failed on a negative
// one, on a failed write or once every attempt has timed out. The reply time-out is counted
// from the end of the write. TDeviceCommandStatistics times the phases of each exchange.
//
// Building one: create it, set RetryCount, ReplyCommandMaxSize, ReplyCommandTimeout, a request
// packet (T2APacket(true, true): a fresh identifier) with its command and payload, and
// ReplyCommandId, at once or in a start handler (so each run gets a fresh packet); attach a
// finish handler that reads State and ReplyPacket; execute its tree on the device.

#include "Hardware/Protocol/GenericRequest.h"

#include <atomic>
#include <cstdint>

namespace Zelmar {

class IManagedDevice;
class TManagedDevice;

enum class TDeviceCommandStatus : std::uint8_t {
  dcsInitialization,
  dcsPending,
  dcsSendingRequest,
  dcsReceivingAckForRequest,
  dcsReceivingReply,
  dcsFinished
};
using enum TDeviceCommandStatus;

// Milliseconds. The averages are over the successes (0 before the first).
class IDeviceCommandStatistics : public virtual IInterface {
public:
  virtual std::uint32_t FailCount() const = 0;
  virtual std::uint32_t SucceedCount() const = 0;
  virtual std::uint32_t MinRequestSent() const = 0;
  virtual std::uint32_t MinRequestAckReceived() const = 0;
  virtual std::uint32_t MinReplyReceived() const = 0;
  virtual std::uint32_t MaxRequestSent() const = 0;
  virtual std::uint32_t MaxRequestAckReceived() const = 0;
  virtual std::uint32_t MaxReplyReceived() const = 0;
  virtual std::uint32_t AverageRequestSent() const = 0;
  virtual std::uint32_t AverageRequestAckReceived() const = 0;
  virtual std::uint32_t AverageReplyReceived() const = 0;

protected:
  ~IDeviceCommandStatistics() = default;
};

// A part of its command (counts its references on the command's). Recorded under the
// command's tree lock; read from any thread.
class TDeviceCommandStatistics : public TPMSObject, public virtual IDeviceCommandStatistics {
public:
  // The phases of one exchange.
  enum TPhase { phRequestSent, phRequestAckReceived, phReplyReceived, kPhaseCount };

  std::uint32_t FailCount() const override { return FFailCount.load(); }
  std::uint32_t SucceedCount() const override { return FSucceedCount.load(); }
  std::uint32_t MinRequestSent() const override { return Min(phRequestSent); }
  std::uint32_t MinRequestAckReceived() const override { return Min(phRequestAckReceived); }
  std::uint32_t MinReplyReceived() const override { return Min(phReplyReceived); }
  std::uint32_t MaxRequestSent() const override { return Max(phRequestSent); }
  std::uint32_t MaxRequestAckReceived() const override { return Max(phRequestAckReceived); }
  std::uint32_t MaxReplyReceived() const override { return Max(phReplyReceived); }
  std::uint32_t AverageRequestSent() const override { return Average(phRequestSent); }
  std::uint32_t AverageRequestAckReceived() const override { return Average(phRequestAckReceived); }
  std::uint32_t AverageReplyReceived() const override { return Average(phReplyReceived); }

  // Readings of the monotonic clock, in nanoseconds.
  static std::int64_t Now();
  void MarkStart() { FStart = Now(); }
  void MarkRequestSent() { FRequestSent = Now(); }
  void MarkRequestAckReceived() { FRequestAckReceived = Now(); }
  void MarkReplyReceived() { FReplyReceived = Now(); }
  // Counts a failure, or a success with the durations of its phases.
  void Record(bool ASucceeded);

private:
  std::uint32_t Min(TPhase APhase) const { return FMin[APhase].load(); }
  std::uint32_t Max(TPhase APhase) const { return FMax[APhase].load(); }
  std::uint32_t Average(TPhase APhase) const;

  std::atomic<std::uint32_t> FFailCount{0};
  std::atomic<std::uint32_t> FSucceedCount{0};
  std::int64_t FStart = 0;
  std::int64_t FRequestSent = 0;
  std::int64_t FRequestAckReceived = 0;
  std::int64_t FReplyReceived = 0;
  std::atomic<std::uint64_t> FSum[kPhaseCount] = {};
  std::atomic<std::uint32_t> FMin[kPhaseCount] = {};
  std::atomic<std::uint32_t> FMax[kPhaseCount] = {};
};

class IDeviceCommand : public virtual IGenericCommand {
public:
  // The device the command is bound to; for the command's own handlers, while it is bound.
  virtual TRef<IManagedDevice> Device() const = 0;
  // The reply that ended the latest run that got one; kept until a new reply replaces it.
  virtual TRef<IPacket> ReplyPacket() const = 0;
  virtual TDeviceCommandStatus Status() const = 0;
  virtual TRef<IDeviceCommandStatistics> Statistics() const = 0;

protected:
  ~IDeviceCommand() = default;
};

class TDeviceCommand : public TGenericCommand, public virtual IDeviceCommand {
public:
  ~TDeviceCommand() override;

  TRef<IManagedDevice> Device() const override;
  TRef<IPacket> ReplyPacket() const override;
  TDeviceCommandStatus Status() const override { return FStatus.load(); }
  TRef<IDeviceCommandStatistics> Statistics() const override;

  TManagedDevice* DeviceObject() const { return FDevice.load(); }
  // Set and cleared by the binding of the tree executed on a device.
  void SetDevice(TManagedDevice* AValue) { FDevice.store(AValue); }

  void ManageReceivedPacket(const TRef<IPacket>& APacket, bool ADeterministic,
                            bool& AManaged) override;

protected:
  void Initialize() override;
  void DoFinish() override;
  void DoPrepare() override;
  void DoSkip() override;
  void DoRun() override;
  void DoPause() override;
  void OnPacketSent(TChannelParser& ASender, std::uint32_t AAttempt, bool ASucceeded) override;

private:
  // Whether APacket is this command's reply: not empty, from the device asked, echoing the
  // request's identifier (or none), with the expected command byte or a negative reply.
  bool IsReply(const IPacket& APacket) const;

  TDeviceCommandStatistics* FStatistics = nullptr; // owned; counts on the command
  std::atomic<TDeviceCommandStatus> FStatus{dcsInitialization};
  mutable std::mutex FReplyGuard;
  TRef<IPacket> FReplyPacket;                    // guarded
  std::atomic<TManagedDevice*> FDevice{nullptr}; // not counted
};

} // namespace Zelmar
