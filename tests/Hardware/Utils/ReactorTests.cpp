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
      WaitAlertable({&Entered});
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
    WaitAlertable({&Done});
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
  WaitAlertable({&AllDone});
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
  WaitAlertable({&Reaction.DeactivatedEvent()});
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
  WaitAlertable({&Done});
  EXPECT_EQ(RanOn, CurrentThreadId());
}

TEST_F(ReactorTest, AFailingReactionIsTracedAndTheThreadGoesOn) {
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
  WaitAlertable({&Failing});
  Watched->Event.Set();
  WaitAlertable({&Done});
  EXPECT_EQ(Runs, 2);
}

TEST_F(ReactorTest, ConstructionChecks) {
  TEvent Event(false);
  EXPECT_EQ(ErrorMessage([&] { TEventReaction(nullptr, &Event, nullptr, [](TEventReaction&) {}); }),
            "Reactor must be specified");
  EXPECT_EQ(ErrorMessage([&] { TEventReaction(&Reactor, nullptr, nullptr, [](TEventReaction&) {}); }),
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
  for (auto& Item : Watched)
    Item->Reaction->SetActive(false);
  for (auto& Item : Watched)
    WaitAlertable({&Item->Reaction->DeactivatedEvent()});
  EXPECT_EQ(Reactor.ThreadCount(), 1);
  Watched[0]->Reaction->SetActive(true);
  TReactorThread* Thread = Watched[0]->Reaction->HandlingThread();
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

} // namespace
} // namespace Zelmar
