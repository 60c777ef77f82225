/*
 * Tests packet framing at three levels: the table-driven CRC-8, the T2APacket wire image and body
 * accessors, and the helper's header and body checks. The byte-by-byte CRC reference is the
 * yardstick for the shared CRC instance, including when several threads use it at once. PacketWith
 * and WireImage build a packet from a raw header image and serialise it. The body accessor tests
 * share one failure rule: an out-of-range index throws "Invalid index" and leaves the body size
 * unchanged. The packet id generator is checked over a whole cycle.
 */
#include "Hardware/Protocol/CRC8.h"
#include "Hardware/Protocol/Packet.h"
#include "Hardware/Protocol/PacketHelpers.h"
#include "Hardware/Utils/RuntimeError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

using TBytes = std::vector<std::uint8_t>;

// CRC-8/MAXIM-DOW bit by bit: the reference the table-driven code is checked against.
std::uint8_t ReferenceCrc(const TBytes& ABytes) {
  // Reflected form: shift right and XOR the reflected polynomial 0x8C whenever the low bit drops
  // out. With no initial or final XOR, the byte 0x01 traces 0x01, 0x8C, 0x46, 0x23, 0x9D, 0xC2,
  // 0x61, 0xBC, 0x5E.
  std::uint8_t Crc = 0;
  for (std::uint8_t Byte : ABytes) {
    Crc ^= Byte;
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = (Crc & 1) != 0 ? static_cast<std::uint8_t>((Crc >> 1) ^ 0x8C) : Crc >> 1;
  }
  return Crc;
}

// Only TRuntimeError is turned into its message; any other exception still reaches the test, and a
// normal return yields "no error".
std::string ErrorOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const TRuntimeError& E) {
    return E.what();
  }
  return "no error";
}

TEST(CRC8, PublishedCheckValuesAndTheBitwiseReference) {
  TCRC8 Maxim(0x31, 0x00, true, true, 0x00);
  const std::string Digits = "123456789";
  EXPECT_EQ(Maxim.Calculate(Digits.data(), 9), 0xA1);
  // Zero bytes leave the starting value untouched, which here is 0.
  EXPECT_EQ(Maxim.Calculate(Digits.data(), 0), 0x00);
  EXPECT_EQ(
      TCRC8::GetInstanceIButton().Compute(reinterpret_cast<const std::uint8_t*>(Digits.data()), 9),
      0xA1);
  TCRC8 Smbus(0x07, 0x00, false, false, 0x00); // the unreflected table too
  EXPECT_EQ(Smbus.Calculate(Digits.data(), 9), 0xF4);
  std::vector<std::string> Table;
  Maxim.PrintTable(crcTfC, Table);
  ASSERT_EQ(Table.size(), 16u);
  EXPECT_EQ(Table[0].substr(0, 48), "0x00, 0x5E, 0xBC, 0xE2, 0x61, 0x3F, 0xDD, 0x83, ");

  std::mt19937 Random(3);
  for (int Round = 0; Round < 200; ++Round) {
    // The length runs from 0 to 299, so empty input is covered too.
    TBytes Bytes(Random() % 300);
    for (auto& Byte : Bytes)
      Byte = static_cast<std::uint8_t>(Random());
    const std::uint8_t Expected = ReferenceCrc(Bytes);
    EXPECT_EQ(Maxim.Calculate(Bytes.data(), static_cast<std::int32_t>(Bytes.size())), Expected);
    // CalculateAndAppend writes the CRC of the first size-1 bytes into this spare last byte.
    Bytes.push_back(0);
    Maxim.CalculateAndAppend(Bytes.data(), static_cast<std::int32_t>(Bytes.size() - 1));
    EXPECT_EQ(Bytes.back(), Expected);
    // Check runs over the data plus its appended CRC. Flipping one bit of that CRC must then fail.
    EXPECT_TRUE(Maxim.Check(Bytes.data(), static_cast<std::int32_t>(Bytes.size())));
    Bytes.back() ^= 0x10;
    EXPECT_FALSE(Maxim.Check(Bytes.data(), static_cast<std::int32_t>(Bytes.size())));
  }
}

// The shared packet CRC is used by several threads at once: each computation is its own.
TEST(CRC8, TheSharedInstanceComputesOnSeveralThreadsAtOnce) {
  const TCRC8& Crc = TCRC8::GetInstanceIButton();
  std::vector<std::thread> Threads;
  std::atomic<int> Wrong = 0;
  for (int T = 0; T < 4; ++T)
    Threads.emplace_back([&, T] {
      // Each thread seeds its own generator with its index, so no generator is shared between
      // threads and the inputs can be repeated.
      std::mt19937 Random(T);
      for (int Round = 0; Round < 2000; ++Round) {
        TBytes Bytes(1 + Random() % 64);
        for (auto& Byte : Bytes)
          Byte = static_cast<std::uint8_t>(Random());
        // Any mismatch is counted in an atomic rather than asserted, so the threads never touch
        // gtest's state at the same time.
        if (Crc.Compute(Bytes.data(), Bytes.size()) != ReferenceCrc(Bytes)) ++Wrong;
      }
    });
  for (auto& Thread : Threads)
    Thread.join();
  EXPECT_EQ(Wrong, 0);
}

