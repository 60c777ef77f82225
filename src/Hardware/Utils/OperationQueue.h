#pragma once
// TOperationQueue: performs a channel's operations of one kind strictly one after another, in
// the order activated, on the reactor thread. A concrete queue supplies the transport: how
// much can move now, starting a chunk, abandoning it, and (for chunks that do not complete at
// once) calling TransferCompleted when one has.
//
// Every removal of operations goes through Extract: under the lock, selectors name what leaves
// the queue; after the lock the removed operations complete in that order (Active false,
// osComplete, OnComplete, freed with FreeOnComplete). Until its OnComplete has returned, an
// operation reads as active to every other thread.
//
// A closed queue (its channel closing or closed) has completed what it held and refuses new
// operations, so none can slip in after the close's completing and wait for ever.
//
// Each chunk's time-out is tagged with the arming of the time-out timer it was started with;
// a time-out signal that arrives after that chunk was accounted (or its operation removed) is
// stale and is dropped, so it can never end the next operation.

#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/Reaction.h"
#include "Hardware/Utils/Scheduler.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Hardware/Utils/TransferOperation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelmar {

class TReactor;

class TOperationQueue {
public:
  // Creates the two reactions (active at once, on AReactor) and the time-out timer.
  explicit TOperationQueue(TChannel& AChannel, TReactor* AReactor = nullptr,
                           TScheduler* AScheduler = nullptr);
  TOperationQueue(const TOperationQueue&) = delete;
  TOperationQueue& operator=(const TOperationQueue&) = delete;
  // Finalizes, then waits until the reactor thread has let go of the reactions.
  virtual ~TOperationQueue();

  // Any thread, but never from inside the queue's own notices (OnStart, OnTransferred),
  // which is checked. Throws "Channel is not active. Cannot perform operation." when closed.
  void AddOperation(TTransferOperation* AOperation);
  // Completes AOperation if queued; returns once no other thread is completing it any more
  // (its owner may free it then).
  void CancelOperation(TTransferOperation* AOperation);
  // Completes every queued operation (the one in transfer abandoned).
  void Finalize();
  // Finalizes and refuses operations until Open (the channel closes); Open takes them again
  // (the channel opened). A queue starts open.
  void Close();
  void Open();
  // AOperation is being destroyed inside its own completion: its completing ends without
  // touching it.
  void ForgetCompleting(TTransferOperation* AOperation);
  // Returns once no other thread is completing AOperation.
  void AwaitCompletion(TTransferOperation* AOperation);

  TChannel& Channel() const { return FChannel; }
  int Count() const;

protected:
  // The transport. GetTransferredSize: bytes the chunk in transfer has moved.
  virtual std::int32_t GetTransferredSize() { return FTransferringSize; }
  // How many bytes can move now; 0: nothing can start yet.
  virtual std::int32_t GetAvailableSize(TTransferOperation& AOperation) = 0;
  // Starts moving ASize bytes at ABuffer. True when done at once (ASize then holds the bytes
  // moved); false when pending (TransferCompleted follows).
  virtual bool StartTransfer(TTransferOperation& AOperation, std::uint8_t* ABuffer,
                             std::int32_t& ASize) = 0;
  // Abandons the chunk in transfer.
  virtual void ResetTransfer();
  // Arms the time-out for the chunk just started.
  virtual void StartTimeout(TTransferOperation& AOperation);

  // The transport has news (a pending chunk ended, or bytes came for a queue that found none):
  // accounts and goes on (the reactor thread).
  void TransferCompleted();
  // The same for the chunk AChunk only: a report that comes after that chunk was abandoned
  // (a cancel, a time-out) is dropped, so it never counts for a later chunk.
  void TransferCompleted(std::uint64_t AChunk);
  // Under the lock (inside StartTransfer): the number of the chunk being started.
  std::uint64_t TransferringChunk() const { return FChunk; }
  // Stops the time-out of the chunk in transfer.
  void StopTimeout();
  // Sets the timer for ADuration ms (0: none) and tags it with the chunk in transfer.
  void ArmTimeout(std::int64_t ADuration);
  // Under the lock (inside the transport operations): the chunk's size.
  std::int32_t TransferringSize() const { return FTransferringSize; }

private:
  // Names a range of the queue to remove; called under the lock.
  using TSelector = std::function<void(std::size_t& AStart, std::size_t& ACount)>;

  void Extract(std::initializer_list<TSelector> ASelectors);
  // The selectors.
  void Process(std::size_t& AStart, std::size_t& ACount);
  void RemoveAt(std::size_t APosition, std::size_t& AStart, std::size_t& ACount);
  void OnQueueEvent();
  void OnTimeoutEvent();
  void CheckNotInsideANotice() const;

  // An operation removed from the queue whose completion is running on Thread.
  struct TCompleting {
    TTransferOperation* Operation;
    TThreadId Thread;
    bool Forgotten; // destroyed meanwhile: never touched again
  };

  TChannel& FChannel;
  std::vector<TTransferOperation*> FQueue; // guarded; first = the one worked on
  std::vector<TCompleting> FCompleting;    // guarded
  std::condition_variable FCompletionEnded;
  mutable std::mutex FQueueGuard;
  bool FClosed = false;                       // guarded
  std::atomic<TThreadId> FSelectingThread{0}; // the thread running the selectors, if any
  TEvent FOperationQueueEvent{false};
  TEvent FOperationTimeoutEvent{false};
  std::unique_ptr<TEventTask> FTimeoutTask;
  std::int32_t FTransferringSize = 0; // guarded
  bool FTransferring = false;         // guarded
  std::uint64_t FChunk = 0;           // guarded: chunks started so far
  // The tag of the armed time-out: the timer's arming, 0 when none is armed.
  std::uint64_t FTimeoutArming = 0; // guarded
  // Guarded: when the armed time-out is due. The time-out event says only that some arming
  // expired; one signalled for an earlier chunk just before it ended can reach the reaction
  // after the next chunk was armed, and must not end that one.
  std::chrono::steady_clock::time_point FTimeoutDeadline;
  std::unique_ptr<TEventReaction> FOperationQueueReaction;
  std::unique_ptr<TEventReaction> FOperationQueueTimeoutReaction;
};

} // namespace Zelmar
