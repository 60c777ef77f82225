#pragma once
// TTaskBlock: a task that runs its children one after another. It succeeds when the last one
// has succeeded (or was skipped), fails when one fails (the rest are cancelled), and is
// cancelled when one is cancelled. An empty block succeeds as soon as it runs.
//
// Membership: a child can be added while the block is tsInitialization or tsPending and the
// child is tsInitialization, belongs to no other composite and is not in a transition of its
// own on another thread; children can be removed unless the block is running or paused (or
// while the block is destroyed). The block takes over an added child's references: they count
// on the block's root from then on.

#include "Hardware/Core/Task.h"

namespace Zelmar {

class TTaskBlock : public TTask, public virtual ITaskBlock {
public:
  TTaskBlock();
  ~TTaskBlock() override;

  std::int32_t TaskCount() const override;
  TRef<ITask> Tasks(std::int32_t AIndex) const override;
  void AddTask(const TRef<ITask>& ATask) override;

  // Fired first to last after a child was added or removed; not guarded.
  void AttachModifyEvent(const TTaskModifyEvent& AEvent) { FOnModify.Attach(AEvent); }
  void DetachModifyEvent(const TTaskModifyEvent& AEvent) { FOnModify.Detach(AEvent); }

protected:
  void DoChildFinished(TTask& AChild) override;
  void DoReset() override;
  void DoPrepare() override;
  void DoSkip() override;
  void DoRun() override;
  void DoPause() override;
  void DoCancel() override;

private:
  class TTreeLock;

  // ChangeState(ATarget, from parent) on every child from max(AFrom, 0) to the last.
  void Drive(std::int32_t AFrom, TTaskState ATarget);
  TTask& Child(std::int32_t AIndex) const { return static_cast<TTask&>(*FTasks.Items(AIndex)); }
  void Modifying(TObject* AObject, TContainerModifyAction AAction, bool& AAccept);
  void Modified(TObject* AObject, TContainerModifyAction AAction);

  mutable TObjectArray FTasks{&typeid(TTask)}; // shared: the block releases, never frees
  TTask* FCurrentTask = nullptr;               // running or paused child
  std::int32_t FCurrentTaskIndex = -1;
  THandlerList<ITaskBlock&, ITask&, TContainerModifyAction> FOnModify;
  bool FDestroying = false;
  // Counts the children's end reports: a pause hook reports a child's end only if the child
  // has not reported it itself.
  std::uint32_t FChildReports = 0;
};

} // namespace Zelmar
