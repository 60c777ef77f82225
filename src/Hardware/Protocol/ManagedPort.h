#pragma once
// TManagedPort: a port of a device, with the devices it reaches. TManagedDevicePort: a port of
// a remote device, of a medium fixed at construction. The local ports of the host are in
// ManagedLocalPort.h.

#include "Hardware/Protocol/ManagedDevice.h"

#include <mutex>
#include <vector>

namespace Zelmar {

class IManagedPort : public virtual IInterface {
public:
  virtual TRef<IManagedDevice> ParentDevice() const = 0;
  // The first device with that physical identifier, or none.
  virtual TRef<IManagedDevice> FindDevice(std::int32_t APhysicalId) const = 0;
  virtual std::int32_t DeviceCount() const = 0;
  // "Invalid index"; none for a device that is just leaving (its last reference has gone).
  virtual TRef<IManagedDevice> Devices(std::int32_t AIndex) const = 0;
  // The same as FindDevice, making the device if there is none.
  virtual TRef<IManagedDevice> Device(std::int32_t APhysicalId) = 0;

protected:
  ~IManagedPort() = default;
};

class IManagedDevicePort : public virtual IManagedPort {
public:
  virtual std::int32_t Media() const = 0;
  virtual std::int32_t Bandwidth() const = 0;
  virtual void SetBandwidth(std::int32_t AValue) = 0;

protected:
  ~IManagedDevicePort() = default;
};

class TManagedPort : public TManagedObject, public virtual IManagedPort {
public:
  // Under the device-tree lock. Throws "Error creating port: device should be specified".
  explicit TManagedPort(TManagedDevice* ADevice);
  ~TManagedPort() override;

  TRef<IManagedDevice> ParentDevice() const override;
  TRef<IManagedDevice> FindDevice(std::int32_t APhysicalId) const override;
  std::int32_t DeviceCount() const override;
  TRef<IManagedDevice> Devices(std::int32_t AIndex) const override;
  TRef<IManagedDevice> Device(std::int32_t APhysicalId) override;

  TManagedDevice& ParentDeviceObject() const { return *FParentDevice; }
  // The first device with that physical identifier, with a reference, or none. Safe against
  // devices being added and removed meanwhile, without the device-tree lock (for dispatch).
  TRef<TManagedDevice> AcquireDevice(std::int32_t APhysicalId) const;
  // Every device that is not leaving, with a reference each; let go of them outside
  // FDevicesGuard.
  std::vector<TRef<TManagedDevice>> AcquireDevices() const;

protected:
  TManagedObject* ParentObject() const override { return FParentDevice; }

  // Changed under the tree lock and FDevicesGuard; read under either. Holds devices whose count
  // has not reached 0, and those leaving (in their destructors): an entry is asked nothing
  // before a reference on it is taken (Acquire).
  TObjectArray FDevices{&typeid(TManagedDevice)};
  mutable std::mutex FDevicesGuard;

private:
  friend class TManagedDevice;

  TRef<TManagedDevice> Acquire(TManagedDevice* ADevice) const;

  TManagedDevice* const FParentDevice;
};

class TManagedDevicePort : public TManagedPort, public virtual IManagedDevicePort {
public:
  TManagedDevicePort(TManagedDevice* ADevice, std::int32_t AMedia)
      : TManagedPort(ADevice), FMedia(AMedia) {}

  std::int32_t Media() const override { return FMedia; }
  std::int32_t Bandwidth() const override { return FBandwidth.load(); }
  void SetBandwidth(std::int32_t AValue) override { FBandwidth.store(AValue); }

private:
  const std::int32_t FMedia;
  std::atomic<std::int32_t> FBandwidth{0};
};

} // namespace Zelmar
