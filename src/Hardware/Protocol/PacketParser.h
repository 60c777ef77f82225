#pragma once
// TPacketParser: finds packets of one kind (described by a TPacketHelper) in a byte stream, one
// byte at a time, with no I/O of its own. After a failed header or body check it gives up
// exactly one byte (the magic that began the attempt) and searches the rest again, so a valid
// packet that begins inside a false start is still found; the bytes are searched again in
// place, in the parser's own buffer.
//
//   ppsMagic --magic--> ppsHeader --header valid--> ppsBody --body valid--> ppsSkip
//   ppsSkip --complete, reset--> ppsMagic;  a failed check --resynchronise--> ppsMagic

#include "Hardware/Protocol/PacketDefinitions.h"
#include "Hardware/Protocol/PacketHelpers.h"

#include <array>
#include <cstdint>
#include <functional>

namespace Zelmar {

enum class TPacketParserState : std::uint8_t { ppsMagic, ppsHeader, ppsBody, ppsSkip };
using enum TPacketParserState;

class TPacketParser;

// A byte that is not part of any packet.
using TPacketParserSkipEvent = std::function<void(TPacketParser& ASender, std::uint8_t ASymbol)>;
// A complete, validated packet in the parser's buffer; AIsReset (true when called) false keeps
// the parser in ppsSkip until Reset.
using TPacketParserCompleteEvent =
    std::function<void(TPacketParser& ASender, const std::uint8_t* APacket, bool& AIsReset)>;

class TPacketParser {
public:
  explicit TPacketParser(const TPacketHelper& APacketHelper);

  void Parse(std::uint8_t ASymbol);
  void Reset();

  const TPacketHelper& PacketHelper() const { return FPacketHelper; }
  TPacketParserState State() const { return FState; }
  void SetOnComplete(TPacketParserCompleteEvent AEvent) { FOnComplete = std::move(AEvent); }
  void SetOnSkip(TPacketParserSkipEvent AEvent) { FOnSkip = std::move(AEvent); }

private:
  void Store(std::uint8_t ASymbol) { FPacket[FPacketIndex++] = ASymbol; }
  void Skip(std::uint8_t ASymbol);
  void Complete();
  void Resynchronise();

  const TPacketHelper& FPacketHelper;
  const std::uint8_t FMagic; // the helper's, looked up once: it is compared with every byte
  TPacketParserCompleteEvent FOnComplete;
  TPacketParserSkipEvent FOnSkip;
  std::array<std::uint8_t, kPacketBufferSize> FPacket{};
  int FPacketIndex = 0;
  TPacketParserState FState = ppsMagic;
  std::int32_t FNeedToReceive = 0;
};

} // namespace Zelmar
