#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

// A task whose work ends when the test says so; it records when it starts.
class TStep : public TTask {
public:
  std::vector<std::string>* Log = nullptr;
  std::string Name;
  std::atomic<int>* Destroyed = nullptr;
  bool FailToStart = false;  // its work throws as it starts
  bool EndThenThrow = false; // its work fails the task, then throws
  ~TStep() override {
    if (Destroyed) ++*Destroyed;
  }
  void Finish() { ChangeState(tsSucceeded); }

protected:
  void DoRun() override {
    if (Log) Log->push_back(Name + " runs");
    if (FailToStart) throw TRuntimeError("cannot start");
    if (EndThenThrow) {
      ChangeState(tsFailed);
      throw TRuntimeError("failed to start");
    }
  }
};

TRef<TStep> Step(const std::string& AName, std::vector<std::string>& ALog) {
  TRef<TStep> Task = TPMSObject::Create<TStep>();
  Task->Name = AName;
  Task->Log = &ALog;
  return Task;
}

TEST(TaskQueue, TasksRunOneAfterAnotherInTheOrderAdded) {
  std::vector<std::string> Log;
  TTaskQueue Queue;
  TRef<TStep> A = Step("A", Log), B = Step("B", Log);
  EXPECT_TRUE(Queue.AddTask(*A));
  EXPECT_TRUE(Queue.AddTask(*B));
  EXPECT_TRUE(Queue.AddTask(*B));  // already queued: once
  EXPECT_FALSE(Queue.AddTask(*A)); // the running one
  EXPECT_EQ(Log, (std::vector<std::string>{"A runs"}));
  EXPECT_EQ(B->State(), tsPending);
  A->Finish();
  EXPECT_EQ(Log, (std::vector<std::string>{"A runs", "B runs"}));
  B->Finish();
  EXPECT_EQ(Queue.State(), tqsReady);
  EXPECT_EQ(A->RefCount(), 1); // the queue gave up its references
  EXPECT_EQ(B->RefCount(), 1);
}

// A task whose start throws, when its turn comes as another ends: the failure is raised, the
// ending task is still given up, and the queue goes on with the next.
TEST(TaskQueue, ATaskThatFailsToStartNeitherLeaksTheEndingOneNorStallsTheQueue) {
  std::vector<std::string> Log;
  TTaskQueue Queue;
  TRef<TStep> A = Step("A", Log), B = Step("B", Log), C = Step("C", Log);
  B->FailToStart = true;
  Queue.AddTask(*A);
  Queue.AddTask(*B);
  Queue.AddTask(*C);
  A->Finish(); // B's start throws inside A's end
  EXPECT_EQ(Log, (std::vector<std::string>{"A runs", "B runs", "C runs"}));
  EXPECT_EQ(A->RefCount(), 1);
  EXPECT_EQ(B->State(), tsCancelled);
  EXPECT_EQ(B->RefCount(), 1);
  C->Finish();
  EXPECT_EQ(C->RefCount(), 1);
  EXPECT_EQ(Queue.State(), tqsReady);

  // One that ends itself before it throws, held by nobody but the queue: it is not freed while
  // its start is still being unwound (AddressSanitizer sees it).
  {
    TRef<TStep> Started = Step("S", Log), Failing = Step("F", Log), After = Step("G", Log);
    Failing->EndThenThrow = true;
    Queue.AddTask(*Started);
    Queue.AddTask(*Failing);
    Queue.AddTask(*After);
    Failing = nullptr;
    Started->Finish();
    EXPECT_EQ(Log.back(), "G runs");
    After->Finish();
  }

  // The first task of an idle queue: the submitter hears of the failure, the queue goes on.
  TRef<TStep> D = Step("D", Log), E = Step("E", Log);
  D->FailToStart = true;
  EXPECT_EQ(ErrorMessage([&] { Queue.AddTask(*D); }), "cannot start");
  EXPECT_EQ(D->State(), tsCancelled);
  EXPECT_EQ(D->RefCount(), 1);
  Queue.AddTask(*E);
  EXPECT_EQ(Log.back(), "E runs");
  E->Finish();
  EXPECT_EQ(Queue.State(), tqsReady);
}

TEST(TaskQueue, QueuesOfOneLineTakeTurnsInTheOrderTheyAsked) {
  for (bool Exclusive : {true, false}) {
    std::vector<std::string> Log;
    TTaskQueue Line, First, Second;
    Line.SetExclusiveTasks(Exclusive);
    First.SetSynchronizationQueue(Line);
    Second.SetSynchronizationQueue(Line);
    TRef<TStep> A = Step("A", Log), B = Step("B", Log), Own = Step("line", Log);
    First.AddTask(*A);
    Second.AddTask(*B);
    Line.AddTask(*Own); // the line's own task runs only when nothing else does
    if (Exclusive) {
      EXPECT_EQ(Log, (std::vector<std::string>{"A runs"}));
      A->Finish();
      EXPECT_EQ(Log, (std::vector<std::string>{"A runs", "B runs"}));
    } else {
      EXPECT_EQ(Log, (std::vector<std::string>{"A runs", "B runs"}));
      A->Finish();
      EXPECT_EQ(Log.size(), 2u);
    }
    B->Finish();
    EXPECT_EQ(Log.back(), "line runs") << Exclusive;
    Own->Finish();
  }
}

