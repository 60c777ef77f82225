#pragma once
// TPacketManagerApplication: the root of the device tree. It makes the host (physical
// identifier 0, no parent port) and the settings object and holds one reference on each;
// references to anything in the tree keep it alive. One per device connection.

#include "Hardware/Protocol/ManagedDevice.h"

#include <array>
#include <cstdint>

namespace Zelmar {

class ISettings;

class IPacketManagerApplication : public virtual IInterface {
public:
  virtual TRef<IManagedHost> Host() const = 0;
  virtual TRef<ISettings> Settings() const = 0;
  // A further host without parent port (physical identifier 0) of this application.
  virtual TRef<IManagedHost> CreateVirtualHost() = 0;
  // None: this system has no packet capture.
  virtual TRef<IInterface> CreateCapture(std::int32_t AParameter) = 0;

protected:
  ~IPacketManagerApplication() = default;
};

using TSettingsRecord = std::array<std::uint8_t, 16>;

// A process-wide 9-byte block that nothing else in the system reads.
class ISettings : public virtual IInterface {
public:
  // The block in the first 9 bytes, the rest zero.
  virtual TSettingsRecord GetSettings() const = 0;
  // Keeps the first 9 bytes of ARecord.
  virtual void SetSettings(const TSettingsRecord& ARecord) = 0;

protected:
  ~ISettings() = default;
};

class TSettings : public TManagedObject, public virtual ISettings {
public:
  TSettingsRecord GetSettings() const override;
  void SetSettings(const TSettingsRecord& ARecord) override;

protected:
  TManagedObject* ParentObject() const override;

private:
  friend class TPacketManagerApplication;
  std::atomic<TPacketManagerApplication*> FApplication{nullptr}; // not counted
};

class TPacketManagerApplication : public TManagedObject, public virtual IPacketManagerApplication {
public:
  ~TPacketManagerApplication() override;

  TRef<IManagedHost> Host() const override { return TRef<IManagedHost>(FHost); }
  TRef<ISettings> Settings() const override { return TRef<ISettings>(FSettings); }
  TRef<IManagedHost> CreateVirtualHost() override;
  TRef<IInterface> CreateCapture(std::int32_t) override { return nullptr; }

  TManagedHost& HostObject() const { return *FHost; }

protected:
  void Initialize() override;
  TManagedObject* ParentObject() const override { return nullptr; }

private:
  // The references the host and settings were made with; not counted on the application.
  TManagedHost* FHost = nullptr;
  TSettings* FSettings = nullptr;
};

} // namespace Zelmar
