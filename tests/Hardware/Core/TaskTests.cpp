#include "Common/Check.h"
#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Core/WhileTask.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Scheduler.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

const char* StateName(TTaskState AState) {
  static const char* const Names[] = {"Initialization", "Pending", "Running", "Paused",
                                      "Succeeded",      "Failed",  "Skipped", "Cancelled"};
  return Names[static_cast<int>(AState)];
}

// A task whose work ends when the test says so; it can also end itself while being paused.
class TWork : public TTask {
public:
  enum class TOnPause { Nothing, Succeed, Fail };
  TOnPause OnPause = TOnPause::Nothing;
  bool EndsAtOnce = false; // succeeds as soon as it runs
  std::atomic<int>* Destroyed = nullptr;

  ~TWork() override {
    if (Destroyed) ++*Destroyed;
  }
  void Finish(bool ASucceeded) { ChangeState(ASucceeded ? tsSucceeded : tsFailed); }

protected:
  void DoRun() override {
    if (EndsAtOnce) ChangeState(tsSucceeded);
  }
  void DoPause() override {
    if (OnPause != TOnPause::Nothing)
      ChangeState(OnPause == TOnPause::Succeed ? tsSucceeded : tsFailed);
  }
};

// Records the handler calls of the tasks it is attached to, in one shared log.
class TRecorder {
public:
  TRecorder(std::string AName, std::vector<std::string>& ALog)
      : FName(std::move(AName)), FLog(ALog) {}
  TTaskStartAction StartAction = tsaPerform;
  TTaskFinishAction FinishAction = tfaNone;
  int Starts = 0;
  int Finishes = 0;

  void Started(ITask&, TTaskStartAction& AAction) {
    ++Starts;
    FLog.push_back(FName + ":start");
    if (StartAction != tsaPerform) AAction = StartAction;
  }
  void Changed(ITask& ATask) { FLog.push_back(FName + ":" + StateName(ATask.State())); }
  void Finished(ITask&, TTaskFinishAction& AAction) {
    ++Finishes;
    FLog.push_back(FName + ":finish");
    if (FinishAction != tfaNone) AAction = FinishAction;
  }
  TTaskStartEvent OnStart() { return TTaskStartEvent::Of<&TRecorder::Started>(this); }
  TTaskStateEvent OnChange() { return TTaskStateEvent::Of<&TRecorder::Changed>(this); }
  TTaskFinishEvent OnFinish() { return TTaskFinishEvent::Of<&TRecorder::Finished>(this); }
  void AttachTo(TTask& ATask) {
    ATask.AttachStartEvent(OnStart());
    ATask.AttachStateEvent(OnChange());
    ATask.AttachFinishEvent(OnFinish());
  }

private:
  std::string FName;
  std::vector<std::string>& FLog;
};

// Counts the condition calls of a while task and answers true for the first Passes calls.
struct TCondition {
  int Passes = 0;
  int Asked = 0;
  void Ask(ITask&, bool& AResult) { AResult = ++Asked <= Passes; }
  TWhileTaskConditionEvent Event() { return TWhileTaskConditionEvent::Of<&TCondition::Ask>(this); }
};

// A block with work children, each recorded under its letter (the block as "block").
struct TTree {
  std::vector<std::string> Log;
  TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
  std::vector<TRef<TWork>> Children;
  std::vector<std::unique_ptr<TRecorder>> Recorders;

  explicit TTree(int ACount) {
    Recorders.push_back(std::make_unique<TRecorder>("block", Log));
    Recorders.back()->AttachTo(*Block);
    for (int I = 0; I < ACount; ++I) {
      Children.push_back(TPMSObject::Create<TWork>());
      Recorders.push_back(std::make_unique<TRecorder>(std::string(1, char('A' + I)), Log));
      Recorders.back()->AttachTo(*Children.back());
      Block->AddTask(Children.back());
    }
  }
  TRecorder& Recorder(char AName) { return *Recorders[AName == 'b' ? 0 : AName - 'A' + 1]; }
  TWork& Child(char AName) { return *Children[AName - 'A']; }
  void Start() {
    Block->Execute();
    Block->Resume();
  }
};

