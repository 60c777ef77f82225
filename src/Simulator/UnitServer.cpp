/*
 * Plays the unit's side of a serial line over a pseudo-terminal pair. The constructor opens the
 * master end, keeps its own hold on the slave end and starts a thread running Run. Run feeds bytes
 * read from the master into a packet parser. Each complete packet reaches Received under FGuard,
 * which records the request, asks FUnit for replies and files them in FDue by due time. Run then
 * takes whatever is due, sends it through Transmit and WriteAll outside the lock, and otherwise
 * sleeps in ppoll. Control calls from other threads lock FGuard and call Wake, whose eventfd cuts
 * that sleep short.
 */
#include "Simulator/UnitServer.h"

#include "Hardware/Protocol/PacketHelpers.h"
#include "Hardware/Protocol/PacketParser.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace Zelmar::Simulator {

namespace {

// Reads errno when building the message, so it must follow the failing call before anything else
// can change errno.
[[noreturn]] void Fail(const std::string& AWhat) {
  throw std::runtime_error(AWhat + ": " + std::strerror(errno));
}

// The unit's own address, and the broadcast one.
constexpr std::uint8_t kUnitId = kPhysicalIdUnit;

// The header is seven bytes plus a trailing zero, the layout Received reads back. For example, Id
// 0x1234 goes out as 0x34 then 0x12. The packet helper completes the image in place.
std::vector<std::uint8_t> WireImage(const TBody& ABody, std::uint8_t ADestination,
                                    std::uint16_t AId) {
  std::vector<std::uint8_t> Wire{kPacket2AMagic,
                                 ADestination,
                                 kUnitId,
                                 static_cast<std::uint8_t>(AId & 0xFF),
                                 static_cast<std::uint8_t>(AId >> 8),
                                 static_cast<std::uint8_t>(ABody.size()),
                                 0};
  Wire.insert(Wire.end(), ABody.begin(), ABody.end());
  Wire.push_back(0);
  TPacket2AHelper::Instance().PreparePacket(Wire.data());
  return Wire;
}

} // namespace

// The master end is made non-blocking so Run's reads never stall and WriteAll sees EAGAIN when the
// line is full. The thread starts last, once every descriptor it uses exists.
TUnitServer::TUnitServer(const TUnitOptions& AOptions)
    : FOptions(AOptions), FSilent(AOptions.Silent), FUnit(AOptions), FRandom(AOptions.Seed) {
  FMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (FMaster < 0) Fail("cannot open a pseudo-terminal");
  if (::grantpt(FMaster) != 0 || ::unlockpt(FMaster) != 0) {
    ::close(FMaster);
    Fail("cannot unlock the pseudo-terminal");
  }
  char Name[128];
  if (::ptsname_r(FMaster, Name, sizeof Name) != 0) {
    ::close(FMaster);
    Fail("cannot name the pseudo-terminal");
  }
  FPath = Name;
  // The unit's own hold on the slave end: the line stays up between the configurator's visits.
  FSlave = ::open(Name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  FWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (FSlave < 0 || FWake < 0) {
    if (FSlave >= 0) ::close(FSlave);
    ::close(FMaster);
    Fail("cannot set up the pseudo-terminal");
  }
  // Raw mode on the slave keeps the line discipline from rewriting or holding back bytes.
  termios Raw{};
  ::tcgetattr(FSlave, &Raw);
  ::cfmakeraw(&Raw);
  ::tcsetattr(FSlave, TCSANOW, &Raw);
  ::fcntl(FMaster, F_SETFL, ::fcntl(FMaster, F_GETFL) | O_NONBLOCK);
  FNextDebug = TClock::now() + std::chrono::milliseconds(FOptions.DebugEvery);
  FThread = std::thread([this] { Run(); });
}

// FStopping plus Wake makes ppoll return. The join comes before the closes so the thread never
// touches a closed descriptor. After a hang-up, Run has already set the ends to -1.
TUnitServer::~TUnitServer() {
  FStopping = true;
  Wake();
  if (FThread.joinable()) FThread.join();
  if (FMaster >= 0) ::close(FMaster);
  if (FSlave >= 0) ::close(FSlave);
  ::close(FWake);
}

// Adds 1 to the eventfd counter; Run drains it after it wakes.
void TUnitServer::Wake() {
  const std::uint64_t One = 1;
  [[maybe_unused]] const auto Written = ::write(FWake, &One, sizeof One);
}

void TUnitServer::SetArmed(bool AValue) {
  std::lock_guard Lock(FGuard);
  FUnit.SetArmed(AValue);
}

// The reply reuses the header of the last register-key request. Registration 0 makes Run send it
// without asking TakeRegistration. Wake is called only after the lock is released.
bool TUnitServer::PresentFob(const std::optional<TBody>& ACode) {
  {
    std::lock_guard Lock(FGuard);
    const std::optional<TBody> Reply = FUnit.PresentFob(ACode);
    if (!Reply) return false;
    TPending Pending = FRegistrationHeader;
    Pending.Body = *Reply;
    Pending.Registration = 0;
    Schedule(TClock::now() + std::chrono::milliseconds(FOptions.ReplyDelay), Pending);
  }
  Wake();
  return true;
}

void TUnitServer::SendDebugText(const std::string& AText, std::uint8_t AIndication) {
  {
    std::lock_guard Lock(FGuard);
    Schedule(TClock::now(), {TUnit::DebugText(AIndication, AText), kPhysicalIdMaster, 0, 0});
  }
  Wake();
}

void TUnitServer::SetSilent(bool AValue) { FSilent = AValue; }

// The join is skipped on the serving thread itself, where joining would throw std::system_error.
void TUnitServer::HangUp() {
  FHangUp = true;
  Wake();
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id()) FThread.join();
}