TEST(TaskQueue, ATaskCancelledWhileWaitingIsNeverStarted) {
  std::vector<std::string> Log;
  TTaskQueue Queue;
  TRef<TStep> A = Step("A", Log), B = Step("B", Log), C = Step("C", Log);
  Queue.AddTask(*A);
  Queue.AddTask(*B);
  Queue.AddTask(*C);
  B->Cancel();
  EXPECT_EQ(B->RefCount(), 1);
  A->Finish();
  EXPECT_EQ(Log, (std::vector<std::string>{"A runs", "C runs"}));
  C->Finish();
}

TEST(TaskQueue, ADependentTaskIsRefusedAndNothingIsKept) {
  TTaskQueue Queue;
  TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
  std::vector<std::string> Log;
  TRef<TStep> Child = Step("child", Log);
  Block->AddTask(Child);
  try {
    Queue.AddTask(*Child);
    ADD_FAILURE() << "accepted";
  } catch (const TRuntimeError& E) {
    EXPECT_STREQ(E.what(),
                 "This action cannot be performed on dependent task (with parent specified)");
  }
  EXPECT_EQ(Block->RefCount(), 2); // the block's and Child's, as before
  EXPECT_EQ(Queue.State(), tqsReady);
}

TEST(TaskQueue, DestructionCancelsWhatItHoldsAndGivesUpEachReferenceOnce) {
  std::atomic<int> Destroyed = 0;
  std::vector<std::string> Log;
  {
    TTaskQueue Queue;
    for (const char* Name : {"A", "B", "C"}) {
      TRef<TStep> Task = Step(Name, Log);
      Task->Destroyed = &Destroyed;
      Queue.AddTask(*Task);
    } // the queue holds the only references now
    EXPECT_EQ(Destroyed, 0);
  }
  EXPECT_EQ(Destroyed, 3);
  EXPECT_EQ(Log, (std::vector<std::string>{"A runs"}));
}

// Tasks of two queues on one exclusive line, added from two threads and finished on a third:
// never two run at once, each queue's run in the order added, and every task ends.
TEST(TaskQueueStress, TwoQueuesOnOneLineNeverOverlap) {
  struct TShared {
    std::mutex Guard;
    std::condition_variable Changed;
    std::deque<TTask*> Started; // guarded
    std::atomic<int> Running = 0;
    std::atomic<int> MostAtOnce = 0;
    std::vector<int> Order[2]; // guarded
  } Shared;
  class TLineTask : public TTask {
  public:
    TShared* Shared = nullptr;
    int Queue = 0, Number = 0;
    void Finish() {
      --Shared->Running;
      ChangeState(tsSucceeded);
    }

  protected:
    void DoRun() override {
      const int Now = ++Shared->Running;
      int Most = Shared->MostAtOnce.load();
      while (Now > Most && !Shared->MostAtOnce.compare_exchange_weak(Most, Now)) {
      }
      std::lock_guard Lock(Shared->Guard);
      Shared->Order[Queue].push_back(Number);
      Shared->Started.push_back(this);
      Shared->Changed.notify_all();
    }
  };
  constexpr int kTasks = 500;
  TTaskQueue Line;
  TTaskQueue Queues[2];
  std::vector<TRef<TLineTask>> Tasks[2];
  for (int Q = 0; Q < 2; ++Q) {
    Queues[Q].SetSynchronizationQueue(Line);
    for (int I = 0; I < kTasks; ++I) {
      Tasks[Q].push_back(TPMSObject::Create<TLineTask>());
      Tasks[Q].back()->Shared = &Shared;
      Tasks[Q].back()->Queue = Q;
      Tasks[Q].back()->Number = I;
    }
  }
  std::thread Finisher([&] {
    for (int Done = 0; Done < 2 * kTasks; ++Done) {
      std::unique_lock Lock(Shared.Guard);
      Shared.Changed.wait(Lock, [&] { return !Shared.Started.empty(); });
      auto* Task = static_cast<TLineTask*>(Shared.Started.front());
      Shared.Started.pop_front();
      Lock.unlock();
      Task->Finish();
    }
  });
  std::vector<std::thread> Adders;
  for (int Q = 0; Q < 2; ++Q)
    Adders.emplace_back([&, Q] {
      for (auto& Task : Tasks[Q])
        Queues[Q].AddTask(*Task);
    });
  for (auto& Adder : Adders)
    Adder.join();
  Finisher.join();
  EXPECT_EQ(Shared.MostAtOnce, 1);
  for (int Q = 0; Q < 2; ++Q) {
    ASSERT_EQ(Shared.Order[Q].size(), static_cast<std::size_t>(kTasks));
    for (int I = 0; I < kTasks; ++I)
      EXPECT_EQ(Shared.Order[Q][I], I);
    for (auto& Task : Tasks[Q])
      EXPECT_EQ(Task->State(), tsSucceeded);
    EXPECT_EQ(Queues[Q].State(), tqsReady);
  }
}

} // namespace
} // namespace Zelmar
