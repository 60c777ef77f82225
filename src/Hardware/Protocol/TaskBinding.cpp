#include "Hardware/Protocol/TaskBinding.h"

#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Core/WhileTask.h"
#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedObject.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "Hardware/Utils/RuntimeError.h"

#include <mutex>
#include <set>

namespace Zelmar {

namespace {

// Calls AVisit on every task of the tree of ATask, parents before children.
template <class TVisit> void Walk(ITask& ATask, TVisit&& AVisit) {
  AVisit(ATask);
  if (auto* Block = dynamic_cast<ITaskBlock*>(&ATask)) {
    for (std::int32_t I = 0; I < Block->TaskCount(); ++I)
      Walk(*Block->Tasks(I), AVisit);
  } else if (auto* While = dynamic_cast<IWhileTask*>(&ATask)) {
    Walk(*While->WhileBlock(), AVisit);
  }
}

void Bind(ITask& ATask, const TTaskExecutor& AExecutor) {
  Walk(ATask, [&](ITask& ATaskOfTree) {
    if (auto* Command = dynamic_cast<TDeviceCommand*>(&ATaskOfTree); Command && AExecutor.Device)
      Command->SetDevice(AExecutor.Device);
    if (auto* Block = dynamic_cast<TTaskBlock*>(&ATaskOfTree))
      Block->AttachModifyEvent(AExecutor.Modify);
  });
}

void Unbind(ITask& ATask, const TTaskExecutor& AExecutor) {
  Walk(ATask, [&](ITask& ATaskOfTree) {
    if (auto* Command = dynamic_cast<TDeviceCommand*>(&ATaskOfTree); Command && AExecutor.Device)
      Command->SetDevice(nullptr);
    if (auto* Block = dynamic_cast<TTaskBlock*>(&ATaskOfTree))
      Block->DetachModifyEvent(AExecutor.Modify);
  });
}

// The tasks being executed on a device or port: one execution at a time per task, also when
// two threads execute the same task at once.
class TExecuting {
public:
  static bool Claim(TTask& ATask) {
    std::lock_guard Lock(Guard());
    return Tasks().insert(&ATask).second;
  }
  static void Release(TTask& ATask) {
    std::lock_guard Lock(Guard());
    Tasks().erase(&ATask);
  }

private:
  static std::mutex& Guard() {
    static std::mutex* const Mutex = new std::mutex();
    return *Mutex;
  }
  static std::set<TTask*>& Tasks() {
    static auto* const Set = new std::set<TTask*>();
    return *Set;
  }
};

// Detaches the finish handler, unbinds the tree and gives up the hold on the owner.
void Undo(TTask& ATask, const TTaskExecutor& AExecutor) {
  ATask.DetachFinishEvent(AExecutor.Finished);
  Unbind(ATask, AExecutor);
  TExecuting::Release(ATask);
  // Under the tree's lock: a last release waits until the lock is let go.
  AExecutor.Owner.Release();
}

} // namespace

void ExecuteBound(const TRef<ITask>& ATask, const TTaskExecutor& AExecutor) {
  TTask& Task = TTask::GetTaskObject(*ATask);
  {
    // Checked, bound and submitted under the tree's lock, so that a cancel from another
    // thread either comes first (and the task is refused) or finds the finish handler.
    TTask::TTreeGuard Guard(Task);
    if (Task.State() != tsInitialization || !TExecuting::Claim(Task))
      throw TRuntimeError("Task must be in initialization state. Cannot execute task.");
    if (Task.Parent()) {
      TExecuting::Release(Task);
      throw TRuntimeError(
          "This action cannot be performed on dependent task (with parent specified)");
    }
    Bind(Task, AExecutor);
    AExecutor.Owner.AddRef(); // given up by EndExecution
    Task.AttachFinishEvent(AExecutor.Finished);
    try {
      Task.Execute();
    } catch (...) {
      Undo(Task, AExecutor); // its preparation threw: nothing of it is kept
      throw;
    }
  }
  // Queued outside the lock (the queue's lock comes after a tree's). What the start throws
  // reaches the caller; the task's end, come or coming, undoes the binding.
  AExecutor.Queue.AddTask(Task);
}

void EndExecution(ITask& ATask, const TTaskExecutor& AExecutor) {
  Undo(TTask::GetTaskObject(ATask), AExecutor);
}

void BlockChanged(ITask& ATask, TContainerModifyAction AAction, const TTaskExecutor& AExecutor) {
  if (AAction == maAdd)
    Bind(ATask, AExecutor);
  else
    Unbind(ATask, AExecutor);
}

} // namespace Zelmar