std::vector<TBody> TUnitServer::Requests() const {
  std::lock_guard Lock(FGuard);
  return FRequests;
}

TBody TUnitServer::Config() const {
  std::lock_guard Lock(FGuard);
  return FUnit.Config();
}

TBody TUnitServer::Firmware() const {
  std::lock_guard Lock(FGuard);
  return FUnit.Firmware();
}

std::vector<int> TUnitServer::Orientations() const {
  std::lock_guard Lock(FGuard);
  return FUnit.Orientations();
}

// The predicate scans every request so far, so one that came before the call returns true at once.
// ABody[0] exists because Received drops empty bodies.
bool TUnitServer::AwaitRequest(std::uint8_t ACommand, std::chrono::milliseconds ATimeout) const {
  std::unique_lock Lock(FGuard);
  return FRequestCame.wait_for(Lock, ATimeout, [&] {
    return std::any_of(FRequests.begin(), FRequests.end(),
                       [&](const TBody& ABody) { return ABody[0] == ACommand; });
  });
}

// Replies with equal due times stay in insertion order in the multimap.
void TUnitServer::Schedule(TClock::time_point ADue, TPending APending) {
  FDue.emplace(ADue, std::move(APending));
}

// A rate of 0 or below draws nothing, leaving the random sequence untouched. A rate of 1 is always
// true because the draw lies in [0, 1).
bool TUnitServer::Draw(double ARate) {
  return ARate > 0 && std::uniform_real_distribution<double>(0, 1)(FRandom) < ARate;
}

