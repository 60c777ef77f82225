#pragma once
// Packets for the protocol tests and the fuzz harness, built independently of the code under
// test: the CRC bit by bit, and a slow scan for what a parser must find.

#include "Hardware/Protocol/PacketDefinitions.h"

#include <cstdint>
#include <vector>

namespace Zelmar {

using TBytes = std::vector<std::uint8_t>;

// CRC-8/MAXIM-DOW bit by bit.
inline std::uint8_t BitwiseCrc(const std::uint8_t* ABytes, std::size_t ASize) {
  std::uint8_t Crc = 0;
  for (std::size_t I = 0; I < ASize; ++I) {
    Crc ^= ABytes[I];
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = (Crc & 1) != 0 ? static_cast<std::uint8_t>((Crc >> 1) ^ 0x8C) : Crc >> 1;
  }
  return Crc;
}

// A valid 2A packet with AId and ABody, both CRCs right.
inline TBytes Packet(std::uint16_t AId, const TBytes& ABody, std::uint8_t ADst = kPhysicalIdUnit,
                     std::uint8_t ASrc = kPhysicalIdMaster) {
  TBytes Wire{kPacket2AMagic,
              ADst,
              ASrc,
              static_cast<std::uint8_t>(AId & 0xFF),
              static_cast<std::uint8_t>(AId >> 8),
              static_cast<std::uint8_t>(ABody.size())};
  Wire.push_back(BitwiseCrc(Wire.data(), Wire.size()));
  Wire.insert(Wire.end(), ABody.begin(), ABody.end());
  Wire.push_back(BitwiseCrc(ABody.data(), ABody.size()));
  return Wire;
}

// What the parser must find, the slow way: the leftmost valid packet at each position.
inline std::vector<TBytes> ReferenceScan(const TBytes& AStream) {
  std::vector<TBytes> Found;
  for (std::size_t At = 0; At < AStream.size();) {
    const std::uint8_t* P = AStream.data() + At;
    const std::size_t Left = AStream.size() - At;
    if (P[0] == kPacket2AMagic && Left >= 8 && BitwiseCrc(P, 6) == P[6] && Left >= 8u + P[5] &&
        BitwiseCrc(P + 7, P[5]) == P[7 + P[5]]) {
      Found.emplace_back(P, P + 8 + P[5]);
      At += 8u + P[5];
    } else {
      ++At;
    }
  }
  return Found;
}

} // namespace Zelmar
