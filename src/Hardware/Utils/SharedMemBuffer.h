#pragma once
// TSharedMemBuffer: a ring in a named shared-memory block (the master creates it, 12 header
// bytes plus ASize bytes of ring; the other side opens the one the master made, as large as the
// system says it is), locked by the named lock MemoryName + "Mutex".

#include "Hardware/Utils/CyclicBuffer.h"
#include "Hardware/Utils/SharedMemory.h"

#include <memory>
#include <string>

namespace Zelmar {

class TSharedMemBuffer : public TSharedCyclicBuffer {
public:
  TSharedMemBuffer(const std::string& AMemoryName, bool AMasterMode, bool AOverwritable)
      : TSharedCyclicBuffer(AMasterMode, AOverwritable), FMemoryName(AMemoryName) {}
  ~TSharedMemBuffer() override { ReleaseMemory(); }

  const std::string& MemoryName() const { return FMemoryName; }
  // Throws "Already Allocated" when mapped, TOSError when the system refuses.
  void CreateMemory(std::int32_t ASize);
  void ReleaseMemory();

  void Lock() override;
  void Unlock() override;

private:
  std::string FMemoryName;
  std::unique_ptr<TSharedMutex> FMutex;
  std::unique_ptr<TSharedBlock> FMemory;
};

} // namespace Zelmar
