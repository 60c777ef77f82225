#include "Hardware/Protocol/ManagedPort.h"

#include "Hardware/Utils/RuntimeError.h"

#include <vector>

namespace Zelmar {

namespace {
TManagedDevice* CheckedDevice(TManagedDevice* ADevice) {
  if (ADevice == nullptr) throw TRuntimeError("Error creating port: device should be specified");
  return ADevice;
}
} // namespace

TManagedPort::TManagedPort(TManagedDevice* ADevice) : FParentDevice(CheckedDevice(ADevice)) {
  std::lock_guard Lock(TreeLock());
  FParentDevice->FPorts.Add(this);
}

TManagedPort::~TManagedPort() {
  std::lock_guard Lock(TreeLock());
  FParentDevice->FPorts.Delete(this);
  // No devices are left: each holds the port while it has references, and leaves when its
  // count reaches 0.
}

TRef<IManagedDevice> TManagedPort::ParentDevice() const {
  return TRef<IManagedDevice>(FParentDevice);
}

TRef<TManagedDevice> TManagedPort::Acquire(TManagedDevice* ADevice) const {
  // One whose last reference has just gone is leaving: none.
  if (ADevice == nullptr || !ADevice->TryAddRef()) return nullptr;
  return TRef<TManagedDevice>::Adopt(ADevice);
}

TRef<TManagedDevice> TManagedPort::AcquireDevice(std::int32_t APhysicalId) const {
  // Each device is counted before it is asked (one whose count has reached 0 may be in its
  // destructors on another thread); a leaving one thus neither hides a live one with that
  // identifier nor stands for it. The others are let go after the list's lock, which a last
  // release takes.
  std::vector<TRef<TManagedDevice>> Others;
  std::lock_guard Lock(FDevicesGuard);
  for (std::int32_t I = 0; I < FDevices.Count(); ++I) {
    TRef<TManagedDevice> Live = Acquire(static_cast<TManagedDevice*>(FDevices.Items(I)));
    if (!Live) continue;
    if (Live->PhysicalId() == APhysicalId) return Live;
    Others.push_back(std::move(Live));
  }
  return nullptr;
}

std::vector<TRef<TManagedDevice>> TManagedPort::AcquireDevices() const {
  std::vector<TRef<TManagedDevice>> Live;
  std::lock_guard Lock(FDevicesGuard);
  for (std::int32_t I = 0; I < FDevices.Count(); ++I)
    if (TRef<TManagedDevice> Device = Acquire(static_cast<TManagedDevice*>(FDevices.Items(I))))
      Live.push_back(std::move(Device));
  return Live;
}

TRef<IManagedDevice> TManagedPort::FindDevice(std::int32_t APhysicalId) const {
  std::lock_guard Lock(TreeLock());
  return AcquireDevice(APhysicalId);
}

std::int32_t TManagedPort::DeviceCount() const {
  std::lock_guard Lock(FDevicesGuard);
  return FDevices.Count();
}

TRef<IManagedDevice> TManagedPort::Devices(std::int32_t AIndex) const {
  std::lock_guard Lock(FDevicesGuard);
  return Acquire(static_cast<TManagedDevice*>(FDevices.Items(AIndex)));
}

TRef<IManagedDevice> TManagedPort::Device(std::int32_t APhysicalId) {
  std::lock_guard Lock(TreeLock());
  if (TRef<TManagedDevice> Found = AcquireDevice(APhysicalId)) return Found;
  return TPMSObject::Create<TManagedDevice>(this, APhysicalId);
}

} // namespace Zelmar
