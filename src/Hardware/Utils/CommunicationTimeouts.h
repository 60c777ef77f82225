#pragma once
// TCommunicationTimeouts: the serial port's time-outs. Linux ports have none of their own, so
// the values are kept here for the channel's write queue to enforce (multiplier x bytes +
// constant per chunk). The values are read on the reactor thread while the owner may change
// them, hence atomic.

#include "Hardware/Utils/PortSettings.h"

#include <atomic>
#include <cstdint>

namespace Zelmar {

class TCommunicationTimeouts : public TPortSettings {
public:
  TCommunicationTimeouts() = default;
  ~TCommunicationTimeouts() override;

  // All 0.
  void InitializeDefault();

  // Milliseconds, or milliseconds per byte for the multipliers.
  std::uint32_t ReadIntervalTimeout() const { return FReadIntervalTimeout.load(); }
  void SetReadIntervalTimeout(std::uint32_t A) { Change(FReadIntervalTimeout, A); }
  std::uint32_t ReadTotalTimeoutMultiplier() const { return FReadTotalTimeoutMultiplier.load(); }
  void SetReadTotalTimeoutMultiplier(std::uint32_t A) { Change(FReadTotalTimeoutMultiplier, A); }
  std::uint32_t ReadTotalTimeoutConstant() const { return FReadTotalTimeoutConstant.load(); }
  void SetReadTotalTimeoutConstant(std::uint32_t A) { Change(FReadTotalTimeoutConstant, A); }
  std::uint32_t WriteTotalTimeoutMultiplier() const { return FWriteTotalTimeoutMultiplier.load(); }
  void SetWriteTotalTimeoutMultiplier(std::uint32_t A) { Change(FWriteTotalTimeoutMultiplier, A); }
  std::uint32_t WriteTotalTimeoutConstant() const { return FWriteTotalTimeoutConstant.load(); }
  void SetWriteTotalTimeoutConstant(std::uint32_t A) { Change(FWriteTotalTimeoutConstant, A); }

protected:
  // The port has no time-outs of its own: nothing to write, save or restore.
  void Write(int) override {}
  void Save(int) override {}
  void Restore(int) override {}

private:
  std::atomic<std::uint32_t> FReadIntervalTimeout{0};
  std::atomic<std::uint32_t> FReadTotalTimeoutMultiplier{0};
  std::atomic<std::uint32_t> FReadTotalTimeoutConstant{0};
  std::atomic<std::uint32_t> FWriteTotalTimeoutMultiplier{0};
  std::atomic<std::uint32_t> FWriteTotalTimeoutConstant{0};
};

} // namespace Zelmar
