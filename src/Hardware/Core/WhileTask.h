#pragma once
// TWhileTask: runs its block again and again while the condition handlers ask for it. The
// condition is asked before the first pass and after every pass that ended well (or failed,
// when AllowBlockFailed); a false answer ends the while task: tsSucceeded, or tsFailed after a
// failed pass. A failed pass without AllowBlockFailed fails it at once; a cancelled pass
// cancels it. Passes that end while they are being started (work that ends at once) are taken
// up by a loop, not by a nested call, so any number of them runs in bounded stack.

#include "Hardware/Core/TaskBlock.h"

#include <memory>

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
  // Releases the block's own reference, the one the while task holds, once it is a root again.
  struct TBlockRelease {
    void operator()(TTaskBlock* ABlock) const;
  };

  // Starts a pass (from the pending block, or the first) and, while passes end during their
  // own start, takes up each end here and goes on with the next.
  void RunPasses(bool AFromPending);
  // The loop step after a pass ended: true when another pass is to be started.
  bool PassEnded();

  std::unique_ptr<TTaskBlock, TBlockRelease> FWhileBlock; // its references count on us
  THandlerList<ITask&, bool&> FOnCondition;
  std::atomic<bool> FAllowBlockFailed{false};
  std::uint32_t FBlockReports = 0; // as in TTaskBlock: the block's end is taken once
  bool FStartingPass = false;      // a pass is being started: its end is left to RunPasses
  bool FPassEndedMeanwhile = false;
};

} // namespace Zelmar
