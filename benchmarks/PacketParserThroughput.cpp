// Throughput of the packet parser over a long stream of mixed traffic (packets of every size,
// noise between them, packets with a bad header or body CRC), against a plain scan of the same
// bytes: memchr for the magic byte, then both CRCs with a table. Both must find the same
// packets; each figure is the median of several alternating runs.
//
//   packet-parser-throughput [runs]

#include "Hardware/Protocol/PacketHelpers.h"
#include "Hardware/Protocol/PacketParser.h"
#include "Support.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

using namespace Zelmar;
using namespace Zelmar::Bench;
using TClock = std::chrono::steady_clock;

namespace {

// The stream stops growing once it reaches 16 MiB, so it can overshoot by up to one packet (at
// most 262 bytes) or 39 noise bytes; the extra 600 reserved bytes cover that.
constexpr std::size_t kStreamSize = 16 << 20;

// Each table entry is the byte value shifted right through eight steps, XORing 0x8C whenever a 1
// bit drops out. This gives the same result as the bitwise CRC loop.
std::array<std::uint8_t, 256> CrcTable() {
  std::array<std::uint8_t, 256> Table{};
  for (int Value = 0; Value < 256; ++Value) {
    auto Crc = static_cast<std::uint8_t>(Value);
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = (Crc & 1) != 0 ? static_cast<std::uint8_t>((Crc >> 1) ^ 0x8C) : Crc >> 1;
    Table[static_cast<std::size_t>(Value)] = Crc;
  }
  return Table;
}

const std::array<std::uint8_t, 256> kTable = CrcTable();

// Starts from 0 and uses one table lookup per byte. Empty input gives 0.
std::uint8_t Crc(const std::uint8_t* ABytes, std::size_t ASize) {
  std::uint8_t Value = 0;
  for (std::size_t I = 0; I < ASize; ++I)
    Value = kTable[Value ^ ABytes[I]];
  return Value;
}

// Appends 8 + Len bytes: a 6-byte header, its CRC at offset 6, Len random body bytes, then the
// body CRC at offset 7 + Len.
void AppendPacket(std::vector<std::uint8_t>& AStream, std::mt19937& ARandom, bool ABreak) {
  // Len is always from 1 to 254.
  const std::size_t Len = ARandom() % 254 + 1;
  const std::size_t At = AStream.size();
  AStream.insert(AStream.end(),
                 {kPacket2AMagic, 0, 127, static_cast<std::uint8_t>(ARandom()),
                  static_cast<std::uint8_t>(ARandom()), static_cast<std::uint8_t>(Len)});
  AStream.push_back(Crc(AStream.data() + At, 6));
  for (std::size_t I = 0; I < Len; ++I)
    AStream.push_back(static_cast<std::uint8_t>(ARandom()));
  AStream.push_back(Crc(AStream.data() + At + 7, Len));
  // A broken packet has exactly one of its two CRC bytes XORed with 0x5A. Since 0x5A is nonzero,
  // that CRC always fails. For example, with Len 10 the byte changed is at offset 6 or offset 17.
  if (ABreak) AStream[At + (ARandom() % 2 == 0 ? 6 : 7 + Len)] ^= 0x5A;
}

std::vector<std::uint8_t> MixedStream() {
  // The fixed seed makes every stream identical, so the packet counts are reproducible from run to
  // run.
  std::mt19937 Random(720);
  std::vector<std::uint8_t> Stream;
  Stream.reserve(kStreamSize + 600);
  while (Stream.size() < kStreamSize) {
    // Roughly 70% of the stream is valid packets, 20% is runs of 0 to 39 noise bytes, and 10% is
    // broken packets. Noise and bodies can contain the magic byte, so both scans must
    // resynchronise.
    const unsigned Kind = Random() % 10;
    if (Kind < 7) {
      AppendPacket(Stream, Random, false);
    } else if (Kind < 9) {
      for (unsigned I = Random() % 40; I > 0; --I)
        Stream.push_back(static_cast<std::uint8_t>(Random()));
    } else {
      AppendPacket(Stream, Random, true);
    }
  }
  return Stream;
}

// The plain scan: the number of valid packets found.
std::size_t PlainScan(const std::vector<std::uint8_t>& AStream) {
  std::size_t Found = 0;
  const std::uint8_t* const End = AStream.data() + AStream.size();
  // On a mismatch the scan moves only one byte past the magic, so a packet that begins inside
  // rejected bytes is still found. A valid packet is skipped whole.
  for (const std::uint8_t* At = AStream.data(); At < End;) {
    const auto* Magic = static_cast<const std::uint8_t*>(
        std::memchr(At, kPacket2AMagic, static_cast<std::size_t>(End - At)));
    if (Magic == nullptr) break;
    const auto Left = static_cast<std::size_t>(End - Magic);
    // The check order keeps every read inside the stream: Magic[5] and Magic[6] only after 8 bytes
    // are known to be left, and the body CRC only after 8 + Len bytes are.
    if (Left >= 8 && Crc(Magic, 6) == Magic[6] && Left >= 8u + Magic[5] &&
        Crc(Magic + 7, Magic[5]) == Magic[7 + Magic[5]]) {
      ++Found;
      At = Magic + 8 + Magic[5];
    } else {
      At = Magic + 1;
    }
  }
  return Found;
}

std::size_t ParserScan(const std::vector<std::uint8_t>& AStream) {
  std::size_t Found = 0;
  TPacketParser Parser(TPacket2AHelper::Instance());
  // Found is captured by reference and counts each completed packet.
  Parser.SetOnComplete([&](TPacketParser&, const std::uint8_t*, bool&) { ++Found; });
  for (const std::uint8_t Byte : AStream)
    Parser.Parse(Byte);
  return Found;
}

} // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const std::vector<std::uint8_t> Stream = MixedStream();
  std::vector<double> Parser, Plain;
  std::size_t ParserFound = 0, PlainFound = 0;
  // Within each run the two scans alternate, so a slow patch on the machine falls on both alike.
  for (int Run = 0; Run < Runs; ++Run) {
    auto Start = TClock::now();
    ParserFound = ParserScan(Stream);
    Parser.push_back(std::chrono::duration<double>(TClock::now() - Start).count());
    Start = TClock::now();
    PlainFound = PlainScan(Stream);
    Plain.push_back(std::chrono::duration<double>(TClock::now() - Start).count());
  }
  // The counts compared come from the last run.
  if (ParserFound != PlainFound) {
    std::fprintf(stderr, "the scans disagree: parser %zu packets, plain %zu\n", ParserFound,
                 PlainFound);
    return 1;
  }
  // Dividing by the median seconds gives MiB per second.
  const double Megabytes = static_cast<double>(Stream.size()) / (1 << 20);
  const double ParserRate = Megabytes / Median(Parser);
  const double PlainRate = Megabytes / Median(Plain);
  std::printf("stream: %.1f MiB, %zu valid packets, median of %d runs\n", Megabytes, ParserFound,
              Runs);
  std::printf("packet parser:   %8.1f MiB/s\n", ParserRate);
  std::printf("memchr and CRC:  %8.1f MiB/s\n", PlainRate);
  std::printf("ratio parser/plain: %.2f\n", ParserRate / PlainRate);
  return 0;
}
