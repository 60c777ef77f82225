/*
 * Switches the channel on and off under a recursive lock, so a callback on the switching thread
 * may switch again without deadlock. Opening happens before the channel is marked active, and it
 * is marked inactive before closing.
 */
#include "Hardware/Utils/Channel.h"

#include "Hardware/Utils/RuntimeError.h"

namespace Zelmar {

TChannel::~TChannel() = default;

void TChannel::SetActive(bool AValue) {
  std::lock_guard Lock(FActiveGuard);
  Switch(AValue);
}

bool TChannel::TrySetActive(bool AValue) {
  std::unique_lock Lock(FActiveGuard, std::try_to_lock);
  if (!Lock.owns_lock()) return false;
  Switch(AValue);
  return true;
}

void TChannel::Switch(bool AValue) {
  if (AValue == Active()) return;
  if (AValue) {
    Open();
    FActive.store(true);
    if (FOnAfterConnected) FOnAfterConnected(*this);
    return;
  }
  if (FOnBeforeDisconnected) FOnBeforeDisconnected(*this);
  FActive.store(false);
  Close();
}

std::unique_ptr<TTransferOperation> TChannel::CreateOperation() {
  return std::make_unique<TTransferOperation>(this);
}

std::int32_t TChannel::GetTimeout(std::int32_t ASize) const {
  if (ASize == 0) return 0;
  const std::int32_t Bandwidth = FBandwidth.load();
  // Without a bandwidth the time cannot be known: no time-out.
  if (Bandwidth <= 0) return 0;
  // For example, 100 bytes at 1920 bytes per second with 10 ms latency: 100*1000/1920 = 52, plus
  // 10 is 62, and 62*12/10 gives 74 ms. Each division truncates.
  return (ASize * 1000 / Bandwidth + FLatence.load()) * 12 / 10;
}

void TChannel::CheckInactive() const {
  if (Active()) throw TRuntimeError("Cannot change active channel");
}

} // namespace Zelmar
