/*
 * The 2A kind's description, one shared instance: it reports fixed sizes and the magic, and keeps
 * the body size in the byte at kOffsetLen. PreparePacket writes, and the Validate methods check,
 * two iButton CRC-8 bytes: one over the header bytes before kOffsetHeaderCrc and one over the
 * body.
 */
#include "Hardware/Protocol/PacketHelpers.h"

#include "Hardware/Protocol/CRC8.h"
#include "Hardware/Protocol/PacketDefinitions.h"

namespace Zelmar {

namespace {
const TCRC8& Crc() { return TCRC8::GetInstanceIButton(); }
} // namespace

const TPacket2AHelper& TPacket2AHelper::Instance() {
  static const TPacket2AHelper Helper;
  return Helper;
}

std::uint8_t TPacket2AHelper::Magic() const { return kPacket2AMagic; }
int TPacket2AHelper::HeaderSize() const { return kPacket2AHeaderSize; }
int TPacket2AHelper::FooterSize() const { return kPacket2AFooterSize; }
int TPacket2AHelper::MaximalBodySize() const { return kPacket2AMaximalBodySize; }

int TPacket2AHelper::GetBodySize(const std::uint8_t* ABuffer) const { return ABuffer[kOffsetLen]; }

void TPacket2AHelper::SetBodySize(std::uint8_t* ABuffer, int ASize) const {
  // The cast keeps only the low byte, so a size of 300 is stored as 44.
  ABuffer[kOffsetLen] = static_cast<std::uint8_t>(ASize);
}

void TPacket2AHelper::PreparePacket(std::uint8_t* ABuffer) const {
  // Len is read here before any CRC is written, so SetBodySize has to be called first.
  const int Len = ABuffer[kOffsetLen];
  ABuffer[kOffsetHeaderCrc] = Crc().Compute(ABuffer, kOffsetHeaderCrc);
  // The body CRC sits right after the body's Len bytes, the place ValidateBody reads it back from.
  ABuffer[kOffsetBody + Len] = Crc().Compute(ABuffer + kOffsetBody, static_cast<std::size_t>(Len));
}

bool TPacket2AHelper::ValidateHeader(const std::uint8_t* ABuffer, int& ABodySize) const {
  ABodySize = ABuffer[kOffsetLen];
  return Crc().Matches(ABuffer, kOffsetHeaderCrc, ABuffer[kOffsetHeaderCrc]);
}

bool TPacket2AHelper::ValidateBody(const std::uint8_t* ABuffer) const {
  const int Len = ABuffer[kOffsetLen];
  return Crc().Matches(ABuffer + kOffsetBody, static_cast<std::size_t>(Len),
                       ABuffer[kOffsetBody + Len]);
}

} // namespace Zelmar
