// libFuzzer harness for the packet parser: whatever the bytes, nothing crashes or overruns,
// every packet found passes both CRCs, and the parser finds exactly what a slow scan for the
// leftmost valid packet finds.
//
//   packet-parser-fuzz [corpus folder] -max_total_time=60

#include "Hardware/Protocol/PacketParser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Zelmar;

namespace {

using TBytes = std::vector<std::uint8_t>;

std::uint8_t BitwiseCrc(const std::uint8_t* ABytes, std::size_t ASize) {
  std::uint8_t Crc = 0;
  for (std::size_t I = 0; I < ASize; ++I) {
    Crc ^= ABytes[I];
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = (Crc & 1) != 0 ? static_cast<std::uint8_t>((Crc >> 1) ^ 0x8C) : Crc >> 1;
  }
  return Crc;
}

bool IsValidPacket(const std::uint8_t* P, std::size_t ALeft) {
  return P[0] == kPacket2AMagic && ALeft >= 8 && BitwiseCrc(P, 6) == P[6] &&
         ALeft >= 8u + P[5] && BitwiseCrc(P + 7, P[5]) == P[7 + P[5]];
}

std::vector<TBytes> ReferenceScan(const TBytes& AStream) {
  std::vector<TBytes> Found;
  for (std::size_t At = 0; At < AStream.size();) {
    const std::uint8_t* P = AStream.data() + At;
    if (IsValidPacket(P, AStream.size() - At)) {
      Found.emplace_back(P, P + 8 + P[5]);
      At += 8u + P[5];
    } else {
      ++At;
    }
  }
  return Found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  TBytes Stream(AData, AData + ASize);
  Stream.insert(Stream.end(), 300, 0x00); // settles every attempt still open
  std::vector<TBytes> Found;
  TPacketParser Parser(TPacket2AHelper::Instance());
  Parser.SetOnComplete([&](TPacketParser&, const std::uint8_t* APacket, bool&) {
    const std::size_t Size = 8u + APacket[kOffsetLen];
    if (!IsValidPacket(APacket, Size)) std::abort();
    Found.emplace_back(APacket, APacket + Size);
  });
  for (std::uint8_t Byte : Stream)
    Parser.Parse(Byte);
  if (Found != ReferenceScan(Stream)) std::abort();
  return 0;
}
