/*
 * Runs transfer operations on a channel in the order added, serving the head one at a time in
 * chunks. AddOperation queues under FQueueGuard and sets FOperationQueueEvent, whose reactor
 * reaction calls OnQueueEvent. Chunk completions, time-outs, cancels and Finalize all go through
 * Extract. Extract runs selectors under the lock that pick a contiguous range of the queue to
 * remove, then completes the removed operations outside the lock. It records each one in
 * FCompleting so AwaitCompletion can wait for completions on other threads.
 */
#include "Hardware/Utils/OperationQueue.h"

#include "Common/Check.h"
#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Tracer.h"

#include <algorithm>

namespace Zelmar {

TOperationQueue::TOperationQueue(TChannel& AChannel, TReactor* AReactor, TScheduler* AScheduler)
    : FChannel(AChannel) {
  // A null reactor or scheduler means the shared instance is used.
  TReactor* Reactor = AReactor ? AReactor : &TReactor::GetInstance();
  FTimeoutTask = std::make_unique<TEventTask>(AScheduler ? *AScheduler : TScheduler::GetInstance());
  FTimeoutTask->SetEvent(&FOperationTimeoutEvent);
  FOperationQueueReaction = std::make_unique<TEventReaction>(
      Reactor, &FOperationQueueEvent, nullptr, [this](TEventReaction&) { OnQueueEvent(); });
  FOperationQueueTimeoutReaction = std::make_unique<TEventReaction>(
      Reactor, &FOperationTimeoutEvent, nullptr, [this](TEventReaction&) { OnTimeoutEvent(); });
  FOperationQueueReaction->SetActive(true);
  FOperationQueueTimeoutReaction->SetActive(true);
}

TOperationQueue::~TOperationQueue() {
  // Queued operations are completed while the reactions and the time-out task still exist. The
  // reactions are destroyed before the task that was given the time-out reaction's event.
  Finalize();
  FOperationQueueTimeoutReaction.reset();
  FOperationQueueReaction.reset();
  FTimeoutTask.reset();
}

int TOperationQueue::Count() const {
  std::lock_guard Lock(FQueueGuard);
  return static_cast<int>(FQueue.size());
}

void TOperationQueue::CheckNotInsideANotice() const {
  // OnStart and OnTransferred run under the queue's lock.
  ZCHECK(FSelectingThread.load() != CurrentThreadId());
}

void TOperationQueue::AddOperation(TTransferOperation* AOperation) {
  CheckNotInsideANotice();
  {
    std::lock_guard Lock(FQueueGuard);
    if (FClosed) throw TRuntimeError("Channel is not active. Cannot perform operation.");
    FQueue.push_back(AOperation);
    AOperation->FState.store(osPending);
    AOperation->FActive.store(true);
  }
  FOperationQueueEvent.Set();
}

void TOperationQueue::CancelOperation(TTransferOperation* AOperation) {
  CheckNotInsideANotice();
  // If the operation is the head, RemoveAt also stops its time-out and drops the chunk state. If
  // it is no longer queued, nothing is removed.
  Extract({[&](std::size_t& AStart, std::size_t& ACount) {
    const auto Found = std::find(FQueue.begin(), FQueue.end(), AOperation);
    if (Found != FQueue.end())
      RemoveAt(static_cast<std::size_t>(Found - FQueue.begin()), AStart, ACount);
  }});
  FOperationQueueEvent.Set(); // the next one starts
  // Another thread may be completing it just now: it is the caller's again once that ended.
  AwaitCompletion(AOperation);
}

void TOperationQueue::AwaitCompletion(TTransferOperation* AOperation) {
  std::unique_lock Lock(FQueueGuard);
  // Only completions on other threads are waited for, so a cancel made from the operation's own
  // OnComplete does not wait on itself.
  FCompletionEnded.wait(Lock, [&] {
    return std::none_of(FCompleting.begin(), FCompleting.end(), [&](const TCompleting& A) {
      return A.Operation == AOperation && A.Thread != CurrentThreadId();
    });
  });
}

void TOperationQueue::Finalize() {
  CheckNotInsideANotice();
  Extract({[&](std::size_t& AStart, std::size_t& ACount) {
    if (FQueue.empty()) return;
    StopTimeout();
    ResetTransfer();
    AStart = 0;
    ACount = FQueue.size();
  }});
}

void TOperationQueue::Close() {
  CheckNotInsideANotice();
  {
    std::lock_guard Lock(FQueueGuard);
    // The queue is closed first, so an AddOperation after this point throws rather than queue an
    // operation behind the flush.
    FClosed = true;
  }
  Finalize();
}

void TOperationQueue::Open() {
  std::lock_guard Lock(FQueueGuard);
  FClosed = false;
}

void TOperationQueue::ForgetCompleting(TTransferOperation* AOperation) {
  std::lock_guard Lock(FQueueGuard);
  // A forgotten entry makes the end of that completion leave the operation's FCompletingThread
  // unchanged.
  for (TCompleting& Completing : FCompleting)
    if (Completing.Operation == AOperation) Completing.Forgotten = true;
}

void TOperationQueue::Extract(std::initializer_list<TSelector> ASelectors) {
  std::vector<TTransferOperation*> Removed;
  std::exception_ptr Failure;
  {
    std::lock_guard Lock(FQueueGuard);
    FSelectingThread.store(CurrentThreadId());
    for (const TSelector& Selector : ASelectors) {
      std::size_t Start = 0, Count = 0;
      try {
        Selector(Start, Count); // a failing selector still gives up what it had finished
      } catch (...) {
        Failure = std::current_exception();
      }
      // A selector's range is clamped to the queue: Start 5 on three items becomes Start 3 with
      // Count 0.
      Start = std::min(Start, FQueue.size());
      Count = std::min(Count, FQueue.size() - Start);
      const auto First = FQueue.begin() + static_cast<std::ptrdiff_t>(Start);
      Removed.insert(Removed.end(), First, First + static_cast<std::ptrdiff_t>(Count));
      FQueue.erase(First, First + static_cast<std::ptrdiff_t>(Count));
      // Later selectors are skipped after a failure.
      if (Failure) break;
    }
    for (TTransferOperation* Operation : Removed) {
      FCompleting.push_back({Operation, CurrentThreadId(), false});
      // Before Active turns false: other threads never see it inactive while it completes.
      Operation->FCompletingQueue.store(this);
      Operation->FCompletingThread.store(CurrentThreadId());
    }
    FSelectingThread.store(0);
  }
  for (TTransferOperation* Operation : Removed) {
    // The flag as it was at removal decides the delete below, whatever OnComplete does.
    const bool Free = Operation->FFreeOnComplete;
    Operation->FActive.store(false);
    Operation->FState.store(osComplete);
    try {
      if (Operation->FOnComplete) Operation->FOnComplete(*Operation);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TOperationQueue].[Extract] OnComplete exception");
    }
    {
      std::lock_guard Lock(FQueueGuard);
      const auto Own =
          std::find_if(FCompleting.begin(), FCompleting.end(), [&](const TCompleting& A) {
            return A.Operation == Operation && A.Thread == CurrentThreadId();
          });
      const bool Forgotten = Own->Forgotten;
      FCompleting.erase(Own);
      // Started again and completing once more (here, nested, or on another thread): that
      // completion is the one running now; else it is inactive for everybody from here.
      const auto Other =
          std::find_if(FCompleting.begin(), FCompleting.end(),
                       [&](const TCompleting& A) { return A.Operation == Operation; });
      if (!Forgotten)
        Operation->FCompletingThread.store(Other == FCompleting.end() ? 0 : Other->Thread);
    }
    // Wakes AwaitCompletion waiters so they recheck FCompleting.
    FCompletionEnded.notify_all();
    if (Free) delete Operation;
  }
  // A failure surfaces only after every removed operation has completed. A std::exception is
  // reported to the channel's OnCriticalError and rethrown; any other exception leaves
  // rethrow_exception unreported.
  if (!Failure) return;
  try {
    std::rethrow_exception(Failure);
  } catch (const std::exception& E) {
    if (FChannel.OnCriticalError()) FChannel.OnCriticalError()(FChannel, E.what());
    throw;
  }
}

