#pragma once
// Executing a task tree on a device or a local port: the tree is bound to it (every device
// command of the tree talks to that device, and tasks added to the tree's blocks later are
// bound as they come), the executor stays alive until the task finishes, and the finished tree
// is unbound again.

#include "Hardware/Core/Task.h"

namespace Zelmar {

class TManagedDevice;
class TManagedObject;
class TTaskQueue;

// What a task tree is executed on.
struct TTaskExecutor {
  TManagedObject& Owner;     // held while the task runs
  TTaskQueue& Queue;         // runs it
  TManagedDevice* Device;    // bound to the tree's device commands; none for a port
  TTaskModifyEvent Modify;   // the owner's block handler: BindAdded below
  TTaskFinishEvent Finished; // the owner's finish handler: EndExecution below
};

// Throws "Task must be in initialization state. Cannot execute task." or the dependent-task
// failure (nothing bound, held or queued then), or what starting the task throws (it is
// queued then, and its end unbinds it).
void ExecuteBound(const TRef<ITask>& ATask, const TTaskExecutor& AExecutor);
// From the owner's finish handler: detaches it, unbinds the tree, gives up the hold.
void EndExecution(ITask& ATask, const TTaskExecutor& AExecutor);
// From the owner's block handler: binds a task added to a block of the tree, unbinds one
// removed.
void BlockChanged(ITask& ATask, TContainerModifyAction AAction, const TTaskExecutor& AExecutor);

} // namespace Zelmar
