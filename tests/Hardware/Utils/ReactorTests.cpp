#include "Common/Check.h"
#include "Hardware/Utils/LockWaits.h"
#include "Hardware/Utils/Reactor.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

// Each test has a reactor of its own, so that thread and slot counts are its own.
class ReactorTest : public testing::Test {
protected:
  TReactor Reactor;

  // An auto-reset event with a reaction that records what runs.
  struct TWatched {
    TEvent Event{false};
    std::unique_ptr<TEventReaction> Reaction;
  };

  std::unique_ptr<TWatched> Watch(TReactionEvent AEvent, TThreadHandle ACaller = nullptr) {
    auto Watched = std::make_unique<TWatched>();
    Watched->Reaction = std::make_unique<TEventReaction>(&Reactor, &Watched->Event,
                                                         std::move(ACaller), std::move(AEvent));
    return Watched;
  }

  // A reaction whose routine holds its reactor thread until Gate opens.
  struct THolder {
    TGate Gate;
    TEvent Entered{false};
    std::unique_ptr<TWatched> Watched;
    // Returns once the reactor thread is held.
    void Hold() {
      Watched->Event.Set();
      Await(Entered, "the holding reaction to run");
    }
  };

  std::unique_ptr<THolder> Holder() {
    auto Result = std::make_unique<THolder>();
    Result->Watched = Watch([Holder = Result.get()](TEventReaction&) {
      Holder->Entered.Set();
      Holder->Gate.Wait();
    });
    Activate(*Result->Watched->Reaction);
    return Result;
  }

  // Activates and returns once the reactor thread has taken the reaction.
  static void Activate(TReaction& AReaction) {
    AReaction.SetActive(true);
    Settle(AReaction.HandlingThread()->Thread());
    ASSERT_EQ(AReaction.State(), rsActivated);
  }
};

TEST_F(ReactorTest, EventReactionRunsOnTheNamedReactorThreadOncePerSignal) {
  std::atomic<int> Runs = 0;
  std::atomic<TThreadId> RanOn = 0;
  TEvent Done(false);
  auto Watched = Watch([&](TEventReaction&) {
    RanOn = CurrentThreadId();
    ++Runs;
    Done.Set();
  });
  Activate(*Watched->Reaction);
  for (int I = 1; I <= 3; ++I) {
    Watched->Event.Set();
    Await(Done, "the reaction");
    EXPECT_EQ(Runs, I);
  }
  EXPECT_EQ(TThreadFactory::GetInstance().GetThreadName(RanOn), "Reactor thread");
  EXPECT_EQ(RanOn, Watched->Reaction->HandlingThread()->ThreadId());
}

TEST_F(ReactorTest, EarlierRegistrationsReactFirstOnePerWait) {
  auto Blocker = Holder();
  std::mutex Guard;
  std::vector<int> Order;
  TEvent AllDone(false);
  std::vector<std::unique_ptr<TWatched>> Watched;
  for (int I = 0; I < 3; ++I) {
    Watched.push_back(Watch([&, I](TEventReaction&) {
      std::lock_guard Lock(Guard);
      Order.push_back(I);
      if (Order.size() == 3) AllDone.Set();
    }));
    Activate(*Watched.back()->Reaction);
  }
  Blocker->Hold();
  for (int I = 2; I >= 0; --I)
    Watched[I]->Event.Set(); // all signalled during one wait
  Blocker->Gate.Open();
  Await(AllDone, "all three reactions");
  EXPECT_EQ(Order, (std::vector<int>{0, 1, 2}));
}

TEST_F(ReactorTest, The65thReactionStartsASecondThread) {
  std::vector<std::unique_ptr<TWatched>> Watched;
  for (int I = 0; I < 65; ++I) {
    Watched.push_back(Watch([](TEventReaction&) {}));
    Activate(*Watched.back()->Reaction);
  }
  EXPECT_EQ(Reactor.ThreadCount(), 2);
  TReactorThread* First = Watched[0]->Reaction->HandlingThread();
  for (int I = 0; I < 64; ++I)
    EXPECT_EQ(Watched[I]->Reaction->HandlingThread(), First);
  EXPECT_NE(Watched[64]->Reaction->HandlingThread(), First);
  EXPECT_EQ(First->RegisteredHandlesCount(), 64);
}

