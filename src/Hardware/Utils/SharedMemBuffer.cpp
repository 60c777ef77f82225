#include "Hardware/Utils/SharedMemBuffer.h"

#include "Hardware/Utils/RuntimeError.h"

namespace Zelmar {

void TSharedMemBuffer::CreateMemory(std::int32_t ASize) {
  if (FMemory) throw TRuntimeError("Already Allocated");
  // The master makes the lock before the block, so a side that finds the block finds the lock.
  auto Mutex = MasterMode() ? std::make_unique<TSharedMutex>(FMemoryName + "Mutex", true) : nullptr;
  auto Memory = std::make_unique<TSharedBlock>(FMemoryName, MasterMode(), ASize + kHeaderSize);
  if (!Mutex) Mutex = std::make_unique<TSharedMutex>(FMemoryName + "Mutex", false);
  FMutex = std::move(Mutex);
  FMemory = std::move(Memory);
  AttachBlock(FMemory->Address(), FMemory->Size());
}

void TSharedMemBuffer::ReleaseMemory() {
  DetachBlock();
  FMemory.reset();
  FMutex.reset();
}

void TSharedMemBuffer::Lock() {
  if (FMutex) FMutex->Lock();
}

void TSharedMemBuffer::Unlock() {
  if (FMutex) FMutex->Unlock();
}

} // namespace Zelmar
