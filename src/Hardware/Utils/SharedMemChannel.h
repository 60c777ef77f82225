#pragma once
// TSharedMemChannel: a channel between two processes of one machine over shared memory. Each
// direction is a ring (TSharedMemBuffer) named MemoryName + "Read" or + "Write": the server
// reads from the first and writes to the second, the client the other way round, so one side's
// writes are the other's reads. A side that puts bytes into a ring signals the other side's
// ready event; a reader that empties a ring it found full signals back. Both transfers complete
// at once. A writer faster than its reader overwrites what was not read yet.

#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/Reaction.h"
#include "Hardware/Utils/SharedMemBuffer.h"
#include "Hardware/Utils/SharedMemory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zelmar {

enum class TChannelMode : std::uint8_t { cmServer, cmClient };
using enum TChannelMode;

class TSharedMemChannel;

class TSharedMemOperationQueue : public TOperationQueue {
public:
  TSharedMemOperationQueue(TSharedMemChannel& AChannel, TOperationKind AKind);
  ~TSharedMemOperationQueue() override;

  // Maps the ring ABlockName of AMemorySize bytes (created by the server) and its events.
  void Connect(const std::string& ABlockName, bool AServer, std::int32_t AMemorySize);
  void Release();

protected:
  std::int32_t GetAvailableSize(TTransferOperation& AOperation) override;
  bool StartTransfer(TTransferOperation& AOperation, std::uint8_t* ABuffer,
                     std::int32_t& ASize) override;

private:
  TOperationKind FKind;
  std::unique_ptr<TSharedMemBuffer> FBuffer;
  std::int32_t FLowUsage = 0; // half the memory: a reader below it tells a full ring's writer
  std::unique_ptr<TNamedEvent> FBufferReadyEvent;
  std::unique_ptr<TNamedEvent> FRemoteBufferReadyEvent;
  std::unique_ptr<TEventReaction> FBufferReadyReaction;
};

class TSharedMemChannel : public TChannel {
public:
  // Bandwidth 1 MiB/s.
  TSharedMemChannel();
  ~TSharedMemChannel() override;

  // The setters throw "Cannot change active channel" while open.
  std::int32_t MemorySize() const { return FMemorySize; }
  void SetMemorySize(std::int32_t AValue);
  const std::string& MemoryName() const { return FMemoryName; }
  void SetMemoryName(const std::string& AValue);
  TChannelMode Mode() const { return FMode; }
  void SetMode(TChannelMode AValue);

protected:
  // Throws "Specify name of shared memory.", "Specify size of shared memory." or TOSError
  // (the client before its server has made the memory: ENOENT).
  void Open() override;
  void Close() override;

private:
  std::int32_t FMemorySize = 0;
  std::string FMemoryName;
  TChannelMode FMode = cmServer;
};

} // namespace Zelmar