TEST_F(ReactorTest, DeactivationBeforeTheThreadTookItLeavesItNoneAndUnwatched) {
  auto Blocker = Holder();
  TReactorThread* Thread = Blocker->Watched->Reaction->HandlingThread();
  Blocker->Hold(); // the reactor thread cannot take registrations now
  std::atomic<int> Runs = 0;
  auto Withdrawn = Watch([&](TEventReaction&) { ++Runs; });
  Withdrawn->Reaction->SetActive(true);
  Withdrawn->Reaction->SetActive(false);
  EXPECT_EQ(Withdrawn->Reaction->State(), rsNone);
  EXPECT_TRUE(Withdrawn->Reaction->DeactivatedEvent().IsSet());
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1); // the slot came back
  auto Destroyed = Watch([&](TEventReaction&) { ++Runs; });
  Destroyed->Reaction->SetActive(true);
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 2);
  // Destroyed while activating: it waits for its withdrawn registration to come up, and
  // gives its slot back.
  std::thread Destroyer([&] { Destroyed->Reaction.reset(); });
  Withdrawn->Event.Set();
  Blocker->Gate.Open();
  Destroyer.join();
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1);
  Settle(Thread->Thread());
  Settle(Thread->Thread());
  EXPECT_EQ(Runs, 0);
  EXPECT_EQ(Withdrawn->Reaction->State(), rsNone);
}

TEST_F(ReactorTest, ActivationCyclesNeverLeakSlotsOrThreads) {
  std::atomic<int> Runs = 0;
  auto Watched = Watch([&](TEventReaction&) { ++Runs; });
  TReaction& Reaction = *Watched->Reaction;
  // Withdrawn at once, reactivated at once (the withdrawn call has not come up), or dropped
  // by the reactor thread: each way out must give its slot back.
  for (int I = 0; I < 300; ++I) {
    Reaction.SetActive(true);
    ASSERT_NE(Reaction.State(), rsNone) << I; // also right after a removal was requested
    if (I % 3 == 2) Settle(Reaction.HandlingThread()->Thread());
    Reaction.SetActive(false);
  }
  Await(Reaction.DeactivatedEvent(), "the reaction to be dropped");
  EXPECT_EQ(Reactor.ThreadCount(), 1);
  Reaction.SetActive(true);
  TReactorThread* Thread = Reaction.HandlingThread();
  Settle(Thread->Thread());
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1);
  Watched->Reaction.reset();
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 0);
}

TEST_F(ReactorTest, DestroyingAWatchedReactionReturnsAfterTheThreadDroppedIt) {
  auto Watched = Watch([](TEventReaction&) {});
  Activate(*Watched->Reaction);
  TReactorThread* Thread = Watched->Reaction->HandlingThread();
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1);
  Watched->Reaction.reset();
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 0);
}

TEST_F(ReactorTest, CallerHandleRunsTheEventOnTheCallersThreadWhenItWaits) {
  std::atomic<TThreadId> RanOn = 0;
  TEvent Done(false);
  auto Watched = Watch(
      [&](TEventReaction&) {
        RanOn = CurrentThreadId();
        Done.Set();
      },
      TThreadContext::Current());
  Activate(*Watched->Reaction);
  Watched->Event.Set();
  Await(Done, "the event routine on this thread");
  EXPECT_EQ(RanOn, CurrentThreadId());
}

TEST_F(ReactorTest, AFailingReactionIsTracedAndTheThreadGoesOn) {
  TFreshTrace Trace;
  std::atomic<int> Runs = 0;
  TEvent Failing(false), Done(false);
  auto Watched = Watch([&](TEventReaction&) {
    if (++Runs == 1) {
      Failing.Set();
      throw TRuntimeError("reaction failure");
    }
    Done.Set();
  });
  Activate(*Watched->Reaction);
  Watched->Event.Set();
  Await(Failing, "the failing reaction");
  Watched->Event.Set();
  Await(Done, "the reaction after the failure");
  EXPECT_EQ(Runs, 2);
  EXPECT_TRUE(Trace.Contains("Exception in [TReactorThread.Run] - reaction failure."))
      << Trace.Text();
}

TEST_F(ReactorTest, ConstructionChecks) {
  TEvent Event(false);
  EXPECT_EQ(ErrorMessage([&] { TEventReaction(nullptr, &Event, nullptr, [](TEventReaction&) {}); }),
            "Reactor must be specified");
  EXPECT_EQ(
      ErrorMessage([&] { TEventReaction(&Reactor, nullptr, nullptr, [](TEventReaction&) {}); }),
      "Handle must be specified");
  EXPECT_EQ(ErrorMessage([&] { TEventReaction(&Reactor, &Event, nullptr, nullptr); }),
            "Event must be specified");
}

