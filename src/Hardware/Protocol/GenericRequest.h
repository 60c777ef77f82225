#pragma once
// TGenericRequest: a task that sends its request packet through a local port, registers there
// for the reply under the packet identifier, waits with a time-out and sends the same packet
// again (same identifier) until RetryCount attempts have timed out. TGenericCommand adds what
// the reply must look like: its command byte, size and time-out.
//
// Threads: the request is started by a task queue, hears of its write on the thread that
// completed it, is offered packets on the ChannelParser thread and times out on the scheduler
// thread. Each of these entry points takes the task tree's lock and checks that the request is
// still running and that the event belongs to the present attempt, so a late write completion,
// reply or expiry does nothing.

#include "Hardware/Core/Task.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Protocol/Packet.h"
#include "Hardware/Utils/Method.h"
#include "Hardware/Utils/Scheduler.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace Zelmar {

class TManagedLocalPort;

class IGenericRequest : public virtual ITask {
public:
  virtual TRef<IPacket> RequestPacket() const = 0;
  virtual void SetRequestPacket(const TRef<IPacket>& AValue) = 0;
  // The number of attempts (1 or less: one).
  virtual std::int32_t RetryCount() const = 0;
  virtual void SetRetryCount(std::int32_t AValue) = 0;
  // Attempts of this run that ended by time-out.
  virtual std::int32_t RunCount() const = 0;

protected:
  ~IGenericRequest() = default;
};

class IInternalGenericRequestEvents : public virtual IInterface {
public:
  // Called after every time-out, last attached first, under the tree's lock.
  virtual void AttachRetryEvent(const TTaskStateEvent& AEvent) = 0;
  virtual void DetachRetryEvent(const TTaskStateEvent& AEvent) = 0;

protected:
  ~IInternalGenericRequestEvents() = default;
};

class TGenericRequest : public TTask,
                        public virtual IGenericRequest,
                        public virtual IInternalGenericRequestEvents {
public:
  ~TGenericRequest() override;

  TRef<IPacket> RequestPacket() const override;
  void SetRequestPacket(const TRef<IPacket>& AValue) override;
  std::int32_t RetryCount() const override { return FRetryCount.load(); }
  void SetRetryCount(std::int32_t AValue) override { FRetryCount.store(AValue); }
  std::int32_t RunCount() const override { return FRunCount.load(); }
  void AttachRetryEvent(const TTaskStateEvent& AEvent) override { FOnRetryFinished.Attach(AEvent); }
  void DetachRetryEvent(const TTaskStateEvent& AEvent) override { FOnRetryFinished.Detach(AEvent); }

  // Offers a received packet (on the ChannelParser thread). ADeterministic: it was found by its
  // identifier. AManaged becomes true when the request took it.
  virtual void ManageReceivedPacket(const TRef<IPacket>& APacket, bool ADeterministic,
                                    bool& AManaged) = 0;
  // The line of the port the request talks through has failed: a running request fails now
  // rather than waiting out its attempts.
  void PortFailed();

protected:
  TGenericRequest() = default;

  // The time-out's expiry, for the arming it was taken for.
  virtual void OnTimeout(std::uint64_t AArming);
  // The write of the attempt AAttempt has completed (or could not be started).
  virtual void OnPacketSent(TChannelParser& ASender, std::uint32_t AAttempt, bool ASucceeded);
  virtual void Fail() { ChangeState(tsFailed); }

  void DoReset() override;
  void DoPause() override;
  void DoCancel() override;
  // A finished request waits for nothing more.
  void DoFinish() override;

  // Deactivates the time-out and removes the reply registration.
  void StopWaiting();
  void StartTimeout(std::int32_t AMilliseconds);
  // Registers for the reply (if asked and the packet has an identifier) and sends the request
  // packet through APort as attempt number Attempt(); a failure to queue fails the request.
  void SendRequest(TManagedLocalPort& APort, bool ARegisterReply);
  // A new attempt begins: events of earlier ones are stale from now on.
  void NextAttempt() { ++FAttempt; }
  std::uint32_t Attempt() const { return FAttempt; }
  // The local port the present attempt went through, or none.
  TManagedLocalPort* SendingPort() const { return FSendingPort; }

  // Runs ABody under the tree's lock if the request can still be referenced (not being
  // destroyed): for entry points that other threads call.
  template <class TBody> void LockedIfAlive(TBody&& ABody);

private:
  mutable std::mutex FPacketGuard;
  TRef<IPacket> FRequestPacket; // guarded
  // The rest under the tree's lock.
  std::unique_ptr<TCallbackTask> FTimeoutTask;
  TManagedLocalPort* FReplyRegistrationPort = nullptr;
  std::int32_t FRegisteredId = 0;
  TManagedLocalPort* FSendingPort = nullptr;
  std::uint32_t FAttempt = 0;
  std::atomic<std::int32_t> FRetryCount{1};
  std::atomic<std::int32_t> FRunCount{0};
  THandlerList<ITask&> FOnRetryFinished;
};

class IGenericCommand : public virtual IGenericRequest {
public:
  virtual std::int32_t ReplyCommandId() const = 0;
  virtual void SetReplyCommandId(std::int32_t AValue) = 0;
  virtual std::int32_t ReplyCommandMaxSize() const = 0;
  virtual void SetReplyCommandMaxSize(std::int32_t AValue) = 0;
  virtual std::int32_t ReplyCommandTimeout() const = 0;
  virtual void SetReplyCommandTimeout(std::int32_t AValue) = 0;

protected:
  ~IGenericCommand() = default;
};

// A counted reference to ARequest, or none if it is none or being destroyed. For lookups under
// a lock that the request's destruction takes before it is freed.
TRef<TGenericRequest> AcquireRequest(TGenericRequest* ARequest);

// The request talking to a device or port now, or none. Not counted: a request sets itself
// when it starts and clears itself (only itself) before it can be freed, under this lock.
class TPerformingCommand {
public:
  TGenericRequest* Get() const;
  void Set(TGenericRequest* AValue);
  void Clear(const TGenericRequest* ARequest);
  // With a reference, or none (for dispatch, on another thread).
  TRef<TGenericRequest> Acquire() const;

private:
  mutable std::mutex FGuard;
  TGenericRequest* FRequest = nullptr; // guarded
};

class TGenericCommand : public TGenericRequest, public virtual IGenericCommand {
public:
  std::int32_t ReplyCommandId() const override { return FReplyCommandId.load(); }
  void SetReplyCommandId(std::int32_t AValue) override { FReplyCommandId.store(AValue); }
  std::int32_t ReplyCommandMaxSize() const override { return FReplyCommandMaxSize.load(); }
  void SetReplyCommandMaxSize(std::int32_t AValue) override { FReplyCommandMaxSize.store(AValue); }
  std::int32_t ReplyCommandTimeout() const override { return FReplyCommandTimeout.load(); }
  void SetReplyCommandTimeout(std::int32_t AValue) override { FReplyCommandTimeout.store(AValue); }

private:
  std::atomic<std::int32_t> FReplyCommandId{0};
  std::atomic<std::int32_t> FReplyCommandTimeout{500};
  std::atomic<std::int32_t> FReplyCommandMaxSize{0};
};

template <class TBody> void TGenericRequest::LockedIfAlive(TBody&& ABody) {
  if (!TryAddRef()) return; // the last reference went: nothing is waiting any more
  const TRef<ITask> Hold = TRef<ITask>::Adopt(this);
  struct TUnlocker {
    TTask& Root;
    ~TUnlocker() { Unlock(Root); }
  } Unlocker{Lock()};
  ABody();
}

} // namespace Zelmar
