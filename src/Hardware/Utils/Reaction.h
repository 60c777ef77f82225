#pragma once
// TReaction: something to do on a reactor thread whenever a waitable handle is signalled.
// TEventReaction calls an event routine, on the reactor thread or queued to a caller's thread.
//
//   rsNone --Active:=true--> rsActivating --reactor thread takes it--> rsActivated
//   rsActivating --Active:=false (withdrawn before it was taken)--> rsNone
//   rsActivated --Active:=false--> rsDeactivating --reactor thread drops it--> rsNone
//   any --destruction--> rsDestroyed
//
// The deactivated event is signalled exactly while the reaction is in no wait list; every
// state change that moves it in or out of one is paired with the event under FStateGuard, a
// small lock never held while waiting or calling out. The Active setter and destruction are
// serialised by FActiveGuard.
//
// Destroying a reaction, and switching it on again while a removal is on its way, wait for the
// reactor thread, and so for a React running there. Doing so while holding a lock that the
// React needs deadlocks; for the task trees' locks the wait sees it and fails a check
// (TAssertionFailure) instead of hanging.

#include "Hardware/Utils/AsynchronousCall.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Zelmar {

class TReactor;
class TReactorThread;

enum class TReactionState : std::int32_t {
  rsNone,
  rsActivating,
  rsActivated,
  rsDeactivating,
  rsDestroyed
};
using enum TReactionState;

class TReaction {
public:
  // Throws "Reactor must be specified" / "Handle must be specified". AHandle is not owned and
  // must outlive the reaction.
  TReaction(TReactor* AReactor, IWaitable* AHandle);
  TReaction(const TReaction&) = delete;
  TReaction& operator=(const TReaction&) = delete;
  virtual ~TReaction();

  // True while rsActivated or rsDeactivating.
  bool Active() const;
  // true: registers with the reactor ("Reactor terminated" once it has ended); waits first for
  // a withdrawn registration, or a removal, still on its way to come up (and so for a React
  // still running), so that switching off and on again always ends active. false: withdraws
  // or asks the reactor thread to drop it, without waiting. Either does nothing when the
  // reaction is already in (or on its way to) that state.
  void SetActive(bool AValue);

  TReactor* Reactor() const { return FReactor; }
  IWaitable* Handle() const { return FHandle; }
  void* Data() const { return FData; }
  void SetData(void* AData) { FData = AData; }
  TReactionState State() const { return FState.load(); }
  TReactorThread* HandlingThread() const { return FHandlingThread.load(); }
  // Signalled while the reaction is in no wait list.
  TEvent& DeactivatedEvent() { return FDeactivatedEvent; }

protected:
  // Called on the reactor thread when the handle is signalled.
  virtual void React() = 0;
  // Leaves every wait list and waits until the reactor thread has dropped the reaction.
  // The destructor of every subclass calls it first, so that React never runs on a part-
  // destroyed object.
  void Shutdown();

private:
  friend class TReactor;
  friend class TReactorThread;

  bool SwapState(TReactionState AExpected, TReactionState ANew);
  // State and event change together, under FStateGuard.
  bool SwapAndSignal(TReactionState AExpected, TReactionState ANew);
  // Gives back the slot of a registration that never reached the wait list.
  void Withdraw();
  // Asks the handling thread to drop the reaction; returns the thread to wait for, if any.
  TThreadHandle RequestRemoval();
  // On the reactor thread: the reaction has left the wait list.
  void MarkDeactivated();

  TReactor* FReactor;
  IWaitable* FHandle;
  void* FData = nullptr;
  std::atomic<TReactionState> FState{rsNone};
  std::atomic<TReactorThread*> FHandlingThread{nullptr};
  std::mutex FStateGuard;
  // Recursive: the setter waits alertably, and a call run meanwhile on the same thread (an
  // event routine queued to it) may switch the same reaction.
  std::recursive_mutex FActiveGuard;
  TEvent FDeactivatedEvent{true, true};
  std::unique_ptr<TAsynchronousCall> FNotificationCall; // every request to the reactor thread
};

class TEventReaction;
using TReactionEvent = std::function<void(TEventReaction& ASender)>;

class TEventReaction : public TReaction {
public:
  // ACallerHandle none: the event runs on the reactor thread; otherwise it is queued to that
  // thread, which must wait alertably to run it; a routine still queued when the reaction
  // goes is dropped, and destruction waits for one running on that thread (unless on it).
  // Throws "Event must be specified".
  TEventReaction(TReactor* AReactor, IWaitable* AHandle, TThreadHandle ACallerHandle,
                 TReactionEvent AEvent);
  ~TEventReaction() override;

  const TReactionEvent& Event() const { return FEvent; }
  const TThreadHandle& CallerHandle() const { return FCallerHandle; }

protected:
  // Does not reset the handle: an auto-reset event is consumed by the wait, a manual-reset one
  // must be reset by the event routine.
  void React() override;

private:
  TReactionEvent FEvent;
  TThreadHandle FCallerHandle;
  // Lets calls still queued to the caller find out that the reaction is gone.
  struct TSelf {
    std::recursive_mutex Guard; // held while a queued event routine runs
    TEventReaction* Reaction;   // none once the reaction goes
  };
  std::shared_ptr<TSelf> FSelf;
};

} // namespace Zelmar