TEST(Task, StateTableOfARootTask) {
  struct TCase {
    const char* Operations; // E execute, R resume, P pause, C cancel, X reset, S/F end well/badly
    TTaskState State;
    int Starts;
  };
  const TCase Cases[] = {
      {"EE", tsPending, 0},     {"R", tsInitialization, 0}, {"ER", tsRunning, 1},
      {"ERPR", tsRunning, 1},   {"EP", tsPending, 0},       {"ERP", tsPaused, 1},
      {"ERS", tsSucceeded, 1},  {"ERF", tsFailed, 1},       {"ERSX", tsInitialization, 1},
      {"ERX", tsRunning, 1},    {"C", tsCancelled, 0},      {"ERPC", tsCancelled, 1},
      {"ERSC", tsSucceeded, 1}, {"ERSE", tsSucceeded, 1},   {"ERFXER", tsRunning, 2},
      {"EPS", tsPending, 0},    {"ERPS", tsPaused, 1},      {"ECX", tsInitialization, 0},
  };
  for (const TCase& Case : Cases) {
    std::vector<std::string> Log;
    TRecorder Recorder("t", Log);
    TRef<TWork> Task = TPMSObject::Create<TWork>();
    Recorder.AttachTo(*Task);
    for (const char* Op = Case.Operations; *Op; ++Op) {
      switch (*Op) {
      case 'E':
        Task->Execute();
        break;
      case 'R':
        Task->Resume();
        break;
      case 'P':
        Task->Pause();
        break;
      case 'C':
        Task->Cancel();
        break;
      case 'X':
        Task->Reset();
        break;
      case 'S':
        Task->Finish(true);
        break;
      case 'F':
        Task->Finish(false);
        break;
      }
    }
    EXPECT_EQ(Task->State(), Case.State) << Case.Operations;
    EXPECT_EQ(Recorder.Starts, Case.Starts) << Case.Operations;
  }
}

TEST(Task, OperationsOnADependentTaskFailAndChangeNothing) {
  TTree Tree(1);
  TRef<ITask> Child = Tree.Block->Tasks(0);
  for (auto Operation :
       {&ITask::Execute, &ITask::Resume, &ITask::Pause, &ITask::Reset, &ITask::Cancel}) {
    try {
      ((*Child).*Operation)();
      ADD_FAILURE() << "no error";
    } catch (const TRuntimeError& E) {
      EXPECT_STREQ(E.what(),
                   "This action cannot be performed on dependent task (with parent specified)");
    }
  }
  EXPECT_EQ(Child->State(), tsInitialization);
  EXPECT_EQ(Child->Parent().Get(), static_cast<ITask*>(Tree.Block.Get()));
}

TEST(Task, StartHandlerSkippingAChildLetsTheBlockRunTheNext) {
  TTree Tree(2);
  Tree.Recorder('A').StartAction = tsaSkip;
  Tree.Start();
  EXPECT_EQ(Tree.Child('A').State(), tsSkipped);
  EXPECT_EQ(Tree.Recorder('A').Finishes, 1);
  EXPECT_EQ(Tree.Child('B').State(), tsRunning);
  Tree.Child('B').Finish(true);
  EXPECT_EQ(Tree.Block->State(), tsSucceeded);
}

TEST(Task, StartHandlerCancellingAChildCancelsTheBlock) {
  TTree Tree(2);
  Tree.Recorder('A').StartAction = tsaCancel;
  Tree.Start();
  EXPECT_EQ(Tree.Child('A').State(), tsCancelled);
  EXPECT_EQ(Tree.Block->State(), tsCancelled);
  EXPECT_EQ(Tree.Child('B').State(), tsCancelled);
  EXPECT_EQ(Tree.Recorder('b').Finishes, 1);
}

TEST(Task, FinishHandlerTurningSuccessIntoFailureFailsTheParent) {
  TTree Tree(2);
  Tree.Recorder('A').FinishAction = tfaSetFailed;
  Tree.Start();
  Tree.Log.clear();
  Tree.Child('A').Finish(true);
  EXPECT_EQ(Tree.Child('A').State(), tsFailed);
  EXPECT_EQ(Tree.Block->State(), tsFailed);
  const std::vector<std::string> Expected = {"A:Succeeded", "A:finish", "A:Failed",
                                             "B:Cancelled", "B:finish", "block:Failed",
                                             "block:finish"};
  EXPECT_EQ(Tree.Log, Expected);
}

