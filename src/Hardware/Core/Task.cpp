#include "Hardware/Core/Task.h"

#include "Hardware/Utils/LockWaits.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Tracer.h"

#include <typeinfo>

namespace Zelmar {

TTask& TTask::GetTaskObject(ITask& ATask) { return dynamic_cast<TTask&>(ATask); }

TTask& TTask::Root() {
  TTask* Task = this;
  while (TTask* Parent = Task->FParent.load())
    Task = Parent;
  return *Task;
}

TRef<ITask> TTask::Parent() const {
  TTask* Parent = FParent.load();
  return Parent ? TRef<ITask>(Parent) : nullptr;
}

void TTask::CheckIndependent() const {
  if (FParent.load() != nullptr)
    throw TRuntimeError(
        "This action cannot be performed on dependent task (with parent specified)");
}

void TTask::ChangeStateAsRoot(TTaskState ATarget) {
  TTask& Root = Lock();
  struct TUnlocker {
    TTask& Root;
    ~TUnlocker() { Unlock(Root); }
  } Unlocker{Root};
  // Under the lock: a block that claimed the task meanwhile made this its lock.
  CheckIndependent();
  ChangeState(ATarget);
}

void TTask::Execute() { ChangeStateAsRoot(tsPending); }

void TTask::Resume() { ChangeStateAsRoot(tsRunning); }

void TTask::Pause() { ChangeStateAsRoot(tsPaused); }

void TTask::Reset() { ChangeStateAsRoot(tsInitialization); }

void TTask::Cancel() { ChangeStateAsRoot(tsCancelled); }

bool TTask::ClaimParent(TTask& AParent) {
  TTask* None = nullptr;
  return FParent.compare_exchange_strong(None, &AParent);
}

void TTask::JoinParent() {
  ObjAddRef(); // the parent's, counted here with the rest until they all move
  StartForwarding(*FParent.load(), 1);
}

void TTask::LeaveParent() {
  StopForwarding();
  FParent.store(nullptr);
}

TTask& TTask::Lock() {
  for (;;) {
    TTask& Root = this->Root();
    Root.ObjAddRef(); // the tree stays alive while a transition runs
    if (!Root.FTaskGuard.try_lock()) {
      TBlockedOnLock Blocked(&Root.FTaskGuard);
      Root.FTaskGuard.lock();
    }
    if (Root.FParent.load() == nullptr) {
      NoteLockTaken(&Root.FTaskGuard);
      return Root;
    }
    // It joined a tree while we waited: that tree's lock is the one.
    Root.FTaskGuard.unlock();
    Root.ObjRelease();
  }
}

void TTask::Unlock(TTask& ARoot) {
  NoteLockReleased(&ARoot.FTaskGuard);
  ARoot.FTaskGuard.unlock();
  ARoot.ObjRelease(); // may destroy the tree
  RunDeferredIfUnlocked();
}

void TTask::SetState(TTaskState AState) {
  FState.store(AState);
  DoStateChange();
}

// target             allowed from                          steps
// tsInitialization   a final state                          DoReset; set state
// tsPending          tsInitialization                       DoPrepare; set state
// tsRunning          tsPending, tsPaused                    start handlers (from tsPending
//                                                           only), then run, skip or cancel
// tsPaused           tsRunning                              DoPause; set state if still running
// tsSucceeded/Failed tsRunning                              set state; DoFinish; tell parent
// tsSkipped          tsPending                              set state; DoSkip; DoFinish;
//                                                           tell parent unless AFromParent
// tsCancelled        tsInitialization, tsPending,           set state; DoCancel; DoFinish;
//                    tsRunning, tsPaused                    tell parent unless AFromParent
void TTask::ChangeState(TTaskState ATarget, bool AFromParent) {
  struct TUnlocker { // on every way out, also when a hook throws
    TTask& Root;
    ~TUnlocker() { Unlock(Root); }
  } Unlocker{Lock()};
  const TTaskState Present = FState.load();
  switch (ATarget) {
  case tsInitialization:
    if (!IsFinalState(Present)) return;
    DoReset();
    SetState(tsInitialization);
    return;
  case tsPending:
    if (Present != tsInitialization) return;
    DoPrepare();
    SetState(tsPending);
    return;
  case tsRunning: {
    if (Present != tsPending && Present != tsPaused) return;
    TTaskStartAction Action = tsaPerform;
    if (Present == tsPending) DoStart(Action);
    switch (Action) {
    case tsaPerform:
      SetState(tsRunning);
      DoRun();
      return;
    case tsaSkip:
      ChangeState(tsSkipped, false);
      return;
    case tsaCancel:
      ChangeState(tsCancelled, false);
      return;
    }
    return;
  }
  case tsPaused:
    if (Present != tsRunning) return;
    FIsPausing = true;
    try {
      DoPause();
    } catch (...) {
      FIsPausing = false;
      throw;
    }
    FIsPausing = false;
    if (FState.load() == tsRunning) SetState(tsPaused);
    return;
  case tsSucceeded:
  case tsFailed:
    if (Present != tsRunning) return;
    SetState(ATarget);
    DoFinish();
    if (TTask* Parent = FParent.load()) Parent->DoChildFinished(*this);
    return;
  case tsSkipped:
    if (Present != tsPending) return;
    SetState(tsSkipped);
    DoSkip();
    DoFinish();
    if (TTask* Parent = FParent.load(); Parent && !AFromParent) Parent->DoChildFinished(*this);
    return;
  case tsCancelled:
    if (IsFinalState(Present)) return;
    SetState(tsCancelled);
    DoCancel();
    DoFinish();
    if (TTask* Parent = FParent.load(); Parent && !AFromParent) Parent->DoChildFinished(*this);
    return;
  }
}

void TTask::DoChildFinished(TTask&) {}

void TTask::DoStart(TTaskStartAction& AAction) {
  FOnStart.FireBackward([&](const TTaskStartEvent& AHandler) {
    try {
      AHandler(*this, AAction);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TTask].[DoStart] exception");
    }
  });
}

void TTask::DoStateChange() {
  FOnStateChange.FireBackward([&](const TTaskStateEvent& AHandler) {
    try {
      AHandler(*this);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TTask].[DoStateChange] exception");
    }
  });
}

void TTask::DoFinish() {
  TTaskFinishAction Action = tfaNone;
  FOnFinish.FireBackward([&](const TTaskFinishEvent& AHandler) {
    try {
      AHandler(*this, Action);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TTask].[DoFinish] exception");
    }
  });
  if (Action == tfaNone) return;
  const TTaskState Wanted = Action == tfaSetSucceeded ? tsSucceeded : tsFailed;
  if (FState.load() != Wanted) SetState(Wanted);
}

} // namespace Zelmar
