#pragma once
// TUnitServer: the stand-in unit on a pseudo-terminal. It opens the pair, keeps the slave end
// open (so the configurator may come and go), and serves on a thread of its own: it cuts what
// arrives into packets, hands those for the unit to TUnit, and sends the replies when they are
// due, with the faults the options ask for (pacing at a baud rate, delays, silence, dropped
// packets and corrupted bytes each way, noise, a line cut in the middle of a configuration
// write). Control calls come from any thread.

#include "Simulator/Unit.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar::Simulator {

class TUnitServer {
public:
  // Opens the pseudo-terminal and starts serving. Throws std::runtime_error (with the
  // system's reason) when the pair cannot be made, or what TUnit throws.
  explicit TUnitServer(const TUnitOptions& AOptions);
  ~TUnitServer();
  TUnitServer(const TUnitServer&) = delete;
  TUnitServer& operator=(const TUnitServer&) = delete;

  // The slave end's path: what the configurator opens.
  const std::string& Path() const { return FPath; }

  void SetArmed(bool AValue);
  // A fob at the reader: the waiting registration is answered with ACode (else the options'
  // code). False when no registration waits.
  bool PresentFob(const std::optional<TBody>& ACode = std::nullopt);
  void SendDebugText(const std::string& AText, std::uint8_t AIndication = 0);
  void SetSilent(bool AValue);
  // The unit goes: the master end closes, the line hangs up, serving ends.
  void HangUp();
  bool Serving() const { return !FStopped.load(); }

  // What it has been asked (request bodies, in order), and what it keeps.
  std::vector<TBody> Requests() const;
  TBody Config() const;
  TBody Firmware() const;
  std::vector<int> Orientations() const;
  // Waits until a request with command ACommand has come, at most ATimeout; whether it came.
  bool AwaitRequest(std::uint8_t ACommand, std::chrono::milliseconds ATimeout) const;

private:
  using TClock = std::chrono::steady_clock;
  // A reply waiting for its time, with the header it answers.
  struct TPending {
    TBody Body;
    std::uint8_t Destination = 0;
    std::uint16_t Id = 0;
    std::uint32_t Registration = 0;
  };

  void Run();
  void Wake();
  // Under FGuard.
  void Received(const std::uint8_t* APacket);
  void Schedule(TClock::time_point ADue, TPending APending);
  // A share ARate of the draws: true.
  bool Draw(double ARate);
  // Outside FGuard: the wire image, with the faults, paced.
  void Transmit(const TPending& APending);
  void WriteAll(const std::vector<std::uint8_t>& ABytes);

  TUnitOptions FOptions;
  std::string FPath;
  int FMaster = -1;
  int FSlave = -1;
  int FWake = -1;
  std::thread FThread;
  std::atomic<bool> FStopping{false};
  std::atomic<bool> FHangUp{false};
  std::atomic<bool> FStopped{false};
  std::atomic<bool> FSilent;

  mutable std::mutex FGuard;
  mutable std::condition_variable FRequestCame;
  TUnit FUnit;                                      // guarded
  std::multimap<TClock::time_point, TPending> FDue; // guarded
  std::vector<TBody> FRequests;                     // guarded
  TPending FRegistrationHeader;                     // guarded: the registration's request
  TClock::time_point FNextDebug;                    // guarded
  int FStoreChunks = 0;                             // guarded: configuration-write chunks received
  std::mt19937 FRandom;                             // the thread's own
};

} // namespace Zelmar::Simulator
