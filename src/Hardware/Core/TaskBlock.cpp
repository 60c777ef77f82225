#include "Hardware/Core/TaskBlock.h"

namespace Zelmar {

TTaskBlock::TTaskBlock() {
  FTasks.SetOnModifying([this](TObjectArray&, TObject* AObject, TContainerModifyAction AAction,
                               bool& AAccept) { Modifying(AObject, AAction, AAccept); });
  FTasks.SetOnModify([this](TObjectArray&, TObject* AObject, TContainerModifyAction AAction) {
    Modified(AObject, AAction);
  });
}

TTaskBlock::~TTaskBlock() {
  // The count is held away from 0 now, so the locks the removals take cannot free us again.
  FDestroying = true;
  FTasks.Clear();
}

// Holds the lock of the block's tree for a scope.
class TTaskBlock::TTreeLock {
public:
  explicit TTreeLock(const TTaskBlock& ABlock) : FRoot(const_cast<TTaskBlock&>(ABlock).Lock()) {}
  ~TTreeLock() { Unlock(FRoot); }
  TTreeLock(const TTreeLock&) = delete;
  TTreeLock& operator=(const TTreeLock&) = delete;

private:
  TTask& FRoot;
};

std::int32_t TTaskBlock::TaskCount() const {
  TTreeLock Lock(*this);
  return FTasks.Count();
}

TRef<ITask> TTaskBlock::Tasks(std::int32_t AIndex) const {
  TTreeLock Lock(*this);
  return TRef<ITask>(&Child(AIndex));
}

void TTaskBlock::AddTask(const TRef<ITask>& ATask) {
  TTask& Task = GetTaskObject(*ATask);
  TTreeLock Lock(*this);
  FTasks.Add(&Task);
}

void TTaskBlock::Modifying(TObject* AObject, TContainerModifyAction AAction, bool& AAccept) {
  const TTaskState State = this->State();
  if (AAction == maDelete) {
    AAccept = FDestroying || (State != tsRunning && State != tsPaused);
    return;
  }
  auto& Candidate = static_cast<TTask&>(*AObject);
  bool InTree = false; // a task of this tree (or its root) would make a cycle
  for (TTask* Task = this; Task != nullptr; Task = Task->ParentTask())
    InTree |= Task == &Candidate;
  AAccept = false;
  if (InTree || (State != tsInitialization && State != tsPending)) return;
  // The candidate is a root until the claim, and its next transition then takes this tree's
  // lock. One in a transition of its own is not a quiet initial task: refused, which also
  // keeps two blocks added to each other at once from waiting for each other's lock.
  std::unique_lock CandidateLock(Candidate.FTaskGuard, std::try_to_lock);
  AAccept = CandidateLock.owns_lock() && Candidate.State() == tsInitialization &&
            Candidate.ClaimParent(*this);
}

void TTaskBlock::Modified(TObject* AObject, TContainerModifyAction AAction) {
  auto& Task = static_cast<TTask&>(*AObject);
  if (AAction == maAdd) {
    // The tree takes over the child's references; the child keeps the one the block holds.
    Task.JoinParent();
    if (State() == tsPending) Task.ChangeState(tsPending, true);
    FOnModify.FireForward(
        [&](const TTaskModifyEvent& AHandler) { AHandler(*this, Task, AAction); });
    return;
  }
  if (Task.State() == tsPending) Task.ChangeState(tsCancelled, true);
  Task.LeaveParent();
  // The handlers see the child before the block's reference to it goes.
  FOnModify.FireForward([&](const TTaskModifyEvent& AHandler) { AHandler(*this, Task, AAction); });
  Task.ObjRelease();
}

void TTaskBlock::Drive(std::int32_t AFrom, TTaskState ATarget) {
  for (std::int32_t Index = AFrom < 0 ? 0 : AFrom; Index < FTasks.Count(); ++Index)
    Child(Index).ChangeState(ATarget, true);
}

void TTaskBlock::DoReset() {
  FCurrentTask = nullptr;
  FCurrentTaskIndex = -1;
  Drive(0, tsInitialization);
}

void TTaskBlock::DoPrepare() { Drive(0, tsPending); }

void TTaskBlock::DoSkip() {
  Drive(0, tsSkipped);
  FCurrentTask = nullptr;
  FCurrentTaskIndex = FTasks.Count();
}

void TTaskBlock::DoRun() {
  if (IsPausing()) return;
  if (FCurrentTask == nullptr) {
    ++FCurrentTaskIndex;
    if (FCurrentTaskIndex >= FTasks.Count()) {
      ChangeState(tsSucceeded, false);
      return;
    }
    FCurrentTask = &Child(FCurrentTaskIndex);
  }
  FCurrentTask->ChangeState(tsRunning, true);
}

void TTaskBlock::DoChildFinished(TTask& AChild) {
  ++FChildReports;
  FCurrentTask = nullptr;
  switch (AChild.State()) {
  case tsSucceeded:
  case tsSkipped:
    DoRun();
    break;
  case tsFailed:
    Drive(FCurrentTaskIndex + 1, tsCancelled);
    ChangeState(tsFailed, false);
    break;
  case tsCancelled:
    ChangeState(tsCancelled, false);
    break;
  default:
    break;
  }
}

void TTaskBlock::DoPause() {
  TTask* Current = FCurrentTask;
  if (Current == nullptr) return;
  const std::uint32_t Reports = FChildReports;
  Current->ChangeState(tsPaused, true);
  if (IsFinalState(Current->State()) && Reports == FChildReports) DoChildFinished(*Current);
}

void TTaskBlock::DoCancel() {
  Drive(FCurrentTaskIndex, tsCancelled);
  FCurrentTask = nullptr;
  FCurrentTaskIndex = FTasks.Count();
}

} // namespace Zelmar
