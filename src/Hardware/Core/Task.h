#pragma once
// The task framework: a task is a unit of asynchronous work with eight states and three lists
// of handlers (start, state change, finish). TTaskBlock runs its children one after another;
// TWhileTask runs a block again and again while its condition handlers ask for it.
//
//   tsInitialization --Execute--> tsPending --Resume--> tsRunning (after the start handlers)
//   tsRunning --the task's own work--> tsSucceeded or tsFailed
//   tsRunning --Pause--> tsPaused --Resume--> tsRunning
//   tsPending --a start handler, or the composite--> tsSkipped
//   tsInitialization, tsPending, tsRunning, tsPaused --Cancel--> tsCancelled
//   tsSucceeded, tsFailed, tsSkipped, tsCancelled (the final states) --Reset--> tsInitialization
//
// A request for a transition that the present state does not allow is ignored.
//
// Threads and locks: a transition runs on the thread that causes it, inside the lock of the
// tree's root (recursive, with a reference on the root held meanwhile), and so do all its
// handlers. Every task of a tree counts its references on the root (see PMSObject.h: the move
// onto the tree is atomic with references taken and dropped by any thread). The handler lists
// have small locks of their own, so handlers may be attached and detached from any thread, and
// a handler may detach itself, or others, while it runs. A handler that waits for another
// thread which needs the same tree's lock deadlocks; the runtime's own waits for another
// thread (a running Fire or React) see it and fail a check instead.
//
// Tasks are created through TPMSObject::Create, which hands out the owning reference.

#include "Hardware/Core/PMSObject.h"
#include "Hardware/Utils/Method.h"
#include "Hardware/Utils/ObjectArray.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zelmar {

enum class TTaskState : std::uint8_t {
  tsInitialization,
  tsPending,
  tsRunning,
  tsPaused,
  tsSucceeded,
  tsFailed,
  tsSkipped,
  tsCancelled
};
using enum TTaskState;

enum class TTaskStartAction : std::uint8_t { tsaPerform, tsaSkip, tsaCancel };
using enum TTaskStartAction;

enum class TTaskFinishAction : std::uint8_t { tfaNone, tfaSetSucceeded, tfaSetFailed };
using enum TTaskFinishAction;

inline bool IsFinalState(TTaskState AState) { return AState >= tsSucceeded; }

class ITask;
class ITaskBlock;

// The sender of every handler is the task.
using TTaskStartEvent = TMethod<ITask&, TTaskStartAction&>;
using TTaskStateEvent = TMethod<ITask&>;
using TTaskFinishEvent = TMethod<ITask&, TTaskFinishAction&>;
using TWhileTaskConditionEvent = TMethod<ITask&, bool&>;
using TTaskModifyEvent = TMethod<ITaskBlock&, ITask&, TContainerModifyAction>;

// Execute, Resume, Pause, Reset and Cancel throw "This action cannot be performed on
// dependent task (with parent specified)" on a task that belongs to a composite.
class ITask : public virtual IInterface {
public:
  virtual std::int32_t Data() const = 0;
  virtual void SetData(std::int32_t AValue) = 0;
  virtual TRef<ITask> Parent() const = 0; // none for a root
  virtual TTaskState State() const = 0;
  virtual void Cancel() = 0;
  virtual void Execute() = 0; // submits: tsInitialization -> tsPending
  virtual void Pause() = 0;
  virtual void Reset() = 0;
  virtual void Resume() = 0; // starts a pending task or continues a paused one

protected:
  ~ITask() = default;
};

class ITaskBlock : public virtual ITask {
public:
  virtual std::int32_t TaskCount() const = 0;
  // Throws "Invalid index".
  virtual TRef<ITask> Tasks(std::int32_t AIndex) const = 0;
  // Adds the task behind ATask (std::bad_cast if it is no TTask). A child the membership check
  // refuses is not added; that is not reported. A task already there is not added again.
  // The child's references move onto the tree here; other threads may go on taking and
  // dropping references to it meanwhile.
  virtual void AddTask(const TRef<ITask>& ATask) = 0;

protected:
  ~ITaskBlock() = default;
};

class IWhileTask : public virtual ITask {
public:
  virtual bool AllowBlockFailed() const = 0;
  virtual void SetAllowBlockFailed(bool AValue) = 0;
  virtual TRef<ITaskBlock> WhileBlock() const = 0;

protected:
  ~IWhileTask() = default;
};

