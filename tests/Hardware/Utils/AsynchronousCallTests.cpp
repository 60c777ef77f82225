#include "Hardware/Utils/AsynchronousCall.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

TAsynchronousCallHandler Count(std::atomic<int>& ARuns, std::atomic<TThreadId>* AThread = nullptr) {
  return [&ARuns, AThread](TAsynchronousCall&, bool&) {
    if (AThread) AThread->store(CurrentThreadId());
    ++ARuns;
  };
}

// Occupies AWorker with a call that waits for AGate; returns once it runs.
std::unique_ptr<TAsynchronousCall> Block(TWorker& AWorker, TGate& AGate) {
  TGate Started;
  auto Call = std::make_unique<TAsynchronousCall>(AWorker.Handle(), [&](TAsynchronousCall&, bool&) {
    Started.Open();
    AGate.Wait();
  });
  Call->Queue(false);
  Started.Wait();
  return Call;
}

TEST(AsynchronousCall, QueuedToTheCallingThreadRunsBeforeQueueReturns) {
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(TThreadContext::Current(), Count(Runs));
  Call.Queue(false);
  EXPECT_EQ(Runs, 1);
  EXPECT_EQ(Call.State(), clsFree);
}

TEST(AsynchronousCall, BlockingQueueRunsOnTheTargetThread) {
  TWorker Worker;
  std::atomic<int> Runs = 0;
  std::atomic<TThreadId> RanOn = 0;
  TAsynchronousCall Call(Worker.Handle(), Count(Runs, &RanOn));
  Call.Queue(true);
  Call.Queue(true); // reusable once free
  EXPECT_EQ(Runs, 2);
  EXPECT_EQ(RanOn, Worker.Id());
}

TEST(AsynchronousCall, ParameterChecks) {
  TAsynchronousCall Call(nullptr, nullptr);
  EXPECT_THROW(Call.Queue(false), TRuntimeError);
  EXPECT_THROW(Call.QueueEx(TThreadContext::Current(), nullptr, false), TRuntimeError);
  EXPECT_EQ(Call.State(), clsFree);
}

TEST(AsynchronousCall, CancelledQueuedCallSkipsItsHandlerAndIsBusyUntilItComesUp) {
  TWorker Worker;
  TGate Gate;
  auto Blocker = Block(Worker, Gate);
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(Worker.Handle(), Count(Runs));
  Call.Queue(false);
  EXPECT_FALSE(Call.Cancel());
  EXPECT_EQ(Call.State(), clsCancelled);
  try {
    Call.Queue(false);
    ADD_FAILURE() << "queued while cancelled";
  } catch (const TRuntimeError& E) {
    EXPECT_STREQ(E.what(), "Call is busy");
  }
  Gate.Open();
  Call.WaitIdle();
  EXPECT_EQ(Call.State(), clsFree);
  EXPECT_EQ(Runs, 0);
  Call.Queue(true);
  EXPECT_EQ(Runs, 1);
}

TEST(AsynchronousCall, CancelOfARunningCallWaitsForItsEnd) {
  TWorker Worker;
  TGate Started, Gate;
  std::atomic<bool> Ended = false;
  TAsynchronousCall Call(Worker.Handle(), [&](TAsynchronousCall&, bool&) {
    Started.Open();
    Gate.Wait();
    Ended = true;
  });
  Call.Queue(false);
  Started.Wait();
  std::thread Opener([&] {
    AwaitTrue([&] { return Call.State() == clsCancelled; }, "Cancel to begin");
    Gate.Open();
  });
  EXPECT_TRUE(Call.Cancel());
  EXPECT_TRUE(Ended);
  EXPECT_EQ(Call.State(), clsFree);
  Opener.join();
}

// Tells when the handler that captured it is destroyed, and so its call.
struct TDestructionWitness {
  explicit TDestructionWitness(std::atomic<bool>* ADestroyed) : Destroyed(ADestroyed) {}
  ~TDestructionWitness() { *Destroyed = true; }
  std::atomic<bool>* Destroyed;
};

TEST(AsynchronousCall, HandlerCanFreeItsCall) {
  TWorker Worker;
  std::atomic<bool> Freed = false;
  auto Witness = std::make_shared<TDestructionWitness>(&Freed);
  auto* Call = new TAsynchronousCall(
      Worker.Handle(), [Witness](TAsynchronousCall&, bool& ADestroy) { ADestroy = true; });
  Witness.reset(); // the handler holds the last one
  Call->Queue(false);
  Settle(Worker.Handle());
  EXPECT_TRUE(Freed);
}

// The waiting thread must not touch the call that the target thread has freed meanwhile.
TEST(AsynchronousCall, BlockingQueueWhoseHandlerFreesTheCall) {
  TWorker Worker;
  for (int Round = 0; Round < 200; ++Round) {
    std::atomic<bool> Freed = false;
    auto Witness = std::make_shared<TDestructionWitness>(&Freed);
    auto* Call = new TAsynchronousCall(
        Worker.Handle(), [Witness](TAsynchronousCall&, bool& ADestroy) { ADestroy = true; });
    Witness.reset();
    Call->Queue(true);
    AwaitTrue([&] { return Freed.load(); }, "the call to be freed");
  }
}

