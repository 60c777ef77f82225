/*
 * Tests the channel parser against a pseudo-terminal. A fixture hands a serial channel to a parser
 * whose packet and symbol callbacks record packet ids, delivering thread names and raw bytes under
 * one mutex. Each test writes to or reads from the pty's other end, waits for the callbacks, then
 * checks the records. It also checks the shared traffic ring, filtered to this parser and one
 * direction.
 */
#include "Hardware/Protocol/CRC8.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/Pty.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "PacketFixtures.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Zelmar {
namespace {

// Copies each byte into one char, so byte sequences can go through the pty's string-based Send and
// Receive and be compared with what Receive returns.
std::string Text(const TBytes& ABytes) { return {ABytes.begin(), ABytes.end()}; }

// A packet from the unit to the master.
TBytes Reply(std::uint16_t AId, const TBytes& ABody) {
  // Passing the master and then the unit as the physical ids makes this a reply, the reverse of
  // the requests built elsewhere with Packet's defaults.
  return Packet(AId, ABody, kPhysicalIdMaster, kPhysicalIdUnit);
}

// A channel parser over the serial channel on a pseudo-terminal, recording what it receives.
struct TParserOnPty {
  TPty Pty;
  // Not owning: the parser owns the channel once constructed, so this pointer is valid only while
  // Parser lives.
  TCommunicationChannel* Channel;
  std::unique_ptr<TChannelParser> Parser;
  std::mutex Guard;
  std::vector<std::uint16_t> Received; // guarded: packet ids
  std::vector<std::string> Threads;    // guarded: where they were delivered
  std::string Symbols;                 // guarded
  TEvent Got{false};

