#include "Common/Check.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Scheduler.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

using std::chrono::milliseconds;
using TSteady = std::chrono::steady_clock;

// Each test has a scheduler of its own.
class SchedulerTest : public testing::Test {
protected:
  TScheduler Scheduler;

  // Returns once the scheduler thread has fired a fresh timer: it has gone round its loop,
  // and so has handled the expiries that were due before.
  void Settle() {
    TEvent Fired(false);
    TEventTask Fence(Scheduler);
    Fence.SetEvent(&Fired);
    Fence.SetActive(true);
    Await(Fired, "a fresh timer to fire");
  }
};

// Every way of setting a timer fires on the scheduler thread, and never before it is due (the
// due time is a lower bound only: a loaded machine may fire later).
TEST_F(SchedulerTest, TimersFireOnTheSchedulerThreadNeverBeforeTheyAreDue) {
  struct TCase {
    const char* Name;
    std::int64_t Duration; // ms, or -1 for an absolute time
    std::int64_t FromNow;  // ms, for an absolute time
    std::int32_t Period;   // ms
    int Expiries;          // to wait for
  };
  const TCase Cases[] = {
      {"zero duration", 0, 0, 0, 1},
      {"duration", 40, 0, 0, 1},
      {"periodic", 15, 0, 10, 3},
      {"absolute time in the past", -1, -1000, 0, 1},
      {"absolute time ahead", -1, 60, 0, 1},
  };
  for (const TCase& Case : Cases) {
    std::mutex Guard;
    std::vector<TSteady::time_point> Fired;
    std::vector<std::chrono::system_clock::time_point> FiredReal;
    std::atomic<TThreadId> RanOn = 0;
    TEvent Done(false);
    TCallbackTask Task(Scheduler);
    Task.SetPeriod(Case.Period);
    Task.SetOnExecute([&](TCallbackTask&, std::uint64_t) {
      std::lock_guard Lock(Guard);
      Fired.push_back(TSteady::now());
      FiredReal.push_back(std::chrono::system_clock::now());
      RanOn = CurrentThreadId();
      if (static_cast<int>(Fired.size()) == Case.Expiries) Done.Set();
    });
    const auto AbsoluteTime = std::chrono::system_clock::now() + milliseconds(Case.FromNow);
    if (Case.Duration >= 0)
      Task.SetDuration(Case.Duration);
    else
      Task.SetAbsoluteTime(AbsoluteTime);
    const auto Armed = TSteady::now();
    Task.SetActive(true);
    Await(Done, std::string("the timer of case ") + Case.Name);
    Task.SetActive(false);
    std::lock_guard Lock(Guard);
    EXPECT_EQ(RanOn, Scheduler.ThreadId()) << Case.Name;
    for (int I = 0; I < Case.Expiries; ++I) {
      if (Case.Duration >= 0)
        EXPECT_GE(Fired[I], Armed + milliseconds(Case.Duration + I * Case.Period))
            << Case.Name << ", expiry " << I;
      else
        EXPECT_GE(FiredReal[I], AbsoluteTime) << Case.Name;
    }
  }
  EXPECT_EQ(TThreadFactory::GetInstance().GetThreadName(Scheduler.ThreadId()), "Scheduler Thread");
}

TEST_F(SchedulerTest, SettingsAreFrozenWhileActive) {
  TCallbackTask Task(Scheduler);
  Task.SetDuration(-5);
  EXPECT_EQ(Task.Duration(), 0);
  Task.SetDuration(3'600'000);
  const TDateTime When = std::chrono::system_clock::now() + std::chrono::hours(1);
  Task.SetActive(true);
  const std::uint64_t Arming = Task.Arming();
  Task.SetActive(true); // does nothing
  EXPECT_TRUE(Task.Active());
  EXPECT_EQ(Task.Arming(), Arming);
  const std::string Frozen = "Cannot perform operation on active task";
  EXPECT_EQ(ErrorMessage([&] { Task.SetDuration(3'600'000); }), Frozen); // the same value too
  EXPECT_EQ(ErrorMessage([&] { Task.SetPeriod(5); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.SetAbsoluteTime(When); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.SetOnExecute([](TCallbackTask&, std::uint64_t) {}); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.CheckParameters(); }), "Invalid event specified");
  Task.SetActive(false);
  Task.SetActive(false); // does nothing
  EXPECT_FALSE(Task.IsCurrentArming(Arming));
  Task.SetAbsoluteTime(When);
  Task.SetActive(true);
  EXPECT_EQ(ErrorMessage([&] { Task.SetAbsoluteTime(When); }), "no error"); // unchanged value
}

