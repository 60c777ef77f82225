// libFuzzer harness for the packet parser: whatever the bytes, nothing crashes or overruns,
// every packet found passes both CRCs, and the parser finds exactly what a slow scan for the
// leftmost valid packet finds.
//
//   packet-parser-fuzz [corpus folder] -max_total_time=60

#include "Hardware/Protocol/PacketParser.h"
#include "PacketFixtures.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Zelmar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  TBytes Stream(AData, AData + ASize);
  Stream.insert(Stream.end(), 300, 0x00); // settles every attempt still open
  std::vector<TBytes> Found;
  TPacketParser Parser(TPacket2AHelper::Instance());
  Parser.SetOnComplete([&](TPacketParser&, const std::uint8_t* APacket, bool&) {
    const std::size_t Size = 8u + APacket[kOffsetLen];
    if (BitwiseCrc(APacket, 6) != APacket[6] ||
        BitwiseCrc(APacket + 7, APacket[kOffsetLen]) != APacket[Size - 1])
      std::abort();
    Found.emplace_back(APacket, APacket + Size);
  });
  for (std::uint8_t Byte : Stream)
    Parser.Parse(Byte);
  if (Found != ReferenceScan(Stream)) std::abort();
  return 0;
}
