#include "Hardware/Protocol/CRC8.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/Pty.h"
#include "Hardware/Utils/ThreadFactory.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace Zelmar {
namespace {

using TBytes = std::vector<std::uint8_t>;

std::string Text(const TBytes& ABytes) { return {ABytes.begin(), ABytes.end()}; }

// A valid 2A packet from the unit with AId and ABody.
TBytes Packet(std::uint16_t AId, const TBytes& ABody) {
  TBytes Wire{kPacket2AMagic,
              kPhysicalIdMaster,
              kPhysicalIdUnit,
              static_cast<std::uint8_t>(AId & 0xFF),
              static_cast<std::uint8_t>(AId >> 8),
              static_cast<std::uint8_t>(ABody.size())};
  const TCRC8& Crc = TCRC8::GetInstanceIButton();
  Wire.push_back(Crc.Compute(Wire.data(), Wire.size()));
  Wire.insert(Wire.end(), ABody.begin(), ABody.end());
  Wire.push_back(Crc.Compute(ABody.data(), ABody.size()));
  return Wire;
}

// A channel parser over the serial channel on a pseudo-terminal, recording what it receives.
struct TParserOnPty {
  TPty Pty;
  TCommunicationChannel* Channel;
  std::unique_ptr<TChannelParser> Parser;
  std::mutex Guard;
  std::vector<std::uint16_t> Received; // guarded: packet ids
  std::vector<std::string> Threads;    // guarded: where they were delivered
  std::string Symbols;                 // guarded
  TEvent Got{false};

  TParserOnPty() {
    auto Owned = std::make_unique<TCommunicationChannel>();
    Channel = Owned.get();
    Channel->SetDevicePath(Pty.Path);
    Parser = std::make_unique<TChannelParser>(std::move(Owned));
    Parser->SetOnPacketReceived([this](TChannelParser&, const TRef<IPacket>& APacket, bool&) {
      std::lock_guard Lock(Guard);
      Received.push_back(dynamic_cast<IIdentifiedPacket&>(*APacket).GetPacketId());
      Threads.push_back(TThreadFactory::GetInstance().GetThreadName(CurrentThreadId()));
      Got.Set();
    });
    Parser->SetOnSymbolReceived([this](TChannelParser&, std::uint8_t ASymbol) {
      std::lock_guard Lock(Guard);
      Symbols.push_back(static_cast<char>(ASymbol));
    });
    Channel->SetActive(true);
  }
  std::vector<std::uint16_t> Ids() {
    std::lock_guard Lock(Guard);
    return Received;
  }
};

TEST(ChannelParser, PacketsFromTheLineAreDeliveredInOrderOnTheParserThread) {
  TParserOnPty Line;
  const TBytes A = Packet(1, {kReplyDeviceDescription, 1, 2});
  const TBytes B = Packet(2, {kReplyDone});
  const TBytes Stream = [&] {
    TBytes All = {0x00, 0x13};
    All.insert(All.end(), A.begin(), A.end());
    All.insert(All.end(), B.begin(), B.end());
    return All;
  }();
  Line.Pty.Send(Text(TBytes(Stream.begin(), Stream.begin() + 5))); // split across writes
  Line.Pty.Send(Text(TBytes(Stream.begin() + 5, Stream.end())));
  AwaitTrue([&] { return Line.Ids().size() == 2; }, "two packets");
  std::lock_guard Lock(Line.Guard);
  EXPECT_EQ(Line.Received, (std::vector<std::uint16_t>{1, 2}));
  EXPECT_EQ(Line.Threads,
            (std::vector<std::string>{"ChannelParser thread", "ChannelParser thread"}));
  EXPECT_EQ(Line.Symbols.size(), Stream.size()); // every byte, noise included
}

TEST(ChannelParser, ASentPacketGoesOutWithBothCrcsAndItsSenderHears) {
  TParserOnPty Line;
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, false);
  Request->SetCommand(kCommandIdentify);
  TEvent Sent(true);
  std::atomic<bool> Succeeded = false;
  int Performer = 0;
  std::atomic<void*> Told = nullptr;
  Line.Parser->SendPacket(Request, &Performer,
                          [&](TChannelParser&, const TRef<IPacket>&, void* APerformer, bool AOk) {
                            Told = APerformer;
                            Succeeded = AOk;
                            Sent.Set();
                          });
  TBytes Wire(kPacket2AMaximalSize);
  Wire.resize(static_cast<std::size_t>(Request->SaveToBuffer(Wire.data())));
  EXPECT_EQ(Line.Pty.Receive(Wire.size()), Text(Wire));
  Await(Sent, "the send notice");
  EXPECT_TRUE(Succeeded);
  EXPECT_EQ(Told.load(), &Performer);
}

// After the channel disconnects nothing more is delivered, and a send that can no longer be
// started is told as failed rather than forgotten.
TEST(ChannelParser, AfterDisconnectingNothingIsDeliveredAndSendsFail) {
  TParserOnPty Line;
  Line.Pty.Send(Text(Packet(7, {kReplyDone})));
  Await(Line.Got, "the first packet");
  Line.Channel->SetActive(false);
  TEvent Sent(true);
  std::atomic<bool> Succeeded = true;
  Line.Parser->SendPacket(TPMSObject::Create<T2APacket>(true, true), nullptr,
                          [&](TChannelParser&, const TRef<IPacket>&, void*, bool AOk) {
                            Succeeded = AOk;
                            Sent.Set();
                          });
  Await(Sent, "the failed send's notice");
  EXPECT_FALSE(Succeeded);
  // Connected again, the same parser reads on.
  Line.Channel->SetActive(true);
  Line.Pty.Send(Text(Packet(8, {kReplyDone})));
  AwaitTrue([&] { return Line.Ids().size() == 2; }, "the packet after reconnecting");
  EXPECT_EQ(Line.Ids(), (std::vector<std::uint16_t>{7, 8}));
}

} // namespace
} // namespace Zelmar
