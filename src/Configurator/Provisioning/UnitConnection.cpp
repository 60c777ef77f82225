#include "Configurator/Provisioning/UnitConnection.h"

#include "Configurator/Core/Tr.h"
#include "Hardware/Utils/ThreadContext.h"

namespace Zelmar {

using namespace Communication;

namespace {

constexpr const char* kLineLost = TrNoop("Cli", "Канал связи более недоступен");

} // namespace

TUnitConnection::TUnitConnection(TEvent& ACancel) : FCancel(ACancel) {
  FDevice.SwapEvents({{},
                      [this] { FEnded.Set(); },
                      {}, // the unit's debug texts are no part of a provisioning run
                      [this] {
                        FLineLost = true;
                        FEnded.Set();
                      }});
}

TUnitConnection::~TUnitConnection() { FDevice.SetPort(nullptr); }

bool TUnitConnection::Run(TCommand& ACommand) {
  if (FLineLost.load()) {
    FError = Tr("Cli", kLineLost);
    return false;
  }
  if (FCancel.IsSet()) {
    FError = DeviceErrorMessage(errorTerminateByUser);
    return false;
  }
  FEnded.Reset();
  try {
    FDevice.Execute(ACommand);
  } catch (const TDeviceError& E) {
    // A port gone between two commands is the line lost, not a port that would not open.
    FError = FLineLost.load() || !FDevice.Port() ? Tr("Cli", kLineLost) : std::string(E.what());
    return false;
  }
  if (WaitAlertable({&FEnded, &FCancel}) == 1) {
    FDevice.Cancel();
    WaitAlertable({&FEnded});
  }
  if (FLineLost.load()) {
    FError = Tr("Cli", kLineLost);
    return false;
  }
  if (ACommand.ErrorCode() == errorTerminateByUser) {
    FError = DeviceErrorMessage(errorTerminateByUser);
    return false;
  }
  if (FDevice.HasErrors()) {
    FError = FDevice.ErrorMessage();
    return false;
  }
  return true;
}

} // namespace Zelmar