class TTask : public TPMSObject, public virtual ITask {
public:
  TTask() = default;

  // The task object behind an interface (std::bad_cast if there is none).
  static TTask& GetTaskObject(ITask& ATask);

  std::int32_t Data() const override { return FData.load(); }
  void SetData(std::int32_t AValue) override { FData.store(AValue); }
  TRef<ITask> Parent() const override;
  TTaskState State() const override { return FState.load(); }
  void Cancel() override;
  void Execute() override;
  void Pause() override;
  void Reset() override;
  void Resume() override;

  // Holds the lock of a task's tree for a scope, as a transition does (recursive): for work
  // that must not interleave with the tree's transitions on other threads.
  class TTreeGuard {
  public:
    explicit TTreeGuard(TTask& ATask) : FRoot(ATask.Lock()) {}
    ~TTreeGuard() { Unlock(FRoot); }
    TTreeGuard(const TTreeGuard&) = delete;
    TTreeGuard& operator=(const TTreeGuard&) = delete;

  private:
    TTask& FRoot;
  };

  void AttachStartEvent(const TTaskStartEvent& AEvent) { FOnStart.Attach(AEvent); }
  void DetachStartEvent(const TTaskStartEvent& AEvent) { FOnStart.Detach(AEvent); }
  void AttachStateEvent(const TTaskStateEvent& AEvent) { FOnStateChange.Attach(AEvent); }
  void DetachStateEvent(const TTaskStateEvent& AEvent) { FOnStateChange.Detach(AEvent); }
  void AttachFinishEvent(const TTaskFinishEvent& AEvent) { FOnFinish.Attach(AEvent); }
  void DetachFinishEvent(const TTaskFinishEvent& AEvent) { FOnFinish.Detach(AEvent); }

protected:
  // The one routine that moves the task between states (see the state table in Task.cpp).
  // AFromParent: a composite drives its own child, which then does not report a skip or a
  // cancel back to it. Subclasses end their own work with tsSucceeded or tsFailed.
  void ChangeState(TTaskState ATarget, bool AFromParent = false);
  // The root's lock, holding a reference on the root meanwhile. Lock returns the root it
  // locked; Unlock takes that root, since a handler may move the task into another tree.
  // Noted in LockWaits.h, so that a wait for another thread blocked on it fails a check.
  TTask& Lock();
  static void Unlock(TTask& ARoot);

  virtual void DoChildFinished(TTask& AChild);
  // Fire the handler lists, each handler guarded and traced.
  virtual void DoStart(TTaskStartAction& AAction);
  virtual void DoStateChange();
  virtual void DoFinish();
  // Hooks of ChangeState; empty here.
  virtual void DoReset() {}
  virtual void DoPrepare() {}
  virtual void DoSkip() {}
  virtual void DoRun() {}
  virtual void DoPause() {}
  virtual void DoCancel() {}

  bool IsPausing() const { return FIsPausing; }
  TTask* ParentTask() const { return FParent.load(); }

  // A member of a composite counts its references on the composite (and so on the root).
  TPMSObject* ForwardingTarget() const override { return FParent.load(); }

private:
  friend class TTaskBlock;
  friend class TWhileTask;

  void SetState(TTaskState AState);
  void CheckIndependent() const;
  // The public operations: ChangeState on a task of no composite.
  void ChangeStateAsRoot(TTaskState ATarget);
  TTask& Root();
  // Membership of a composite. Claim: the parent is set unless another composite has it.
  bool ClaimParent(TTask& AParent);
  // With the parent claimed: its references move onto the parent, which holds one of them.
  void JoinParent();
  // The parent's reference is the only own one left; the task is a root again.
  void LeaveParent();

  std::recursive_mutex FTaskGuard;      // used on the root only
  std::atomic<TTask*> FParent{nullptr}; // not counted
  std::atomic<TTaskState> FState{tsInitialization};
  THandlerList<ITask&, TTaskStartAction&> FOnStart;
  THandlerList<ITask&> FOnStateChange;
  THandlerList<ITask&, TTaskFinishAction&> FOnFinish;
  bool FIsPausing = false; // true only while this task's pause hook runs
  std::atomic<std::int32_t> FData{0};
};

} // namespace Zelmar
