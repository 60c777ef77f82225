#include "Hardware/Protocol/PacketParser.h"

namespace Zelmar {

TPacketParser::TPacketParser(const TPacketHelper& APacketHelper)
    : FPacketHelper(APacketHelper), FMagic(APacketHelper.Magic()) {
  Reset();
}

void TPacketParser::Reset() {
  FPacketIndex = 0;
  FState = ppsMagic;
}

void TPacketParser::Skip(std::uint8_t ASymbol) {
  if (FOnSkip) FOnSkip(*this, ASymbol);
}

void TPacketParser::Parse(std::uint8_t ASymbol) {
  switch (FState) {
  case ppsMagic:
    if (ASymbol != FMagic) {
      Skip(ASymbol);
      return;
    }
    Store(ASymbol);
    FState = ppsHeader;
    FNeedToReceive = FPacketHelper.HeaderSize() - 1;
    return;
  case ppsHeader: {
    Store(ASymbol);
    if (--FNeedToReceive > 0) return;
    int BodySize = 0;
    if (!FPacketHelper.ValidateHeader(FPacket.data(), BodySize)) {
      Resynchronise();
      return;
    }
    FNeedToReceive = BodySize + FPacketHelper.FooterSize();
    FState = ppsBody;
    return;
  }
  case ppsBody:
    Store(ASymbol);
    if (--FNeedToReceive > 0) return;
    if (!FPacketHelper.ValidateBody(FPacket.data())) {
      Resynchronise();
      return;
    }
    FPacketHelper.DecodeHeader(FPacket.data());
    FState = ppsSkip;
    Complete();
    return;
  case ppsSkip:
    Skip(ASymbol);
    return;
  }
}

void TPacketParser::Complete() {
  bool IsReset = true;
  if (FOnComplete) FOnComplete(*this, FPacket.data(), IsReset);
  if (IsReset) Reset();
}

void TPacketParser::Resynchronise() {
  // Give up the magic that began the failed attempt and search the rest again. The bytes are
  // re-fed from the same buffer: each stored byte lands at or before the one being read, so
  // nothing is overwritten before it is read, also when a re-fed byte resynchronises again.
  const int End = FPacketIndex;
  Skip(FPacket[0]);
  Reset();
  for (int Index = 1; Index < End; ++Index)
    Parse(FPacket[Index]);
}

} // namespace Zelmar
