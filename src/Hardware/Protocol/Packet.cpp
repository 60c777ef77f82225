/*
 * Implements T2APacket, which keeps a whole 263-byte storage image, along with the process-wide
 * packet-identifier counter and helpers that copy payload between a packet and plain memory. Body
 * accessors count from the command byte at storage offset 7. Reads are checked against Len and
 * writes against 255, and each write raises Len through GrowTo, so only Clear lowers it.
 * SaveToBuffer copies just Len + 8 bytes and has the 2A helper fill in the CRCs in that copy.
 */
#include "Hardware/Protocol/Packet.h"

#include "Hardware/Protocol/PacketHelpers.h"
#include "Hardware/Utils/RuntimeError.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace Zelmar {

namespace {
void CheckRange(bool AInside) {
  if (!AInside) throw TRuntimeError("Invalid index");
}
} // namespace

std::uint16_t NewPacketId() {
  static std::mutex Guard;
  static std::uint16_t Counter = 0;
  std::lock_guard Lock(Guard);
  // The static mutex serializes every caller. After 65535 the increment wraps to 0, which is
  // skipped, so the next identifier is 1.
  if (++Counter == 0) Counter = 1; // 0 means "no identifier"
  return Counter;
}

T2APacket::T2APacket(bool AIsOutput, bool ASetIdentifier) : FIsOutput(AIsOutput) {
  FPacket[kOffsetMagic] = kPacket2AMagic;
  if (ASetIdentifier) SetPacketId(NewPacketId());
}

TRef<T2APacket> T2APacket::NewPacket() { return TPMSObject::Create<T2APacket>(true, false); }

TRef<IPacket> T2APacket::CreatePacket() { return NewPacket(); }

std::uint16_t T2APacket::GetPacketId() const {
  return static_cast<std::uint16_t>(FPacket[kOffsetPacketId] | FPacket[kOffsetPacketId + 1] << 8);
}

void T2APacket::SetPacketId(std::uint16_t AValue) {
  FPacket[kOffsetPacketId] = static_cast<std::uint8_t>(AValue & 0xFF);
  FPacket[kOffsetPacketId + 1] = static_cast<std::uint8_t>(AValue >> 8);
}

// Len only grows. With Len 10, SetByte(3) keeps 10, while SetWord(20) makes it 22. Callers' range
// checks keep ALen within 255.
void T2APacket::GrowTo(int ALen) {
  if (ALen > FPacket[kOffsetLen]) FPacket[kOffsetLen] = static_cast<std::uint8_t>(ALen);
}

std::uint8_t T2APacket::GetByte(int AIndex) const {
  CheckRange(AIndex >= 0 && AIndex < GetBodySize());
  return FPacket[kOffsetBody + AIndex];
}

void T2APacket::SetByte(int AIndex, std::uint8_t AValue) {
  CheckRange(AIndex >= 0 && AIndex < kPacket2AMaximalBodySize);
  FPacket[kOffsetBody + AIndex] = AValue;
  GrowTo(AIndex + 1);
}

void T2APacket::SetCommand(std::uint8_t AValue) {
  // There is no range check here, since body byte 0 always exists. GrowTo(1) leaves a longer Len
  // as it is.
  FPacket[kOffsetBody] = AValue;
  GrowTo(1);
}

void T2APacket::SetDestinationPhysicalId(int AValue) {
  FPacket[kOffsetDst] = static_cast<std::uint8_t>(AValue & 0xFF);
}

void T2APacket::SetSourcePhysicalId(int AValue) {
  FPacket[kOffsetSrc] = static_cast<std::uint8_t>(AValue & 0xFF);
}

std::vector<std::uint8_t> T2APacket::GetBytes(int AIndex, int ACount) const {
  // Reads stop at Len. With Len 5, GetBytes(3, 2) succeeds and GetBytes(3, 3) throws.
  CheckRange(AIndex >= 0 && ACount >= 0 && AIndex + ACount <= GetBodySize());
  const auto First = FPacket.begin() + kOffsetBody + AIndex;
  return {First, First + ACount};
}

std::uint16_t T2APacket::GetWord(int AIndex) const {
  CheckRange(AIndex >= 0 && AIndex + 2 <= GetBodySize());
  return static_cast<std::uint16_t>(FPacket[kOffsetBody + AIndex] |
                                    FPacket[kOffsetBody + AIndex + 1] << 8);
}

void T2APacket::SetBytes(int AIndex, int ACount, const std::vector<std::uint8_t>& AData) {
  // AData may hold more than ACount bytes, and the rest is ignored. Fewer bytes throws before
  // anything is copied.
  CheckRange(AIndex >= 0 && ACount >= 0 && AIndex + ACount <= kPacket2AMaximalBodySize &&
             static_cast<std::size_t>(ACount) <= AData.size());
  std::copy_n(AData.begin(), ACount, FPacket.begin() + kOffsetBody + AIndex);
  GrowTo(AIndex + ACount);
}

void T2APacket::SetWord(int AIndex, std::uint16_t AValue) {
  CheckRange(AIndex >= 0 && AIndex + 2 <= kPacket2AMaximalBodySize);
  FPacket[kOffsetBody + AIndex] = static_cast<std::uint8_t>(AValue & 0xFF);
  FPacket[kOffsetBody + AIndex + 1] = static_cast<std::uint8_t>(AValue >> 8);
  GrowTo(AIndex + 2);
}

void T2APacket::Clear() {
  // Zeroes all 255 body bytes, not just the first Len, so stale bytes past a later Len stay 0.
  std::fill_n(FPacket.begin() + kOffsetBody, kPacket2AMaximalBodySize, 0);
  FPacket[kOffsetLen] = 0;
}

void T2APacket::LoadFromBuffer(const std::uint8_t* ABuffer) {
  // Copies a full 263-byte image, so ABuffer must hold one.
  std::memcpy(FPacket.data(), ABuffer, FPacket.size());
}

int T2APacket::SaveToBuffer(std::uint8_t* ABuffer) const {
  const int Size = GetPacketSize();
  std::memcpy(ABuffer, FPacket.data(), static_cast<std::size_t>(Size));
  TPacket2AHelper::Instance().PreparePacket(ABuffer);
  return Size;
}

void ReadPacketBytes(const IPacket& APacket, int AIndex, int ACount, void* ADest) {
  const std::vector<std::uint8_t> Bytes = APacket.GetBytes(AIndex, ACount);
  std::memcpy(ADest, Bytes.data(), Bytes.size());
}

void WritePacketBytes(IPacket& APacket, int AIndex, int ACount, const void* ASource) {
  // Checked here because a negative count would make the vector's range invalid before SetBytes
  // could reject it.
  if (ACount < 0) throw TRuntimeError("Invalid index");
  const auto* Bytes = static_cast<const std::uint8_t*>(ASource);
  APacket.SetBytes(AIndex, ACount, std::vector<std::uint8_t>(Bytes, Bytes + ACount));
}

} // namespace Zelmar
