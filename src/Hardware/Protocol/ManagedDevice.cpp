#include "Hardware/Protocol/ManagedDevice.h"

#include "Hardware/Protocol/GenericRequest.h"
#include "Hardware/Protocol/ManagedChannelPorts.h"
#include "Hardware/Protocol/PacketManagerApplication.h"
#include "Hardware/Protocol/TaskBinding.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "Hardware/Utils/AVLTree.h"
#include "Hardware/Utils/Tracer.h"

#include <vector>

namespace Zelmar {

namespace {
// Devices by logical identifier; under the device-tree lock. Not counted: a device leaves it
// when it is destroyed.
TAVLObjectTree& LogicalIds() {
  static TAVLObjectTree* const Registry = TAVLObjectTree::CreateForIntegerKey().release();
  return *Registry;
}
} // namespace

TManagedDevice::TManagedDevice(TManagedPort* APort, std::int32_t APhysicalId)
    : FPhysicalId(APhysicalId), FParentPort(APort), FTaskQueue(std::make_unique<TTaskQueue>()),
      FServiceDevice(this) {
  std::lock_guard Lock(TreeLock());
  if (FParentPort == nullptr) return; // a host synchronises on its own queue
  while (FServiceDevice->FParentPort &&
         !dynamic_cast<TManagedLocalPort*>(FServiceDevice->FParentPort))
    FServiceDevice = &FServiceDevice->FParentPort->ParentDeviceObject();
  auto* LocalPort = dynamic_cast<TManagedLocalPort*>(FParentPort);
  FTaskQueue->SetSynchronizationQueue(
      FServiceDevice == this && LocalPort ? LocalPort->TaskQueue() : FServiceDevice->TaskQueue());
}

void TManagedDevice::Initialize() {
  TManagedObject::Initialize();
  // Published once whole: dispatch finds devices in the port's list without the tree lock.
  if (FParentPort) {
    std::lock_guard DevicesLock(FParentPort->FDevicesGuard);
    FParentPort->FDevices.Add(this);
  }
}

TManagedDevice::~TManagedDevice() {
  std::lock_guard Lock(TreeLock());
  if (FParentPort) {
    std::lock_guard DevicesLock(FParentPort->FDevicesGuard);
    FParentPort->FDevices.Delete(this);
  }
  const std::int32_t Logical = FLogicalId.load();
  if (LogicalIds().Search(&Logical) == this) LogicalIds().Remove(&Logical);
  // No ports are left: each holds the device while it has references, and leaves when its
  // count reaches 0.
  FTaskQueue.reset();
}

TManagedObject* TManagedDevice::ParentObject() const { return FParentPort; }

std::string TManagedDevice::IPAddress() const {
  std::lock_guard Lock(FAddressGuard);
  return FIPAddress;
}

void TManagedDevice::SetIPAddress(const std::string& AValue) {
  std::lock_guard Lock(FAddressGuard);
  FIPAddress = AValue;
}

void TManagedDevice::SetLogicalId(std::int32_t AValue) {
  std::lock_guard Lock(TreeLock());
  const std::int32_t Present = FLogicalId.load();
  if (LogicalIds().Search(&Present) == this) LogicalIds().Remove(&Present);
  FLogicalId.store(AValue);
  LogicalIds().Add(&AValue, this);
}

TRef<TManagedDevice> TManagedDevice::FindByLogicalId(std::int32_t ALogicalId) {
  std::lock_guard Lock(TreeLock());
  auto* Device = static_cast<TManagedDevice*>(LogicalIds().Search(&ALogicalId));
  if (Device == nullptr || !Device->TryAddRef()) return nullptr;
  return TRef<TManagedDevice>::Adopt(Device);
}

TRef<IManagedPort> TManagedDevice::ParentPort() const { return TRef<IManagedPort>(FParentPort); }

std::int32_t TManagedDevice::PortCount() const {
  std::lock_guard Lock(TreeLock());
  return FPorts.Count();
}

TRef<IManagedPort> TManagedDevice::Ports(std::int32_t AIndex) const {
  std::lock_guard Lock(TreeLock());
  return AcquirePort(AIndex); // none for one whose last reference has just gone
}

TRef<IManagedDevicePort> TManagedDevice::DevicePort(std::int32_t AMedia) {
  std::vector<TRef<TManagedPort>> Others;
  std::lock_guard Lock(TreeLock());
  for (std::int32_t I = 0; I < FPorts.Count(); ++I) {
    TRef<TManagedPort> Live = AcquirePort(I);
    if (auto* Port = dynamic_cast<TManagedDevicePort*>(Live.Get()); Port && Port->Media() == AMedia)
      return TRef<IManagedDevicePort>(Port);
    if (Live) Others.push_back(std::move(Live));
  }
  return TPMSObject::Create<TManagedDevicePort>(this, AMedia);
}

TRef<TManagedPort> TManagedDevice::AcquirePort(std::int32_t AIndex) const {
  // Counted before anything is asked of it: one whose count has reached 0 may be in its
  // destructors on another thread, waiting for the tree lock to leave the list. The cast
  // from the list's item type is static (no look at the object's dynamic type).
  auto* Port = static_cast<TManagedPort*>(FPorts.Items(AIndex));
  return Port->TryAddRef() ? TRef<TManagedPort>::Adopt(Port) : nullptr;
}

void TManagedDevice::DoUnhandledPacket(const TRef<IPacket>& APacket) {
  FOnUnhandledPacket.FireBackward([&](const TManagedDeviceUnhandledPacketEvent& AHandler) {
    try {
      AHandler(*this, APacket);
    } catch (...) {
      TTracer::GetInstance().TraceException("[TManagedDevice].[DoUnhandledPacket] exception");
    }
  });
}

TTaskExecutor TManagedDevice::Executor() {
  return {*this, *FTaskQueue, this, TTaskModifyEvent::Of<&TManagedDevice::BlockModified>(this),
          TTaskFinishEvent::Of<&TManagedDevice::TaskFinished>(this)};
}

void TManagedDevice::Execute(const TRef<ITask>& ATask) { ExecuteBound(ATask, Executor()); }

void TManagedDevice::TaskFinished(ITask& ASender, TTaskFinishAction&) {
  EndExecution(ASender, Executor());
}

void TManagedDevice::BlockModified(ITaskBlock&, ITask& ATask, TContainerModifyAction AAction) {
  BlockChanged(ATask, AAction, Executor());
}

// Host

TManagedObject* TManagedHost::ParentObject() const { return FApplication.load(); }

void TManagedHost::SetApplication(TPacketManagerApplication* AApplication, bool ACountHeld) {
  FApplication.store(AApplication);
  if (ACountHeld && AApplication) AApplication->AddRef();
}

template <class TPort, class TMatch, class TCreate>
TRef<TPort> TManagedHost::FindOrCreatePort(TMatch AMatches, TCreate ACreate) {
  // Ports taken and found wanting are let go after the lock (a last release destroys one).
  std::vector<TRef<TManagedPort>> Others;
  std::lock_guard Lock(TreeLock());
  // A port whose line failed is on its way out, closed or about to be: a new one is made.
  for (std::int32_t I = 0; I < FPorts.Count(); ++I) {
    TRef<TManagedPort> Live = AcquirePort(I);
    if (auto* Port = dynamic_cast<TPort*>(Live.Get());
        Port && AMatches(*Port) && Port->LineUsable())
      return TRef<TPort>(Port);
    if (Live) Others.push_back(std::move(Live));
  }
  return ACreate();
}

TRef<IManagedCommunicationPort> TManagedHost::CommunicationPort(bool ASlave,
                                                                const std::string& ADevicePath) {
  return FindOrCreatePort<TManagedCommunicationPort>(
      [&](TManagedCommunicationPort& APort) { return APort.DevicePath() == ADevicePath; },
      [&] { return TPMSObject::Create<TManagedCommunicationPort>(this, ASlave, ADevicePath); });
}

TRef<IManagedCommunicationPort> TManagedHost::CommunicationPort(bool ASlave,
                                                                std::uint8_t APortIndex) {
  return CommunicationPort(ASlave, TManagedCommunicationPort::PathOfIndex(APortIndex));
}

TRef<IManagedUDPPort> TManagedHost::UDPPort(bool ASlave,
                                            const std::string& AMulticastGroupIPAddress,
                                            std::uint16_t AInboundIPPort) {
  return FindOrCreatePort<TManagedUDPPort>(
      [&](TManagedUDPPort& APort) {
        return APort.MulticastGroupIPAddress() == AMulticastGroupIPAddress &&
               APort.InboundIPPort() == AInboundIPPort;
      },
      [&] {
        return TPMSObject::Create<TManagedUDPPort>(this, ASlave, AMulticastGroupIPAddress,
                                                   AInboundIPPort);
      });
}

TRef<IManagedMemoryPort> TManagedHost::MemoryPort(bool ASlave, const std::string& AName,
                                                  std::int32_t ASize, bool AMasterMemoryMode) {
  return FindOrCreatePort<TManagedMemoryPort>(
      [&](TManagedMemoryPort& APort) {
        return APort.MemoryName() == AName && APort.MasterMemoryMode() == AMasterMemoryMode;
      },
      [&] {
        return TPMSObject::Create<TManagedMemoryPort>(this, ASlave, AName, ASize,
                                                      AMasterMemoryMode);
      });
}

} // namespace Zelmar