TEST(Task, AFailedChildCancelsTheRestWithoutReportsAndFailsTheBlock) {
  TTree Tree(3);
  Tree.Start();
  Tree.Child('A').Finish(true);
  Tree.Child('B').Finish(false);
  EXPECT_EQ(Tree.Child('A').State(), tsSucceeded);
  EXPECT_EQ(Tree.Child('C').State(), tsCancelled);
  EXPECT_EQ(Tree.Recorder('C').Starts, 0);
  EXPECT_EQ(Tree.Recorder('C').Finishes, 1);
  EXPECT_EQ(Tree.Block->State(), tsFailed);
  EXPECT_EQ(Tree.Recorder('b').Finishes, 1);
}

TEST(Task, AChildThatEndsDuringThePauseLeavesTheBlockPausedUntilResume) {
  TTree Tree(2);
  Tree.Child('A').OnPause = TWork::TOnPause::Succeed;
  Tree.Start();
  Tree.Block->Pause();
  EXPECT_EQ(Tree.Child('A').State(), tsSucceeded);
  EXPECT_EQ(Tree.Block->State(), tsPaused);
  EXPECT_EQ(Tree.Child('B').State(), tsPending);
  Tree.Block->Resume();
  EXPECT_EQ(Tree.Recorder('B').Starts, 1);
  EXPECT_EQ(Tree.Child('B').State(), tsRunning);
}

TEST(Task, EmptyBlockSucceedsAsSoonAsItRuns) {
  TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
  Block->Execute();
  Block->Resume();
  EXPECT_EQ(Block->State(), tsSucceeded);
}

// A while task over one work child, recorded as "while" and "A".
struct TLoop {
  std::vector<std::string> Log;
  TRef<TWhileTask> Loop = TPMSObject::Create<TWhileTask>();
  TRef<TWork> Child = TPMSObject::Create<TWork>();
  TCondition Condition;
  TRecorder LoopRecorder{"while", Log};
  TRecorder ChildRecorder{"A", Log};

  TLoop() {
    Loop->AttachConditionEvent(Condition.Event());
    LoopRecorder.AttachTo(*Loop);
    ChildRecorder.AttachTo(*Child);
    Loop->WhileBlock()->AddTask(Child);
  }
  void Start() {
    Loop->Execute();
    Loop->Resume();
  }
};

TEST(WhileTask, FalseConditionAtTheStartSkipsTheBlock) {
  TLoop Loop;
  Loop.Start();
  EXPECT_EQ(Loop.Loop->State(), tsSucceeded);
  EXPECT_EQ(Loop.Loop->WhileBlock()->State(), tsSkipped);
  EXPECT_EQ(Loop.ChildRecorder.Starts, 0);
  EXPECT_EQ(Loop.Condition.Asked, 1);
}

TEST(WhileTask, RunsAPassPerTrueConditionWithFreshStartHandlers) {
  TLoop Loop;
  Loop.Condition.Passes = 3;
  Loop.Child->EndsAtOnce = true;
  Loop.Start();
  EXPECT_EQ(Loop.Loop->State(), tsSucceeded);
  EXPECT_EQ(Loop.ChildRecorder.Starts, 3);
  EXPECT_EQ(Loop.Condition.Asked, 4);
}

// Passes that end at once loop: they never nest a call level per pass.
TEST(WhileTask, AMillionPassesThatEndAtOnce) {
  TLoop Loop;
  Loop.Condition.Passes = 1'000'000;
  Loop.Child->EndsAtOnce = true;
  Loop.Start();
  EXPECT_EQ(Loop.Loop->State(), tsSucceeded);
  EXPECT_EQ(Loop.ChildRecorder.Starts, 1'000'000);
  EXPECT_EQ(Loop.Condition.Asked, 1'000'001);
}

// Work that ends its pass at once and then cancels the whole loop: the pass's end is taken up
// only while the loop still runs.
class TEndAndCancel : public TTask {
public:
  ITask* Root = nullptr;

protected:
  void DoRun() override {
    ChangeState(tsSucceeded);
    Root->Cancel();
  }
};

