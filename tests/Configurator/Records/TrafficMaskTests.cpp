// The traffic that goes into the support bundle: the configuration's bytes and the fob codes are
// gone, the exchange's shape (packets, chunks, times, sizes) is what went over the line.

#include "Configurator/Records/TrafficMask.h"
#include "Hardware/Protocol/Packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace Zelmar::Communication {
namespace {

using TBytes = std::vector<std::uint8_t>;

// The wire image of a packet with this body, as the configurator and the unit send it.
TBytes Wire(const TBytes& ABody) {
  // The packet's body is the whole of ABody from index 0; the wire image is the buffer up to the
  // size SaveToBuffer returns, so it includes the header and the footer.
  const TRef<T2APacket> Packet = TPMSObject::Create<T2APacket>(true, true);
  Packet->SetBytes(0, static_cast<int>(ABody.size()), ABody);
  TPacket2AData Buffer{};
  const int Size = Packet->SaveToBuffer(Buffer.data());
  return {Buffer.begin(), Buffer.begin() + Size};
}

// The image with its body zeroed from body index AFrom on, the CRCs as they were.
TBytes Zeroed(TBytes AWire, std::size_t AFrom) {
  // The fill ends before the footer, so the header, the first AFrom body bytes and the footer
  // survive: Zeroed(kReadReply, 2) keeps kReplyConfigBlock and the count 64 and clears the 64
  // payload bytes.
  std::fill(AWire.begin() + kOffsetBody + static_cast<std::ptrdiff_t>(AFrom),
            AWire.end() - kPacket2AFooterSize, 0);
  return AWire;
}

// Concatenates in order; used both to build bodies and to put several packets into one received
// chunk.
TBytes Join(std::initializer_list<TBytes> AParts) {
  TBytes All;
  for (const TBytes& Part : AParts)
    All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

// No zeros, so that each masked byte shows; the magic among them.
TBytes Data(std::size_t ASize, unsigned ASeed) {
  TBytes Bytes(ASize);
  for (std::size_t I = 0; I < ASize; ++I)
    Bytes[I] = static_cast<std::uint8_t>((ASeed + I * 37) % 255 + 1);
  return Bytes;
}

const TBytes kPayload = Data(64, 5);
const TBytes kAddress = {0x00, 0x01, 0x00, 0x00};
const TBytes kReadRequest = Wire(Join({{kCommandReadConfig}, kAddress}));
const TBytes kReadReply = Wire(Join({{kReplyConfigBlock, 64}, kPayload}));
// The write body is the command, 1, the four address bytes and then the payload, so
// Zeroed(kWriteRequest, 6) keeps the first six bytes.
const TBytes kWriteRequest = Wire(Join({{kCommandWriteConfig, 1}, kAddress, kPayload}));
const TBytes kDone = Wire({kReplyDone});
const TBytes kKeyRequest = Wire({kCommandRegisterKey, 2});
// After the code, 2 and the length 6 come the six code bytes, so Zeroed(kKeyReply, 3) clears
// exactly those six.
const TBytes kKeyReply = Wire({kReplyKeyCode, 2, 6, 0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F});
const TBytes kIdentify = Wire({kCommandIdentify});
const TBytes kDescription = Wire(Join({{kReplyDeviceDescription}, Data(74, 9)}));
const TBytes kFirmwareCheck = Wire({kCommandCheckFirmware, 0});
const TBytes kNegative = Wire({kReplyNegative, 5});

// One recorded chunk: the bytes fed to the mask, the bytes expected back, and the link it came in
// on (1 unless given).
struct TPiece {
  TTrafficDirection Direction;
  TBytes Bytes;
  TBytes Masked;
  std::int32_t Link = 1;
};

const auto kStart = std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000));

// Masks the pieces as one recording, then checks that the chunk count, each chunk's time,
// direction and link are kept, and that the bytes equal the expected ones.
void ExpectMasked(const std::vector<TPiece>& APieces) {
  std::vector<TTrafficChunk> Chunks;
  for (std::size_t I = 0; I < APieces.size(); ++I)
    Chunks.push_back({kStart + std::chrono::milliseconds(I), APieces[I].Direction, APieces[I].Link,
                      APieces[I].Bytes});

  const std::vector<TTrafficChunk> Masked = MaskPrivateTraffic(Chunks);

  ASSERT_EQ(Masked.size(), APieces.size());
  for (std::size_t I = 0; I < APieces.size(); ++I) {
    EXPECT_EQ(Masked[I].Time, Chunks[I].Time) << "chunk " << I;
    EXPECT_EQ(Masked[I].Direction, Chunks[I].Direction) << "chunk " << I;
    EXPECT_EQ(Masked[I].Link, Chunks[I].Link) << "chunk " << I;
    EXPECT_EQ(Masked[I].Bytes, APieces[I].Masked) << "chunk " << I;
  }
}

