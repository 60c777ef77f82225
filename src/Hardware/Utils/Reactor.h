#pragma once
// The reactor: worker threads ("Reactor thread") that each wait on up to 64 handles at once
// and run a reaction's React when its handle is signalled. Reactions are handed to the threads
// through asynchronous calls; a thread that has 64 reactions (counting those on their way)
// refuses more, and the reactor starts another thread. Threads live until the reactor ends
// (for the process-wide reactor: until the process ends).

#include "Hardware/Utils/ObjectArray.h"
#include "Hardware/Utils/Reaction.h"
#include "Hardware/Utils/ThreadContext.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zelmar {

class TReactorThread : public TObject {
public:
  static constexpr int kMaxReactions = 64;

  // Starts the thread; throws TOSError when the system refuses.
  TReactorThread();
  // Ends the thread and waits for it.
  ~TReactorThread() override;

  TThreadId ThreadId() const { return FThreadId; }
  const TThreadHandle& Thread() const { return FThreadHandle; }
  int RegisteredHandlesCount() const { return FRegisteredHandlesCount.load(); }

private:
  friend class TReactor;
  friend class TReaction;

  // Takes a slot for AReaction unless the thread has ended or is full.
  bool Offer(TReaction* AReaction);
  void ReleaseSlot() { FRegisteredHandlesCount.fetch_sub(1); }
  // On the thread: the handlers of the reactions' notification calls.
  void AddHandle(TReaction* AReaction);
  void RemoveHandle(TReaction* AReaction);
  void RemoveEntry(int AIndex);
  void Run();

  // The wait arrays, in registration order; the reactor thread's own.
  std::array<IWaitable*, kMaxReactions> FHandles{};
  std::array<TReaction*, kMaxReactions> FReactions{};
  std::array<int, kMaxReactions> FWatched{}; // the descriptor each entry has in the epoll set
  int FHandlesCount = 0;
  std::atomic<int> FRegisteredHandlesCount{0};
  TThreadHandle FThreadHandle;
  TThreadId FThreadId = 0;
  std::atomic<bool> FTerminated{false};
  int FPoll = -1; // epoll set of the wait
};

class TReactor {
public:
  // The process-wide reactor, created on first use, never destroyed.
  static TReactor& GetInstance();
  TReactor() { FThreads.SetSharedObjects(false); }
  TReactor(const TReactor&) = delete;
  TReactor& operator=(const TReactor&) = delete;
  // Ends all its threads; the reactions still registered are marked deactivated.
  ~TReactor();

  // Hands AReaction to the first thread with a free slot, starting a new thread if none has
  // one. Used by TReaction::SetActive. Throws "Reactor terminated".
  void AddReaction(TReaction* AReaction);
  int ThreadCount();

private:
  TObjectArray FThreads{&typeid(TReactorThread)}; // owning; guarded
  std::mutex FThreadsGuard;
  std::atomic<bool> FTerminated{false};
};

} // namespace Zelmar