void TUnitServer::Received(const std::uint8_t* APacket) {
  // Hung up: what the same read brought after the cut never arrived.
  if (FHangUp.load()) return;
  if (Draw(FOptions.RequestDropRate)) {
    if (FOptions.Log) FOptions.Log("request dropped");
    return;
  }
  // Offsets as WireImage writes them: [1] destination, [2] sender, [3..4] id low byte first, [5]
  // body size, body from [7].
  const std::uint8_t Destination = APacket[1];
  if (Destination != kUnitId && Destination != kPhysicalIdBroadcast) return;
  const std::size_t Size = APacket[5];
  if (Size == 0) return; // no command: nothing to answer
  TBody Request(Size);
  std::memcpy(Request.data(), APacket + 7, Size);
  FRequests.push_back(Request);
  FRequestCame.notify_all();
  // For a script that must know the program has reached the unit (debug texts sent before the
  // line was opened arrive at once, before any request).
  if (FRequests.size() == 1 && FOptions.Log) FOptions.Log("first request");
  TPending Header;
  // Each reply goes back to the sender with the request's id.
  Header.Destination = APacket[2];
  Header.Id = static_cast<std::uint16_t>(APacket[3] | APacket[4] << 8);
  if (Request[0] == kCommandRegisterKey) FRegistrationHeader = Header;
  // Short-circuiting counts chunks only when the option is set and the command is a configuration
  // write. With CutAfterStoreChunk 3, the third chunk is cut.
  const bool Cut = Request[0] == kCommandWriteConfig && FOptions.CutAfterStoreChunk > 0 &&
                   ++FStoreChunks == FOptions.CutAfterStoreChunk;
  // The extra time is the transfer of body plus 8 framing bytes at 10 bits each. A 10-byte body at
  // 9600 baud gives 18 × 10,000,000 / 9600 = 18,750 µs.
  auto Due = TClock::now() + std::chrono::milliseconds(FOptions.ReplyDelay);
  // On a real line the request has only just arrived when its last byte has.
  if (FOptions.Baud > 0)
    Due += std::chrono::microseconds(static_cast<std::int64_t>(Request.size() + 8) * 10'000'000 /
                                     FOptions.Baud);
  // Handle runs before the cut check, so a cut chunk is still taken in by FUnit.
  std::vector<TUnitReply> Replies = FUnit.Handle(Request, Header.Id);
  if (Cut) {
    // Taken, never answered: the serving loop ends and the line goes.
    FHangUp = true;
    return;
  }
  for (TUnitReply& Reply : Replies) {
    TPending Pending = Header;
    Pending.Body = std::move(Reply.Body);
    Pending.Registration = Reply.Registration;
    Schedule(Due + std::chrono::milliseconds(Reply.DelayMs), std::move(Pending));
  }
}

void TUnitServer::Run() {
  // Wake-ups as close to their time as the system allows: the pacing is timed by them.
  ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
  TPacketParser Parser(TPacket2AHelper::Instance());
  // Parse is called outside FGuard, so this lock cannot deadlock against the loop's own.
  Parser.SetOnComplete([this](TPacketParser&, const std::uint8_t* APacket, bool&) {
    std::lock_guard Lock(FGuard);
    Received(APacket);
  });
  while (!FStopping.load() && !FHangUp.load()) {
    // Whatever is due now goes out; the wait lasts until the next is due.
    std::vector<TPending> Ready;
    std::optional<TClock::duration> Timeout; // none: until something happens
    {
      std::lock_guard Lock(FGuard);
      const auto Now = TClock::now();
      if (FOptions.DebugEvery > 0 && Now >= FNextDebug) {
        Schedule(Now, {TUnit::DebugText(0, "Zelmar720 stand-in"), kPhysicalIdMaster, 0, 0});
        FNextDebug = Now + std::chrono::milliseconds(FOptions.DebugEvery);
      }
      // Due replies are collected under the lock but sent after it is released, so paced writes
      // never block control calls.
      while (!FDue.empty() && FDue.begin()->first <= Now) {
        TPending Pending = std::move(FDue.begin()->second);
        FDue.erase(FDue.begin());
        // A registration answered late is sent only if it still waits.
        if (Pending.Registration == 0 || FUnit.TakeRegistration(Pending.Registration))
          Ready.push_back(std::move(Pending));
      }
      auto Next = FDue.empty() ? TClock::time_point::max() : FDue.begin()->first;
      if (FOptions.DebugEvery > 0) Next = std::min(Next, FNextDebug);
      // Next can already be past, so the wait is clamped at zero. Leaving Timeout empty makes
      // ppoll wait until a byte arrives or Wake is called.
      if (Next != TClock::time_point::max()) Timeout = std::max(Next - Now, TClock::duration(0));
    }
    for (const TPending& Pending : Ready)
      Transmit(Pending);
    // Sending takes time, so the queue is checked again before any wait.
    if (!Ready.empty()) continue;
    pollfd Watched[2] = {{FMaster, POLLIN, 0}, {FWake, POLLIN, 0}};
    // To the nanosecond: a reply due in 6.8 ms must not wait for 7.
    timespec Wait{};
    if (Timeout) {
      const auto Seconds = std::chrono::duration_cast<std::chrono::seconds>(*Timeout);
      Wait = {static_cast<time_t>(Seconds.count()),
              static_cast<long>(std::chrono::nanoseconds(*Timeout - Seconds).count())};
    }
    // A failed ppoll, such as one interrupted by a signal, just loops back.
    if (::ppoll(Watched, 2, Timeout ? &Wait : nullptr, nullptr) < 0) continue;
    // Draining the counter stops the eventfd from staying readable and spinning the loop.
    if (Watched[1].revents != 0) {
      std::uint64_t Count = 0;
      [[maybe_unused]] const auto Read = ::read(FWake, &Count, sizeof Count);
    }
    if (Watched[0].revents & POLLIN) {
      std::uint8_t Chunk[4096];
      const auto Read = ::read(FMaster, Chunk, sizeof Chunk);
      for (ssize_t I = 0; I < Read; ++I) {
        // XOR with a value from 1 to 255 always changes the byte.
        if (Draw(FOptions.RequestCorruptRate))
          Chunk[I] ^= static_cast<std::uint8_t>(1 + FRandom() % 255);
        Parser.Parse(Chunk[I]);
      }
    }
  }
  // Only a hang-up closes both ends here, so the far side sees the line go. On a normal stop the
  // destructor closes them.
  if (FHangUp.load()) {
    ::close(FMaster);
    FMaster = -1;
    ::close(FSlave);
    FSlave = -1;
  }
  FStopped = true;
}

