#include "Hardware/Core/Task.h"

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

void TTask::Execute() {
  CheckIndependent();
  ChangeState(tsPending);
}

void TTask::Resume() {
  CheckIndependent();
  ChangeState(tsRunning);
}

void TTask::Pause() {
  CheckIndependent();
  ChangeState(tsPaused);
}

void TTask::Reset() {
  CheckIndependent();
  ChangeState(tsInitialization);
}

void TTask::Cancel() {
  CheckIndependent();
  ChangeState(tsCancelled);
}

std::int32_t TTask::ObjAddRef() {
  if (TTask* Parent = FParent.load()) return Parent->ObjAddRef();
  return TPMSObject::ObjAddRef();
}

std::int32_t TTask::ObjRelease() {
  if (TTask* Parent = FParent.load()) return Parent->ObjRelease();
  return TPMSObject::ObjRelease();
}

TTask& TTask::Lock() {
  if (TTask* Parent = FParent.load()) return Parent->Lock();
  ObjAddRef(); // the tree stays alive while a transition runs
  FTaskGuard.lock();
  return *this;
}

void TTask::Unlock(TTask& ARoot) {
  ARoot.FTaskGuard.unlock();
  ARoot.ObjRelease(); // may destroy the tree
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
