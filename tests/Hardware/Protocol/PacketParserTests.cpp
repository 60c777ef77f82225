#include "Hardware/Protocol/CRC8.h"
#include "Hardware/Protocol/PacketParser.h"
#include "PacketFixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Zelmar {
namespace {

// Feeds bytes and collects what the parser finds, and how many bytes it skipped.
struct TCollector {
  TPacketParser Parser{TPacket2AHelper::Instance()};
  std::vector<TBytes> Packets;
  int Skipped = 0;
  TCollector() {
    Parser.SetOnComplete([this](TPacketParser&, const std::uint8_t* APacket, bool&) {
      Packets.emplace_back(APacket, APacket + kPacket2AHeaderSize + APacket[kOffsetLen] +
                                        kPacket2AFooterSize);
    });
    Parser.SetOnSkip([this](TPacketParser&, std::uint8_t) { ++Skipped; });
  }
  void Feed(const TBytes& ABytes) {
    for (std::uint8_t Byte : ABytes)
      Parser.Parse(Byte);
  }
};

TBytes Join(std::initializer_list<TBytes> AParts) {
  TBytes Result;
  for (const TBytes& Part : AParts)
    Result.insert(Result.end(), Part.begin(), Part.end());
  return Result;
}

TEST(PacketParser, FindsPacketsInCraftedStreams) {
  const TBytes A = Packet(1, {0x54});
  const TBytes B = Packet(2, {0x07, 3, 9, 8, 7});
  const TBytes Empty = Packet(3, {});
  // A header that claims a body and whose CRC is wrong, holding the start of A.
  TBytes BadHeader = {kPacket2AMagic, 0x11};
  BadHeader.insert(BadHeader.end(), A.begin(), A.begin() + 5);
  ASSERT_NE(TCRC8::GetInstanceIButton().Compute(BadHeader.data(), 6), BadHeader[6]);
  // A packet whose body holds B and whose footer is wrong.
  TBytes BadBody = Packet(4, Join({{0x99}, B}));
  BadBody.back() ^= 0xFF;

  struct TCase {
    const char* Name;
    TBytes Stream;
    std::vector<TBytes> Found;
  };
  const TCase Cases[] = {
      {"noise, then a packet", Join({{1, 2, 0x2B, 0xFF}, A}), {A}},
      {"two back to back", Join({A, B}), {A, B}},
      {"an empty body completes after 8 bytes", Join({Empty, A}), {Empty, A}},
      {"a bad header holding a packet's start",
       Join({BadHeader, TBytes(A.begin() + 5, A.end())}),
       {A}},
      {"a bad body holding a packet", Join({BadBody, A}), {B, A}},
  };
  for (const TCase& Case : Cases) {
    TCollector Collector;
    Collector.Feed(Case.Stream);
    EXPECT_EQ(Collector.Packets, Case.Found) << Case.Name;
    EXPECT_EQ(Collector.Parser.State(), ppsMagic) << Case.Name;
  }
}

// A false start whose header passes its check with Len 255: the parser collects 256 more
// bytes before the body check fails, then searches them again: the packets inside come late
// but are not lost.
TEST(PacketParser, AFalseStartClaimingTheLongestBodyLosesNothing) {
  const TBytes A = Packet(10, {0x01, 0x02});
  const TBytes B = Packet(11, TBytes(100, 0x55));
  // A valid header with Len 255, a body holding A and B, and a wrong footer.
  TBytes False = Packet(12, Join({A, B, TBytes(255 - A.size() - B.size(), 0x11)}));
  False.back() ^= 0x01;
  const TBytes Stream = Join({False, TBytes(40, 0x00)});
  TCollector Collector;
  Collector.Feed(TBytes(Stream.begin(), Stream.begin() + 7 + A.size() + B.size()));
  EXPECT_TRUE(Collector.Packets.empty()); // still collecting the false body
  Collector.Feed(TBytes(Stream.begin() + 7 + A.size() + B.size(), Stream.end()));
  EXPECT_EQ(Collector.Parser.State(), ppsMagic);
  EXPECT_EQ(Collector.Packets, (std::vector<TBytes>{A, B}));
}

TEST(PacketParser, AHandlerThatKeepsTheParserStopsItUntilReset) {
  TCollector Collector;
  Collector.Parser.SetOnComplete([&](TPacketParser&, const std::uint8_t*, bool& AIsReset) {
    Collector.Packets.push_back({});
    AIsReset = false;
  });
  const TBytes A = Packet(1, {0x54});
  Collector.Feed(Join({A, A}));
  EXPECT_EQ(Collector.Packets.size(), 1u);
  EXPECT_EQ(Collector.Skipped, static_cast<int>(A.size()));
  Collector.Parser.Reset();
  Collector.Feed(A);
  EXPECT_EQ(Collector.Packets.size(), 2u);
}

// Valid packets among noise and corrupted packets: the parser finds exactly what a slow scan
// for the leftmost valid packet finds, and so every valid packet that no corruption touches,
// once and in order (unless noise happens to pass both checks and swallow it, which the scan
// shows; with this seed that happens in a few rounds only).
TEST(PacketParser, RandomStreamsOfPacketsNoiseAndCorruption) {
  std::mt19937 Random(2024);
  const TPacket2AHelper& Helper = TPacket2AHelper::Instance();
  int Clean = 0;
  for (int Round = 0; Round < 50; ++Round) {
    TBytes Stream;
    std::vector<TBytes> Valid;
    for (int Item = 0; Item < 60; ++Item) {
      TBytes Body(Random() % 40);
      for (auto& Byte : Body)
        Byte = static_cast<std::uint8_t>(Random() % 4 == 0 ? kPacket2AMagic : Random());
      TBytes Wire = Packet(static_cast<std::uint16_t>(Random()), Body);
      switch (Random() % 4) {
      case 0: { // noise, rich in magic bytes
        TBytes Noise(Random() % 20);
        for (auto& Byte : Noise)
          Byte = static_cast<std::uint8_t>(Random() % 3 == 0 ? kPacket2AMagic : Random());
        Stream.insert(Stream.end(), Noise.begin(), Noise.end());
        break;
      }
      case 1: // corrupted somewhere after its magic
        Wire[1 + Random() % (Wire.size() - 1)] ^= static_cast<std::uint8_t>(1 + Random() % 255);
        Stream.insert(Stream.end(), Wire.begin(), Wire.end());
        break;
      default:
        Stream.insert(Stream.end(), Wire.begin(), Wire.end());
        Valid.push_back(Wire);
        break;
      }
    }
    Stream.insert(Stream.end(), 300, 0x00); // settles every attempt still open
    TCollector Collector;
    // In chunks of random size, as a channel delivers them.
    for (std::size_t At = 0; At < Stream.size();) {
      const std::size_t Chunk = std::min<std::size_t>(1 + Random() % 64, Stream.size() - At);
      Collector.Feed(TBytes(Stream.begin() + At, Stream.begin() + At + Chunk));
      At += Chunk;
    }
    const std::vector<TBytes> Expected = ReferenceScan(Stream);
    ASSERT_EQ(Collector.Packets, Expected) << "round " << Round;
    std::vector<TBytes> FoundValid;
    for (const TBytes& Found : Collector.Packets) {
      int Body = 0;
      EXPECT_TRUE(Helper.ValidateHeader(Found.data(), Body) && Helper.ValidateBody(Found.data()));
      if (std::find(Valid.begin(), Valid.end(), Found) != Valid.end()) FoundValid.push_back(Found);
    }
    if (FoundValid.size() == Expected.size()) { // nothing spurious found
      EXPECT_EQ(FoundValid, Valid) << "round " << Round;
      ++Clean;
    }
  }
  EXPECT_GE(Clean, 45);
}

} // namespace
} // namespace Zelmar