TEST(WhileTask, ACancelWhileAPassStartsEndsTheLoop) {
  TRef<TWhileTask> Loop = TPMSObject::Create<TWhileTask>();
  TRef<TEndAndCancel> Child = TPMSObject::Create<TEndAndCancel>();
  Child->Root = Loop.Get();
  TCondition Condition;
  Condition.Passes = 1000;
  Loop->AttachConditionEvent(Condition.Event());
  Loop->WhileBlock()->AddTask(Child);
  Loop->Execute();
  Loop->Resume();
  EXPECT_EQ(Loop->State(), tsCancelled);
  EXPECT_EQ(Condition.Asked, 1);
  EXPECT_EQ(Child->State(), tsSucceeded);
}

TEST(WhileTask, FailedPassEndsTheLoopWithoutAskingUnlessAllowed) {
  for (bool Allowed : {false, true}) {
    TLoop Loop;
    Loop.Condition.Passes = 1;
    Loop.Loop->SetAllowBlockFailed(Allowed);
    Loop.Start();
    Loop.Child->Finish(false);
    EXPECT_EQ(Loop.Loop->State(), tsFailed) << Allowed;
    EXPECT_EQ(Loop.Condition.Asked, Allowed ? 2 : 1) << Allowed;
  }
}

TEST(WhileTask, AChildFailingDuringThePauseIsReportedOnce) {
  TLoop Loop;
  Loop.Condition.Passes = 1;
  Loop.Loop->SetAllowBlockFailed(true);
  Loop.Child->OnPause = TWork::TOnPause::Fail;
  Loop.Start();
  Loop.Loop->Pause();
  EXPECT_EQ(Loop.Condition.Asked, 2); // before the pass, and once after it failed
  EXPECT_EQ(Loop.Loop->State(), tsFailed);
  EXPECT_EQ(Loop.LoopRecorder.Finishes, 1);
}

TEST(WhileTask, CancelledLoopCancelsItsPass) {
  TLoop Loop;
  Loop.Condition.Passes = 5;
  Loop.Start();
  Loop.Loop->Cancel();
  EXPECT_EQ(Loop.Loop->State(), tsCancelled);
  EXPECT_EQ(Loop.Child->State(), tsCancelled);
  EXPECT_EQ(Loop.Condition.Asked, 1);
  EXPECT_EQ(Loop.LoopRecorder.Finishes, 1);
}

TEST(TaskBlock, MembershipChecks) {
  TTree Tree(1);
  const auto Add = [&](const TRef<TTask>& ATask) { Tree.Block->AddTask(ATask); };
  TRef<TWork> Executed = TPMSObject::Create<TWork>();
  Executed->Execute();
  Add(Executed);                      // not in tsInitialization
  Add(Tree.Block);                    // itself
  Add(TRef<TTask>(&Tree.Child('A'))); // already a child
  TTree Other(1);
  Add(TRef<TTask>(&Other.Child('A'))); // a child of another block
  EXPECT_EQ(Tree.Block->TaskCount(), 1);

  Tree.Block->Execute();
  TRef<TWork> Late = TPMSObject::Create<TWork>();
  Add(Late);
  EXPECT_EQ(Late->State(), tsPending); // added to a pending block: made pending at once
  EXPECT_EQ(Tree.Block->TaskCount(), 2);

  Tree.Block->Resume();
  Add(TPMSObject::Create<TWork>()); // running block: refused, reported as success
  EXPECT_EQ(Tree.Block->TaskCount(), 2);
  EXPECT_THROW(Tree.Block->Tasks(2), TRuntimeError);
}

TEST(TaskHandlers, FiredLastAttachedFirst_DetachMatchesTheRoutineOnly) {
  std::vector<std::string> Log;
  TRecorder First("1", Log), Second("2", Log), Third("3", Log);
  TRef<TWork> Task = TPMSObject::Create<TWork>();
  Task->AttachStateEvent(First.OnChange());
  Task->AttachStateEvent(Second.OnChange());
  Task->AttachStateEvent(TTaskStateEvent()); // unassigned: ignored
  Task->Execute();
  EXPECT_EQ(Log, (std::vector<std::string>{"2:Pending", "1:Pending"}));
  Log.clear();
  Task->DetachStateEvent(Third.OnChange()); // same routine, other object: removes the first
  Task->Cancel();
  EXPECT_EQ(Log, (std::vector<std::string>{"2:Cancelled"}));
}

