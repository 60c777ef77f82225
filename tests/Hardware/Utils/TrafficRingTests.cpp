// The traffic ring holds exactly the newest bytes, in order, whichever thread records them.

#include "Hardware/Utils/TrafficRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

namespace Zelmar {
namespace {

// ACount consecutive byte values starting at AFirst. All totals used here stay below 256, so every
// byte value is unique and shows its position.
std::vector<std::uint8_t> Bytes(std::size_t ACount, std::uint8_t AFirst) {
  std::vector<std::uint8_t> Result(ACount);
  std::iota(Result.begin(), Result.end(), AFirst);
  return Result;
}

// Joins the snapshot's chunks, in order, into one byte stream, so tests can compare contents
// without regard to where chunks begin.
std::vector<std::uint8_t> Held(const TTrafficRing& ARing) {
  std::vector<std::uint8_t> Result;
  for (const TTrafficChunk& Chunk : ARing.Snapshot())
    Result.insert(Result.end(), Chunk.Bytes.begin(), Chunk.Bytes.end());
  return Result;
}

TEST(TrafficRing, KeepsExactlyTheNewestBytesAcrossChunks) {
  struct TCase {
    const char* Name;
    std::vector<std::size_t> Chunks; // sizes recorded in turn, bytes numbered on from 0
    std::size_t Capacity;
  };
  // With {5,5} and capacity 7, bytes 0..9 are recorded and 3..9 are kept, so the first chunk keeps
  // only its last two bytes. With {3,20} and capacity 6, bytes 17..22 are kept, all from the big
  // chunk.
  for (const TCase& Case : std::vector<TCase>{
           {"fits", {3, 4}, 10},
           {"oldest chunk dropped whole", {4, 4, 4}, 8},
           {"oldest chunk cut at its front", {5, 5}, 7},
           {"one chunk larger than the ring", {3, 20}, 6},
       }) {
    SCOPED_TRACE(Case.Name);
    TTrafficRing Ring(Case.Capacity);
    std::vector<std::uint8_t> All;
    for (std::size_t Size : Case.Chunks) {
      // Numbering continues from the bytes recorded so far.
      const auto Chunk = Bytes(Size, static_cast<std::uint8_t>(All.size()));
      Ring.Record(tdSent, 1, Chunk.data(), Chunk.size());
      All.insert(All.end(), Chunk.begin(), Chunk.end());
    }
    // Kept = min(total recorded, capacity). For example, 12 bytes recorded into a capacity of 8
    // keep 8.
    const std::size_t Kept = std::min(All.size(), Case.Capacity);
    EXPECT_EQ(Ring.Size(), Kept);
    EXPECT_EQ(Held(Ring),
              std::vector<std::uint8_t>(All.end() - static_cast<std::ptrdiff_t>(Kept), All.end()));
  }
}

TEST(TrafficRing, ShowsBothWaysInOrderWithTimeAndLink) {
  TTrafficRing Ring;
  const std::uint8_t Sent[] = {0x2A, 0x05, 0xFF};
  const std::uint8_t Received[] = {0x2A, 0x00};
  // A whole second plus 7 ms, so the formatted time ends in ".007".
  const auto Time =
      std::chrono::system_clock::from_time_t(1700000000) + std::chrono::milliseconds(7);
  Ring.Record(tdSent, 3, Sent, sizeof Sent, Time);
  Ring.Record(tdReceived, 3, Received, sizeof Received, Time);
  const std::string Text = FormatTraffic(Ring.Snapshot());
  const auto Newline = Text.find('\n');
  ASSERT_NE(Newline, std::string::npos);
  // One line per chunk: time, direction arrow, link, then the bytes in uppercase hex. The second
  // search starts after the first newline, so the received chunk must follow the sent one.
  EXPECT_NE(Text.find(".007 -> 3 2A 05 FF\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find(".007 <- 3 2A 00\n", Newline), std::string::npos) << Text;
}

// A kept text is read back into its chunks, to be masked again before it leaves the user's hands;
// a line that is no chunk's is left out, never passed on as it is.
TEST(TrafficRing, AKeptTextReadsBackIntoItsChunks_AndOtherLinesAreLeftOut) {
  // The second chunk is 994 ms later, at 1.001 s, so its time rolls into the next second.
  const auto Time =
      std::chrono::system_clock::from_time_t(1700000000) + std::chrono::milliseconds(7);
  const std::vector<TTrafficChunk> Chunks = {
      {Time, tdSent, 3, {0x2A, 0x05, 0xFF}},
      {Time + std::chrono::milliseconds(994), tdReceived, 12, {0x00}},
  };
  const std::string Text = FormatTraffic(Chunks);
  // Preset to 9 so the test shows that ParseTraffic sets the count rather than leaving it alone.
  std::size_t Skipped = 9;
  const std::vector<TTrafficChunk> Read = ParseTraffic(Text, &Skipped);
  ASSERT_EQ(Read.size(), Chunks.size());
  EXPECT_EQ(Skipped, 0u);
  for (std::size_t I = 0; I < Chunks.size(); ++I) {
    EXPECT_EQ(Read[I].Time, Chunks[I].Time);
    EXPECT_EQ(Read[I].Direction, Chunks[I].Direction);
    EXPECT_EQ(Read[I].Link, Chunks[I].Link);
    EXPECT_EQ(Read[I].Bytes, Chunks[I].Bytes);
  }
  const std::string Line = Text.substr(0, Text.find('\n') + 1);
  // Each of these lines must be skipped: text of no chunk form, the line's first 24 characters
  // followed by an unknown arrow, a lone hex digit, non-hex text run on after the bytes, and a
  // line cut off before its bytes.
  for (const std::string& Other :
       {std::string("noise\n"), Line.substr(0, 24) + "=> 3 2A\n",
        Line.substr(0, Line.size() - 1) + " 4\n", Line.substr(0, Line.size() - 1) + "ZZ\n",
        Line.substr(0, Line.find(" 2A")) + "\n"}) {
    SCOPED_TRACE(Other);
    // The good line after the bad one must still be read: one chunk read, one line skipped.
    EXPECT_EQ(ParseTraffic(Other + Line, &Skipped).size(), 1u);
    EXPECT_EQ(Skipped, 1u);
  }
}

// Two writers each record 5000 chunks of 7 bytes, 70000 bytes in all, far past the capacity, so
// the ring ends full. Each chunk is filled with its writer's mark, which is also its link, so
// mixed writers would show as a foreign byte.
TEST(TrafficRing, ThreadsRecordingAtOnceLeaveWholeChunksWithinTheCapacity) {
  constexpr std::size_t kCapacity = 1000, kChunk = 7;
  TTrafficRing Ring(kCapacity);
  auto Writer = [&Ring](std::uint8_t AMark) {
    const std::vector<std::uint8_t> Chunk(kChunk, AMark);
    for (int I = 0; I < 5000; ++I)
      Ring.Record(AMark == 1 ? tdSent : tdReceived, AMark, Chunk.data(), Chunk.size());
  };
  std::thread First(Writer, 1), Second(Writer, 2);
  First.join();
  Second.join();
  EXPECT_EQ(Ring.Size(), kCapacity);
  const auto Chunks = Ring.Snapshot();
  for (std::size_t I = 0; I < Chunks.size(); ++I) {
    // Only the oldest chunk may have been cut; each holds its own writer's bytes only.
    if (I > 0) {
      // 1000 = 142 × 7 + 6, so whole chunks fill all but 6 bytes, and only the oldest chunk may be
      // cut.
      EXPECT_EQ(Chunks[I].Bytes.size(), kChunk);
    }
    for (std::uint8_t Byte : Chunks[I].Bytes)
      EXPECT_EQ(Byte, Chunks[I].Link);
  }
}

} // namespace
} // namespace Zelmar