void TOperationQueue::Process(std::size_t& AStart, std::size_t& ACount) {
  AStart = 0;
  ACount = 0;
  // A chunk in transfer is credited with what GetTransferredSize reports; with no chunk in
  // transfer, nothing is credited.
  FTransferringSize = FTransferring ? GetTransferredSize() : 0;
  FTransferring = false;
  while (!FTransferring) {
    if (FTransferringSize != 0 && ACount < FQueue.size()) {
      // ACount is also the index of the operation in transfer: finished operations stay at the
      // queue's front until Extract removes the first ACount of them.
      TTransferOperation& Operation = *FQueue[ACount];
      Operation.FTransferredSize.fetch_add(FTransferringSize);
      FTransferringSize = 0;
      // The notice first: a reader that starts over is not finished, even when the chunk
      // filled its buffer exactly.
      bool Reset = false;
      if (Operation.FOnTransferred) Operation.FOnTransferred(Operation, Reset);
      if (Reset) {
        Operation.FTransferredSize.store(0);
      } else if (Operation.TransferredSize() == Operation.Size()) {
        ++ACount;
        StopTimeout();
      }
    }
    if (ACount >= FQueue.size()) break;
    TTransferOperation& Operation = *FQueue[ACount];
    if (Operation.State() == osPending) {
      if (Operation.FOnStart) Operation.FOnStart(Operation);
      Operation.FState.store(osTransferring);
    }
    // When Available is at most 0, no chunk starts and the queue stays in the transferring state,
    // with StartTimeout still called for that size, until a completion or a time-out calls Process
    // again.
    const std::int32_t Available = GetAvailableSize(Operation);
    FTransferringSize = Available;
    FTransferring = true;
    if (Available > 0) {
      ++FChunk;
      // The chunk is at most what is left: with 512 available and 100 of the operation left, the
      // chunk is 100.
      FTransferringSize = std::min(Available, Operation.Size() - Operation.TransferredSize());
      // StartTransfer returning true means the chunk finished at once, so the loop goes round and
      // credits it without waiting.
      FTransferring = !StartTransfer(Operation, Operation.Buffer() + Operation.TransferredSize(),
                                     FTransferringSize);
    }
    if (FTransferring) StartTimeout(Operation);
  }
}

