#pragma once
// What the serial port's settings objects share: each holds its values while no port is
// attached; once a port is (FileHandle), it saves what the port had, writes its own values,
// writes every change at once (or once at the last EndUpdate), and gives the port its saved
// values back when detached.

#include <cstdint>

namespace Zelmar {

constexpr int kNoHandle = -1;

class TPortSettings {
public:
  TPortSettings() = default;
  TPortSettings(const TPortSettings&) = delete;
  TPortSettings& operator=(const TPortSettings&) = delete;
  virtual ~TPortSettings() = default;

  int FileHandle() const { return FFileHandle; }
  // Detaches the port attached before (its saved values written back, refusals ignored); then
  // attaches AHandle: saves its values and writes this object's. Throws TOSError.
  void SetFileHandle(int AHandle);
  void BeginUpdate() { ++FLockCount; }
  // The last EndUpdate writes what changed since the first BeginUpdate, once.
  void EndUpdate();

protected:
  // A value changed: write it now, or at the last EndUpdate.
  void Apply();
  template <class T> void Change(T& AField, T AValue) {
    if (AField == AValue) return;
    AField = AValue;
    Apply();
  }
  // Writes the object's values to the port (only called with a port attached).
  virtual void Write(int AHandle) = 0;
  virtual void Save(int AHandle) = 0;
  virtual void Restore(int AHandle) = 0;

private:
  int FFileHandle = kNoHandle;
  std::int32_t FLockCount = 0;
  bool FChanged = false;
};

} // namespace Zelmar
