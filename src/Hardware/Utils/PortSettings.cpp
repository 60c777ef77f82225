/*
 * Attaches and detaches the port under FGuard, and writes the settings either at once or, while
 * BeginUpdate calls are unmatched, only at the last EndUpdate when FChanged says something
 * changed.
 */
#include "Hardware/Utils/PortSettings.h"

namespace Zelmar {

void TPortSettings::SetFileHandle(int AHandle) {
  std::lock_guard Lock(FGuard);
  if (AHandle == FFileHandle) return;
  if (FFileHandle != kNoHandle) Restore(FFileHandle);
  // Cleared before Save, so a Save that throws leaves no port attached.
  FFileHandle = kNoHandle;
  if (AHandle == kNoHandle) return;
  Save(AHandle);
  FFileHandle = AHandle;
  Write(AHandle);
  FChanged = false;
}

void TPortSettings::Apply() {
  std::lock_guard Lock(FGuard);
  ApplyLocked();
}

void TPortSettings::ApplyLocked() {
  if (FFileHandle == kNoHandle) return;
  if (FLockCount > 0) {
    FChanged = true;
    return;
  }
  Write(FFileHandle);
}

void TPortSettings::EndUpdate() {
  std::lock_guard Lock(FGuard);
  if (FLockCount == 0) return;
  if (--FLockCount > 0 || !FChanged) return;
  if (FFileHandle != kNoHandle) Write(FFileHandle);
  FChanged = false;
}

} // namespace Zelmar
