// Latencies of the runtime's cross-thread mechanisms, against a std::condition_variable
// ping-pong between two threads as the baseline. The three run in alternating short blocks,
// so that a disturbance of a shared machine falls on all of them alike; medians are printed.
//
//   runtime-latency [rounds]

#include "Hardware/Utils/AsynchronousCall.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/Reaction.h"
#include "Hardware/Utils/Reactor.h"
#include "Support.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace Zelmar;
using namespace Zelmar::Bench;
using TClock = std::chrono::steady_clock;

namespace {

constexpr int kBlock = 500;      // rounds of one mechanism before the next one's turn
constexpr int kWarmUpBlocks = 2; // per mechanism, not counted

double Microseconds(TClock::duration ADuration) {
  return std::chrono::duration<double, std::micro>(ADuration).count();
}

// Round-trip and one-way samples (from the signal to the other side running), microseconds.
struct TSamples {
  std::vector<double> RoundTrips;
  std::vector<double> OneWays;
  void Add(TClock::time_point AStart, TClock::time_point AOtherSide, TClock::time_point AEnd) {
    RoundTrips.push_back(Microseconds(AEnd - AStart));
    OneWays.push_back(Microseconds(AOtherSide - AStart));
  }
};

// Baseline: two threads hand a turn back and forth through one mutex and condition variable.
class TConditionVariablePingPong {
public:
  TConditionVariablePingPong() : FOther([this] { Serve(); }) {}
  ~TConditionVariablePingPong() {
    {
      std::lock_guard Lock(FGuard);
      FStop = true;
    }
    FChanged.notify_all();
    FOther.join();
  }
  void Run(int ARounds, TSamples* ASamples) {
    for (int I = 0; I < ARounds; ++I) {
      std::unique_lock Lock(FGuard);
      const auto Start = TClock::now();
      ++FTurn;
      FChanged.notify_all();
      FChanged.wait(Lock, [&] { return FTurn % 2 == 0; });
      if (ASamples) ASamples->Add(Start, FWoken, TClock::now());
    }
  }

private:
  void Serve() {
    std::unique_lock Lock(FGuard);
    for (;;) {
      FChanged.wait(Lock, [&] { return FStop || FTurn % 2 == 1; });
      if (FStop) return;
      FWoken = TClock::now();
      ++FTurn;
      FChanged.notify_all();
    }
  }

  std::mutex FGuard;
  std::condition_variable FChanged;
  int FTurn = 0; // odd: the other thread's turn
  bool FStop = false;
  TClock::time_point FWoken;
  std::thread FOther;
};

// An asynchronous call queued (blocking) to a reactor thread: there and back.
class TCallRoundTrip {
public:
  explicit TCallRoundTrip(const TThreadHandle& AReactorThread)
      : FCall(AReactorThread, [this](TAsynchronousCall&, bool&) { FRan = TClock::now(); }) {}
  void Run(int ARounds, TSamples* ASamples) {
    for (int I = 0; I < ARounds; ++I) {
      const auto Start = TClock::now();
      FCall.Queue(true);
      if (ASamples) ASamples->Add(Start, FRan, TClock::now());
    }
  }

private:
  TClock::time_point FRan;
  TAsynchronousCall FCall;
};

// An auto-reset event watched by an event reaction, which signals back.
class TEventToReaction {
public:
  TEventToReaction()
      : FReaction(&TReactor::GetInstance(), &FSignal, nullptr, [this](TEventReaction&) {
          FReacted = TClock::now();
          FBack.Set();
        }) {
    FReaction.SetActive(true);
  }
  ~TEventToReaction() { FReaction.SetActive(false); }
  const TThreadHandle& ReactorThread() const { return FReaction.HandlingThread()->Thread(); }
  void Run(int ARounds, TSamples* ASamples) {
    for (int I = 0; I < ARounds; ++I) {
      const auto Start = TClock::now();
      FSignal.Set();
      WaitAlertable({&FBack});
      if (ASamples) ASamples->Add(Start, FReacted, TClock::now());
    }
  }

private:
  TEvent FSignal{false};
  TEvent FBack{false};
  TClock::time_point FReacted;
  TEventReaction FReaction;
};

} // namespace

int main(int argc, char** argv) {
  const int Rounds = argc > 1 ? std::max(kBlock, std::atoi(argv[1])) : 20000;

  TEventToReaction Event;
  TCallRoundTrip Call(Event.ReactorThread()); // the same reactor thread for both
  TConditionVariablePingPong Baseline;

  TSamples BaselineSamples, CallSamples, EventSamples;
  for (int Block = 0; Block < kWarmUpBlocks + Rounds / kBlock; ++Block) {
    const bool Counted = Block >= kWarmUpBlocks;
    Baseline.Run(kBlock, Counted ? &BaselineSamples : nullptr);
    Call.Run(kBlock, Counted ? &CallSamples : nullptr);
    Event.Run(kBlock, Counted ? &EventSamples : nullptr);
  }

  const double BaseTrip = Median(BaselineSamples.RoundTrips);
  const double BaseWay = Median(BaselineSamples.OneWays);
  const auto Row = [&](const char* AName, const TSamples& ASamples) {
    const double Trip = Median(ASamples.RoundTrips);
    const double Way = Median(ASamples.OneWays);
    std::printf("%-46s %10.2f %10.2f %10.2fx %10.2fx\n", AName, Trip, Way, Trip / BaseTrip,
                Way / BaseWay);
  };
  std::printf("runtime-latency: medians of %d rounds each, microseconds\n\n",
              static_cast<int>(BaselineSamples.RoundTrips.size()));
  std::printf("%-46s %10s %10s %11s %11s\n", "", "round trip", "one way", "trip ratio",
              "way ratio");
  Row("std::condition_variable ping-pong (baseline)", BaselineSamples);
  Row("asynchronous call to a reactor thread and back", CallSamples);
  Row("event signal to its reaction (and back)", EventSamples);
  return 0;
}