// Reactions switched on and off from two threads while two others keep signalling them.
TEST_F(ReactorTest, StressSwitchingWhileEventsFire) {
  constexpr int kReactions = 8;
  std::atomic<int> Runs = 0;
  std::vector<std::unique_ptr<TWatched>> Watched;
  for (int I = 0; I < kReactions; ++I)
    Watched.push_back(Watch([&](TEventReaction&) { ++Runs; }));
  std::atomic<bool> Stop = false;
  std::vector<std::thread> Signallers;
  for (int T = 0; T < 2; ++T)
    Signallers.emplace_back([&, T] {
      std::mt19937 Random(T);
      while (!Stop)
        Watched[Random() % kReactions]->Event.Set();
    });
  std::vector<std::thread> Switchers;
  for (int T = 0; T < 2; ++T)
    Switchers.emplace_back([&, T] {
      std::mt19937 Random(100 + T);
      for (int I = 0; I < 1500; ++I) // each switcher owns half of the reactions
        Watched[T * kReactions / 2 + Random() % (kReactions / 2)]->Reaction->SetActive(Random() %
                                                                                       2);
    });
  for (auto& Thread : Switchers)
    Thread.join();
  Stop = true;
  for (auto& Thread : Signallers)
    Thread.join();
  // Each reaction's state and deactivated event agree, whichever switch came last.
  for (auto& Item : Watched) {
    TReaction& Reaction = *Item->Reaction;
    if (Reaction.State() == rsDeactivating)
      Await(Reaction.DeactivatedEvent(), "a removal on its way");
    if (Reaction.State() == rsActivating) Settle(Reaction.HandlingThread()->Thread());
    const TReactionState State = Reaction.State();
    ASSERT_TRUE(State == rsNone || State == rsActivated) << static_cast<int>(State);
    EXPECT_EQ(Reaction.DeactivatedEvent().IsSet(), State == rsNone);
  }
  int Active = 0;
  for (auto& Item : Watched)
    Active += Item->Reaction->State() == rsActivated;
  TReactorThread* Thread = nullptr;
  for (auto& Item : Watched)
    if (Item->Reaction->HandlingThread()) Thread = Item->Reaction->HandlingThread();
  if (Thread) {
    EXPECT_EQ(Thread->RegisteredHandlesCount(), Active);
  }
  for (auto& Item : Watched)
    Item->Reaction->SetActive(false);
  for (auto& Item : Watched)
    Await(Item->Reaction->DeactivatedEvent(), "every reaction to be dropped");
  EXPECT_EQ(Reactor.ThreadCount(), 1);
  Watched[0]->Reaction->SetActive(true);
  Thread = Watched[0]->Reaction->HandlingThread();
  Settle(Thread->Thread());
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1);
}

// The setter waits alertably; a call run during that wait may switch the same reaction.
TEST_F(ReactorTest, ACallRunDuringTheSettersOwnWaitMaySwitchTheSameReaction) {
  auto Watched = Watch([](TEventReaction&) {});
  Activate(*Watched->Reaction);
  auto Blocker = Holder();
  Blocker->Hold(); // removals wait behind it

  // Queued to this thread, to run while it waits inside SetActive(true) below.
  std::atomic<bool> Ran = false;
  TAsynchronousCall Switch(nullptr, nullptr);
  std::thread Queuer([&, Me = TThreadContext::Current()] {
    Switch.QueueEx(
        Me,
        [&](TAsynchronousCall&, bool&) {
          Watched->Reaction->SetActive(false); // on its way out already: nothing to do
          Ran = true;
          Blocker->Gate.Open();
        },
        false);
  });
  Queuer.join();

  Watched->Reaction->SetActive(false);
  Watched->Reaction->SetActive(true); // waits for the removal, running Switch meanwhile
  EXPECT_TRUE(Ran);
  Settle(Watched->Reaction->HandlingThread()->Thread());
  EXPECT_EQ(Watched->Reaction->State(), rsActivated);
}

// Calls queued to this thread throw while it destroys a watched reaction: the destruction still
// returns only once the reactor thread has dropped the reaction (and its notification call
// has come up), and the exceptions reach this thread's next ordinary waits.
TEST_F(ReactorTest, DestructionWaitsOnWhenACallRunMeanwhileThrows) {
  auto Watched = Watch([](TEventReaction&) {});
  Activate(*Watched->Reaction);
  TReactorThread* Thread = Watched->Reaction->HandlingThread();
  auto Blocker = Holder();
  Blocker->Hold(); // the removal waits behind it
  QueueToSelf([] { throw TRuntimeError("first failure"); });
  QueueToSelf([] { throw TRuntimeError("second failure"); });
  QueueToSelf([&] { Blocker->Gate.Open(); });
  Watched->Reaction.reset();
  EXPECT_EQ(Thread->RegisteredHandlesCount(), 1); // the holder's only
  TEvent Signalled(true, true);
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "first failure");
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "second failure");
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "no error");
}

