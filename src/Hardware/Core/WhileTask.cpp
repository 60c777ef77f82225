#include "Hardware/Core/WhileTask.h"

#include "Hardware/Utils/Tracer.h"

namespace Zelmar {

void TWhileTask::TBlockRelease::operator()(TTaskBlock* ABlock) const {
  TTask& Block = *ABlock;
  Block.LeaveParent();
  Block.ObjRelease();
}

void TWhileTask::Initialize() {
  TTask::Initialize();
  FWhileBlock.reset(TPMSObject::Create<TTaskBlock>().Detach());
  TTask& Block = *FWhileBlock;
  Block.ClaimParent(*this);
  // The block's one reference is ours: it stays the block's own, the tree gains nothing.
  Block.StartForwarding(*this, 1);
}

TWhileTask::~TWhileTask() = default;

TRef<ITaskBlock> TWhileTask::WhileBlock() const { return TRef<ITaskBlock>(FWhileBlock.get()); }

bool TWhileTask::DoCondition() {
  bool Result = false;
  FOnCondition.FireBackward([&](const TWhileTaskConditionEvent& AHandler) {
    try {
      AHandler(*this, Result);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TWhileTask].[DoCondition] exception");
    }
  });
  return Result;
}

void TWhileTask::DoReset() { FWhileBlock->ChangeState(tsInitialization, true); }

void TWhileTask::DoPrepare() { FWhileBlock->ChangeState(tsPending, true); }

void TWhileTask::DoSkip() { FWhileBlock->ChangeState(tsSkipped, true); }

void TWhileTask::DoCancel() {
  if (!IsFinalState(FWhileBlock->State())) FWhileBlock->ChangeState(tsCancelled, true);
}

void TWhileTask::DoRun() {
  if (FWhileBlock->State() != tsPending) { // a paused pass goes on without asking
    FWhileBlock->ChangeState(tsRunning, true);
    return;
  }
  if (DoCondition()) {
    RunPasses(true);
  } else {
    FWhileBlock->ChangeState(tsSkipped, true);
    ChangeState(tsSucceeded, false);
  }
}

void TWhileTask::DoChildFinished(TTask&) {
  ++FBlockReports;
  if (FStartingPass) {
    FPassEndedMeanwhile = true; // RunPasses takes it up once the start has returned
    return;
  }
  if (PassEnded()) RunPasses(false);
}

void TWhileTask::RunPasses(bool AFromPending) {
  for (bool FromPending = AFromPending;; FromPending = false) {
    FStartingPass = true;
    FPassEndedMeanwhile = false;
    try {
      if (!FromPending) {
        FWhileBlock->ChangeState(tsInitialization, true);
        FWhileBlock->ChangeState(tsPending, true);
      }
      FWhileBlock->ChangeState(tsRunning, true);
    } catch (...) {
      FStartingPass = false;
      throw;
    }
    FStartingPass = false;
    // The start may also have ended the while task (a cancel from the work): no more passes.
    if (!FPassEndedMeanwhile || IsFinalState(State()) || !PassEnded()) return;
  }
}

bool TWhileTask::PassEnded() {
  const TTaskState Ended = FWhileBlock->State();
  const bool Ask =
      Ended == tsSucceeded || Ended == tsSkipped || (Ended == tsFailed && FAllowBlockFailed.load());
  if (Ask && DoCondition()) return true; // its start handlers fire again on the next pass
  if (Ended == tsFailed)
    ChangeState(tsFailed, false);
  else if (Ended == tsCancelled)
    ChangeState(tsCancelled, false);
  else
    ChangeState(tsSucceeded, false);
  return false;
}

void TWhileTask::DoPause() {
  const std::uint32_t Reports = FBlockReports;
  FWhileBlock->ChangeState(tsPaused, true);
  if (IsFinalState(FWhileBlock->State()) && Reports == FBlockReports) DoChildFinished(*FWhileBlock);
}

} // namespace Zelmar
