#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Scheduler.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include <random>
#include <thread>

namespace Zelmar {
namespace {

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
    WaitAlertable({&Fired});
  }
};

TEST_F(SchedulerTest, ZeroDurationStillFiresOnTheNamedSchedulerThread) {
  std::atomic<TThreadId> RanOn = 0;
  TEvent Done(false);
  TCallbackTask Task(Scheduler);
  Task.SetDuration(0);
  Task.SetOnExecute([&](TCallbackTask&) {
    RanOn = CurrentThreadId();
    Done.Set();
  });
  Task.SetActive(true);
  WaitAlertable({&Done});
  EXPECT_EQ(RanOn, Scheduler.ThreadId());
  EXPECT_EQ(TThreadFactory::GetInstance().GetThreadName(RanOn), "Scheduler Thread");
}

TEST_F(SchedulerTest, PeriodicEventTaskSignalsAgainAndAgain) {
  TEvent Event(false);
  TEventTask Task(Scheduler);
  Task.SetEvent(&Event);
  Task.SetDuration(1);
  Task.SetPeriod(1);
  Task.SetActive(true);
  for (int I = 0; I < 3; ++I)
    WaitAlertable({&Event});
  Task.SetActive(false);
}

TEST_F(SchedulerTest, AbsoluteTimeInThePastFiresAtOnce) {
  TEvent Event(false);
  TEventTask Task(Scheduler);
  Task.SetEvent(&Event);
  Task.SetAbsoluteTime(std::chrono::system_clock::now() - std::chrono::seconds(1));
  Task.SetActive(true);
  WaitAlertable({&Event});
}

TEST_F(SchedulerTest, SettingsAreFrozenWhileActive) {
  TCallbackTask Task(Scheduler);
  Task.SetDuration(-5);
  EXPECT_EQ(Task.Duration(), 0);
  Task.SetDuration(3'600'000);
  const TDateTime When = std::chrono::system_clock::now() + std::chrono::hours(1);
  Task.SetActive(true);
  Task.SetActive(true); // does nothing
  EXPECT_TRUE(Task.Active());
  const std::string Frozen = "Cannot perform operation on active task";
  EXPECT_EQ(ErrorMessage([&] { Task.SetDuration(3'600'000); }), Frozen); // the same value too
  EXPECT_EQ(ErrorMessage([&] { Task.SetPeriod(5); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.SetAbsoluteTime(When); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.SetOnExecute([](TCallbackTask&) {}); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Task.CheckParameters(); }), "Invalid event specified");
  Task.SetActive(false);
  Task.SetActive(false); // does nothing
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
  Holder.SetOnExecute([&](TCallbackTask&) {
    Holding.Set();
    Gate.Wait();
  });
  Holder.SetActive(true);
  WaitAlertable({&Holding});
  std::atomic<int> Fired = 0;
  TCallbackTask Victim(Scheduler);
  Victim.SetOnExecute([&](TCallbackTask&) { ++Fired; });
  Victim.SetActive(true);
  {
    // A timer armed after the victim's with the same delay has expired: so has the victim's.
    TScheduler Other;
    TEvent Later(false);
    TEventTask Witness(Other);
    Witness.SetEvent(&Later);
    Witness.SetActive(true);
    WaitAlertable({&Later});
  }
  Victim.SetActive(false);
  Gate.Open();
  Settle();
  Settle();
  EXPECT_EQ(Fired, 0);
}

TEST_F(SchedulerTest, ATaskMayDestroyItselfInItsOwnFire) {
  TEvent Done(false);
  auto* Task = new TCallbackTask(Scheduler);
  Task->SetOnExecute([&](TCallbackTask& ASender) {
    TEvent* Signal = &Done; // this routine goes with the task
    delete &ASender;        // on the scheduler thread: must not wait for itself
    Signal->Set();
  });
  Task->SetActive(true);
  WaitAlertable({&Done});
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
  Task->SetOnExecute([&](TCallbackTask& ASender) {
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

// Timer tasks switched on and off around their due time from two threads.
TEST_F(SchedulerTest, StressSwitchingAtTheDueTime) {
  std::atomic<int> Fired = 0;
  std::vector<std::unique_ptr<TCallbackTask>> Tasks;
  for (int I = 0; I < 4; ++I) {
    Tasks.push_back(std::make_unique<TCallbackTask>(Scheduler));
    Tasks.back()->SetOnExecute([&](TCallbackTask&) { ++Fired; });
  }
  std::vector<std::thread> Switchers;
  for (int T = 0; T < 2; ++T)
    Switchers.emplace_back([&, T] {
      std::mt19937 Random(T);
      for (int I = 0; I < 2000; ++I) {
        TCallbackTask& Task = *Tasks[T * 2 + Random() % 2];
        if (Task.Active()) {
          Task.SetActive(false);
        } else {
          Task.SetDuration(Random() % 2);
          Task.SetActive(true);
        }
      }
    });
  for (auto& Thread : Switchers)
    Thread.join();
  for (auto& Task : Tasks)
    Task->SetActive(false);
  Settle();
  const int Before = Fired;
  Settle();
  Settle();
  EXPECT_EQ(Fired, Before); // nothing fires once all are off
  Tasks.clear();
}

// A Fire that began before the deactivation may still run after it; replacing what it uses
// waits for it to end.
TEST_F(SchedulerTest, ReplacingTheHandlerWaitsForAFireStillRunning) {
  TGate Gate;
  TEvent Entered(false);
  std::mutex Guard;
  std::vector<std::string> Order;
  const auto Note = [&](const char* AWhat) {
    std::lock_guard Lock(Guard);
    Order.push_back(AWhat);
  };
  TCallbackTask Task(Scheduler);
  Task.SetDuration(0);
  Task.SetOnExecute([&](TCallbackTask&) {
    Entered.Set();
    Gate.Wait();
    Note("fire ended");
  });
  Task.SetActive(true);
  WaitAlertable({&Entered});
  Task.SetActive(false); // does not wait for the Fire
  std::atomic<bool> Started = false;
  std::thread Setter([&] {
    Started = true;
    Task.SetOnExecute([](TCallbackTask&) {});
    Note("handler replaced");
  });
  while (!Started)
    std::this_thread::yield();
  for (int I = 0; I < 100; ++I) // give a setter that does not wait every chance to overtake
    std::this_thread::yield();
  Gate.Open();
  Setter.join();
  EXPECT_EQ(Order, (std::vector<std::string>{"fire ended", "handler replaced"}));
}

} // namespace
} // namespace Zelmar
