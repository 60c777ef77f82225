/*
 * Exercises TCommunicationChannel end to end over a pseudo-terminal: the channel opens the
 * terminal's device path, transfer operations from CreateOperation read and write through it, and
 * their notices are checked against what the test feeds into or drains from the other end. Queued
 * reads run one at a time in activation order, and each runs until it completes, times out or is
 * deactivated. Settings pass from the channel's DCB to the open line, and the line gets its own
 * settings back on closing. Port settings are refused while the channel is open, and a hang-up
 * makes the channel report once and close itself.
 */
#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"
#include "Pty.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace Zelmar {
namespace {

class CommunicationChannelTest : public testing::Test {
protected:
  // Declared before Channel, so it is destroyed after it: the channel always closes while the
  // terminal still exists.
  TPty Pty;
  TCommunicationChannel Channel;

  // Every fixture test starts with the channel open on the pseudo-terminal; a test that needs it
  // closed calls SetActive(false) itself.
  void SetUp() override {
    Channel.SetDevicePath(Pty.Path);
    Channel.SetActive(true);
  }

  // An operation with its own buffer whose completion and transferred notices are recorded.
  struct TRecorded {
    std::unique_ptr<TTransferOperation> Operation;
    TEvent Completed{true};
    std::mutex Guard;
    std::vector<int> Increments; // guarded: bytes each notice added
    int Last = 0;
    // Builds a self-allocated operation of ASize bytes; notices arrive on another thread, so the
    // recorded increments sit behind Guard.
    TRecorded(TChannel& AChannel, TOperationKind AKind, std::int32_t ASize) {
      Operation = AChannel.CreateOperation();
      Operation->SetKind(AKind);
      Operation->SetSelfAllocated(true);
      Operation->SetSize(ASize);
      // Records each notice as the growth of TransferredSize since the previous one: totals of 37
      // then 38 record 37 and 1.
      Operation->SetOnTransferred([this](TTransferOperation& A, bool&) {
        std::lock_guard Lock(Guard);
        Increments.push_back(A.TransferredSize() - Last);
        Last = A.TransferredSize();
      });
      Operation->SetOnComplete([this](TTransferOperation&) { Completed.Set(); });
    }
    // Returns a copy taken under the lock, so callers can index it while notices keep coming.
    std::vector<int> Seen() {
      std::lock_guard Lock(Guard);
      return Increments;
    }
    // Only the first TransferredSize bytes of the buffer are returned, not the whole allocation.
    std::string Bytes() const {
      return {reinterpret_cast<const char*>(Operation->Buffer()),
              static_cast<std::size_t>(Operation->TransferredSize())};
    }
  };
};

TEST_F(CommunicationChannelTest, BytesArriveCompleteAndInOrderThroughAnEndlessReader) {
  std::mutex Guard;
  std::string Received;
  // One 10240-byte buffer serves all input, though 60 chunks of 1 to 700 bytes can add up to far
  // more.
  auto Reader = Channel.CreateOperation();
  Reader->SetSelfAllocated(true);
  Reader->SetSize(10240);
  // Received can equal Sent only if setting AReset makes each notice's buffer hold just the bytes
  // not yet appended; otherwise data would be appended twice.
  Reader->SetOnTransferred([&](TTransferOperation& A, bool& AReset) {
    std::lock_guard Lock(Guard);
    Received.append(reinterpret_cast<const char*>(A.Buffer()),
                    static_cast<std::size_t>(A.TransferredSize()));
    AReset = true;
  });
  Reader->SetActive(true);
  // Fixed seed: the same chunk sizes and byte values on every run.
  std::mt19937 Random(7);
  std::string Sent;
  for (int Chunk = 0; Chunk < 60; ++Chunk) {
    std::string Part(1 + Random() % 700, '\0');
    for (char& Byte : Part)
      Byte = static_cast<char>(Random());
    Pty.Send(Part);
    Sent += Part;
  }
  AwaitTrue(
      [&] {
        std::lock_guard Lock(Guard);
        return Received.size() >= Sent.size();
      },
      "every byte sent");
  std::lock_guard Lock(Guard);
  EXPECT_EQ(Received, Sent);
}

TEST_F(CommunicationChannelTest, AReadAsksForWhatIsWaitingOrOneByte) {
  Pty.Send(std::string(37, 'a'));
  // The 37 bytes wait before the read starts, so its first chunk shows it asks for all that waits
  // rather than its full 40.
  AwaitTrue([&] { return BytesWaiting(Channel.FileHandle()) == 37; }, "37 bytes waiting");
  TRecorded Read(Channel, okRead, 40);
  Read.Operation->SetActive(true);
  AwaitTrue([&] { return Read.Seen().size() == 1; }, "the first chunk");
  // With nothing waiting, the next chunk is a single byte.
  Pty.Send("b");
  AwaitTrue([&] { return Read.Seen().size() == 2; }, "the second chunk");
  Pty.Send("cd");
  // 37 + 1 + 2 = 40 fills the read, so it may already have completed; either way only the first
  // two increments are checked.
  Read.Operation->SetActive(false); // or it has completed: 40 bytes
  EXPECT_EQ(Read.Seen()[0], 37);
  EXPECT_EQ(Read.Seen()[1], 1);
}

TEST_F(CommunicationChannelTest, AWriteGoesOutInChunksOfTheWriteBufferSize) {
  TRecorded Write(Channel, okWrite, 5000);
  for (int I = 0; I < 5000; ++I)
    Write.Operation->Buffer()[I] = static_cast<std::uint8_t>(I * 7);
  Write.Operation->SetActive(true);
  // Draining the other end lets the write proceed; 5000 bytes in chunks of at most 4096 need at
  // least two notices.
  const std::string Got = Pty.Receive(5000);
  Await(Write.Completed, "the write");
  EXPECT_TRUE(Write.Operation->Succeeded());
  EXPECT_EQ(Got, std::string(reinterpret_cast<const char*>(Write.Operation->Buffer()), 5000));
  const std::vector<int> Chunks = Write.Seen();
  EXPECT_GE(Chunks.size(), 2u);
  for (int Chunk : Chunks)
    EXPECT_LE(Chunk, 4096);
}

TEST_F(CommunicationChannelTest, ClosingCompletesAWriteInProgressUnsucceeded) {
  // Nobody reads the other end: a large write fills the line and waits.
  TRecorded Write(Channel, okWrite, 1 << 20);
  Write.Operation->SetActive(true);
  // Waits until bytes have gone out, so the close meets a write that is under way rather than one
  // still queued.
  AwaitTrue([&] { return !Write.Seen().empty(); }, "the line to take some bytes");
  Channel.SetActive(false);
  // Checked without waiting: SetActive(false) has already completed the write when it returns.
  EXPECT_TRUE(Write.Completed.IsSet());
  EXPECT_FALSE(Write.Operation->Succeeded());
  EXPECT_EQ(Channel.FileHandle(), -1);
}

// Linux ports have no write time-out: the write queue keeps the port's (multiplier x bytes +
// constant) with its timer.
TEST_F(CommunicationChannelTest, AWriteTheLineDoesNotTakeEndsAtThePortsWriteTimeOut) {
  // The allowed total is 0 x bytes + 20, so the write ends at that constant while nobody reads.
  Channel.CommunicationTimeouts().SetWriteTotalTimeoutMultiplier(0);
  Channel.CommunicationTimeouts().SetWriteTotalTimeoutConstant(20);
  TRecorded Write(Channel, okWrite, 1 << 20); // nobody reads the other end
  Write.Operation->SetActive(true);
  Await(Write.Completed, "the write time-out");
  EXPECT_FALSE(Write.Operation->Succeeded());
  // Some bytes went out before the time-out; the write fails, yet the channel stays open.
  EXPECT_GT(Write.Operation->TransferredSize(), 0);
  EXPECT_TRUE(Channel.Active());
}

TEST_F(CommunicationChannelTest, ATimeOutEndsTheHeadOnlyAndACancelStartsTheNext) {
  TRecorded Slow(Channel, okRead, 4), Cancelled(Channel, okRead, 4), Last(Channel, okRead, 3);
  // Only Slow gets a time-out, 30; the others have automatic time-out off and none set, so only
  // data or deactivation ends them.
  Slow.Operation->SetAutoTimeout(false);
  Slow.Operation->SetTimeout(30);
  Cancelled.Operation->SetAutoTimeout(false); // no time-out
  Last.Operation->SetAutoTimeout(false);
  std::atomic<int> Started = 0;
  Cancelled.Operation->SetOnStart([&](TTransferOperation&) { ++Started; });
  // Activated in this order, the reads queue behind Slow, so Cancelled starts only once Slow has
  // timed out.
  Slow.Operation->SetActive(true);
  Cancelled.Operation->SetActive(true);
  Last.Operation->SetActive(true);
  Await(Slow.Completed, "the time-out");
  EXPECT_FALSE(Slow.Operation->Succeeded());
  AwaitTrue([&] { return Started == 1; }, "the next read to start");
  // Deactivating the running head completes it at once and lets Last start.
  Cancelled.Operation->SetActive(false);
  EXPECT_TRUE(Cancelled.Completed.IsSet());
  // Three bytes fill Last's 3-byte buffer, so it completes succeeded with exactly them.
  Pty.Send("xyz");
  Await(Last.Completed, "the last read");
  EXPECT_TRUE(Last.Operation->Succeeded());
  EXPECT_EQ(Last.Bytes(), "xyz");
}

TEST_F(CommunicationChannelTest, SettingsReachTheLineAndTheLineGetsItsOwnBack) {
  Channel.SetActive(false);
  // Read with the channel closed, as the baseline that closing must restore.
  const TCommBlock Before = ReadCommBlock(Pty.Slave);
  Channel.SetActive(true);
  Channel.CommunicationDCB().SetBaudRate(cbr115200);
  Channel.CommunicationDCB().SetOutxCtsFlow(true);
  // Changes made while open reach the line at once; Flags bit 2 follows CTS flow, as the DCB line
  // test also checks.
  TCommBlock Line = ReadCommBlock(Channel.FileHandle());
  EXPECT_EQ(Line.BaudRate, 115200u);
  EXPECT_NE(Line.Flags & 1u << 2, 0u);
  Channel.SetActive(false);
  // Closing gives the line back its own settings while the DCB keeps the changed ones.
  EXPECT_EQ(ReadCommBlock(Pty.Slave), Before);
  EXPECT_EQ(Channel.CommunicationDCB().BaudRate(), cbr115200); // kept for the next opening
}

TEST_F(CommunicationChannelTest, PortSettingsAreFrozenWhileOpen) {
  const std::string Frozen = "Cannot change active channel";
  // Each port setter throws the same message while the channel is open.
  EXPECT_EQ(ErrorMessage([&] { Channel.SetCommPortIndex(3); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Channel.SetDevicePath("/dev/ttyS1"); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Channel.SetWriteBufferSize(16); }), Frozen);
  Channel.SetActive(false);
  // With no device path the path comes from the port index: index 12 gives /dev/ttyS11.
  Channel.SetDevicePath("");
  Channel.SetCommPortIndex(12);
  EXPECT_EQ(Channel.PortPath(), "/dev/ttyS11");
}

TEST(CommunicationChannel, OpeningWhatIsNoFreeTerminalFailsAndLeavesItInactive) {
  TPty Pty;
  TCommunicationChannel Holder;
  Holder.SetDevicePath(Pty.Path);
  Holder.SetActive(true);
  // A missing file, a device that is not a terminal, and a terminal Holder already holds open:
  // each open throws TOSError.
  for (const std::string& Path :
       {std::string("/nonexistent/ttyZ9"), std::string("/dev/null"), Pty.Path}) {
    TCommunicationChannel Channel;
    Channel.SetDevicePath(Path);
    EXPECT_THROW(Channel.SetActive(true), TOSError) << Path;
    EXPECT_FALSE(Channel.Active()) << Path;
  }
}

TEST(CommunicationChannel, AHangUpIsToldOnceAndTheChannelClosesItself) {
  auto Pty = std::make_unique<TPty>();
  TCommunicationChannel Channel;
  Channel.SetDevicePath(Pty->Path);
  std::atomic<int> Told = 0;
  TEvent Failed(true);
  // Counts critical-error reports; the hang-up must produce exactly one.
  Channel.SetOnCriticalError([&](TChannel&, const std::string&) {
    ++Told;
    Failed.Set();
  });
  Channel.SetActive(true);
  auto Reader = Channel.CreateOperation();
  Reader->SetSelfAllocated(true);
  Reader->SetSize(16);
  TEvent Completed(true);
  Reader->SetOnComplete([&](TTransferOperation&) { Completed.Set(); });
  Reader->SetActive(true);
  ::close(Pty->Master); // the device goes
  Pty->Master = -1;
  Await(Failed, "the hang-up to be told");
  Await(Completed, "the read to complete");
  // The channel closes by itself after the hang-up; the test never calls SetActive(false).
  AwaitTrue([&] { return !Channel.Active(); }, "the channel to close");
  EXPECT_FALSE(Reader->Succeeded());
  EXPECT_EQ(Told, 1);
  // A fresh pseudo-terminal shows the channel can open again after closing itself.
  Pty = std::make_unique<TPty>(); // and a port can be opened again
  Channel.SetDevicePath(Pty->Path);
  Channel.SetActive(true);
  EXPECT_TRUE(Channel.Active());
}

} // namespace
} // namespace Zelmar