// The same for a reactor: its destruction returns only after its thread has ended.
TEST_F(ReactorTest, ReactorDestructionWaitsOnWhenACallRunMeanwhileThrows) {
  auto Own = std::make_unique<TReactor>();
  TGate Gate;
  TEvent Entered(false), Event(false);
  TEventReaction Holding(Own.get(), &Event, nullptr, [&](TEventReaction&) {
    Entered.Set();
    Gate.Wait();
  });
  Activate(Holding);
  TThreadHandle Thread = Holding.HandlingThread()->Thread();
  Event.Set();
  Await(Entered, "the holding reaction");
  QueueToSelf([] { throw TRuntimeError("failure"); });
  QueueToSelf([&] { Gate.Open(); });
  Own.reset();
  EXPECT_TRUE(Thread->EndedEvent().IsSet());
  EXPECT_EQ(Holding.State(), rsNone); // dropped by the thread's end
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Event}, std::chrono::milliseconds(0)); }),
            "failure");
}

// A reactor terminated with reactions registered drops them, and refuses new activations.
TEST_F(ReactorTest, TerminatedReactorDropsItsReactionsAndRefusesActivation) {
  std::vector<std::unique_ptr<TWatched>> Watched;
  for (int I = 0; I < 3; ++I) {
    Watched.push_back(Watch([](TEventReaction&) {}));
    if (I < 2) Activate(*Watched.back()->Reaction);
  }
  Watched[2]->Reaction->SetActive(true);
  Watched[2]->Reaction->SetActive(false);
  Reactor.Terminate();
  for (auto& Item : Watched) {
    EXPECT_EQ(Item->Reaction->State(), rsNone);
    EXPECT_TRUE(Item->Reaction->DeactivatedEvent().IsSet());
  }
  EXPECT_EQ(ErrorMessage([&] { Watched[0]->Reaction->SetActive(true); }), "Reactor terminated");
  EXPECT_EQ(Watched[0]->Reaction->State(), rsNone);
  Watched[1]->Reaction->SetActive(false); // nothing left to do
  Watched.clear();                        // and nothing to wait for
}

// The event routine of a reaction with a caller thread is queued to that thread; a reaction
// destroyed before the thread runs it must not be called.
TEST_F(ReactorTest, ACallerThreadRoutineQueuedBeforeTheReactionWentIsDropped) {
  TWorker Caller("Caller");
  TGate Gate;
  TAsynchronousCall Blocker(Caller.Handle(), [&](TAsynchronousCall&, bool&) { Gate.Wait(); });
  Blocker.Queue(false);
  std::atomic<int> Runs = 0;
  auto Watched = Watch([&](TEventReaction&) { ++Runs; }, Caller.Handle());
  Activate(*Watched->Reaction);
  TEvent Later(false);
  auto Witness = Watch([&](TEventReaction&) { Later.Set(); });
  Activate(*Witness->Reaction);
  Watched->Event.Set();
  Witness->Event.Set();
  Await(Later, "the later reaction"); // the earlier one has queued its routine by now
  Watched->Reaction.reset();
  Gate.Open();
  Settle(Caller.Handle());
  EXPECT_EQ(Runs, 0);
}

// Switching waits for the reactor thread; if a React is blocked on a lock this thread holds,
// the wait could never end and fails a check instead.
TEST_F(ReactorTest, SwitchingWhileTheReactionIsBlockedOnTheCallersLockFailsACheck) {
  std::mutex Lock;
  TEvent Blocking(false);
  auto Watched = Watch([&](TEventReaction&) {
    Blocking.Set();
    TBlockedOnLock Note(&Lock);
    std::lock_guard Hold(Lock);
  });
  Activate(*Watched->Reaction);
  Lock.lock();
  NoteLockTaken(&Lock);
  Watched->Event.Set();
  Await(Blocking, "the reaction to block");
  Watched->Reaction->SetActive(false);
  EXPECT_THROW(Watched->Reaction->SetActive(true), TAssertionFailure);
  NoteLockReleased(&Lock);
  Lock.unlock();
  Watched->Reaction->SetActive(true);
  EXPECT_NE(Watched->Reaction->State(), rsNone);
}

} // namespace
} // namespace Zelmar