TEST(TrafficMask, ZeroesTheDataOfPrivatePackets_AndKeepsEverythingElse) {
  TBytes Damaged = kReadReply;
  // Flipping one body bit breaks the body's CRC; such a packet is expected to be zeroed whole,
  // while the kDone after it stays.
  Damaged[kOffsetBody + 10] ^= 0x01; // its body's CRC no longer matches
  // Half cuts kReadReply in two; Reply is its masked form, cut at the same point.
  const std::size_t Half = kReadReply.size() / 2;
  const TBytes Reply = Zeroed(kReadReply, 2);
  // Requests and replies that carry no configuration or key code pass untouched, and stray bytes
  // between packets become zeros. Already masked packets pass as they are, and link 1's halves are
  // joined across link 2's chunk.
  const struct {
    const char* Name;
    std::vector<TPiece> Pieces;
  } kCases[] = {
      {"a configuration read",
       {{tdSent, kReadRequest, kReadRequest}, {tdReceived, kReadReply, Zeroed(kReadReply, 2)}}},
      {"a configuration write",
       {{tdSent, kWriteRequest, Zeroed(kWriteRequest, 6)}, {tdReceived, kDone, kDone}}},
      {"a key registration",
       {{tdSent, kKeyRequest, kKeyRequest}, {tdReceived, kKeyReply, Zeroed(kKeyReply, 3)}}},
      {"other commands",
       {{tdSent, kIdentify, kIdentify},
        {tdReceived, kDescription, kDescription},
        {tdSent, kFirmwareCheck, kFirmwareCheck},
        {tdReceived, Join({kDone, kNegative}), Join({kDone, kNegative})}}},
      {"garbage between packets",
       {{tdReceived, Join({kDescription, kDone}), Join({kDescription, kDone})},
        {tdReceived, {0xFF, 0x2A, 0x13, 0x2A}, {0, 0, 0, 0}},
        {tdReceived, Join({kDone, kKeyReply}), Join({kDone, Zeroed(kKeyReply, 3)})}}},
      {"a reply damaged on the line",
       {{tdReceived, Join({Damaged, kDone}), Join({TBytes(Damaged.size(), 0), kDone})}}},
      {"traffic masked before, kept as it is",
       {{tdSent, Zeroed(kWriteRequest, 6), Zeroed(kWriteRequest, 6)},
        {tdReceived, Join({Zeroed(kReadReply, 2), kDone, Zeroed(kKeyReply, 3)}),
         Join({Zeroed(kReadReply, 2), kDone, Zeroed(kKeyReply, 3)})}}},
      {"two links, each its own stream",
       {{tdReceived,
         {kReadReply.begin(), kReadReply.begin() + Half},
         {Reply.begin(), Reply.begin() + Half},
         1},
        {tdReceived, kDescription, kDescription, 2},
        {tdReceived,
         {kReadReply.begin() + Half, kReadReply.end()},
         {Reply.begin() + Half, Reply.end()},
         1}}},
  };
  for (const auto& Case : kCases) {
    // Labels any failure with the case name, since all cases share one loop.
    SCOPED_TRACE(Case.Name);
    ExpectMasked(Case.Pieces);
  }
}

TEST(TrafficMask, FindsThePacketsWhereverTheReceivedBytesAreSplit) {
  const TBytes Received = Join({kReadReply, kKeyReply});
  const TBytes Masked = Join({Zeroed(kReadReply, 2), Zeroed(kKeyReply, 3)});
  // Every split point from 1 to size - 1 is tried, so the cut falls in the header, body or footer
  // of either packet. The sent chunk between the halves must not break the received stream.
  for (std::size_t Split = 1; Split < Received.size(); ++Split) {
    SCOPED_TRACE(Split);
    const auto At = static_cast<std::ptrdiff_t>(Split);
    ExpectMasked({{tdReceived,
                   {Received.begin(), Received.begin() + At},
                   {Masked.begin(), Masked.begin() + At}},
                  {tdSent, kKeyRequest, kKeyRequest},
                  {tdReceived,
                   {Received.begin() + At, Received.end()},
                   {Masked.begin() + At, Masked.end()}}});
  }
}

TEST(TrafficMask, APacketCutAtTheRingsStartIsZeroedWhole_AlsoAPacketLookalikeInItsData) {
  // Configuration bytes that happen to hold a valid packet: without its reply's header nothing
  // tells them from a packet but what follows them.
  TBytes Bytes = Data(100, 11);
  // A complete valid packet is copied to offset 20 of the 100 data bytes, inside what becomes the
  // configuration payload.
  const TBytes Lookalike = Wire({kReplyDeviceDescription, 1, 2, 3});
  std::copy(Lookalike.begin(), Lookalike.end(), Bytes.begin() + 20);
  const TBytes First = Wire(Join({{kReplyConfigBlock, 100}, Bytes}));
  for (std::size_t Cut = 1; Cut < First.size(); ++Cut) {
    SCOPED_TRACE(Cut);
    // The capacity is the tail of First left after dropping Cut bytes, plus all of kReadReply, so
    // the snapshot's first chunk begins inside First.
    TTrafficRing Ring(First.size() - Cut + kReadReply.size());
    Ring.Record(tdReceived, 1, First.data(), First.size());
    Ring.Record(tdReceived, 1, kReadReply.data(), kReadReply.size());

    const std::vector<TTrafficChunk> Masked = MaskPrivateTraffic(Ring.Snapshot());

    ASSERT_EQ(Masked.size(), 2u);
    // With its header gone the remaining tail is zeroed entirely, lookalike included, because no
    // packet start can be trusted there.
    EXPECT_EQ(Masked[0].Bytes, TBytes(First.size() - Cut, 0));
    // The next whole packet is still found and masked normally, so the cut does not disturb what
    // follows.
    EXPECT_EQ(Masked[1].Bytes, Zeroed(kReadReply, 2));
  }
}

} // namespace
} // namespace Zelmar::Communication
