#include "Hardware/Protocol/ChannelParser.h"

#include "Hardware/Utils/AVLTree.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/LockWaits.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"

#include <cerrno>
#include <mutex>

namespace Zelmar {

namespace {

// The process-wide part: the registry of reading channel parsers and the thread deliveries run
// on. Created on first use, never destroyed (deliveries may be queued until the process ends).
class TParserService {
public:
  static TParserService& Instance() {
    static TParserService* const Service = new TParserService();
    return *Service;
  }

  std::recursive_mutex Guard; // the registry lock
  bool IsRegistered(std::int32_t AId) const { return FRegistry->KeyExists(&AId); }
  void Register(std::int32_t AId) { FRegistry->Add(&AId, nullptr); }
  void Unregister(std::int32_t AId) { FRegistry->Remove(&AId); }

  // Queues ACall to the ChannelParser thread.
  void Queue(std::function<void()> ACall) {
    if (!FThread->Queue(std::move(ACall))) RaiseOSError(ESRCH);
  }
  const TThreadHandle& Thread() const { return FThread; }

private:
  TParserService() : FRegistry(TAVLTree::CreateForIntegerKey(0)) {
    TThreadId Id = 0;
    FThread = TThreadFactory::GetInstance().CreateThread(
        "ChannelParser thread", [this](void*) { Run(); }, nullptr, Id);
    if (!FThread) RaiseLastOSError();
  }
  void Run() {
    for (;;) {
      try {
        WaitAlertable({&FStop});
        return;
      } catch (...) {
        TTracer::GetInstance().TraceException("Exception in [ChannelParser thread]");
      }
    }
  }

