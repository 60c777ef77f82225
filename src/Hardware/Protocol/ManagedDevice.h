#pragma once
// The protocol's picture of the world: the host (this computer) has local ports, each with the
// devices it reaches; a device may have device ports with further devices behind them, reached
// through the nearest device on a local port, their service device.
//
// TManagedDevice: a device on a port, known by its physical identifier there. It runs tasks
// through its task queue, whose synchronization queue is that of the local port it is served
// through, and it hands packets nobody waited for to its unhandled-packet handlers.
// TManagedHost: the device without a parent port; it makes the local ports.

#include "Hardware/Core/Task.h"
#include "Hardware/Protocol/GenericRequest.h"
#include "Hardware/Protocol/ManagedObject.h"
#include "Hardware/Protocol/Packet.h"
#include "Hardware/Protocol/TaskBinding.h"
#include "Hardware/Utils/Method.h"
#include "Hardware/Utils/ObjectArray.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace Zelmar {

class IManagedPort;
class IManagedDevicePort;
class IManagedCommunicationPort;
class IManagedUDPPort;
class IManagedMemoryPort;
class IManagedDevice;
class TManagedPort;
class TManagedLocalPort;
class TTaskQueue;
class TGenericRequest;
class TPacketManagerApplication;

using TManagedDeviceUnhandledPacketEvent = TMethod<IManagedDevice&, const TRef<IPacket>&>;

class IManagedDevice : public virtual IInterface {
public:
  // The extra time in milliseconds a request allows for an acknowledgement.
  virtual std::int32_t ParsingTimeout() const = 0;
  virtual void SetParsingTimeout(std::int32_t AValue) = 0;
  virtual std::string IPAddress() const = 0;
  virtual void SetIPAddress(const std::string& AValue) = 0;
  virtual std::uint16_t InboundIPPort() const = 0;
  virtual void SetInboundIPPort(std::uint16_t AValue) = 0;
  virtual std::int32_t LogicalId() const = 0;
  // Also files the device under the new value in the logical-identifier registry.
  virtual void SetLogicalId(std::int32_t AValue) = 0;
  virtual TRef<IManagedPort> ParentPort() const = 0; // none for a host
  virtual std::int32_t PhysicalId() const = 0;
  virtual std::int32_t PortCount() const = 0;
  // "Invalid index"; none for a port that is just leaving (its last reference has gone).
  virtual TRef<IManagedPort> Ports(std::int32_t AIndex) const = 0;
  // Binds the task tree to the device and queues it; the device stays alive until the task
  // finishes. Throws "Task must be in initialization state. Cannot execute task.".
  virtual void Execute(const TRef<ITask>& ATask) = 0;
  // The device's port of that medium, made if there is none.
  virtual TRef<IManagedDevicePort> DevicePort(std::int32_t AMedia) = 0;

protected:
  ~IManagedDevice() = default;
};

class IInternalManagedDeviceEvents : public virtual IInterface {
public:
  virtual void AttachUnhandledPacketEvent(const TManagedDeviceUnhandledPacketEvent& AEvent) = 0;
  // Removes the first entry with the same routine.
  virtual void DetachUnhandledPacketEvent(const TManagedDeviceUnhandledPacketEvent& AEvent) = 0;

protected:
  ~IInternalManagedDeviceEvents() = default;
};