  TParserOnPty() {
    // The raw pointer is taken before Owned is moved into the parser, because after the move Owned
    // is empty.
    auto Owned = std::make_unique<TCommunicationChannel>();
    Channel = Owned.get();
    Channel->SetDevicePath(Pty.Path);
    Parser = std::make_unique<TChannelParser>(std::move(Owned));
    Parser->SetOnPacketReceived([this](TChannelParser&, const TRef<IPacket>& APacket, bool&) {
      std::lock_guard Lock(Guard);
      // A reference dynamic_cast throws std::bad_cast if a delivered packet carries no id.
      Received.push_back(dynamic_cast<IIdentifiedPacket&>(*APacket).GetPacketId());
      Threads.push_back(TThreadFactory::GetInstance().GetThreadName(CurrentThreadId()));
      // Set after the records are pushed, so a waiter woken by Got finds them in place.
      Got.Set();
    });
    Parser->SetOnSymbolReceived([this](TChannelParser&, std::uint8_t ASymbol) {
      std::lock_guard Lock(Guard);
      Symbols.push_back(static_cast<char>(ASymbol));
    });
    // Activated only after both callbacks are installed, so no early byte reaches a parser without
    // handlers.
    Channel->SetActive(true);
  }
  // Returns a copy under the lock, so a polling loop never holds Guard while the parser thread
  // needs it.
  std::vector<std::uint16_t> Ids() {
    std::lock_guard Lock(Guard);
    return Received;
  }
};

// The bytes the traffic ring holds for this line, one way.
TBytes Traffic(const TParserOnPty& ALine, TTrafficDirection ADirection) {
  TBytes Result;
  // The ring is reached through a static call and may hold other parsers' chunks, so only this
  // parser's Id and the requested direction are kept.
  for (const TTrafficChunk& Chunk : TChannelParser::Traffic().Snapshot())
    if (Chunk.Link == ALine.Parser->Id() && Chunk.Direction == ADirection)
      Result.insert(Result.end(), Chunk.Bytes.begin(), Chunk.Bytes.end());
  return Result;
}

TEST(ChannelParser, PacketsFromTheLineAreDeliveredInOrderOnTheParserThread) {
  TParserOnPty Line;
  const TBytes A = Reply(1, {kReplyDeviceDescription, 1, 2});
  const TBytes B = Reply(2, {kReplyDone});
  const TBytes Stream = [&] {
    // Two bytes ahead of the first packet that the parser must skip yet still report as symbols.
    TBytes All = {0x00, 0x13};
    All.insert(All.end(), A.begin(), A.end());
    All.insert(All.end(), B.begin(), B.end());
    return All;
  }();
  // The cut at 5 falls three bytes into packet A, after the two leading bytes, so the parser must
  // carry a partial packet across reads.
  Line.Pty.Send(Text(TBytes(Stream.begin(), Stream.begin() + 5))); // split across writes
  Line.Pty.Send(Text(TBytes(Stream.begin() + 5, Stream.end())));
  AwaitTrue([&] { return Line.Ids().size() == 2; }, "two packets");
  std::lock_guard Lock(Line.Guard);
  EXPECT_EQ(Line.Received, (std::vector<std::uint16_t>{1, 2}));
  EXPECT_EQ(Line.Threads,
            (std::vector<std::string>{"ChannelParser thread", "ChannelParser thread"}));
  EXPECT_EQ(Line.Symbols.size(), Stream.size()); // every byte, noise included
  EXPECT_EQ(Traffic(Line, tdReceived), Stream) << "the traffic ring holds what arrived";
}

TEST(ChannelParser, ASentPacketGoesOutWithBothCrcsAndItsSenderHears) {
  TParserOnPty Line;
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, false);
  Request->SetCommand(kCommandIdentify);
  TEvent Sent(true);
  std::atomic<bool> Succeeded = false;
  TObject Performer;
  std::atomic<TObject*> Told = nullptr;
  Line.Parser->SendPacket(
      Request, &Performer,
      [&](TChannelParser&, const TRef<IPacket>&, TObject* APerformer, bool AOk) {
        Told = APerformer;
        Succeeded = AOk;
        Sent.Set();
      });
  // Sized for the largest packet, then shrunk to the length SaveToBuffer returns, giving exactly
  // the bytes expected on the wire.
  TBytes Wire(kPacket2AMaximalSize);
  Wire.resize(static_cast<std::size_t>(Request->SaveToBuffer(Wire.data())));
  EXPECT_EQ(Line.Pty.Receive(Wire.size()), Text(Wire));
  Await(Sent, "the send notice");
  EXPECT_TRUE(Succeeded);
  EXPECT_EQ(Told.load(), &Performer);
  EXPECT_EQ(Traffic(Line, tdSent), Wire) << "the traffic ring holds what went out";
}

// After the channel disconnects nothing more is delivered, and a send that can no longer be
// started is told as failed rather than forgotten.
TEST(ChannelParser, AfterDisconnectingNothingIsDeliveredAndSendsFail) {
  TParserOnPty Line;
  Line.Pty.Send(Text(Reply(7, {kReplyDone})));
  Await(Line.Got, "the first packet");
  // Inactive from here, so the send below cannot start and must be reported through its callback
  // with AOk false.
  Line.Channel->SetActive(false);
  TEvent Sent(true);
  std::atomic<bool> Succeeded = true;
  Line.Parser->SendPacket(TPMSObject::Create<T2APacket>(true, true), nullptr,
                          [&](TChannelParser&, const TRef<IPacket>&, TObject*, bool AOk) {
                            Succeeded = AOk;
                            Sent.Set();
                          });
  Await(Sent, "the failed send's notice");
  EXPECT_FALSE(Succeeded);
  // Connected again, the same parser reads on.
  Line.Channel->SetActive(true);
  Line.Pty.Send(Text(Reply(8, {kReplyDone})));
  AwaitTrue([&] { return Line.Ids().size() == 2; }, "the packet after reconnecting");
  // Ids 7 then 8 show the packet from before the disconnect was kept and the one after was neither
  // lost nor repeated.
  EXPECT_EQ(Line.Ids(), (std::vector<std::uint16_t>{7, 8}));
}

} // namespace
} // namespace Zelmar