TEST_F(SchedulerTest, DeactivationBeatsAnExpiryAlreadyDue) {
  // The scheduler thread is held inside another task's Fire while the victim's expiry falls
  // due; the victim is deactivated before the thread gets to it.
  TGate Gate;
  TEvent Holding(false);
  TCallbackTask Holder(Scheduler);
  Holder.SetOnExecute([&](TCallbackTask&, std::uint64_t) {
    Holding.Set();
    Gate.Wait();
  });
  Holder.SetActive(true);
  Await(Holding, "the holding timer");
  std::atomic<int> Fired = 0;
  TCallbackTask Victim(Scheduler);
  Victim.SetOnExecute([&](TCallbackTask&, std::uint64_t) { ++Fired; });
  Victim.SetActive(true);
  {
    // A timer armed after the victim's with the same delay has expired: so has the victim's.
    TScheduler Other;
    TEvent Later(false);
    TEventTask Witness(Other);
    Witness.SetEvent(&Later);
    Witness.SetActive(true);
    Await(Later, "a witness timer");
  }
  Victim.SetActive(false);
  Gate.Open();
  Settle();
  Settle();
  EXPECT_EQ(Fired, 0);
}

// A callback task whose Fire stops at a gate after the scheduler thread has taken its expiry
// and before its routine runs.
class TGatedTask : public TCallbackTask {
public:
  using TCallbackTask::TCallbackTask;
  ~TGatedTask() override { Shutdown(); }
  TEvent Taken{true};
  TGate Gate;

protected:
  void Fire(std::uint64_t AArming) override {
    Taken.Set();
    Gate.Wait();
    TCallbackTask::Fire(AArming);
  }
};

// An expiry taken just before a deactivation, or before a re-arming, reaches its routine as
// stale: a routine that checks its arming under its own lock never acts on it.
TEST_F(SchedulerTest, AnExpiryTakenBeforeADeactivationOrReArmingIsStale) {
  for (bool ReArm : {false, true}) {
    std::mutex Guard; // the routine's own lock, also held when switching
    std::vector<bool> Current;
    TGatedTask Task(Scheduler);
    Task.SetOnExecute([&](TCallbackTask& ASender, std::uint64_t AArming) {
      std::lock_guard Lock(Guard);
      Current.push_back(ASender.IsCurrentArming(AArming));
    });
    Task.SetActive(true);
    Await(Task.Taken, "the expiry to be taken");
    {
      std::lock_guard Lock(Guard);
      Task.SetActive(false); // never waits for the Fire
      if (ReArm) {
        Task.SetDuration(3'600'000);
        Task.SetActive(true);
      }
    }
    Task.Gate.Open();
    Settle();
    std::lock_guard Lock(Guard);
    EXPECT_EQ(Current, std::vector<bool>{false}) << "re-armed: " << ReArm;
  }
}

// An event task checks the arming itself: a stale expiry never signals.
TEST_F(SchedulerTest, AStaleExpiryOfAnEventTaskDoesNotSignal) {
  TEvent Event(true);
  TGate Gate;
  TEvent Taken(true);
  class TGatedEventTask : public TEventTask {
  public:
    TGatedEventTask(TScheduler& AScheduler, TEvent& ATaken, TGate& AGate)
        : TEventTask(AScheduler), FTaken(ATaken), FGate(AGate) {}
    ~TGatedEventTask() override { Shutdown(); }

  protected:
    void Fire(std::uint64_t AArming) override {
      FTaken.Set();
      FGate.Wait();
      TEventTask::Fire(AArming);
    }

  private:
    TEvent& FTaken;
    TGate& FGate;
  } Task(Scheduler, Taken, Gate);
  Task.SetEvent(&Event);
  Task.SetActive(true);
  Await(Taken, "the expiry to be taken");
  Task.SetActive(false);
  Gate.Open();
  Settle();
  EXPECT_FALSE(Event.IsSet());
}

