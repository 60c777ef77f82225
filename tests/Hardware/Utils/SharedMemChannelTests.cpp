/*
 * Exercises a byte ring's wrap-around and overwrite rules, then a shared-memory channel: its
 * settings checks, its refusal of a corrupt header written by the other side, and a two-process
 * echo. For the echo, the server test re-runs this same binary with a filter that selects only the
 * disabled client test, and passes it the memory name through an environment variable. The server
 * sends one message at a time and waits for its echo before sending the next, so the 64-byte rings
 * never hold more than one 40-byte message.
 */
#include "Hardware/Utils/CyclicBuffer.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SharedMemChannel.h"
#include "Hardware/Utils/SharedMemory.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Zelmar {
namespace {

std::string ReadRing(TCyclicBuffer& ARing, std::int32_t AMost) {
  std::string Out(static_cast<std::size_t>(AMost), '\0');
  ARing.ReadData(Out.data(), AMost);
  // The tests expect the string to shrink to the bytes actually read ("efghijk" from a request for
  // 10), so this relies on ReadData lowering AMost the way WriteData lowers its count.
  Out.resize(static_cast<std::size_t>(AMost));
  return Out;
}

TEST(CyclicBuffer, ReadsAndWritesWrapAroundTheRing) {
  TCyclicBuffer Ring;
  std::int32_t Size = 1;
  EXPECT_EQ(ErrorMessage([&] { Ring.WriteData("x", Size); }), "Buffer have not been allocated");
  Ring.SetSize(8);
  // A ring of size 8 holds at most 7 bytes.
  EXPECT_EQ(Ring.Available(), 7);
  std::int32_t Count = 5;
  Ring.WriteData("abcde", Count);
  EXPECT_EQ(ReadRing(Ring, 4), "abcd");
  Count = 10;
  Ring.WriteData("fghijklmno", Count); // the ring's end is passed; 7 fit
  // After writing 5 bytes and reading 4, only 'e' is left, so 6 of the 10 bytes fit. Count is
  // lowered to 6, and the ring then holds its full 7.
  EXPECT_EQ(Count, 6);
  EXPECT_EQ(Ring.Count(), 7);
  EXPECT_EQ(Ring.Available(), 0);
  EXPECT_EQ(ReadRing(Ring, 10), "efghijk");
  EXPECT_TRUE(Ring.Empty());
}

TEST(CyclicBuffer, AnOverwritableRingGivesUpItsOldestBytes) {
  TCyclicBuffer Ring(true);
  Ring.SetSize(8);
  EXPECT_EQ(Ring.MaximalAvailable(), 7);
  std::int32_t Count = 5;
  Ring.WriteData("abcde", Count);
  Count = 4;
  Ring.WriteData("fghi", Count);
  EXPECT_EQ(Count, 4);
  // The two writes put 9 bytes into 7 places, so the oldest two, "ab", are dropped, yet the second
  // write still reports all 4 of its bytes.
  EXPECT_EQ(ReadRing(Ring, 10), "cdefghi");
}

// A shared-memory channel of its own per test run.
std::string UniqueName(const char* AWhat) {
  return std::string("test-") + AWhat + "-" + std::to_string(::getpid());
}

TEST(SharedMemChannel, SettingsAreCheckedAndAClientNeedsItsServer) {
  TSharedMemChannel Channel;
  EXPECT_EQ(ErrorMessage([&] { Channel.SetActive(true); }), "Specify name of shared memory.");
  Channel.SetMemoryName(UniqueName("settings"));
  EXPECT_EQ(ErrorMessage([&] { Channel.SetActive(true); }), "Specify size of shared memory.");
  Channel.SetMemorySize(64);
  Channel.SetMode(cmClient);
  EXPECT_THROW(Channel.SetActive(true), TOSError); // no server has made the memory
  EXPECT_FALSE(Channel.Active());
  Channel.SetMode(cmServer);
  Channel.SetActive(true);
  // The size is checked even though the new value is smaller.
  EXPECT_EQ(ErrorMessage([&] { Channel.SetMemorySize(8); }), "Cannot change active channel");
}

// The header is the other process's: a corrupt one is refused with a clear error.
TEST(SharedMemChannel, ACorruptHeaderIsRefused) {
  const std::string Name = UniqueName("corrupt");
  TSharedMemChannel Server;
  Server.SetMemoryName(Name);
  Server.SetMemorySize(64);
  std::mutex Guard;
  std::string Told;
  TEvent Failed(true);
  Server.SetOnCriticalError([&](TChannel&, const std::string& AMessage) {
    std::lock_guard Lock(Guard);
    Told = AMessage;
    Failed.Set();
  });
  Server.SetActive(true);
  {
    TSharedBlock Peer(Name + "Read", false, 0);
    // A second mapping of the block the server reads from; it spans the 64-byte ring plus the
    // header.
    ASSERT_EQ(Peer.Size(), 64 + TSharedCyclicBuffer::kHeaderSize);
    static_cast<std::int32_t*>(Peer.Address())[1] = 1 << 20; // head far outside the ring
  }
  // The corruption is noticed only when a read touches the header. It is reported through the
  // critical-error handler rather than thrown here, hence the event and the lock.
  auto Read = Server.CreateOperation();
  Read->SetSelfAllocated(true);
  Read->SetSize(4);
  Read->SetActive(true);
  Await(Failed, "the corrupt header to be reported");
  std::lock_guard Lock(Guard);
  EXPECT_EQ(Told, "Corrupt shared memory header");
}

// The client side of the exchange below, run in a process of its own.
TEST(DISABLED_SharedMemPeer, EchoClient) {
  const char* Name = std::getenv("ZELMAR_SHM_PEER");
  ASSERT_NE(Name, nullptr);
  TSharedMemChannel Client;
  Client.SetMemoryName(Name);
  Client.SetMemorySize(64);
  Client.SetMode(cmClient);
  Client.SetActive(true);
  std::atomic<int> Echoed = 0;
  TEvent Done(true);
  auto Reader = Client.CreateOperation();
  Reader->SetSelfAllocated(true);
  Reader->SetSize(40);
  Reader->SetOnTransferred([&](TTransferOperation& A, bool& AReset) {
    // Partial transfers are ignored until all 40 bytes of a message are in.
    if (A.TransferredSize() < A.Size()) return;
    // The echo outlives this callback: it is released from its owner and frees itself once
    // complete.
    auto* Echo = Client.CreateOperation().release();
    Echo->SetKind(okWrite);
    Echo->SetSelfAllocated(true);
    Echo->SetSize(A.Size());
    std::copy(A.Buffer(), A.Buffer() + A.Size(), Echo->Buffer());
    Echo->SetFreeOnComplete(true);
    // Done once the last echo is written: closing earlier would complete it unsent.
    Echo->SetOnComplete([&](TTransferOperation& AEcho) {
      if (AEcho.Succeeded() && ++Echoed == 20) Done.Set();
    });
    Echo->SetActive(true);
    // Lets the same reader take the next message, so one operation serves all twenty.
    AReset = true;
  });
  Reader->SetActive(true);
  Await(Done, "the twenty echoes to be written");
  Client.SetActive(false);
}

// A server and a client in two processes echo 20 messages of 40 bytes through 64-byte rings,
// which wrap around again and again.
TEST(SharedMemChannel, AServerAndAClientInTwoProcessesExchangeThroughWrappingRings) {
  const std::string Name = UniqueName("echo");
  TSharedMemChannel Server;
  Server.SetMemoryName(Name);
  Server.SetMemorySize(64);
  Server.SetActive(true);

  const std::string Variable = "ZELMAR_SHM_PEER=" + Name;
  std::vector<char*> Environment;
  // The child gets the parent's environment plus the peer variable, in a null-terminated array as
  // posix_spawn requires.
  for (char** Entry = environ; *Entry; ++Entry)
    Environment.push_back(*Entry);
  Environment.push_back(const_cast<char*>(Variable.c_str()));
  Environment.push_back(nullptr);
  // On Linux this path names the running binary, so the child is this same test program.
  char Program[] = "/proc/self/exe";
  char Filter[] = "--gtest_filter=DISABLED_SharedMemPeer.EchoClient";
  char Disabled[] = "--gtest_also_run_disabled_tests";
  char* Arguments[] = {Program, Filter, Disabled, nullptr};
  pid_t Peer = 0;
  ASSERT_EQ(::posix_spawn(&Peer, Program, nullptr, nullptr, Arguments, Environment.data()), 0);

  std::mutex Guard;
  std::string Back;
  TEvent Got(false);
  auto Reader = Server.CreateOperation();
  Reader->SetSelfAllocated(true);
  Reader->SetSize(40);
  Reader->SetOnTransferred([&](TTransferOperation& A, bool& AReset) {
    if (A.TransferredSize() < A.Size()) return;
    std::lock_guard Lock(Guard);
    Back.append(reinterpret_cast<const char*>(A.Buffer()), static_cast<std::size_t>(A.Size()));
    AReset = true;
    Got.Set();
  });
  Reader->SetActive(true);
  std::string Sent;
  for (int Message = 0; Message < 20; ++Message) {
    std::string Text(40, '\0');
    for (int I = 0; I < 40; ++I)
      Text[I] = static_cast<char>('A' + (Message * 7 + I) % 26);
    TEvent Written(true);
    auto Write = Server.CreateOperation();
    Write->SetKind(okWrite);
    // The operation writes straight from Text, which stays alive because the loop waits for the
    // write to complete.
    Write->SetBuffer(reinterpret_cast<std::uint8_t*>(Text.data()));
    Write->SetSize(40);
    Write->SetOnComplete([&](TTransferOperation&) { Written.Set(); });
    Write->SetActive(true);
    Await(Written, "a message to be written");
    Await(Got, "its echo"); // the client must have it before the next one overwrites
    Sent += Text;
  }
  int Status = 0;
  ASSERT_EQ(::waitpid(Peer, &Status, 0), Peer);
  // The child exits with status 0 only if its client test passed.
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
  std::lock_guard Lock(Guard);
  // The echoes must come back byte for byte and in the order sent.
  EXPECT_EQ(Back, Sent);
}

} // namespace
} // namespace Zelmar
