#pragma once
// TChannelParser: owns a channel and a 2A packet parser. While the channel is connected it
// keeps one endless read operation on it, cuts the bytes into packets on the channel's I/O
// thread, and hands every packet received, every byte notice and every write start to one
// process-wide thread, the "ChannelParser thread", which runs them one at a time in the order
// queued. A channel parser that has stopped reading (its channel disconnected) gets no more
// deliveries: the registry of reading channel parsers, under its own recursive lock, decides;
// every delivery runs inside that lock.

#include "Hardware/Protocol/Packet.h"
#include "Hardware/Protocol/PacketParser.h"
#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/TrafficRing.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace Zelmar {

class TChannelParser;

// On the ChannelParser thread, inside the registry lock. AManaged is not looked at.
using TPacketReceivedEvent =
    std::function<void(TChannelParser& ASender, const TRef<IPacket>& APacket, bool& AManaged)>;
// On the thread that completed the write (or the ChannelParser thread when it was never
// started): whether all of the packet went out.
using TPacketSentEvent = std::function<void(TChannelParser& ASender, const TRef<IPacket>& APacket,
                                            TObject* APerformer, bool ASucceeded)>;
using TOperationPrepareEvent = std::function<void(
    TChannelParser& ASender, TTransferOperation& AOperation, const TRef<IPacket>& APacket)>;
using TSymbolReceivedEvent = std::function<void(TChannelParser& ASender, std::uint8_t ASymbol)>;

class TChannelParser {
public:
  static constexpr std::int32_t kReadSize = 10240;

  // Takes the channel over (its connect and disconnect notices become the parser's) and
  // starts reading at once if it is connected.
  explicit TChannelParser(std::unique_ptr<TChannel> AChannel);
  TChannelParser(const TChannelParser&) = delete;
  TChannelParser& operator=(const TChannelParser&) = delete;
  // Frees the channel (which disconnects it, and so stops reading), then the parser.
  ~TChannelParser();

  // Unique in the process, from 1.
  std::int32_t Id() const { return FId; }
  TChannel& Channel() const { return *FChannel; }

  // Queues APacket for writing (its wire image is taken now) and returns the write operation,
  // which frees itself once complete. The write starts on the ChannelParser thread; a start
  // that cannot be made (the channel parser stopped reading, the channel is gone) completes
  // with ASucceeded false. Any thread.
  TTransferOperation* SendPacket(const TRef<IPacket>& APacket, TObject* APerformer,
                                 TPacketSentEvent ANotifier);

  // Set before the channel connects.
  void SetOnPacketReceived(TPacketReceivedEvent AEvent) { FOnPacketReceived = std::move(AEvent); }
  void SetOnSymbolReceived(TSymbolReceivedEvent AEvent) { FOnSymbolReceived = std::move(AEvent); }
  void SetOnReadOperationPrepare(TOperationPrepareEvent AEvent) {
    FOnReadOperationPrepare = std::move(AEvent);
  }
  void SetOnWriteOperationPrepare(TOperationPrepareEvent AEvent) {
    FOnWriteOperationPrepare = std::move(AEvent);
  }

  // Runs ACall on the ChannelParser thread, in turn with the deliveries and inside the same
  // lock, whether or not the channel parser is reading. Any thread.
  static void Post(std::function<void()> ACall);

  // The object a write operation made by SendPacket is for (its APerformer); for
  // OnWriteOperationPrepare.
  static TObject* PerformerOf(const TTransferOperation& AOperation);

  // The ChannelParser thread's handle (for tests and diagnostics).
  static TThreadHandle ParserThread();

  // The newest 64 KiB that every channel parser of the process received and started writing,
  // each chunk with its time and the parser's Id: what the diagnostic bundle shows.
  static TTrafficRing& Traffic();

private:
  void StartReading();
  void StopReading();
  void BytesArrived(TTransferOperation& AOperation, bool& AReset);
  void PacketFound(const std::uint8_t* APacket);

  std::int32_t FId;
  std::unique_ptr<TChannel> FChannel;
  TPacketParser FParser2A;
  std::unique_ptr<TTransferOperation> FReadOperation;
  TPacketReceivedEvent FOnPacketReceived;
  TOperationPrepareEvent FOnReadOperationPrepare;
  TOperationPrepareEvent FOnWriteOperationPrepare;
  TSymbolReceivedEvent FOnSymbolReceived;
};

} // namespace Zelmar