// A packet with the header of AHeader (magic, dst, src, id, len) and an empty body.
TRef<T2APacket> PacketWith(std::uint8_t ADst, std::uint8_t ASrc, std::uint16_t AId) {
  // The identifier is stored low byte first: 0x0102 puts 0x02 at kOffsetPacketId and 0x01 after
  // it.
  TRef<T2APacket> Packet = TPMSObject::Create<T2APacket>(true, false);
  TPacket2AData Image{};
  Image[kOffsetMagic] = kPacket2AMagic;
  Image[kOffsetDst] = ADst;
  Image[kOffsetSrc] = ASrc;
  Image[kOffsetPacketId] = static_cast<std::uint8_t>(AId & 0xFF);
  Image[kOffsetPacketId + 1] = static_cast<std::uint8_t>(AId >> 8);
  Packet->LoadFromBuffer(Image.data());
  return Packet;
}

TBytes WireImage(const T2APacket& APacket) {
  // The buffer starts at the largest possible size and is then cut to the byte count that
  // SaveToBuffer returns.
  TBytes Buffer(kPacket2AMaximalSize);
  Buffer.resize(static_cast<std::size_t>(APacket.SaveToBuffer(Buffer.data())));
  return Buffer;
}

TEST(T2APacket, GoldenWireImages) {
  TRef<T2APacket> Identify = PacketWith(kPhysicalIdUnit, kPhysicalIdMaster, 1);
  Identify->SetCommand(kCommandIdentify);
  EXPECT_EQ(WireImage(*Identify), (TBytes{0x2A, 0x00, 0x7F, 0x01, 0x00, 0x01, 0xBE, 0x54, 0xBA}));
  TRef<T2APacket> Engine = PacketWith(kPhysicalIdUnit, kPhysicalIdMaster, 0x0102);
  Engine->SetCommand(kCommandCheckEngine);
  EXPECT_EQ(WireImage(*Engine), (TBytes{0x2A, 0x00, 0x7F, 0x02, 0x01, 0x01, 0x9E, 0x81, 0xD2}));
  TRef<T2APacket> Empty = PacketWith(kPhysicalIdUnit, kPhysicalIdMaster, 7);
  const TBytes EmptyImage = WireImage(*Empty);
  // With no command, the image is header and footer only.
  ASSERT_EQ(EmptyImage.size(), 8u);
  EXPECT_EQ(EmptyImage.back(), 0x00);
  // Writing the CRCs into the copy leaves the packet's own bytes alone.
  EXPECT_EQ(Identify->GetData()[kOffsetHeaderCrc], 0);
}

TEST(T2APacket, AccessorsKeepToTheBody) {
  struct TCase {
    const char* Name;
    std::function<void(T2APacket&)> Action;
    int Len; // after the action, or -1 when it must fail
  };
  // The body length is one byte, so the last valid index is 254 and the body tops out at 255.
  // SetWord(253) fills 253 and 254, and SetBytes(250, 5) fills 250 to 254.
  const TCase Cases[] = {
      {"SetByte(254)", [](T2APacket& P) { P.SetByte(254, 1); }, 255},
      {"SetByte(255)", [](T2APacket& P) { P.SetByte(255, 1); }, -1},
      {"SetByte(-1)", [](T2APacket& P) { P.SetByte(-1, 1); }, -1},
      {"SetWord(253)", [](T2APacket& P) { P.SetWord(253, 1); }, 255},
      {"SetWord(254)", [](T2APacket& P) { P.SetWord(254, 1); }, -1},
      {"SetBytes(250, 5)", [](T2APacket& P) { P.SetBytes(250, 5, TBytes(5)); }, 255},
      {"SetBytes(251, 5)", [](T2APacket& P) { P.SetBytes(251, 5, TBytes(5)); }, -1},
      {"SetBytes short data", [](T2APacket& P) { P.SetBytes(0, 5, TBytes(4)); }, -1},
      {"SetCommand", [](T2APacket& P) { P.SetCommand(9); }, 1},
      {"GetByte(0) of empty", [](T2APacket& P) { P.GetByte(0); }, -1},
      {"GetBytes(0, 1) of empty", [](T2APacket& P) { P.GetBytes(0, 1); }, -1},
  };
  for (const TCase& Case : Cases) {
    TRef<T2APacket> Packet = T2APacket::NewPacket();
    if (Case.Len < 0) {
      // A rejected call must throw before it changes anything, so the body of the fresh packet
      // stays empty.
      EXPECT_EQ(ErrorOf([&] { Case.Action(*Packet); }), "Invalid index") << Case.Name;
      EXPECT_EQ(Packet->GetBodySize(), 0) << Case.Name; // nothing changed
    } else {
      Case.Action(*Packet);
      EXPECT_EQ(Packet->GetBodySize(), Case.Len) << Case.Name;
    }
  }
  TRef<T2APacket> Packet = T2APacket::NewPacket();
  // Writing index 4 grows the body to 5 bytes, leaving indices 0 to 4 readable.
  Packet->SetByte(4, 0);
  Packet->SetCommand(0x57);
  EXPECT_EQ(Packet->GetBodySize(), 5); // a command does not shorten a body
  Packet->SetByte(1, 0x34);
  Packet->SetByte(2, 0x12);
  EXPECT_EQ(Packet->GetWord(1), 0x1234);
  EXPECT_EQ(ErrorOf([&] { Packet->GetWord(4); }), "Invalid index"); // Len = 4 + 1
  EXPECT_EQ(Packet->GetBytes(1, 2), (TBytes{0x34, 0x12}));
  std::uint32_t Address = 0x11223344;
  // Four bytes at index 1 fill indices 1 to 4, within the 5-byte body. Reading four from index 3
  // would need indices up to 6 and fails.
  WritePacketBytes(*Packet, 1, 4, &Address);
  std::uint32_t Back = 0;
  ReadPacketBytes(*Packet, 1, 4, &Back);
  EXPECT_EQ(Back, Address);
  EXPECT_EQ(ErrorOf([&] { ReadPacketBytes(*Packet, 3, 4, &Back); }), "Invalid index");
}