// Handlers that detach themselves or throw do not keep the others from running.
struct TUnruly {
  TTask* Task = nullptr;
  std::vector<std::string>* Log = nullptr;
  void DetachSelf(ITask&, TTaskFinishAction&) {
    Log->push_back("detach");
    Task->DetachFinishEvent(TTaskFinishEvent::Of<&TUnruly::DetachSelf>(this));
  }
  void Throw(ITask&, TTaskFinishAction&) {
    Log->push_back("throw");
    throw TRuntimeError("handler failure");
  }
};

TEST(TaskHandlers, SelfDetachingAndFailingHandlersLeaveTheOthersRunning) {
  TFreshTrace Trace;
  std::vector<std::string> Log;
  TRecorder Before("before", Log), After("after", Log);
  TRef<TWork> Task = TPMSObject::Create<TWork>();
  TUnruly Unruly{Task.Get(), &Log};
  Task->AttachFinishEvent(Before.OnFinish());
  Task->AttachFinishEvent(TTaskFinishEvent::Of<&TUnruly::Throw>(&Unruly));
  Task->AttachFinishEvent(TTaskFinishEvent::Of<&TUnruly::DetachSelf>(&Unruly));
  Task->AttachFinishEvent(After.OnFinish());
  Task->Cancel();
  EXPECT_EQ(Log, (std::vector<std::string>{"after:finish", "detach", "throw", "before:finish"}));
  Task->Reset();
  Log.clear();
  Task->Cancel();
  EXPECT_EQ(Log, (std::vector<std::string>{"after:finish", "throw", "before:finish"}));

  EXPECT_TRUE(
      Trace.Contains("[TTask].[DoFinish] exception - handler failure. Zelmar::TRuntimeError at "))
      << Trace.Text();
}

// Handlers that detach other entries while the list fires: every handler attached when the
// firing began runs at most once, one detached before its turn does not run, and one attached
// during the firing waits for the next.
struct TMeddler {
  TTask* Task = nullptr;
  std::vector<std::string>* Log = nullptr;
  TRecorder* Victim = nullptr;
  TRecorder* Newcomer = nullptr;
  void Changed(ITask&) {
    Log->push_back("meddler");
    Task->DetachStateEvent(Victim->OnChange());
    Task->AttachStateEvent(Newcomer->OnChange());
  }
};

TEST(TaskHandlers, DetachingAnEarlierEntryWhileFiringRunsNoneTwiceAndSkipsTheDetached) {
  std::vector<std::string> Log;
  TRecorder First("first", Log), Second("second", Log), Newcomer("new", Log);
  TRef<TWork> Task = TPMSObject::Create<TWork>();
  TMeddler Meddler{Task.Get(), &Log, &First, &Newcomer};
  Task->AttachStateEvent(First.OnChange());
  Task->AttachStateEvent(Second.OnChange());
  Task->AttachStateEvent(TTaskStateEvent::Of<&TMeddler::Changed>(&Meddler));
  Task->Execute();
  EXPECT_EQ(Log, (std::vector<std::string>{"meddler", "second:Pending"}));
}

TEST(TaskReferences, ChildrenCountOnTheRootAndGoWithIt) {
  std::atomic<int> Destroyed = 0;
  TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
  {
    TRef<TWork> Child = TPMSObject::Create<TWork>();
    Child->Destroyed = &Destroyed;
    Block->AddTask(Child);
    EXPECT_EQ(Block->RefCount(), 2); // the child's reference moved to the root
    TRef<ITask> Again = Block->Tasks(0);
    EXPECT_EQ(Block->RefCount(), 3);
  }
  EXPECT_EQ(Block->RefCount(), 1);
  EXPECT_EQ(Destroyed, 0);
  Block.Reset();
  EXPECT_EQ(Destroyed, 1);
}