TEST(AsynchronousCall, DestructionWaitsForAQueuedCallWhichThenSkipsItsHandler) {
  TWorker Worker;
  TGate Gate;
  auto Blocker = Block(Worker, Gate);
  std::atomic<int> Runs = 0;
  auto* Call = new TAsynchronousCall(Worker.Handle(), Count(Runs));
  Call->Queue(false);
  std::thread Destroyer([Call] { delete Call; });
  // The destructor marks the call, then waits: the object lives until the gate opens.
  AwaitTrue([&] { return Call->State() == clsDestroying; }, "the destruction to begin");
  Gate.Open();
  Destroyer.join();
  EXPECT_EQ(Runs, 0);
}

TEST(AsynchronousCall, QueueToAnEndedThreadFailsAndLeavesTheCallFree) {
  TThreadId Id = 0;
  TThreadHandle Thread = TThreadFactory::GetInstance().CreateThread(
      "Short", [](void*) {}, nullptr, Id);
  Await(Thread->EndedEvent(), "a short thread to end");
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(Thread, Count(Runs));
  EXPECT_THROW(Call.Queue(false), TOSError);
  EXPECT_EQ(Call.State(), clsFree);
  EXPECT_EQ(Runs, 0);
}

// A call queued to this thread throws while a destructor waits: the wait goes on until the
// call has come up on its thread, the rest of this thread's calls run meanwhile, and the
// exception is handed to this thread's next ordinary wait.
TEST(AsynchronousCall, DestructionWaitsOnWhenACallRunMeanwhileThrows) {
  TFreshTrace Trace;
  TWorker Worker;
  TGate Gate;
  auto Blocker = Block(Worker, Gate);
  auto* Call = new TAsynchronousCall(Worker.Handle(), [](TAsynchronousCall&, bool&) {});
  Call->Queue(false);
  std::atomic<bool> Opened = false;
  QueueToSelf([] { throw TRuntimeError("first failure"); });
  QueueToSelf([&] {
    Opened = true;
    Gate.Open();
  });
  delete Call; // waits until the worker has run the queued call
  EXPECT_TRUE(Opened);
  TEvent Signalled(true, true);
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "first failure");
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "no error"); // handed on once
  EXPECT_TRUE(Trace.Contains("Exception in [WaitAlertableToTheEnd] - first failure."))
      << Trace.Text();
}

// Cancel may come from any thread, also while the owner queues the call to other threads.
TEST(AsynchronousCallStress, CancelFromAnotherThreadWhileTheCallIsQueuedElsewhere) {
  TWorker First("First worker"), Second("Second worker");
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(First.Handle(), Count(Runs));
  std::atomic<bool> Stop = false;
  std::thread Canceller([&] {
    while (!Stop)
      Call.Cancel();
  });
  for (int I = 0; I < 3000; ++I) {
    Call.QueueEx(I % 2 ? First.Handle() : Second.Handle(), Count(Runs), I % 5 == 0);
    Call.WaitIdle();
  }
  Stop = true;
  Canceller.join();
  Call.WaitIdle();
  EXPECT_EQ(Call.State(), clsFree);
  EXPECT_LE(Runs, 3000);
}

// Several threads queue, cancel and re-queue their calls to one worker at once.
TEST(AsynchronousCallStress, QueueAndCancelFromSeveralThreads) {
  TWorker Worker;
  std::atomic<int> Runs = 0;
  std::atomic<int> Waited = 0;
  std::vector<std::thread> Threads;
  for (int T = 0; T < 3; ++T)
    Threads.emplace_back([&, T] {
      TAsynchronousCall Call(Worker.Handle(), Count(Runs));
      for (int I = 0; I < 1500; ++I) {
        Call.Queue((I + T) % 7 == 0);
        if (I % 2 == 0) Call.Cancel();
        Call.WaitIdle();
        ++Waited;
        EXPECT_EQ(Call.State(), clsFree);
      }
    });
  for (auto& Thread : Threads)
    Thread.join();
  Settle(Worker.Handle());
  EXPECT_EQ(Waited, 4500);
  EXPECT_LE(Runs, 4500);
  EXPECT_GE(Runs, 2250); // every call that was not cancelled ran
}

// Threads racing to queue one call: each attempt either takes the call or is told it is busy,
// and every accepted attempt runs once.
TEST(AsynchronousCallStress, ThreadsRacingForOneCallEachTakeItOrAreToldItIsBusy) {
  TWorker Worker;
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(Worker.Handle(), Count(Runs));
  std::atomic<int> Accepted = 0;
  std::vector<std::thread> Threads;
  for (int T = 0; T < 3; ++T)
    Threads.emplace_back([&] {
      for (int I = 0; I < 2000; ++I) {
        try {
          Call.Queue(false);
          ++Accepted;
        } catch (const TRuntimeError& E) {
          EXPECT_STREQ(E.what(), "Call is busy");
        }
      }
    });
  for (auto& Thread : Threads)
    Thread.join();
  Call.WaitIdle();
  EXPECT_GT(Accepted, 0);
  EXPECT_EQ(Runs, Accepted);
}

// A run queued the moment the previous one frees the call is the one a wait then waits for:
// the end of the previous run never counts as the end of the new one.
TEST(AsynchronousCallStress, ARunQueuedAsThePreviousEndsIsTheOneWaitedFor) {
  TWorker Worker;
  std::atomic<int> Runs = 0;
  TAsynchronousCall Call(Worker.Handle(), Count(Runs));
  for (int Expected = 2; Expected <= 20000; Expected += 2) {
    Call.Queue(false);
    AwaitTrue([&] { return Call.State() == clsFree; }, "the call to be free");
    Call.Queue(false);
    Call.WaitIdle();
    ASSERT_EQ(Runs, Expected);
  }
}

} // namespace
} // namespace Zelmar
