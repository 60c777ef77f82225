#include "Configurator/Records/TrafficMask.h"

#include "Hardware/Protocol/PacketDefinitions.h"
#include "Hardware/Protocol/PacketHelpers.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace Zelmar {

namespace {

// A link's bytes one way, in order, each where it sits in its chunk.
using TStream = std::vector<std::uint8_t*>;

// The body index from which a packet with this command carries private data.
std::optional<std::size_t> PrivateDataFrom(std::uint8_t ACommand) {
  switch (ACommand) {
  case kReplyConfigBlock: // 07, count, bytes
    return 2;
  case kCommandWriteConfig: // 58, sequence, address (4 bytes), bytes
    return 6;
  case kReplyKeyCode: // 0A, slot, count, code
    return 3;
  default:
    return std::nullopt;
  }
}

class TScanner {
public:
  explicit TScanner(const TStream& AStream) : FStream(AStream) {}

  // Whether a header with a valid CRC starts at AAt; its packet's size in ASize.
  bool HeaderAt(std::size_t AAt, std::size_t& ASize) {
    if (FStream.size() - AAt < kPacket2AHeaderSize || *FStream[AAt] != kPacket2AMagic) return false;
    Load(AAt, kPacket2AHeaderSize);
    int BodySize = 0;
    if (!TPacket2AHelper::Instance().ValidateHeader(FBuffer.data(), BodySize)) return false;
    ASize = static_cast<std::size_t>(kPacket2AHeaderSize + BodySize + kPacket2AFooterSize);
    return true;
  }

  // The size of the whole, valid packet at AAt; 0 when there is none. A packet masked before
  // counts as valid: its private data are zeros, its CRC the one that went over the line, so
  // that traffic kept masked is masked again as it was.
  std::size_t PacketAt(std::size_t AAt) {
    std::size_t Size = 0;
    if (!HeaderAt(AAt, Size) || FStream.size() - AAt < Size) return 0;
    Load(AAt, Size);
    if (TPacket2AHelper::Instance().ValidateBody(FBuffer.data())) return Size;
    return MaskedBefore(Size) ? Size : 0;
  }

  // After lost track, a packet found is trusted only when what follows it looks like the
  // stream's next packet: a valid header, the beginning of one the traffic ends in, or the end.
  bool FollowedByPacket(std::size_t AAt) {
    if (AAt == FStream.size()) return true;
    if (FStream.size() - AAt < kPacket2AHeaderSize) return *FStream[AAt] == kPacket2AMagic;
    std::size_t Size = 0;
    return HeaderAt(AAt, Size);
  }

private:
  // Whether the packet loaded (ASize bytes) carries private data, all of them zeros.
  bool MaskedBefore(std::size_t ASize) const {
    const std::size_t Body = kOffsetBody;
    const std::size_t Footer = ASize - kPacket2AFooterSize;
    if (Body >= Footer) return false;
    const auto From = PrivateDataFrom(FBuffer[Body]);
    if (!From || Body + *From >= Footer) return false;
    return std::all_of(FBuffer.begin() + static_cast<std::ptrdiff_t>(Body + *From),
                       FBuffer.begin() + static_cast<std::ptrdiff_t>(Footer),
                       [](std::uint8_t AByte) { return AByte == 0; });
  }

  void Load(std::size_t AAt, std::size_t ACount) {
    for (std::size_t I = 0; I < ACount; ++I)
      FBuffer[I] = *FStream[AAt + I];
  }

  const TStream& FStream;
  TPacket2AData FBuffer{};
};

void MaskStream(const TStream& AStream) {
  TScanner Scanner(AStream);
  // The stream may begin anywhere in a packet: the ring drops its oldest bytes.
  bool OnTrack = false;
  for (std::size_t At = 0; At < AStream.size();) {
    const std::size_t Size = Scanner.PacketAt(At);
    if (Size == 0 || (!OnTrack && !Scanner.FollowedByPacket(At + Size))) {
      *AStream[At++] = 0; // nothing known about it: it may be private
      OnTrack = false;
      continue;
    }
    const std::size_t Body = At + kOffsetBody;
    const std::size_t Footer = At + Size - kPacket2AFooterSize;
    if (const auto From = Body < Footer ? PrivateDataFrom(*AStream[Body]) : std::nullopt)
      for (std::size_t I = Body + *From; I < Footer; ++I)
        *AStream[I] = 0;
    At += Size;
    OnTrack = true;
  }
}

} // namespace

std::vector<TTrafficChunk> MaskPrivateTraffic(std::vector<TTrafficChunk> AChunks) {
  std::map<std::pair<std::int32_t, TTrafficDirection>, TStream> Streams;
  for (TTrafficChunk& Chunk : AChunks) {
    TStream& Stream = Streams[{Chunk.Link, Chunk.Direction}];
    for (std::uint8_t& Byte : Chunk.Bytes)
      Stream.push_back(&Byte);
  }
  for (const auto& [Key, Stream] : Streams)
    MaskStream(Stream);
  return AChunks;
}

} // namespace Zelmar
