#pragma once
// One unit's connection as a provisioning run drives it: on a thread of its own, one command at
// a time to its end, stopped by the run's cancel.

#include "Configurator/Communication/Device.h"
#include "Hardware/Utils/Event.h"

#include <atomic>
#include <string>

namespace Zelmar {

class TUnitConnection {
public:
  // ACancel (manual reset) is the whole run's: once set, the running command is cancelled and
  // nothing more starts.
  explicit TUnitConnection(TEvent& ACancel);
  // Returns once the port has been given back.
  ~TUnitConnection();
  Communication::TDevice& Device() { return FDevice; }

  // Runs ACommand to its end; true on success, else Error() says why.
  bool Run(Communication::TCommand& ACommand);
  const std::string& Error() const { return FError; }

private:
  TEvent& FCancel;
  Communication::TDevice FDevice;
  TEvent FEnded{true};
  std::atomic<bool> FLineLost{false};
  std::string FError;
};

} // namespace Zelmar