class TManagedDevice : public TManagedObject,
                       public virtual IManagedDevice,
                       public virtual IInternalManagedDeviceEvents {
public:
  // Use through TPMSObject::Create, under the device-tree lock (the find-or-create lookups of
  // the ports do that). APort: none for a host.
  TManagedDevice(TManagedPort* APort, std::int32_t APhysicalId);
  ~TManagedDevice() override;

  std::int32_t ParsingTimeout() const override { return FParsingTimeout.load(); }
  void SetParsingTimeout(std::int32_t AValue) override { FParsingTimeout.store(AValue); }
  std::string IPAddress() const override;
  void SetIPAddress(const std::string& AValue) override;
  std::uint16_t InboundIPPort() const override { return FInboundIPPort.load(); }
  void SetInboundIPPort(std::uint16_t AValue) override { FInboundIPPort.store(AValue); }
  std::int32_t LogicalId() const override { return FLogicalId.load(); }
  void SetLogicalId(std::int32_t AValue) override;
  TRef<IManagedPort> ParentPort() const override;
  std::int32_t PhysicalId() const override { return FPhysicalId.load(); }
  std::int32_t PortCount() const override;
  TRef<IManagedPort> Ports(std::int32_t AIndex) const override;
  void Execute(const TRef<ITask>& ATask) override;
  TRef<IManagedDevicePort> DevicePort(std::int32_t AMedia) override;

  void AttachUnhandledPacketEvent(const TManagedDeviceUnhandledPacketEvent& AEvent) override {
    FOnUnhandledPacket.Attach(AEvent);
  }
  void DetachUnhandledPacketEvent(const TManagedDeviceUnhandledPacketEvent& AEvent) override {
    FOnUnhandledPacket.Detach(AEvent);
  }

  TManagedPort* ParentPortObject() const { return FParentPort; }
  TManagedDevice& ServiceDevice() const { return *FServiceDevice; }
  TTaskQueue& TaskQueue() const { return *FTaskQueue; }

  // The request talking to the device now, or none (see TPerformingCommand).
  TGenericRequest* PerformingCommand() const { return FPerformingCommand.Get(); }
  void SetPerformingCommand(TGenericRequest* AValue) { FPerformingCommand.Set(AValue); }
  void ClearPerformingCommand(const TGenericRequest* ARequest) {
    FPerformingCommand.Clear(ARequest);
  }
  TRef<TGenericRequest> AcquirePerformingCommand() const { return FPerformingCommand.Acquire(); }

  // Calls the unhandled-packet handlers, last attached first; a raising handler is traced and
  // the next one called.
  void DoUnhandledPacket(const TRef<IPacket>& APacket);

  // Logical-identifier registry lookup (none when absent), under the device-tree lock.
  static TRef<TManagedDevice> FindByLogicalId(std::int32_t ALogicalId);

protected:
  void Initialize() override;
  TManagedObject* ParentObject() const override;
  void SetPhysicalId(std::int32_t AValue) { FPhysicalId.store(AValue); }

private:
  friend class TManagedPort;
  friend class TManagedDevicePort;
  friend class TManagedHost;

  // The port at AIndex of FPorts with a reference, or none when it is leaving. Under the tree
  // lock.
  TRef<TManagedPort> AcquirePort(std::int32_t AIndex) const;
  TTaskExecutor Executor();
  void TaskFinished(ITask& ASender, TTaskFinishAction& AAction);
  void BlockModified(ITaskBlock& ASender, ITask& ATask, TContainerModifyAction AAction);

  std::atomic<std::int32_t> FPhysicalId;
  std::atomic<std::int32_t> FLogicalId{0};
  // Under the tree lock. A port leaves it in its destructor: its count has reached 0 before,
  // so an entry is reached only through AcquirePort.
  TObjectArray FPorts;
  TManagedPort* const FParentPort;
  std::unique_ptr<TTaskQueue> FTaskQueue;
  TManagedDevice* FServiceDevice;
  std::atomic<std::int32_t> FParsingTimeout{300};
  mutable std::mutex FAddressGuard;
  std::string FIPAddress; // guarded
  std::atomic<std::uint16_t> FInboundIPPort{0};
  TPerformingCommand FPerformingCommand;
  THandlerList<IManagedDevice&, const TRef<IPacket>&> FOnUnhandledPacket;
};

class IManagedHost : public virtual IManagedDevice {
public:
  // The host's serial port on that device (opened at 19200 baud), made if there is none; an
  // existing one is returned whatever ASlave says. Throws what opening throws.
  virtual TRef<IManagedCommunicationPort> CommunicationPort(bool ASlave,
                                                            const std::string& ADevicePath) = 0;
  // The same for /dev/ttyS(APortIndex-1).
  virtual TRef<IManagedCommunicationPort> CommunicationPort(bool ASlave,
                                                            std::uint8_t APortIndex) = 0;
  virtual TRef<IManagedUDPPort> UDPPort(bool ASlave, const std::string& AMulticastGroupIPAddress,
                                        std::uint16_t AInboundIPPort) = 0;
  virtual TRef<IManagedMemoryPort> MemoryPort(bool ASlave, const std::string& AName,
                                              std::int32_t ASize, bool AMasterMemoryMode) = 0;
  virtual void SetPhysicalId(std::int32_t AValue) = 0;

protected:
  ~IManagedHost() = default;
};

class TManagedHost : public TManagedDevice, public virtual IManagedHost {
public:
  TManagedHost() : TManagedDevice(nullptr, 0) {}

  TRef<IManagedCommunicationPort> CommunicationPort(bool ASlave,
                                                    const std::string& ADevicePath) override;
  TRef<IManagedCommunicationPort> CommunicationPort(bool ASlave, std::uint8_t APortIndex) override;
  TRef<IManagedUDPPort> UDPPort(bool ASlave, const std::string& AMulticastGroupIPAddress,
                                std::uint16_t AInboundIPPort) override;
  TRef<IManagedMemoryPort> MemoryPort(bool ASlave, const std::string& AName, std::int32_t ASize,
                                      bool AMasterMemoryMode) override;
  void SetPhysicalId(std::int32_t AValue) override { TManagedDevice::SetPhysicalId(AValue); }

  TPacketManagerApplication* Application() const { return FApplication.load(); }
  // Set by the application once; from then on references count on it too. ACountHeld: the
  // reference the host was created with counts on the application from now (a virtual host
  // handed out), or stays the application's own (its main host).
  void SetApplication(TPacketManagerApplication* AApplication, bool ACountHeld);

protected:
  TManagedObject* ParentObject() const override;

private:
  friend class TPacketManagerApplication;

  // The first local port of type TPort that AMatches, with a reference; else ACreate's.
  template <class TPort, class TMatch, class TCreate>
  TRef<TPort> FindOrCreatePort(TMatch AMatches, TCreate ACreate);

  std::atomic<TPacketManagerApplication*> FApplication{nullptr}; // not counted
};

class TManagedVirtualHost : public TManagedHost {};

} // namespace Zelmar
