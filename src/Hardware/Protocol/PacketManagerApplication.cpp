#include "Hardware/Protocol/PacketManagerApplication.h"

#include <algorithm>
#include <mutex>

namespace Zelmar {

namespace {
constexpr std::size_t kSettingsSize = 9;

struct TSettingsBlock {
  std::mutex Guard;
  std::array<std::uint8_t, kSettingsSize> Bytes{};
};

TSettingsBlock& SettingsBlock() {
  static TSettingsBlock Block;
  return Block;
}
} // namespace

TManagedObject* TSettings::ParentObject() const { return FApplication.load(); }

TSettingsRecord TSettings::GetSettings() const {
  TSettingsRecord Record{};
  TSettingsBlock& Block = SettingsBlock();
  std::lock_guard Lock(Block.Guard);
  std::copy(Block.Bytes.begin(), Block.Bytes.end(), Record.begin());
  return Record;
}

void TSettings::SetSettings(const TSettingsRecord& ARecord) {
  TSettingsBlock& Block = SettingsBlock();
  std::lock_guard Lock(Block.Guard);
  std::copy_n(ARecord.begin(), kSettingsSize, Block.Bytes.begin());
}

void TPacketManagerApplication::Initialize() {
  TManagedObject::Initialize();
  // Made without an application, so the references they are made with are the application's
  // own and do not count on it (else it would hold itself).
  FHost = TPMSObject::Create<TManagedHost>().Detach();
  FHost->SetApplication(this, false);
  FSettings = TPMSObject::Create<TSettings>().Detach();
  FSettings->FApplication.store(this);
}

TPacketManagerApplication::~TPacketManagerApplication() {
  // Under the tree lock: a lookup that finds the host (by its logical identifier) reads its
  // application under it, and so sees either a live one or none.
  std::lock_guard Lock(TreeLock());
  if (FSettings) {
    FSettings->FApplication.store(nullptr);
    FSettings->ReleaseUncounted();
  }
  if (FHost) {
    FHost->SetApplication(nullptr, false);
    FHost->ReleaseUncounted();
  }
}

TRef<IManagedHost> TPacketManagerApplication::CreateVirtualHost() {
  TRef<TManagedVirtualHost> Host = TPMSObject::Create<TManagedVirtualHost>();
  Host->SetApplication(this, true); // the handed-out reference counts on us from here
  return Host;
}

} // namespace Zelmar
