#include "Hardware/Protocol/TaskBinding.h"

#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Core/WhileTask.h"
#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedObject.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "Hardware/Utils/RuntimeError.h"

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

} // namespace

void ExecuteBound(const TRef<ITask>& ATask, const TTaskExecutor& AExecutor) {
  TTask& Task = TTask::GetTaskObject(*ATask);
  if (Task.State() != tsInitialization)
    throw TRuntimeError("Task must be in initialization state. Cannot execute task.");
  if (Task.Parent())
    throw TRuntimeError(
        "This action cannot be performed on dependent task (with parent specified)");
  Bind(Task, AExecutor);
  AExecutor.Owner.AddRef(); // given up by EndExecution
  Task.AttachFinishEvent(AExecutor.Finished);
  // Queued from here on: what the start throws reaches the caller, and the task's end (which
  // has come, or will) unbinds it and gives up the hold.
  AExecutor.Queue.AddTask(Task);
}

void EndExecution(ITask& ATask, const TTaskExecutor& AExecutor) {
  TTask& Task = TTask::GetTaskObject(ATask);
  Task.DetachFinishEvent(AExecutor.Finished);
  Unbind(Task, AExecutor);
  // Under the tree's lock: a last release waits until the lock is let go.
  AExecutor.Owner.Release();
}

void BlockChanged(ITask& ATask, TContainerModifyAction AAction, const TTaskExecutor& AExecutor) {
  if (AAction == maAdd)
    Bind(ATask, AExecutor);
  else
    Unbind(ATask, AExecutor);
}

} // namespace Zelmar
