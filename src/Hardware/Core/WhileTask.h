#pragma once
// TWhileTask: runs its block again and again while the condition handlers ask for it. The
// condition is asked before the first pass and after every pass that ended well (or failed,
// when AllowBlockFailed); a false answer ends the while task: tsSucceeded, or tsFailed after a
// failed pass. A failed pass without AllowBlockFailed fails it at once; a cancelled pass
// cancels it.

#include "Hardware/Core/TaskBlock.h"

namespace Zelmar {

class TWhileTask : public TTask, public virtual IWhileTask {
public:
  TWhileTask() = default;
  ~TWhileTask() override;

  bool AllowBlockFailed() const override { return FAllowBlockFailed.load(); }
  void SetAllowBlockFailed(bool AValue) override { FAllowBlockFailed.store(AValue); }
  TRef<ITaskBlock> WhileBlock() const override;

  // The handlers start from a false result and each sees what the previous one left.
  void AttachConditionEvent(const TWhileTaskConditionEvent& AEvent) { FOnCondition.Attach(AEvent); }
  void DetachConditionEvent(const TWhileTaskConditionEvent& AEvent) { FOnCondition.Detach(AEvent); }

protected:
  void Initialize() override;
  virtual bool DoCondition();
  void DoChildFinished(TTask& AChild) override;
  void DoReset() override;
  void DoPrepare() override;
  void DoSkip() override;
  void DoRun() override;
  void DoPause() override;
  void DoCancel() override;

private:
  TTaskBlock* FWhileBlock = nullptr; // owned: its own count stays 1, the tree counts on us
  THandlerList<ITask&, bool&> FOnCondition;
  std::atomic<bool> FAllowBlockFailed{false};
  std::uint32_t FBlockReports = 0; // as in TTaskBlock: the block's end is taken once
};

} // namespace Zelmar
