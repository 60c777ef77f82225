#pragma once
// Test helpers: a named thread that runs the calls queued to it until stopped, waits that give
// up after a minute naming what they waited for (a lost wake-up then fails at once instead of
// costing the whole run's time-out), and a way to wait until a thread has run everything
// queued to it so far.

#include "Hardware/Utils/AsynchronousCall.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>

namespace Zelmar {

constexpr std::chrono::seconds kTestWaitBound{60};

[[noreturn]] inline void GiveUpWaiting(const std::string& AWhat) {
  std::fprintf(stderr, "Gave up after %lld s waiting for %s\n",
               static_cast<long long>(kTestWaitBound.count()), AWhat.c_str());
  std::abort(); // the threads still blocked would hang the test's tear-down
}

// WaitAlertable, bounded: returns the index of the handle taken.
inline std::size_t Await(std::initializer_list<IWaitable*> AHandles, const std::string& AWhat) {
  const auto Taken = WaitAlertable(AHandles, kTestWaitBound);
  if (!Taken) GiveUpWaiting(AWhat);
  return *Taken;
}

inline void Await(IWaitable& AHandle, const std::string& AWhat) { Await({&AHandle}, AWhat); }

// Spins (yielding) until APredicate holds.
template <class TPredicate> void AwaitTrue(TPredicate APredicate, const std::string& AWhat) {
  const auto Deadline = std::chrono::steady_clock::now() + kTestWaitBound;
  while (!APredicate()) {
    if (std::chrono::steady_clock::now() > Deadline) GiveUpWaiting(AWhat);
    std::this_thread::yield();
  }
}

class TWorker {
public:
  explicit TWorker(const std::string& AName = "Test worker") {
    FHandle = TThreadFactory::GetInstance().CreateThread(
        AName, [this](void*) { WaitAlertable({&FStop}); }, nullptr, FId);
  }
  ~TWorker() {
    FStop.Set();
    Await(FHandle->EndedEvent(), "a test worker to end");
  }
  const TThreadHandle& Handle() const { return FHandle; }
  TThreadId Id() const { return FId; }

private:
  TEvent FStop{true};
  TThreadHandle FHandle;
  TThreadId FId = 0;
};

// Returns once AThread has run every call queued to it before.
inline void Settle(const TThreadHandle& AThread) {
  TEvent Ran(true);
  TAsynchronousCall Call(AThread, [&](TAsynchronousCall&, bool&) { Ran.Set(); });
  Call.Queue(false);
  Await(Ran, "a thread to run the calls queued to it");
}

// The message of the runtime error AAction throws, or "no error".
inline std::string ErrorMessage(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const TRuntimeError& E) {
    return E.what();
  }
  return "no error";
}

// A one-shot gate a handler can block on without running queued calls.
class TGate {
public:
  void Open() { FPromise.set_value(); }
  void Wait() {
    if (FFuture.wait_for(kTestWaitBound) != std::future_status::ready)
      GiveUpWaiting("a gate to open");
  }

private:
  std::promise<void> FPromise;
  std::shared_future<void> FFuture = FPromise.get_future().share();
};

// Queues ACall to the calling thread itself: it runs at the thread's next alertable wait.
inline void QueueToSelf(std::function<void()> ACall) {
  TThreadContext::Current()->Queue(std::move(ACall));
}

// The program's trace log as it grows from now on: what earlier runs (or earlier tests) left
// there is not looked at.
class TFreshTrace {
public:
  TFreshTrace() {
    std::ifstream Log(TTracer::GetInstance().FileName(), std::ios::binary | std::ios::ate);
    if (Log) FStart = Log.tellg();
  }
  std::string Text() const {
    std::ifstream Log(TTracer::GetInstance().FileName(), std::ios::binary);
    Log.seekg(FStart);
    std::stringstream Text;
    Text << Log.rdbuf();
    return Text.str();
  }
  bool Contains(const std::string& APart) const { return Text().find(APart) != std::string::npos; }

private:
  std::streamoff FStart = 0;
};

} // namespace Zelmar
