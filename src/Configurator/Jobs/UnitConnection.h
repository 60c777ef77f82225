#pragma once
// A unit's connection as the command line and provisioning drive it: on the caller's thread,
// one command at a time to its end, with the user's cancel and the line's loss told as a step's
// end. The window drives the same jobs on its own thread from the connection's notifications,
// and takes a command's end as StepEnd tells it.

#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/Job.h"
#include "Hardware/Utils/Event.h"

#include <atomic>
#include <exception>
#include <functional>
#include <string>

namespace Zelmar::Jobs {

// How ACommand ended on ADevice (ALineLost: the line went away meanwhile).
TStepEnd StepEnd(const Communication::TDevice& ADevice, const Communication::TCommand& ACommand,
                 bool ALineLost);
// A command the connection refused to start (AError from Execute).
TStepEnd StartRefused(const Communication::TDevice& ADevice, const std::exception& AError,
                      bool ALineLost);
// The user's stop before a command started.
TStepEnd Cancelled();
// The line lost before a command started.
TStepEnd LineLost();

// Where a connection learns that the user asks to stop.
struct TCancelSource {
  IWaitable& Waitable;
  std::function<bool()> Asked; // whether the user has asked, so far
  // A waitable that wakes a wait once per request (a signal's eventfd) is waited on again after a
  // refused cancel, so that each request is answered; one that stays set (a manual-reset event)
  // is not.
  bool WakesOncePerRequest = false;
};

class TUnitConnection {
public:
  struct TEvents {
    // The unit's debug texts, on a framework thread.
    std::function<void(const std::string&)> OnDebugMessage;
    // A cancel asked while the job refuses it (ARefusal: why, a text of the "Jobs" context).
    std::function<void(const char* ARefusal)> OnCancelRefused;
    // A command of the job has ended; on the caller's thread.
    std::function<void()> OnCommandEnded;
  };

  TUnitConnection(TCancelSource ACancel, TEvents AEvents = {});
  // Returns once the port has been given back.
  ~TUnitConnection();
  TUnitConnection(const TUnitConnection&) = delete;
  TUnitConnection& operator=(const TUnitConnection&) = delete;

  Communication::TDevice& Device() { return FDevice; }
  // Set once the unit's line has gone: a wait for the user (a key pressed between two steps)
  // wakes on it.
  IWaitable& LineLostSignal() { return FLost; }

  // Runs AJob to its end and returns how it ended. ABeforeEach, if given, runs before each of
  // its commands; false stops the job as the user's cancel would.
  const TJobOutcome& RunJob(TUnitJob& AJob, const std::function<bool()>& ABeforeEach = {});

private:
  // Waits for the running command of AJob to end, cancelling it when the user asks.
  void Wait(const TUnitJob& AJob);

  const TCancelSource FCancel;
  const TEvents FEvents;
  // Before the connection: its handlers on framework threads may still touch them while it lets
  // go of the port, so they are freed after it.
  TEvent FEnded{true};
  TEvent FLost{true};
  std::atomic<bool> FLineLost{false};
  Communication::TDevice FDevice;
};

} // namespace Zelmar::Jobs
