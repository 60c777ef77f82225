#pragma once
// TManagedLocalPort: a port of the host. It owns a channel parser (and through it the channel)
// and routes every packet received to the request waiting for it or to the device it came
// from; requests send through it and register there under their packet identifier.
//
// Threads: dispatch runs on the ChannelParser thread inside the registry lock and never takes
// the device-tree lock; it reads the device list, the registrations and the performing
// requests under small locks of their own and holds a reference on each device and request it
// hands a packet to. Registrations change from any thread. What dispatch calls (a request's
// handlers, the unhandled-packet handlers) runs inside the registry lock, so it must not find
// or make devices and ports: the device-tree lock comes before the registry lock.

#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Protocol/ManagedPort.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "Hardware/Utils/AVLTree.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Zelmar {

class IManagedLocalPort;
class TGenericCommand;

// On the ChannelParser thread; every request waiting on the port fails right after. A failure
// is told once: to the handler attached then, or to the first one attached later.
using TCritialErrorEvent =
    std::function<void(IManagedLocalPort& ASender, const std::string& AMessage)>;

class IManagedLocalPort : public virtual IManagedPort {
public:
  // False when the host is master of the medium.
  virtual bool Slave() const = 0;
  virtual bool CollisionDetection() const = 0;
  // True lets tasks of the port's devices overlap; false runs them one at a time.
  virtual void SetCollisionDetection(bool AValue) = 0;
  virtual void Execute(const TRef<ITask>& ATask) = 0;

protected:
  ~IManagedLocalPort() = default;
};

class ICritialErrorEvent : public virtual IInterface {
public:
  // Replaces the port's one handler. A line that failed before and was told to nobody yet is
  // told to the new handler at once (from the ChannelParser thread).
  virtual void AttachCritialErrorEvent(TCritialErrorEvent AEvent) = 0;

protected:
  ~ICritialErrorEvent() = default;
};

class TManagedLocalPort : public TManagedPort,
                          public virtual IManagedLocalPort,
                          public virtual ICritialErrorEvent {
public:
  static constexpr std::int32_t kMasterPhysicalId = 127;
  static constexpr std::int32_t kBroadcastPhysicalId = 128;

  // Under the device-tree lock. Throws "Error creating local port: device should be host".
  // The channel opens once the port is whole and referenced (TPMSObject::Create runs
  // Initialize): a line that fails at once then always finds the port to tell.
  TManagedLocalPort(TManagedDevice* ADevice, bool ASlave, std::unique_ptr<TChannel> AChannel);
  ~TManagedLocalPort() override;

  bool Slave() const override { return FSlave; }
  bool CollisionDetection() const override { return FCollisionDetection.load(); }
  void SetCollisionDetection(bool AValue) override;
  void Execute(const TRef<ITask>& ATask) override;
  void AttachCritialErrorEvent(TCritialErrorEvent AEvent) override;

  // The port's own address on its medium: 127 for a master, the host's for a slave.
  std::int32_t ParentDevicePhysicalId() const;
  TChannelParser& ChannelParser() const { return *FChannelParser; }
  TTaskQueue& TaskQueue() const { return *FTaskQueue; }

  // Stamps the port's address as the packet's source and queues it (TChannelParser::SendPacket).
  TTransferOperation* SendPacket(const TRef<IPacket>& APacket, TObject* APerformer,
                                 TPacketSentEvent ANotifier);
  // Files ACommand (a TGenericCommand, else "Invalid command object") under APacketId,
  // replacing an earlier entry. Not counted: a request unregisters before it can be freed.
  void RegisterPacketHandler(std::int32_t APacketId, TObject* ACommand);
  // Removes the entry under APacketId if it is ACommand's: a request never removes another's.
  void UnregisterPacketHandler(std::int32_t APacketId, const TGenericRequest* ACommand);
  // How many requests are registered now.
  std::int32_t RegisteredCount() const;
  // Open, and its line has not failed: a port that may be handed out again.
  bool LineUsable() const;

  // A request talking through the port itself (see TPerformingCommand).
  TGenericRequest* PerformingCommand() const { return FPerformingCommand.Get(); }
  void SetPerformingCommand(TGenericRequest* AValue) { FPerformingCommand.Set(AValue); }
  void ClearPerformingCommand(const TGenericRequest* ARequest) {
    FPerformingCommand.Clear(ARequest);
  }

protected:
  // Opens the channel (a failure reaches Create's caller and nothing is kept).
  void Initialize() override;
  // Before each write of a datagram port; nothing here.
  virtual void PrepareWrite(TTransferOperation& AOperation, const TRef<IPacket>& APacket);

private:
  TTaskExecutor Executor();
  void TaskFinished(ITask& ASender, TTaskFinishAction& AAction);
  void BlockModified(ITaskBlock& ASender, ITask& ATask, TContainerModifyAction AAction);
  // The channel's own thread: marks the line failed and passes the rest to the ChannelParser
  // thread.
  void ChannelFailed(const std::string& AMessage);
  void LineFailed();
  // Tells the failure to the handler, unless it has been told or there is none.
  void TellFailure();
  // The channel parser's OnPacketReceived.
  void Dispatch(const TRef<IPacket>& APacket);
  // The request registered under APacketId, with a reference, or none.
  TRef<TGenericRequest> AcquireRegistered(std::int32_t APacketId) const;

  const bool FSlave;
  std::unique_ptr<TChannelParser> FChannelParser;
  std::unique_ptr<Zelmar::TTaskQueue> FTaskQueue;
  std::atomic<bool> FCollisionDetection{false};
  mutable std::mutex FPacketsGuard;
  std::unique_ptr<TAVLObjectTree> FPacketsMap; // guarded
  TPerformingCommand FPerformingCommand;
  mutable std::mutex FCritialErrorGuard;
  TCritialErrorEvent FOnCritialError; // guarded
  bool FFailed = false;               // guarded: the line failed (for good)
  bool FFailureTold = false;          // guarded: a handler has been told
  std::string FFailure;               // guarded: the failure's message
};

} // namespace Zelmar