  std::unique_ptr<TAVLTree> FRegistry; // guarded; ids of reading channel parsers
  TEvent FStop{false};                 // never set: the thread serves until the process ends
  TThreadHandle FThread;
};

// The registry lock, noted as held: a last release of what the deliveries touch (a port, a
// device) waits until it is let go, since destroying those takes the device-tree lock, which
// comes before the registry lock.
class TRegistryLock {
public:
  TRegistryLock() : FGuard(TParserService::Instance().Guard) {
    FGuard.lock();
    NoteLockTaken(&FGuard);
  }
  ~TRegistryLock() {
    NoteLockReleased(&FGuard);
    FGuard.unlock();
    RunDeferredIfUnlocked();
  }
  TRegistryLock(const TRegistryLock&) = delete;
  TRegistryLock& operator=(const TRegistryLock&) = delete;

private:
  std::recursive_mutex& FGuard;
};

std::atomic<std::int32_t> LastParserId{0};

// Work deferred while the calling thread held noted locks, run on the ChannelParser thread.
void PassDeferredWork() {
  auto Work = TakeDeferredIfUnlocked();
  if (Work.empty()) return;
  TParserService::Instance().Queue([Work = std::move(Work)] {
    for (const auto& Action : Work)
      RunWhenUnlocked(Action);
  });
}

// One per packet sent; rides in the write operation's Data.
struct TSendPacketData {
  TChannelParser* Parser;
  TRef<IPacket> Packet;
  TObject* Performer;
  TPacketSentEvent Notifier;
};

// Tells the sender and lets go of the record; the operation frees itself afterwards. On the
// channel's own thread, in the middle of its queue's work, nothing may free the channel: a
// last release of a port or device that the notice (or the record's references) brings about
// is passed to the ChannelParser thread.
void WriteComplete(TTransferOperation& AOperation, bool ASucceeded) {
  std::unique_ptr<TSendPacketData> Record(static_cast<TSendPacketData*>(AOperation.Data()));
  AOperation.SetData(nullptr);
  NoteLockTaken(&AOperation);
  try {
    if (Record && Record->Notifier)
      Record->Notifier(*Record->Parser, Record->Packet, Record->Performer, ASucceeded);
    Record.reset();
  } catch (...) {
    Record.reset();
    NoteLockReleased(&AOperation);
    PassDeferredWork();
    throw;
  }
  NoteLockReleased(&AOperation);
  PassDeferredWork();
}

} // namespace

TChannelParser::TChannelParser(std::unique_ptr<TChannel> AChannel)
    : FId(++LastParserId), FChannel(std::move(AChannel)), FParser2A(TPacket2AHelper::Instance()) {
  TParserService::Instance(); // the thread runs before anything can be queued to it
  FParser2A.SetOnComplete(
      [this](TPacketParser&, const std::uint8_t* APacket, bool&) { PacketFound(APacket); });
  FChannel->SetOnAfterConnected([this](TChannel&) { StartReading(); });
  FChannel->SetOnBeforeDisconnected([this](TChannel&) { StopReading(); });
  if (FChannel->Active()) StartReading();
}

TChannelParser::~TChannelParser() {
  FChannel.reset();
  StopReading(); // a channel that never connected had nothing to stop
}

void TChannelParser::Post(std::function<void()> ACall) {
  TParserService::Instance().Queue([Call = std::move(ACall)] {
    TRegistryLock Lock;
    Call();
  });
}

TObject* TChannelParser::PerformerOf(const TTransferOperation& AOperation) {
  const auto* Record = static_cast<const TSendPacketData*>(AOperation.Data());
  return Record ? Record->Performer : nullptr;
}

TThreadHandle TChannelParser::ParserThread() { return TParserService::Instance().Thread(); }

TTrafficRing& TChannelParser::Traffic() {
  static TTrafficRing Ring;
  return Ring;
}

void TChannelParser::StartReading() {
  TParserService& Service = TParserService::Instance();
  {
    TRegistryLock Lock;
    Service.Register(FId);
  }
  FReadOperation = FChannel->CreateOperation();
  FReadOperation->SetKind(okRead);
  FReadOperation->SetSelfAllocated(true);
  FReadOperation->SetSize(kReadSize);
  FReadOperation->SetAutoTimeout(false);
  FReadOperation->SetTimeout(0);
  FReadOperation->SetOnTransferred(
      [this](TTransferOperation& AOperation, bool& AReset) { BytesArrived(AOperation, AReset); });
  if (FOnReadOperationPrepare) FOnReadOperationPrepare(*this, *FReadOperation, nullptr);
  FReadOperation->SetActive(true);
}

void TChannelParser::StopReading() {
  TParserService& Service = TParserService::Instance();
  {
    TRegistryLock Lock;
    Service.Unregister(FId);
  }
  FReadOperation.reset(); // cancels it
}

void TChannelParser::BytesArrived(TTransferOperation& AOperation, bool& AReset) {
  const std::uint8_t* Bytes = AOperation.Buffer();
  Traffic().Record(tdReceived, FId, Bytes, static_cast<std::size_t>(AOperation.TransferredSize()));
  for (std::int32_t I = 0; I < AOperation.TransferredSize(); ++I) {
    if (FOnSymbolReceived) {
      const std::uint8_t Symbol = Bytes[I];
      TParserService::Instance().Queue([this, Id = FId, Symbol] {
        TParserService& Service = TParserService::Instance();
        TRegistryLock Lock;
        if (!Service.IsRegistered(Id)) return;
        if (FOnSymbolReceived) FOnSymbolReceived(*this, Symbol);
        TTracer::GetInstance().Trace(std::string(1, static_cast<char>(Symbol)), ttDebug);
      });
    }
    FParser2A.Parse(Bytes[I]);
  }
  AReset = true; // the same operation reads on from the start of its buffer
}

void TChannelParser::PacketFound(const std::uint8_t* APacket) {
  TRef<T2APacket> Packet = TPMSObject::Create<T2APacket>(false, false);
  Packet->LoadFromBuffer(APacket);
  TParserService::Instance().Queue([this, Id = FId, Received = TRef<IPacket>(Packet)] {
    TParserService& Service = TParserService::Instance();
    TRegistryLock Lock;
    if (!Service.IsRegistered(Id)) return; // stopped reading meanwhile: dropped
    bool Managed = false;
    if (FOnPacketReceived) FOnPacketReceived(*this, Received, Managed);
  });
}

TTransferOperation* TChannelParser::SendPacket(const TRef<IPacket>& APacket, TObject* APerformer,
                                               TPacketSentEvent ANotifier) {
  auto& Managed = dynamic_cast<IManagedPacket&>(*APacket);
  std::unique_ptr<TTransferOperation> Operation = FChannel->CreateOperation();
  Operation->SetKind(okWrite);
  Operation->SetSelfAllocated(true);
  Operation->SetSize(Managed.GetPacketSize());
  Managed.SaveToBuffer(Operation->Buffer());
  Operation->SetFreeOnComplete(true);
  Operation->SetOnComplete(
      [](TTransferOperation& AOperation) { WriteComplete(AOperation, AOperation.Succeeded()); });
  Operation->SetData(new TSendPacketData{this, APacket, APerformer, std::move(ANotifier)});
  try {
    if (FOnWriteOperationPrepare) FOnWriteOperationPrepare(*this, *Operation, APacket);
  } catch (...) {
    delete static_cast<TSendPacketData*>(Operation->Data());
    throw;
  }
  TTransferOperation* Started = Operation.release();
  try {
    TParserService::Instance().Queue([Started, Id = FId] {
      TParserService& Service = TParserService::Instance();
      TRegistryLock Lock;
      try {
        if (Service.IsRegistered(Id)) {
          Traffic().Record(tdSent, Id, Started->Buffer(),
                           static_cast<std::size_t>(Started->Size()));
          Started->SetActive(true);
          return;
        }
      } catch (const TRuntimeError&) {
        // The channel went inactive: the start is not made.
      }
      // Not started: the sender hears of it, and the operation does not leak.
      WriteComplete(*Started, false);
      delete Started;
    });
  } catch (...) {
    delete static_cast<TSendPacketData*>(Started->Data());
    Started->SetData(nullptr);
    delete Started;
    throw;
  }
  return Started;
}

} // namespace Zelmar