TEST_F(SchedulerTest, ATaskMayDestroyItselfInItsOwnFire) {
  TEvent Done(false);
  auto* Task = new TCallbackTask(Scheduler);
  Task->SetOnExecute([&](TCallbackTask& ASender, std::uint64_t) {
    TEvent* Signal = &Done; // this routine goes with the task
    delete &ASender;        // on the scheduler thread: must not wait for itself
    Signal->Set();
  });
  Task->SetActive(true);
  Await(Done, "the self-destroying timer");
}

// Tells when its destruction begins (before the base destructor waits for a running Fire).
class TWatchedTask : public TCallbackTask {
public:
  TWatchedTask(TScheduler& AScheduler, TGate& ADestroying)
      : TCallbackTask(AScheduler), FDestroying(ADestroying) {}
  ~TWatchedTask() override { FDestroying.Open(); }

private:
  TGate& FDestroying;
};

TEST_F(SchedulerTest, DeactivationNeverWaitsButDestructionWaitsForARunningFire) {
  TGate Started, Gate, Destroying;
  std::atomic<bool> FireEnded = false;
  auto* Task = new TWatchedTask(Scheduler, Destroying);
  Task->SetOnExecute([&](TCallbackTask& ASender, std::uint64_t) {
    Started.Open();
    Gate.Wait();
    ASender.SetData(&FireEnded); // touches the task after its destruction has begun
    FireEnded = true;
  });
  Task->SetActive(true);
  Started.Wait();
  Task->SetActive(false); // returns although the Fire is still running
  std::thread Destroyer([&] {
    delete Task;
    EXPECT_TRUE(FireEnded);
  });
  Destroying.Wait();
  Gate.Open();
  Destroyer.join();
}

// Calls queued to this thread throw while it destroys a task whose Fire runs: the destruction
// still waits for the Fire, and the exception reaches this thread's next ordinary wait.
TEST_F(SchedulerTest, DestructionWaitsOnWhenACallRunMeanwhileThrows) {
  TGate Started, Gate;
  std::atomic<bool> FireEnded = false;
  auto Task = std::make_unique<TCallbackTask>(Scheduler);
  Task->SetOnExecute([&](TCallbackTask&, std::uint64_t) {
    Started.Open();
    Gate.Wait();
    FireEnded = true;
  });
  Task->SetActive(true);
  Started.Wait();
  QueueToSelf([] { throw TRuntimeError("failure"); });
  QueueToSelf([&] { Gate.Open(); });
  Task.reset();
  EXPECT_TRUE(FireEnded);
  TEvent Signalled(true, true);
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "failure");
}

// The same for the scheduler itself: it returns only once its thread has ended.
TEST(Scheduler, DestructionWaitsOnWhenACallRunMeanwhileThrows) {
  auto Own = std::make_unique<TScheduler>();
  TThreadHandle Thread = Own->Thread();
  TGate Gate;
  TEvent Entered(true);
  TAsynchronousCall Holding(Thread, [&](TAsynchronousCall&, bool&) {
    Entered.Set();
    Gate.Wait();
  });
  Holding.Queue(false);
  Await(Entered, "the scheduler thread to be held");
  QueueToSelf([] { throw TRuntimeError("failure"); });
  QueueToSelf([&] { Gate.Open(); });
  Own.reset();
  EXPECT_TRUE(Thread->EndedEvent().IsSet());
  TEvent Signalled(true, true);
  EXPECT_EQ(ErrorMessage([&] { WaitAlertable({&Signalled}); }), "failure");
}

