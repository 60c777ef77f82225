#pragma once
// TTaskQueue: runs the root tasks submitted to it strictly one after another, in the order
// submitted. Queues that share a medium are tied to one synchronization queue, whose
// TExecutionManager decides which of them may start its next task: with ExclusiveTasks (the
// default) one task at a time runs among them all, in the order they asked. A queue holds one
// reference on every task from submission until it finishes or the queue goes.
//
//   tqsReady --task added--> tqsWaitingForExecution --the manager's turn--> tqsExecution
//   tqsExecution --the task finished--> tqsReady (--> tqsWaitingForExecution if more wait)
//
// A queue's lock and its manager's lock are never held together: each calls the other only
// after leaving its own.

#include "Hardware/Core/Task.h"
#include "Hardware/Utils/ObjectArray.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Zelmar {

enum class TTaskQueueState : std::uint8_t { tqsReady, tqsWaitingForExecution, tqsExecution };
using enum TTaskQueueState;

class TTaskQueue;

class TExecutionManager {
public:
  explicit TExecutionManager(TTaskQueue& ATaskQueue);

private:
  friend class TTaskQueue;

  void AddRequest(TTaskQueue& AQueue);
  void RemoveRequest(TTaskQueue& AQueue);
  void ExecutionFinished();
  void ProcessRequests();

  std::recursive_mutex FGuard;
  TTaskQueue& FTaskQueue;
  std::deque<TTaskQueue*> FRequests;    // guarded; in request order, each once
  std::atomic<int> FExecutionsCount{0}; // started executions not finished yet
  bool FExclusive;                      // guarded; the last started must run alone
  // Guarded: the queues being started outside the lock (a queue's destruction waits for its
  // start to end), and by which threads.
  struct TStart {
    TTaskQueue* Queue;
    std::thread::id Thread;
  };
  std::vector<TStart> FStarting;
  std::condition_variable_any FStartEnded;
};

class TTaskQueue {
public:
  TTaskQueue();
  TTaskQueue(const TTaskQueue&) = delete;
  TTaskQueue& operator=(const TTaskQueue&) = delete;
  // Cancels the running task and every queued one, and gives up their references.
  ~TTaskQueue();

  // Submits a root task in tsInitialization (it becomes tsPending), or one its submitter has
  // made pending. False, doing nothing, for the task being executed; true for one already
  // queued (nothing changes), and for one that ended meanwhile (not kept). Throws "This action
  // cannot be performed on dependent task (with parent specified)" for a task with a parent.
  // Takes the task's lock outside the queue's: a task's end holds its lock and takes the
  // queue's. A task that fails as it starts (here, or when its turn comes as another ends) is
  // cancelled and its failure raised there; the queue goes on with the next.
  bool AddTask(TTask& ATask);

  bool ExclusiveTasks() const { return FExclusiveTasks.load(); }
  void SetExclusiveTasks(bool AValue) { FExclusiveTasks.store(AValue); }
  // The queue whose manager arbitrates this one (itself after construction); not owned.
  TTaskQueue& SynchronizationQueue() const { return *FSynchronizationQueue.load(); }
  void SetSynchronizationQueue(TTaskQueue& AQueue) { FSynchronizationQueue.store(&AQueue); }
  TTaskQueueState State() const { return FState.load(); }

private:
  friend class TExecutionManager;

  void RequestExecution();
  void StartNext();
  void TaskFinished(ITask& ASender, TTaskFinishAction& AAction);
  TExecutionManager& Manager() const { return *SynchronizationQueue().FExecutionManager; }

  std::recursive_mutex FGuard;
  std::atomic<TTaskQueue*> FSynchronizationQueue;
  std::atomic<bool> FExclusiveTasks{true};
  std::unique_ptr<TExecutionManager> FExecutionManager;
  std::atomic<TTaskQueueState> FState{tqsReady};
  TObjectArray FTasks{&typeid(TTask)}; // guarded; in submission order, not owned
  TTask* FExecutedTask = nullptr;      // guarded
  std::atomic<bool> FDestroying{false};
};

} // namespace Zelmar