TEST(T2APacket, ClearEmptiesTheBodyAndKeepsTheHeader) {
  TRef<T2APacket> Packet = PacketWith(3, 4, 0x0506);
  Packet->SetCommand(0x54);
  Packet->SetByte(9, 1);
  // Clear is expected to reset the command to 0, which the packet then reports as an error reply.
  Packet->Clear();
  EXPECT_EQ(Packet->GetBodySize(), 0);
  EXPECT_EQ(Packet->GetCommand(), 0);
  EXPECT_TRUE(Packet->IsErrorReply());
  EXPECT_EQ(Packet->GetDestinationPhysicalId(), 3);
  EXPECT_EQ(Packet->GetSourcePhysicalId(), 4);
  EXPECT_EQ(Packet->GetPacketId(), 0x0506);
  // Only the low byte of the identifier is kept, so 0x1FF becomes 0xFF.
  Packet->SetDestinationPhysicalId(0x1FF);
  EXPECT_EQ(Packet->GetDestinationPhysicalId(), 0xFF);
}

TEST(PacketHelper, ValidatesHeaderAndBodyByTheirCrcs) {
  const TPacket2AHelper& Helper = TPacket2AHelper::Instance();
  TRef<T2APacket> Packet = PacketWith(0, 127, 9);
  Packet->SetCommand(0x57);
  Packet->SetWord(1, 0x0102);
  TBytes Wire(kPacket2AMaximalSize);
  Packet->SaveToBuffer(Wire.data());
  int Body = -1;
  EXPECT_TRUE(Helper.ValidateHeader(Wire.data(), Body));
  // A command byte plus a two-byte word gives a body of 3.
  EXPECT_EQ(Body, 3);
  EXPECT_TRUE(Helper.ValidateBody(Wire.data()));
  Wire[kOffsetHeaderCrc] ^= 1;
  Body = -1;
  EXPECT_FALSE(Helper.ValidateHeader(Wire.data(), Body));
  EXPECT_EQ(Body, 3); // reported all the same
  Wire[kOffsetBody + 1] ^= 1;
  EXPECT_FALSE(Helper.ValidateBody(Wire.data()));
  // With the header CRC still broken, reading a field through the helper throws instead of
  // returning a value.
  EXPECT_THROW(Helper.GetSourcePhysicalId(Wire.data()), TAbstractError);
}

TEST(PacketId, RunsThroughEveryValueButZero) {
  const std::uint16_t First = NewPacketId();
  std::uint16_t Id = First;
  // After First, 65534 further ids are all nonzero and all differ from First. The next call
  // returning First again closes a cycle of 65535 values.
  for (int I = 0; I < 65534; ++I) {
    Id = NewPacketId();
    ASSERT_NE(Id, 0);
    ASSERT_NE(Id, First) << I;
  }
  EXPECT_EQ(NewPacketId(), First); // 65535 values, then round again
  EXPECT_NE(TPMSObject::Create<T2APacket>(true, true)->GetPacketId(), 0);
  EXPECT_EQ(TPMSObject::Create<T2APacket>(false, false)->GetPacketId(), 0);
}

} // namespace
} // namespace Zelmar
