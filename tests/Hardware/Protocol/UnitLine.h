#pragma once
// The unit on a serial port of the protocol framework, as the configurator sets it up: an
// application, its host's communication port at 115200 baud on a pseudo-terminal whose master
// end a scripted responder plays, and device 0 on it.

#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedChannelPorts.h"
#include "Hardware/Protocol/PacketManagerApplication.h"
#include "Responder.h"

#include <atomic>
#include <memory>

namespace Zelmar {

struct TUnitLine {
  TResponder Unit;
  TRef<IPacketManagerApplication> Application;
  TRef<IManagedCommunicationPort> Port;
  TRef<IManagedDevice> Device;

  explicit TUnitLine(TResponder::TScript AScript = {}) : Unit(std::move(AScript)) {
    Application = TPMSObject::Create<TPacketManagerApplication>();
    Port = Application->Host()->CommunicationPort(false, Unit.Path());
    Port->SetBaudRate(cbr115200);
    Device = Port->Device(kPhysicalIdUnit);
  }
  TManagedLocalPort& PortObject() const { return dynamic_cast<TManagedLocalPort&>(*Port); }
  TManagedDevice& DeviceObject() const { return dynamic_cast<TManagedDevice&>(*Device); }
};

// A device command sending ACommand and waiting for AReply.
inline TRef<TDeviceCommand> NewCommand(std::uint8_t ACommand, std::uint8_t AReply,
                                       std::int32_t ATimeout = 500, std::int32_t AAttempts = 3) {
  TRef<TDeviceCommand> Command = TPMSObject::Create<TDeviceCommand>();
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(ACommand);
  Command->SetRequestPacket(Request);
  Command->SetReplyCommandId(AReply);
  Command->SetReplyCommandTimeout(ATimeout);
  Command->SetRetryCount(AAttempts);
  return Command;
}

inline std::uint16_t RequestId(const TDeviceCommand& ACommand) {
  return dynamic_cast<IIdentifiedPacket&>(*ACommand.RequestPacket()).GetPacketId();
}

// Signals when the task it is attached to finishes.
struct TFinishWait {
  TEvent Finished{true};
  std::atomic<int> Count{0};
  void Attach(TTask& ATask) {
    ATask.AttachFinishEvent(TTaskFinishEvent::Of<&TFinishWait::TaskFinished>(this));
  }
  void TaskFinished(ITask&, TTaskFinishAction&) {
    ++Count;
    Finished.Set();
  }
  void Wait() { Await(Finished, "a task to finish"); }
};

// Collects the packets a device hands to its unhandled-packet handlers.
struct TUnhandled {
  std::mutex Guard;
  std::vector<std::uint16_t> Ids;     // guarded
  std::vector<std::uint8_t> Commands; // guarded
  TEvent Got{false};
  void Attach(IManagedDevice& ADevice) {
    dynamic_cast<IInternalManagedDeviceEvents&>(ADevice).AttachUnhandledPacketEvent(
        TManagedDeviceUnhandledPacketEvent::Of<&TUnhandled::Packet>(this));
  }
  void Packet(IManagedDevice&, const TRef<IPacket>& APacket) {
    std::lock_guard Lock(Guard);
    Ids.push_back(dynamic_cast<IIdentifiedPacket&>(*APacket).GetPacketId());
    Commands.push_back(APacket->GetCommand());
    Got.Set();
  }
  // Waits until a packet with AId has come; the ids so far.
  std::vector<std::uint16_t> AwaitId(std::uint16_t AId) {
    AwaitTrue(
        [&] {
          std::lock_guard Lock(Guard);
          return std::find(Ids.begin(), Ids.end(), AId) != Ids.end();
        },
        "an unhandled packet");
    std::lock_guard Lock(Guard);
    return Ids;
  }
};

} // namespace Zelmar
