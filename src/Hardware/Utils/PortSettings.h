#pragma once
// What the serial port's settings objects share: each holds its values while no port is
// attached; once a port is (FileHandle), it saves what the port had, writes its own values,
// writes every change at once (or once at the last EndUpdate), and gives the port its saved
// values back when detached.
//
// Threads: a change may come from the owner's thread while the port is let go on another (a
// dead line closes on the reactor thread); one lock orders them, so a value is never written
// to a descriptor that was closed (and may be reused) meanwhile.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Zelmar {

constexpr int kNoHandle = -1;

class TPortSettings {
public:
  TPortSettings() = default;
  TPortSettings(const TPortSettings&) = delete;
  TPortSettings& operator=(const TPortSettings&) = delete;
  virtual ~TPortSettings() = default;

  int FileHandle() const {
    std::lock_guard Lock(FGuard);
    return FFileHandle;
  }
  // Detaches the port attached before (its saved values written back, refusals ignored); then
  // attaches AHandle: saves its values and writes this object's. Throws TOSError.
  void SetFileHandle(int AHandle);
  void BeginUpdate() {
    std::lock_guard Lock(FGuard);
    ++FLockCount;
  }
  // The last EndUpdate writes what changed since the first BeginUpdate, once.
  void EndUpdate();

protected:
  // A value changed: write it now, or at the last EndUpdate.
  void Apply();
  template <class T> void Change(T& AField, T AValue) {
    std::lock_guard Lock(FGuard);
    if (AField == AValue) return;
    AField = AValue;
    ApplyLocked();
  }
  template <class T> void Change(std::atomic<T>& AField, T AValue) {
    std::lock_guard Lock(FGuard);
    if (AField.load() == AValue) return;
    AField.store(AValue);
    ApplyLocked();
  }
  // Writes the object's values to the port (only called with a port attached, under the lock).
  virtual void Write(int AHandle) = 0;
  virtual void Save(int AHandle) = 0;
  virtual void Restore(int AHandle) = 0;

private:
  void ApplyLocked();

  mutable std::mutex FGuard; // the handle, the values and the writing
  int FFileHandle = kNoHandle;
  std::int32_t FLockCount = 0;
  bool FChanged = false;
};

} // namespace Zelmar
