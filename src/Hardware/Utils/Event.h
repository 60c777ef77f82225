#pragma once
// Waitable objects. IWaitable is what the alertable waits, the reactor and the scheduler watch:
// a file descriptor that polls ready (readable, or for the reactor writable) while the object
// is signalled. TEvent is the event
// object over an eventfd, manual-reset or auto-reset.

#include <cstdint>
#include <mutex>

namespace Zelmar {

class IWaitable {
public:
  // The descriptor polled for readability.
  virtual int WaitHandle() const = 0;
  // Called once the descriptor polled ready, by the wait that wants to take the signal.
  // An auto-reset object is consumed here; false when another waiter consumed it first.
  virtual bool Acquire() = 0;
  // Ready means writable rather than readable (for the reactor; a serial line's output).
  virtual bool WaitsForWriting() const { return false; }

protected:
  ~IWaitable() = default;
};

class TEvent final : public IWaitable {
public:
  // Throws TOSError when the system refuses an eventfd.
  explicit TEvent(bool AManualReset, bool AInitialState = false);
  TEvent(const TEvent&) = delete;
  TEvent& operator=(const TEvent&) = delete;
  ~TEvent();

  void Set();
  void Reset();
  bool IsSet() const;
  bool ManualReset() const { return FManualReset; }

  int WaitHandle() const override { return FHandle; }
  bool Acquire() override;

private:
  int FHandle;
  bool FManualReset;
  // Set and Acquire meet here: what the setter did before Set happens before what the waiter
  // does after its wait, and the descriptor is not closed under a Set still in progress.
  mutable std::mutex FGuard;
};

} // namespace Zelmar
