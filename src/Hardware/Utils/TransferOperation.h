#pragma once
// TTransferOperation: one read or write of Size bytes into or out of Buffer on a channel. It is
// activated into the channel's queue for its kind and completes (Active false again, state
// osComplete) when all bytes have moved, or early on a time-out, a cancel or the channel's
// close; Succeeded tells which.
//
//   osNone --Active:=true--> osPending --reaches the head, started--> osTransferring
//   osPending, osTransferring --all moved, time-out, cancel, finalize--> osComplete
//   osComplete --Active:=true--> osPending (TransferredSize starts from 0 again)
//
// Seen from any thread but the one completing it, an operation stays active until its
// OnComplete has returned: an owner that finds it inactive may reuse or free it at once.

#include "Hardware/Utils/ThreadContext.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace Zelmar {

class TChannel;
class TOperationQueue;
class TTransferOperation;

enum class TOperationKind : std::uint8_t { okRead, okWrite };
using enum TOperationKind;

enum class TOperationState : std::uint8_t { osNone, osPending, osTransferring, osComplete };
using enum TOperationState;

using TOperationNotificationEvent = std::function<void(TTransferOperation& ASender)>;
// AReset, false when called: set it to start the operation over (an endless reader).
using TOperationTransferEvent = std::function<void(TTransferOperation& ASender, bool& AReset)>;

class TTransferOperation {
public:
  explicit TTransferOperation(TChannel* AChannel = nullptr);
  TTransferOperation(const TTransferOperation&) = delete;
  TTransferOperation& operator=(const TTransferOperation&) = delete;
  // Cancels an active operation (its completion runs first, or, running on another thread,
  // ends first), then frees an owned buffer. It may be destroyed inside its own OnComplete, but
  // never inside OnStart or OnTransferred (a fault that ends the program: the queue is using
  // it). One with FreeOnComplete is freed by its queue and must not be destroyed while active.
  virtual ~TTransferOperation();

  // Queued, in transfer, or being completed by another thread.
  bool Active() const {
    if (FActive.load()) return true;
    const TThreadId Completing = FCompletingThread.load();
    return Completing != 0 && Completing != CurrentThreadId();
  }
  // true: throws "Specify size and buffer for operation. Cannot perform operation.",
  // "Specify channel for operation. Cannot perform operation." or "Channel is not active.
  // Cannot perform operation."; else queues it with TransferredSize 0. false: cancels it.
  void SetActive(bool AValue);

  // The setters below, all but SetData, throw "Cannot change property of active operation"
  // while the operation is active.
  std::int32_t Size() const { return FSize; }
  // With SelfAllocated, resizes the owned buffer (its contents kept up to the smaller size).
  void SetSize(std::int32_t AValue);
  std::uint8_t* Buffer() const { return FBuffer; }
  // A different buffer turns SelfAllocated off first.
  void SetBuffer(std::uint8_t* AValue);
  bool SelfAllocated() const { return FSelfAllocated; }
  // A change sets Size to 0 (freeing an owned buffer) and clears Buffer.
  void SetSelfAllocated(bool AValue);
  TChannel* Channel() const { return FChannel; }
  void SetChannel(TChannel* AValue);
  TOperationKind Kind() const { return FKind; }
  void SetKind(TOperationKind AValue);
  // Milliseconds for the whole operation, used when AutoTimeout is off (0: none); negative
  // values are ignored.
  std::int32_t Timeout() const { return FTimeout; }
  void SetTimeout(std::int32_t AValue);
  // On: each chunk's time-out comes from the channel's bandwidth and latency.
  bool AutoTimeout() const { return FAutoTimeout; }
  void SetAutoTimeout(bool AValue);
  // Freed by its queue once complete (allocated with new).
  bool FreeOnComplete() const { return FFreeOnComplete; }
  void SetFreeOnComplete(bool AValue);
  // On the reactor thread, inside the queue's lock: when the operation is started, and after
  // each chunk is accounted. Must not call back into the same queue.
  void SetOnStart(TOperationNotificationEvent AEvent);
  void SetOnTransferred(TOperationTransferEvent AEvent);
  // Outside the queue's lock, on the thread that completed it (the reactor thread, or the
  // thread that cancelled or finalized).
  void SetOnComplete(TOperationNotificationEvent AEvent);

  void* Data() const { return FData; }
  void SetData(void* AData) { FData = AData; }

  std::int32_t TransferredSize() const { return FTransferredSize.load(); }
  TOperationState State() const { return FState.load(); }
  bool Succeeded() const { return TransferredSize() == Size(); }

protected:
  // "Cannot change property of active operation" while active.
  void CheckInactive() const;

private:
  friend class TOperationQueue;

  bool FSelfAllocated = false;
  std::atomic<bool> FActive{false};
  std::atomic<std::int32_t> FTransferredSize{0};
  std::int32_t FSize = 0;
  std::uint8_t* FBuffer = nullptr;
  TChannel* FChannel;
  TOperationKind FKind = okRead;
  std::atomic<TOperationState> FState{osNone};
  // The thread running the operation's completion, 0 when none; and its queue.
  std::atomic<TThreadId> FCompletingThread{0};
  std::atomic<TOperationQueue*> FCompletingQueue{nullptr};
  TOperationTransferEvent FOnTransferred;
  TOperationNotificationEvent FOnComplete;
  TOperationNotificationEvent FOnStart;
  bool FFreeOnComplete = false;
  void* FData = nullptr;
  std::int32_t FTimeout = 0;
  bool FAutoTimeout = true;
  std::vector<std::uint8_t> FOwnBuffer; // the buffer while SelfAllocated
};

} // namespace Zelmar
