#pragma once
// TDevice: the connection to one unit over one serial port. It opens the chosen port through
// the protocol framework (at 115200 baud), runs one application command at a time, keeps the
// unit's identification, turns a command's outcome into an error code and message, and relays
// the unit's unasked debug texts.
//
// Threads: SetPort, Execute and Cancel come from one caller thread (the window's, the command
// line's). OnActivated runs there; OnDeactivated, OnDebugMessage and OnCriticalError run on the
// framework's threads, and their receivers must hand them to their own thread. The events may be
// swapped at any time (a dialog takes them over while it is open); a handler already running
// when it is swapped out still ends its run, so it must not rely on its receiver being alive.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Communication/Command.h"
#include "Hardware/Protocol/ManagedChannelPorts.h"
#include "Hardware/Protocol/PacketManagerApplication.h"

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <string>

namespace Zelmar::Communication {

struct TDeviceEvents {
  std::function<void()> OnActivated;
  std::function<void()> OnDeactivated;
  // The text with the local time of reception before it ("[hh:mm:ss.zzz]: "), and the
  // unit's indication code.
  std::function<void(const std::string& AMessage, std::uint8_t AIndication)> OnDebugMessage;
  std::function<void()> OnCriticalError;
};

class TDevice {
public:
  TDevice();
  // Lets go of the port and returns once it has closed, its settings given back (a few seconds
  // at most: a step still ending on a framework thread holds it until then, such as the stop
  // request of a cancelled key registration). So a program that ends right after its
  // connection never leaves a line held for exclusive use or changed.
  ~TDevice();
  TDevice(const TDevice&) = delete;
  TDevice& operator=(const TDevice&) = delete;

  // Selects the port (the same one again: nothing). Refused while a command runs (a
  // programming error). Throws TDeviceError("Ошибка инициализации порта: " and the reason, see
  // PortProblem) when the port cannot be opened or set up; the connection then has no port.
  void SetPort(const TCommPortRef& APort);
  TCommPortRef Port() const;

  bool Active() const { return FActiveCommand.load() != nullptr; }
  // Throws TDeviceError("Канал связи занят") while a command runs, and
  // TDeviceError("Ошибка инициализации порта") without a port; then nothing starts.
  void CheckReady() const;
  // Starts ACommand (which must outlive its end).
  void Execute(TCommand& ACommand);
  void Cancel();

  std::string Version() const;
  std::string ModemVersion() const;
  std::string IMEI() const;
  bool HasErrors() const { return FHasErrors.load(); }
  std::string ErrorMessage() const;

  TDeviceEvents Events() const;
  // Puts AEvents in place and returns the ones they replace.
  TDeviceEvents SwapEvents(TDeviceEvents AEvents);

  // By the commands.
  void CommandFinished(TCommand& ACommand);
  void SetDeviceInfo(const TPacketDeviceType& AInfo);
  TRef<IManagedDevice> HardwareDevice() const;

private:
  void PortFailed(IManagedLocalPort& ASender, const std::string& AMessage);
  void UnhandledPacket(IManagedDevice& ASender, const TRef<IPacket>& APacket);
  struct THeldPort {
    TRef<IManagedCommunicationPort> Port;
    TRef<IManagedDevice> Device;
  };
  // Under FGuard: takes the port and the unit's endpoint from the connection.
  THeldPort TakePortLocked();
  // Outside FGuard: stops listening to them and lets them go.
  void LetGo(THeldPort AHeld);
  void DropPort();

  // A copy of one handler, taken under the events' lock, so it runs outside it.
  template <class THandler> THandler Handler(THandler TDeviceEvents::*AMember) const {
    std::lock_guard Lock(FEventsGuard);
    return FEvents.*AMember;
  }

  // Ready once the device tree has gone, and with it every port it opened.
  std::future<void> FTreeGone;
  TRef<IPacketManagerApplication> FApplication;
  mutable std::mutex FEventsGuard;
  TDeviceEvents FEvents; // guarded by FEventsGuard
  mutable std::mutex FGuard;
  TCommPortRef FPort;                                      // guarded
  TRef<IManagedCommunicationPort> FHardwarePort;           // guarded
  TRef<IManagedDevice> FHardwareDevice;                    // guarded
  std::string FVersion, FSubVersion, FImei, FErrorMessage; // guarded
  std::atomic<TCommand*> FActiveCommand{nullptr};
  std::atomic<bool> FHasErrors{false};
};

} // namespace Zelmar::Communication
