#pragma once
// TCommunicationChannel: the channel over a serial port (a tty: ttyS, ttyUSB, ttyACM, or the
// stand-in unit's pseudo-terminal). Opening takes the port for exclusive use in raw mode with
// the DCB's settings, saving what the port had; closing completes every queued operation
// unsucceeded, stops watching the descriptor, gives the port its settings back and closes it.
// A line that dies (the device unplugged, the other end of a pseudo-terminal gone) is told
// once to OnCriticalError, and the channel closes itself, so nothing waits on a dead port and
// it can be opened again.

#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/CommunicationDCB.h"
#include "Hardware/Utils/CommunicationOperationQueue.h"
#include "Hardware/Utils/CommunicationTimeouts.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace Zelmar {

class TCommunicationChannel : public TChannel {
public:
  TCommunicationChannel();
  // Closes (settings restored).
  ~TCommunicationChannel() override;

  // The port by its number: n is /dev/ttyS(n-1) unless DevicePath names the device.
  std::int32_t CommPortIndex() const { return FCommPortIndex; }
  void SetCommPortIndex(std::int32_t AValue);
  // The tty to open; empty: the one CommPortIndex stands for.
  const std::string& DevicePath() const { return FDevicePath; }
  void SetDevicePath(const std::string& AValue);
  // The path opening uses.
  std::string PortPath() const;
  std::int32_t ReadBufferSize() const { return FReadBufferSize; }
  void SetReadBufferSize(std::int32_t AValue);
  // Writes go out in chunks of at most this many bytes.
  std::int32_t WriteBufferSize() const { return FWriteBufferSize; }
  void SetWriteBufferSize(std::int32_t AValue);

  TCommunicationDCB& CommunicationDCB() { return FCommunicationDCB; }
  TCommunicationTimeouts& CommunicationTimeouts() { return FCommunicationTimeouts; }

  // Also the port's write time-out: ceiling(1000 / AValue) ms per byte.
  void SetBandwidth(std::int32_t AValue) override;
  // Also the port's write time-out constant.
  void SetLatence(std::int32_t AValue) override;

  // The open port's descriptor, or -1.
  int FileHandle() const { return FFileHandle.load(); }

protected:
  // Throws TOSError (the channel stays inactive and the port closed).
  void Open() override;
  void Close() override;

private:
  friend class TCommunicationOperationQueue;

  // A queue found the line dead: once per opening, tell and close (on the reactor thread,
  // after the queue's own step).
  void LineFailed(const std::string& AMessage);
  void OnLineFailure();

  std::atomic<int> FFileHandle{-1};
  std::int32_t FReadBufferSize = 4096;
  std::int32_t FWriteBufferSize = 4096;
  std::int32_t FCommPortIndex = 1;
  std::string FDevicePath;
  TCommunicationDCB FCommunicationDCB;
  TCommunicationTimeouts FCommunicationTimeouts;

  std::atomic<bool> FLineFailed{false};
  std::mutex FFailureGuard;
  std::string FFailure; // guarded
  TEvent FLineFailedEvent{false};
  std::unique_ptr<TEventReaction> FLineFailedReaction;
};

} // namespace Zelmar