// Timer tasks switched on and off around their due time from two threads. Each switch is made
// under the routines' lock, and each routine checks its arming under it: no routine may find
// its arming current once it was switched off, and none may find an arming current before it
// was due (some are armed for an hour).
TEST_F(SchedulerTest, StressSwitchingAtTheDueTime) {
  constexpr std::int64_t kHour = 3'600'000;
  std::mutex Guard;
  std::map<std::pair<int, std::uint64_t>, TSteady::time_point> Due; // task, arming -> due
  int Valid = 0, Stale = 0, Early = 0;
  std::vector<std::unique_ptr<TCallbackTask>> Tasks;
  for (int I = 0; I < 4; ++I) {
    Tasks.push_back(std::make_unique<TCallbackTask>(Scheduler));
    Tasks.back()->SetOnExecute([&, I](TCallbackTask& ASender, std::uint64_t AArming) {
      const auto Now = TSteady::now();
      std::lock_guard Lock(Guard);
      if (!ASender.IsCurrentArming(AArming)) {
        ++Stale;
        return;
      }
      ++Valid;
      const auto Found = Due.find({I, AArming});
      if (Found == Due.end() || Now < Found->second) ++Early;
    });
  }
  std::vector<std::thread> Switchers;
  for (int T = 0; T < 2; ++T)
    Switchers.emplace_back([&, T] {
      std::mt19937 Random(T);
      for (int I = 0; I < 3000; ++I) {
        const int Index = T * 2 + Random() % 2;
        TCallbackTask& Task = *Tasks[Index];
        std::lock_guard Lock(Guard);
        if (Task.Active()) {
          Task.SetActive(false);
        } else {
          const std::int64_t Duration = Random() % 3 == 0 ? kHour : Random() % 2;
          Task.SetDuration(Duration);
          const auto Armed = TSteady::now();
          Task.SetActive(true);
          Due[{Index, Task.Arming()}] = Armed + milliseconds(Duration);
        }
      }
    });
  for (auto& Thread : Switchers)
    Thread.join();
  for (auto& Task : Tasks)
    Task->SetActive(false);
  Settle();
  std::lock_guard Lock(Guard);
  EXPECT_EQ(Early, 0) << Valid << " valid, " << Stale << " stale";
  const int Before = Valid + Stale;
  Guard.unlock();
  Settle();
  Settle();
  Guard.lock();
  EXPECT_EQ(Valid + Stale, Before); // nothing fires once all are off
  Tasks.clear();
}

// A Fire that began before the deactivation may still run after it; replacing what it uses
// waits for it to end. The replacing thread waits alertably: the call that opens the Fire's
// gate is queued to it after the replacement, so it runs only inside a waiting setter.
TEST_F(SchedulerTest, ReplacingTheHandlerWaitsForAFireStillRunning) {
  // What the Fire uses lives apart from its handler, which a setter that does not wait would
  // destroy under it.
  struct TShared {
    TGate Gate;
    TEvent Entered{false};
    std::mutex Guard;
    std::vector<std::string> Order;
    void Note(const char* AWhat) {
      std::lock_guard Lock(Guard);
      Order.push_back(AWhat);
    }
  };
  auto Shared = std::make_shared<TShared>();
  TWorker Setter("Setter");
  TCallbackTask Task(Scheduler);
  Task.SetDuration(0);
  Task.SetOnExecute([Shared](TCallbackTask&, std::uint64_t) {
    const auto Own = Shared; // outlives the handler
    Own->Entered.Set();
    Own->Gate.Wait();
    Own->Note("fire ended");
  });
  Task.SetActive(true);
  Await(Shared->Entered, "the Fire to begin");
  Task.SetActive(false); // does not wait for the Fire
  TEvent Replaced(true);
  TAsynchronousCall Replace(Setter.Handle(), [&](TAsynchronousCall&, bool&) {
    Task.SetOnExecute([](TCallbackTask&, std::uint64_t) {});
    Shared->Note("handler replaced");
    Replaced.Set();
  });
  TAsynchronousCall Open(Setter.Handle(), [&](TAsynchronousCall&, bool&) { Shared->Gate.Open(); });
  Replace.Queue(false);
  Open.Queue(false);
  Await(Replaced, "the handler to be replaced");
  Open.WaitIdle();
  Settle(); // the Fire has ended
  std::lock_guard Lock(Shared->Guard);
  EXPECT_EQ(Shared->Order, (std::vector<std::string>{"fire ended", "handler replaced"}));
}

} // namespace
} // namespace Zelmar