void TUnitServer::Transmit(const TPending& APending) {
  // Silent or dropped replies are simply lost; nothing queues them again.
  if (FSilent.load()) return;
  if (Draw(FOptions.DropRate)) return;
  std::vector<std::uint8_t> Bytes;
  if (FOptions.Noise) {
    std::uniform_int_distribution<int> Noise(0, 255);
    // Adds one to eight noise bytes ahead of the packet.
    for (int I = static_cast<int>(FRandom() % 8) + 1; I > 0; --I) {
      auto Byte = static_cast<std::uint8_t>(Noise(FRandom));
      Bytes.push_back(Byte == kPacket2AMagic ? 0 : Byte); // noise, never a false start
    }
  }
  const auto Wire = WireImage(APending.Body, APending.Destination, APending.Id);
  Bytes.insert(Bytes.end(), Wire.begin(), Wire.end());
  // Corruption covers the noise bytes and the packet alike.
  if (FOptions.CorruptRate > 0)
    for (std::uint8_t& Byte : Bytes)
      if (Draw(FOptions.CorruptRate)) Byte ^= static_cast<std::uint8_t>(1 + FRandom() % 255);
  WriteAll(Bytes);
}

// At 9600 baud, ByteTime is 10^10 / 9600 ≈ 1,041,666 ns. Without a baud rate there is no sleep,
// and all bytes are offered in one write.
void TUnitServer::WriteAll(const std::vector<std::uint8_t>& ABytes) {
  // Paced: each byte leaves when a line of that speed would have sent it (10 bits a byte).
  const auto ByteTime = FOptions.Baud > 0
                            ? std::chrono::nanoseconds(10'000'000'000LL / FOptions.Baud)
                            : std::chrono::nanoseconds(0);
  auto Next = TClock::now();
  const std::size_t Step =
      FOptions.Baud > 0 ? static_cast<std::size_t>(std::max(1, FOptions.GroupBytes)) : ABytes.size();
  for (std::size_t Done = 0; Done < ABytes.size() && !FHangUp.load();) {
    if (FOptions.Baud > 0) {
      // A group leaves once its last byte would have: never before the line could carry it.
      Next += ByteTime * static_cast<std::int64_t>(std::min(Step, ABytes.size() - Done));
      const auto Seconds =
          std::chrono::duration_cast<std::chrono::seconds>(Next.time_since_epoch());
      const timespec Until{static_cast<time_t>(Seconds.count()),
                           static_cast<long>((Next.time_since_epoch() - Seconds).count())};
      ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &Until, nullptr);
    }
    const auto Written =
        ::write(FMaster, ABytes.data() + Done, std::min(Step, ABytes.size() - Done));
    // After a partial write, the remaining bytes go on the next pass.
    if (Written > 0) {
      Done += static_cast<std::size_t>(Written);
    } else if (errno == EAGAIN) {
      pollfd Room{FMaster, POLLOUT, 0};
      ::poll(&Room, 1, 100);
    } else {
      // Any other error abandons the rest of the bytes; a hang-up also ends the loop.
      return; // the line is gone
    }
  }
}

} // namespace Zelmar::Simulator
