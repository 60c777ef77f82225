#include "Hardware/Core/WhileTask.h"

#include "Hardware/Utils/Tracer.h"

namespace Zelmar {

void TWhileTask::Initialize() {
  TTask::Initialize();
  FWhileBlock = TPMSObject::Create<TTaskBlock>().Detach();
  FWhileBlock->FParent.store(this);
}

TWhileTask::~TWhileTask() {
  if (FWhileBlock == nullptr) return; // Initialize failed before the block existed
  FWhileBlock->FParent.store(nullptr);
  FWhileBlock->TPMSObject::ObjRelease();
}

TRef<ITaskBlock> TWhileTask::WhileBlock() const { return TRef<ITaskBlock>(FWhileBlock); }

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
    FWhileBlock->ChangeState(tsRunning, true);
  } else {
    FWhileBlock->ChangeState(tsSkipped, true);
    ChangeState(tsSucceeded, false);
  }
}

void TWhileTask::DoChildFinished(TTask& AChild) {
  ++FBlockReports;
  const TTaskState Ended = AChild.State();
  const bool Ask =
      Ended == tsSucceeded || Ended == tsSkipped || (Ended == tsFailed && FAllowBlockFailed.load());
  if (Ask && DoCondition()) {
    FWhileBlock->ChangeState(tsInitialization, true);
    FWhileBlock->ChangeState(tsPending, true);
    FWhileBlock->ChangeState(tsRunning, true);
    return;
  }
  if (Ended == tsFailed)
    ChangeState(tsFailed, false);
  else if (Ended == tsCancelled)
    ChangeState(tsCancelled, false);
  else
    ChangeState(tsSucceeded, false);
}

void TWhileTask::DoPause() {
  const std::uint32_t Reports = FBlockReports;
  FWhileBlock->ChangeState(tsPaused, true);
  if (IsFinalState(FWhileBlock->State()) && Reports == FBlockReports) DoChildFinished(*FWhileBlock);
}

} // namespace Zelmar
