#pragma once
// TChannel: a byte transport with one operation queue per kind (read, write). A concrete
// channel supplies Open and Close and creates its queues; operations are activated into them
// only while the channel is active.

#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/TransferOperation.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Zelmar {

class TChannel;

using TChannelNotificationEvent = std::function<void(TChannel& ASender)>;
using TChannelCriticalError = std::function<void(TChannel& ASender, const std::string& AMessage)>;

class TChannel {
public:
  TChannel() = default;
  TChannel(const TChannel&) = delete;
  TChannel& operator=(const TChannel&) = delete;
  // Subclasses deactivate in their own destructors (Close is theirs).
  virtual ~TChannel();

  bool Active() const { return FActive.load(); }
  // true: Open, then active, then OnAfterConnected (a failing Open leaves it inactive).
  // false: OnBeforeDisconnected, then inactive, then Close. No change: nothing. Switches from
  // different threads (the owner, a dead line's shutdown) take turns.
  virtual void SetActive(bool AValue);

  // A new operation of the channel's kind, bound to the channel.
  virtual std::unique_ptr<TTransferOperation> CreateOperation();
  // Milliseconds to move ASize bytes plus the latency, with a fifth added; 0 for no bytes.
  std::int32_t GetTimeout(std::int32_t ASize) const;

  std::int32_t Bandwidth() const { return FBandwidth.load(); } // bytes per second
  virtual void SetBandwidth(std::int32_t AValue) { FBandwidth.store(AValue); }
  std::int32_t Latence() const { return FLatence.load(); } // milliseconds
  virtual void SetLatence(std::int32_t AValue) { FLatence.store(AValue); }

  TOperationQueue* OperationQueue(TOperationKind AKind) const {
    return FOperationQueues[static_cast<std::size_t>(AKind)].get();
  }

  // Set before activating.
  void SetOnAfterConnected(TChannelNotificationEvent AEvent) { FOnAfterConnected = AEvent; }
  void SetOnBeforeDisconnected(TChannelNotificationEvent AEvent) { FOnBeforeDisconnected = AEvent; }
  // A transport failure while processing (on the reactor thread), or a dead line.
  const TChannelCriticalError& OnCriticalError() const { return FOnCriticalError; }
  void SetOnCriticalError(TChannelCriticalError AEvent) { FOnCriticalError = std::move(AEvent); }

protected:
  virtual void Open() = 0;
  virtual void Close() = 0;
  // "Cannot change active channel" while active.
  void CheckInactive() const;
  void SetOperationQueue(TOperationKind AKind, std::unique_ptr<TOperationQueue> AQueue) {
    FOperationQueues[static_cast<std::size_t>(AKind)] = std::move(AQueue);
  }
  // SetActive unless another switch is under way (then false): for a thread that must not
  // wait for the one switching, since that one may be waiting for it.
  bool TrySetActive(bool AValue);

private:
  void Switch(bool AValue);

  std::recursive_mutex FActiveGuard; // one switch at a time
  std::atomic<bool> FActive{false};
  std::array<std::unique_ptr<TOperationQueue>, 2> FOperationQueues;
  TChannelNotificationEvent FOnAfterConnected;
  TChannelNotificationEvent FOnBeforeDisconnected;
  TChannelCriticalError FOnCriticalError;
  std::atomic<std::int32_t> FLatence{0};
  std::atomic<std::int32_t> FBandwidth{0};
};

} // namespace Zelmar
