#pragma once
// A scripted device on the master end of a pseudo-terminal, for the end-to-end tests of the
// device commands: it cuts what the program writes into packets (the slow scan of the
// fixtures) and answers each with what the script returns, on a thread of its own.

#include "Hardware/Utils/Pty.h"
#include "PacketFixtures.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <vector>

namespace Zelmar {

// The answer to ARequest (a wire image) from the device it was sent to, echoing its identifier.
inline TBytes ReplyTo(const TBytes& ARequest, const TBytes& ABody) {
  return Packet(static_cast<std::uint16_t>(ARequest[3] | ARequest[4] << 8), ABody, ARequest[2],
                ARequest[1]);
}

inline std::uint16_t IdOf(const TBytes& APacket) {
  return static_cast<std::uint16_t>(APacket[3] | APacket[4] << 8);
}

class TResponder {
public:
  // The wire images to send back for a request (none: stay silent).
  using TScript = std::function<std::vector<TBytes>(const TBytes& ARequest)>;

  explicit TResponder(TScript AScript = {}) : FScript(std::move(AScript)) {
    FStop = ::eventfd(0, EFD_CLOEXEC);
    if (FStop < 0) throw TOSError(errno);
    FThread = std::thread([this] { Run(); });
  }
  ~TResponder() { Stop(); }
  TResponder(const TResponder&) = delete;
  TResponder& operator=(const TResponder&) = delete;

  const std::string& Path() const { return FPty.Path; }

  // Waits until ACount requests have come; all of them so far.
  std::vector<TBytes> AwaitRequests(std::size_t ACount) {
    std::unique_lock Lock(FGuard);
    if (!FChanged.wait_for(Lock, kTestWaitBound, [&] { return FRequests.size() >= ACount; }))
      GiveUpWaiting(std::to_string(ACount) + " requests at the unit");
    return FRequests;
  }
  std::vector<TBytes> Requests() {
    std::lock_guard Lock(FGuard);
    return FRequests;
  }
  // Unasked bytes from the device.
  void Send(const TBytes& ABytes) {
    std::lock_guard Lock(FWriteGuard);
    FPty.Send(std::string(ABytes.begin(), ABytes.end()));
  }
  // The device goes: the master end closes and the line hangs up.
  void HangUp() {
    Stop();
    ::close(FPty.Master);
    FPty.Master = -1;
  }

private:
  void Stop() {
    if (!FThread.joinable()) return;
    const std::uint64_t One = 1;
    [[maybe_unused]] const auto Written = ::write(FStop, &One, sizeof One);
    FThread.join();
    ::close(FStop);
  }

  void Run() {
    TBytes Pending;
    for (;;) {
      pollfd Watched[2] = {{FPty.Master, POLLIN, 0}, {FStop, POLLIN, 0}};
      if (::poll(Watched, 2, -1) < 0) continue;
      if (Watched[1].revents != 0) return;
      std::uint8_t Chunk[4096];
      const auto Read = ::read(FPty.Master, Chunk, sizeof Chunk);
      if (Read <= 0) continue;
      Pending.insert(Pending.end(), Chunk, Chunk + Read);
      Take(Pending);
    }
  }

  // Answers every complete packet at the front of APending; noise before one is dropped.
  void Take(TBytes& APending) {
    for (;;) {
      const std::vector<TBytes> Found = ReferenceScan(APending);
      if (Found.empty()) return;
      const TBytes& Request = Found.front();
      const auto At = std::search(APending.begin(), APending.end(), Request.begin(), Request.end());
      APending.erase(APending.begin(), At + static_cast<std::ptrdiff_t>(Request.size()));
      const std::vector<TBytes> Replies = FScript ? FScript(Request) : std::vector<TBytes>{};
      {
        std::lock_guard Lock(FGuard);
        FRequests.push_back(Request);
      }
      FChanged.notify_all();
      for (const TBytes& Reply : Replies)
        Send(Reply);
    }
  }

  TPty FPty;
  TScript FScript;
  int FStop = -1;
  std::mutex FWriteGuard;
  std::mutex FGuard;
  std::condition_variable FChanged;
  std::vector<TBytes> FRequests; // guarded
  std::thread FThread;
};

} // namespace Zelmar
