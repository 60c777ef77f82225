#include "Hardware/Protocol/TaskQueue.h"

#include <algorithm>
#include <vector>

namespace Zelmar {

TExecutionManager::TExecutionManager(TTaskQueue& ATaskQueue)
    : FTaskQueue(ATaskQueue), FExclusive(ATaskQueue.ExclusiveTasks()) {}

void TExecutionManager::AddRequest(TTaskQueue& AQueue) {
  {
    std::lock_guard Lock(FGuard);
    if (std::find(FRequests.begin(), FRequests.end(), &AQueue) == FRequests.end())
      FRequests.push_back(&AQueue);
  }
  ProcessRequests();
}

void TExecutionManager::RemoveRequest(TTaskQueue& AQueue) {
  std::unique_lock Lock(FGuard);
  FRequests.erase(std::remove(FRequests.begin(), FRequests.end(), &AQueue), FRequests.end());
  // A queue taken from the requests just before is being started outside the lock: it must
  // not go meanwhile (unless this thread is the one starting it).
  const auto BeingStartedElsewhere = [&] {
    return std::any_of(FStarting.begin(), FStarting.end(), [&](const TStart& AStart) {
      return AStart.Queue == &AQueue && AStart.Thread != std::this_thread::get_id();
    });
  };
  FStartEnded.wait(Lock, [&] { return !BeingStartedElsewhere(); });
}

void TExecutionManager::ExecutionFinished() {
  --FExecutionsCount;
  ProcessRequests();
}

void TExecutionManager::ProcessRequests() {
  for (;;) {
    TTaskQueue* Next = nullptr;
    {
      std::lock_guard Lock(FGuard);
      while (Next == nullptr) {
        if (FRequests.empty()) return;
        TTaskQueue* First = FRequests.front();
        const bool Own = First == &FTaskQueue;
        if ((Own || FExclusive) && FExecutionsCount.load() > 0) return; // it waits its turn
        FRequests.pop_front();
        if (First->FDestroying.load()) continue;
        Next = First;
        ++FExecutionsCount;
        FExclusive = Own || FTaskQueue.ExclusiveTasks();
        FStarting.push_back({Next, std::this_thread::get_id()});
      }
    }
    struct TStarted {
      TExecutionManager& Manager;
      TTaskQueue* Queue;
      ~TStarted() {
        {
          std::lock_guard Lock(Manager.FGuard);
          auto& Starting = Manager.FStarting;
          const TStart Ended{Queue, std::this_thread::get_id()};
          Starting.erase(std::find_if(Starting.begin(), Starting.end(), [&](const TStart& A) {
            return A.Queue == Ended.Queue && A.Thread == Ended.Thread;
          }));
        }
        Manager.FStartEnded.notify_all();
      }
    } Started{*this, Next};
    Next->StartNext();
  }
}

TTaskQueue::TTaskQueue()
    : FSynchronizationQueue(this), FExecutionManager(std::make_unique<TExecutionManager>(*this)) {}

TTaskQueue::~TTaskQueue() {
  FDestroying.store(true);
  Manager().RemoveRequest(*this);
  TTask* Executed = nullptr;
  std::vector<TTask*> Queued;
  {
    std::lock_guard Lock(FGuard);
    Executed = FExecutedTask;
    while (!FTasks.IsEmpty()) {
      Queued.push_back(static_cast<TTask*>(FTasks.Items(0)));
      FTasks.Delete(0);
    }
  }
  // The running task's end gives up its reference through TaskFinished; the queued ones, taken
  // out first, are given up here, once each.
  if (Executed) Executed->Cancel();
  for (TTask* Task : Queued) {
    Task->Cancel();
    Task->DetachFinishEvent(TTaskFinishEvent::Of<&TTaskQueue::TaskFinished>(this));
    Task->Release();
  }
}

bool TTaskQueue::AddTask(TTask& ATask) {
  {
    std::lock_guard Lock(FGuard);
    if (&ATask == FExecutedTask) return false;
    if (FTasks.IsContain(&ATask)) return true;
  }
  // Submitted outside the queue's lock: a transition takes the task's lock, and a task's end
  // (which holds that lock) takes the queue's.
  ATask.AddRef();
  ATask.AttachFinishEvent(TTaskFinishEvent::Of<&TTaskQueue::TaskFinished>(this));
  try {
    ATask.Execute();
  } catch (...) {
    // A task with a parent: the caller gets the failure, the queue keeps nothing of it.
    ATask.DetachFinishEvent(TTaskFinishEvent::Of<&TTaskQueue::TaskFinished>(this));
    ATask.Release();
    throw;
  }
  {
    std::lock_guard Lock(FGuard);
    // Cancelled meanwhile: its end found it not queued yet and left it to us.
    if (IsFinalState(ATask.State())) {
      ATask.DetachFinishEvent(TTaskFinishEvent::Of<&TTaskQueue::TaskFinished>(this));
      ATask.Release();
      return true;
    }
    FTasks.Add(&ATask);
  }
  RequestExecution();
  return true;
}

void TTaskQueue::RequestExecution() {
  {
    std::lock_guard Lock(FGuard);
    if (FState.load() != tqsReady || FTasks.IsEmpty() || FDestroying.load()) return;
    FState.store(tqsWaitingForExecution);
  }
  Manager().AddRequest(*this);
}

void TTaskQueue::StartNext() {
  TTask* Executed = nullptr;
  // The queue's reference goes when the task ends, which its start may already bring about
  // (a step that fails and then throws): held here until the start is over.
  TRef<TTask> Hold;
  {
    std::lock_guard Lock(FGuard);
    FState.store(tqsExecution);
    FExecutedTask = nullptr;
    if (FTasks.IsEmpty() || FDestroying.load()) {
      FState.store(tqsReady);
    } else {
      FExecutedTask = static_cast<TTask*>(FTasks.Items(0));
      FTasks.Delete(0);
      Executed = FExecutedTask;
      Hold = TRef<TTask>(Executed);
    }
  }
  if (!Executed) {
    Manager().ExecutionFinished();
    return;
  }
  try {
    Executed->Resume();
  } catch (...) {
    // A task that cannot start is cancelled: its end gives back the turn and the reference.
    Executed->Cancel();
    throw;
  }
}

void TTaskQueue::TaskFinished(ITask& ASender, TTaskFinishAction&) {
  TTask& Task = TTask::GetTaskObject(ASender);
  bool WasExecuted = false;
  {
    std::lock_guard Lock(FGuard);
    if (&Task == FExecutedTask) {
      FExecutedTask = nullptr;
      FState.store(tqsReady);
      WasExecuted = true;
    } else if (FTasks.IsContain(&Task)) {
      FTasks.Delete(&Task); // ended before its turn: cancelled while pending
    } else {
      return; // taken out by the queue's destruction, or not queued yet: they give it up
    }
  }
  // Given up on every way out: the next task's failure to start is raised through here.
  struct TGiveUp {
    TTaskQueue& Queue;
    TTask& Task;
    ~TGiveUp() {
      Task.DetachFinishEvent(TTaskFinishEvent::Of<&TTaskQueue::TaskFinished>(&Queue));
      Task.Release(); // the finishing transition holds its tree's own reference meanwhile
    }
  } GiveUp{*this, Task};
  if (!WasExecuted) return;
  try {
    Manager().ExecutionFinished();
  } catch (...) {
    RequestExecution();
    throw;
  }
  RequestExecution();
}

} // namespace Zelmar
