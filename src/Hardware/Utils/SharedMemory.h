#pragma once
// Named shared memory, a named process-shared lock and named events as Linux offers them: a
// POSIX shared-memory object mapped whole, a robust process-shared mutex in a shared object of
// its own (a holder that dies never blocks the other side), and events as FIFOs under /dev/shm,
// which the reactor can watch. Every such system call lives in SharedMemory.cpp. Names are
// plain (no '/'); anything else fails with EINVAL.

#include "Hardware/Utils/Event.h"

#include <cstdint>
#include <pthread.h>
#include <string>

namespace Zelmar {

class TSharedBlock {
public:
  // The master creates the block (ASize bytes, zeroed; an existing one of that name is
  // replaced); the other side opens it as the master made it, its size taken from the system.
  // Throws TOSError.
  TSharedBlock(const std::string& AName, bool AMaster, std::int32_t ASize);
  TSharedBlock(const TSharedBlock&) = delete;
  TSharedBlock& operator=(const TSharedBlock&) = delete;
  // Unmaps; the master also removes the name.
  ~TSharedBlock();

  void* Address() const { return FAddress; }
  std::int32_t Size() const { return FSize; }

private:
  std::string FName;
  bool FMaster;
  int FHandle = -1;
  void* FAddress = nullptr;
  std::int32_t FSize = 0;
};

class TSharedMutex {
public:
  // The master creates and initialises the lock; the other side opens it. Throws TOSError.
  TSharedMutex(const std::string& AName, bool AMaster);
  ~TSharedMutex();
  TSharedMutex(const TSharedMutex&) = delete;
  TSharedMutex& operator=(const TSharedMutex&) = delete;

  void Lock();
  void Unlock();

private:
  TSharedBlock FBlock;
  pthread_mutex_t* FMutex;
};

// An auto-reset event two processes share by name.
class TNamedEvent final : public IWaitable {
public:
  // Creates the event if needed; the owner removes its name when destroyed. Throws TOSError.
  TNamedEvent(const std::string& AName, bool AOwner);
  ~TNamedEvent();
  TNamedEvent(const TNamedEvent&) = delete;
  TNamedEvent& operator=(const TNamedEvent&) = delete;

  void Set();
  int WaitHandle() const override { return FHandle; }
  // Takes the signal (all sets since the last take count as one).
  bool Acquire() override;

private:
  std::string FPath;
  bool FOwner;
  int FHandle = -1;
};

} // namespace Zelmar
