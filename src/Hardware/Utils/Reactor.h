#pragma once
// The reactor: worker threads ("Reactor thread") that each wait on up to 64 handles at once
// and run a reaction's React when its handle is signalled. Reactions are handed to the threads
// through asynchronous calls; a thread that has 64 reactions (counting those on their way)
// refuses more, and the reactor starts another thread. Threads live until the reactor ends
// (for the process-wide reactor: until the process ends).

#include "Hardware/Utils/Reaction.h"
#include "Hardware/Utils/ThreadContext.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Zelmar {

// One thread of the reactor; its wait arrays and loop live in Reactor.cpp.
class TReactorThread {
public:
  static constexpr int kMaxReactions = 64;

  TThreadId ThreadId() const;
  const TThreadHandle& Thread() const;
  // Reactions assigned to the thread, including those on their way to it.
  int RegisteredHandlesCount() const;

  // Ends the thread and waits for it; the reactions it still watches are marked deactivated.
  ~TReactorThread();

private:
  friend class TReactor;
  friend class TReaction;
  class TLoop;

  // Starts the thread; throws TOSError when the system refuses.
  TReactorThread();
  // Takes a slot for AReaction and hands it to the thread, unless the thread has ended or is
  // full.
  bool Offer(TReaction* AReaction);
  // Gives back the slot of a registration that never reached the wait list.
  void ReleaseSlot();
  // Asks the thread to drop AReaction; nothing once the thread has ended (its end drops it).
  void RequestRemoval(TReaction* AReaction);

  std::unique_ptr<TLoop> FLoop;
};

class TReactor {
public:
  // The process-wide reactor, created on first use, never destroyed.
  static TReactor& GetInstance();
  TReactor() = default;
  TReactor(const TReactor&) = delete;
  TReactor& operator=(const TReactor&) = delete;
  // Terminates; the reactions must not be activated afterwards (their reactor is gone).
  ~TReactor();

  // Hands AReaction to the first thread with a free slot, starting a new thread if none has
  // one. Used by TReaction::SetActive. Throws "Reactor terminated".
  void AddReaction(TReaction* AReaction);
  // Ends all its threads, waiting for each; the reactions still registered are marked
  // deactivated, and activating one fails with "Reactor terminated".
  void Terminate();
  int ThreadCount();

private:
  std::vector<std::unique_ptr<TReactorThread>> FThreads; // guarded
  std::mutex FThreadsGuard;
  std::atomic<bool> FTerminated{false};
};

} // namespace Zelmar
