#pragma once
// Test helpers: a named thread that runs the calls queued to it until stopped, and a way to
// wait until a thread has run everything queued to it so far.

#include "Hardware/Utils/AsynchronousCall.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"

#include <functional>
#include <future>
#include <string>

namespace Zelmar {

class TWorker {
public:
  explicit TWorker(const std::string& AName = "Test worker") {
    FHandle = TThreadFactory::GetInstance().CreateThread(
        AName, [this](void*) { WaitAlertable({&FStop}); }, nullptr, FId);
  }
  ~TWorker() {
    FStop.Set();
    WaitAlertable({&FHandle->EndedEvent()});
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
  TAsynchronousCall Call(AThread, [](TAsynchronousCall&, bool&) {});
  Call.Queue(true);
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
  void Wait() { FFuture.wait(); }

private:
  std::promise<void> FPromise;
  std::shared_future<void> FFuture = FPromise.get_future().share();
};

} // namespace Zelmar