void TOperationQueue::RemoveAt(std::size_t APosition, std::size_t& AStart, std::size_t& ACount) {
  if (APosition >= FQueue.size()) return;
  // Removing the head abandons its chunk: the time-out stops, and the next Process starts without
  // crediting anything.
  if (APosition == 0) {
    StopTimeout();
    ResetTransfer();
  }
  AStart = APosition;
  ACount = 1;
}

void TOperationQueue::OnQueueEvent() {
  bool Transferring = false;
  {
    std::lock_guard Lock(FQueueGuard);
    // While a chunk is in transfer, the queue event has nothing to start.
    Transferring = FTransferring;
  }
  if (!Transferring)
    Extract({[this](std::size_t& AStart, std::size_t& ACount) {
      if (!FTransferring) Process(AStart, ACount); // checked again under the lock
    }});
}

void TOperationQueue::OnTimeoutEvent() {
  Extract({[this](std::size_t& AStart, std::size_t& ACount) {
             // Only the time-out of the chunk in transfer counts; a late one is dropped.
             if (FTimeoutArming == 0 || !FTimeoutTask->IsCurrentArming(FTimeoutArming) ||
                 std::chrono::steady_clock::now() < FTimeoutDeadline)
               return;
             // The head timed out, so it is removed and its chunk abandoned; the next selector
             // then starts the following operation.
             RemoveAt(0, AStart, ACount);
           },
           [this](std::size_t& AStart, std::size_t& ACount) {
             if (FTransferring) return; // nothing timed out: the chunk goes on
             Process(AStart, ACount);
           }});
}

void TOperationQueue::TransferCompleted() {
  Extract({[this](std::size_t& AStart, std::size_t& ACount) { Process(AStart, ACount); }});
}

void TOperationQueue::TransferCompleted(std::uint64_t AChunk) {
  Extract({[this, AChunk](std::size_t& AStart, std::size_t& ACount) {
    // A completion carrying another chunk number, from an earlier chunk, is ignored.
    if (FTransferring && AChunk == FChunk) Process(AStart, ACount);
  }});
}

void TOperationQueue::ResetTransfer() {
  FTransferring = false;
  FTransferringSize = 0;
}

void TOperationQueue::StopTimeout() {
  FTimeoutTask->SetActive(false);
  FOperationTimeoutEvent.Reset();
  FTimeoutArming = 0;
}

void TOperationQueue::ArmTimeout(std::int64_t ADuration) {
  StopTimeout();
  // A duration of 0 leaves the time-out off.
  if (ADuration == 0) return;
  FTimeoutTask->SetDuration(ADuration);
  // Taken before arming: the timer cannot expire before it.
  FTimeoutDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADuration);
  FTimeoutTask->SetActive(true);
  // The arming identity lets OnTimeoutEvent tell this arming's event from a stale one.
  FTimeoutArming = FTimeoutTask->Arming();
}

void TOperationQueue::StartTimeout(TTransferOperation& AOperation) {
  const std::int64_t Duration =
      AOperation.AutoTimeout()
          ? FChannel.GetTimeout(FTransferringSize)
          : static_cast<std::int64_t>(AOperation.Timeout()) * FTransferringSize / AOperation.Size();
  ArmTimeout(Duration);
}

} // namespace Zelmar