TEST(TaskReferences, DestroyingAPendingTreeCancelsEachChildOnceAndFreesItOnce) {
  std::atomic<int> Destroyed = 0;
  std::vector<std::string> Log;
  TRecorder Recorder("child", Log);
  {
    TRef<TWhileTask> Loop = TPMSObject::Create<TWhileTask>();
    for (int I = 0; I < 3; ++I) {
      TRef<TWork> Child = TPMSObject::Create<TWork>();
      Child->Destroyed = &Destroyed;
      Recorder.AttachTo(*Child);
      Loop->WhileBlock()->AddTask(Child);
    }
    Loop->Execute();
    Log.clear();
  } // the removals lock the tree whose count has just reached 0
  EXPECT_EQ(Destroyed, 3);
  EXPECT_EQ(Recorder.Finishes, 3);
}

class TLockingTask : public TTask {
protected:
  void Initialize() override {
    Unlock(Lock()); // a reference taken and dropped before the owner has its own
  }
};

TEST(TaskReferences, ALockBeforeTheOwnersReferenceCannotFreeANewTask) {
  TRef<TLockingTask> Task = TPMSObject::Create<TLockingTask>();
  EXPECT_EQ(Task->RefCount(), 1);
  Task->Execute();
  EXPECT_EQ(Task->State(), tsPending);
}

// Trees finished step by step by one thread while another cancels them and a third attaches
// and detaches handlers.
TEST(TaskStress, FinishAndCancelFromDifferentThreads) {
  for (int Round = 0; Round < 300; ++Round) {
    TTree Tree(3);
    Tree.Start();
    std::atomic<bool> Go = false;
    std::thread Finisher([&] {
      while (!Go)
        std::this_thread::yield();
      for (char Name : {'A', 'B', 'C'})
        Tree.Child(Name).Finish(true);
    });
    std::thread Canceller([&] {
      while (!Go)
        std::this_thread::yield();
      Tree.Block->Cancel();
    });
    // Outlives the threads: a detach does not wait for a call of the handler in progress.
    std::vector<std::string> ExtraLog; // written under the tree's lock only
    TRecorder Extra("extra", ExtraLog);
    std::thread Attacher([&] {
      while (!Go)
        std::this_thread::yield();
      for (int I = 0; I < 20; ++I) {
        Tree.Block->AttachStateEvent(Extra.OnChange());
        Tree.Block->DetachStateEvent(Extra.OnChange());
      }
    });
    Go = true;
    Finisher.join();
    Canceller.join();
    Attacher.join();
    const TTaskState Ended = Tree.Block->State();
    ASSERT_TRUE(Ended == tsSucceeded || Ended == tsCancelled) << StateName(Ended);
    EXPECT_EQ(Tree.Recorder('b').Finishes, 1);
    for (char Name : {'A', 'B', 'C'}) {
      EXPECT_TRUE(IsFinalState(Tree.Child(Name).State()));
      EXPECT_EQ(Tree.Recorder(Name).Finishes, 1) << Name;
    }
  }
}

// Another thread copies and drops references to a child while it is added to a block (a root
// block, or a pending block inside a running tree): no reference may be lost or counted
// twice, so the child lives exactly as long as the tree.
TEST(TaskStress, ReferencesTakenAndDroppedWhileAChildIsAdded) {
  for (bool Nested : {false, true}) {
    for (int Round = 0; Round < 3000; ++Round) {
      std::atomic<int> Destroyed = 0;
      TRef<TTaskBlock> Root = TPMSObject::Create<TTaskBlock>();
      TRef<TTaskBlock> Target = Root;
      if (Nested) {
        // Root runs its first child; its second, a block, is pending: a handler may add to it.
        TRef<TWork> Running = TPMSObject::Create<TWork>();
        TRef<TTaskBlock> Pending = TPMSObject::Create<TTaskBlock>();
        Root->AddTask(Running);
        Root->AddTask(Pending);
        Root->Execute();
        Root->Resume();
        Target = Pending;
      }
      TRef<TWork> Child = TPMSObject::Create<TWork>();
      Child->Destroyed = &Destroyed;
      std::atomic<bool> Go = false, Stop = false;
      std::thread Other([Copy = Child, &Go, &Stop]() mutable {
        while (!Go)
          std::this_thread::yield();
        for (int I = 0; I < 50 || !Stop; ++I) {
          TRef<ITask> Again(Copy);
          TRef<TWork> More = Copy;
        }
        Copy.Reset();
      });
      Go = true;
      Target->AddTask(Child);
      Child.Reset();
      Target.Reset();
      Stop = true;
      Other.join();
      ASSERT_EQ(Root->RefCount(), 1) << "nested: " << Nested << ", round " << Round;
      ASSERT_EQ(Destroyed, 0);
      Root.Reset();
      ASSERT_EQ(Destroyed, 1);
    }
  }
}

// Two blocks added to each other from two threads at once: neither waits for the other, and
// at most one of them becomes the other's child.
TEST(TaskStress, BlocksAddedToEachOtherAtOnce) {
  for (int Round = 0; Round < 3000; ++Round) {
    TRef<TTaskBlock> First = TPMSObject::Create<TTaskBlock>();
    TRef<TTaskBlock> Second = TPMSObject::Create<TTaskBlock>();
    std::atomic<bool> Go = false;
    std::thread Other([&] {
      AwaitTrue([&] { return Go.load(); }, "the start");
      Second->AddTask(First);
    });
    Go = true;
    First->AddTask(Second);
    Other.join();
    ASSERT_LE(First->TaskCount() + Second->TaskCount(), 1) << Round;
    ASSERT_FALSE(First->Parent() && Second->Parent()) << Round;
  }
}

// A root operation racing the task's addition to a block: either the addition is refused and
// the operation acts on the task alone, or the operation is refused; the block is never
// touched by it.
TEST(TaskStress, ARootOperationRacingTheAdditionNeverReachesTheBlock) {
  for (int Round = 0; Round < 5000; ++Round) {
    TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
    TRef<TWork> Task = TPMSObject::Create<TWork>();
    std::atomic<bool> Go = false;
    std::atomic<bool> Refused = false;
    std::thread Canceller([&] {
      AwaitTrue([&] { return Go.load(); }, "the start");
      try {
        Task->Cancel();
      } catch (const TRuntimeError&) {
        Refused = true;
      }
    });
    Go = true;
    Block->AddTask(Task);
    Canceller.join();
    ASSERT_EQ(Block->State(), tsInitialization) << Round;
    if (Block->TaskCount() == 1) {
      ASSERT_TRUE(Refused) << Round;
      ASSERT_EQ(Task->State(), tsInitialization) << Round;
    } else {
      ASSERT_FALSE(Refused) << Round;
      ASSERT_EQ(Task->State(), tsCancelled) << Round;
    }
  }
}

// Changing a callback task while holding the tree lock that its running Fire waits for could
// never end: the setter fails a check instead of hanging.
TEST(TaskLocks, ReplacingAFiresHandlerWhileHoldingTheLockItWaitsForFailsACheck) {
  TRef<TWork> Task = TPMSObject::Create<TWork>();
  TEvent Blocking(true);
  TCallbackTask Timer;
  Timer.SetOnExecute([&](TCallbackTask&, std::uint64_t) {
    Blocking.Set();
    Task->Cancel(); // waits for the tree's lock
  });
  struct TMeddler {
    TCallbackTask* Timer;
    TEvent* Blocking;
    std::atomic<int> Refused = 0;
    void Changed(ITask& ATask) {
      if (ATask.State() != tsPending) return;
      Timer->SetActive(true);
      Await(*Blocking, "the timer's Fire");
      Timer->SetActive(false);
      // A timer that is not firing waits for nothing, whatever the scheduler thread waits for.
      auto Idle = std::make_unique<TCallbackTask>();
      Idle->SetOnExecute([](TCallbackTask&, std::uint64_t) {});
      Idle.reset();
      try {
        Timer->SetOnExecute([](TCallbackTask&, std::uint64_t) {});
      } catch (const TAssertionFailure&) {
        ++Refused;
      }
    }
  } Meddler{&Timer, &Blocking};
  Task->AttachStateEvent(TTaskStateEvent::Of<&TMeddler::Changed>(&Meddler));
  Task->Execute(); // the handler runs inside the tree's lock
  EXPECT_EQ(Meddler.Refused, 1);
  Timer.SetOnExecute([](TCallbackTask&, std::uint64_t) {}); // waits for the Fire's end
  EXPECT_EQ(Task->State(), tsCancelled);
}

} // namespace
} // namespace Zelmar
