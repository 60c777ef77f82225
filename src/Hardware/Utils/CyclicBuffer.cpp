/*
 * Implements the ring operations over a TRing snapshot. Ring reads size, head and tail once,
 * either from the object's own header or, after range checks, from the shared block. ReadData and
 * WriteData copy in at most two runs split at the ring's end, then publish head and tail with
 * release stores. Count, ReadData and WriteData run between Lock and Unlock, which do nothing
 * unless overridden. They unlock before rethrowing any exception.
 */
#include "Hardware/Utils/CyclicBuffer.h"

#include "Hardware/Utils/RuntimeError.h"

#include <algorithm>
#include <cstring>

namespace Zelmar {

namespace {
// The header is shared memory: each field is read once per access, never twice.
std::int32_t Load(const std::int32_t* AField) { return __atomic_load_n(AField, __ATOMIC_ACQUIRE); }
// Release pairs with Load's acquire, so a process that sees the new head or tail also sees the
// bytes copied before it.
void Store(std::int32_t* AField, std::int32_t AValue) {
  __atomic_store_n(AField, AValue, __ATOMIC_RELEASE);
}
} // namespace

TCyclicBuffer::TRing TCyclicBuffer::Ring() {
  if (FBuffer.empty()) throw TRuntimeError("Buffer have not been allocated");
  // Head and tail are handed out as pointers into FHeader, so ReadData and WriteData update an own
  // ring and a shared one by the same Store calls.
  return {FHeader[0], FHeader[1], FHeader[2], &FHeader[1], &FHeader[2], FBuffer.data()};
}

void TCyclicBuffer::SetSize(std::int32_t AValue) {
  // A size of 0 or less leaves an empty vector, and Ring then throws as if nothing had been
  // allocated.
  FBuffer.assign(AValue > 0 ? static_cast<std::size_t>(AValue) : 0, 0);
  FHeader[0] = AValue > 0 ? AValue : 0;
  FHeader[1] = FHeader[2] = 0;
}

std::int32_t TCyclicBuffer::Size() {
  try {
    // Without a ring the size reads as 0 instead of throwing.
    return Ring().Size;
  } catch (const TRuntimeError&) {
    return 0;
  }
}

std::int32_t TCyclicBuffer::Count() {
  Lock();
  try {
    const TRing R = Ring();
    // Adding Size before the modulo keeps the result non-negative once the tail has wrapped: size
    // 8, head 6, tail 2 gives (2 - 6 + 8) % 8 = 4.
    const std::int32_t Result = (R.Tail - R.Head + R.Size) % R.Size;
    Unlock();
    return Result;
  } catch (...) {
    Unlock();
    throw;
  }
}

std::int32_t TCyclicBuffer::Available() { return std::max(Size() - Count() - 1, 0); }

std::int32_t TCyclicBuffer::MaximalAvailable() {
  return FOverwritable ? std::max(Size() - 1, 0) : Available();
}

void TCyclicBuffer::ReadData(void* ABuffer, std::int32_t& ASize) {
  Lock();
  try {
    const TRing R = Ring();
    const std::int32_t Size = R.Size;
    std::int32_t Head = R.Head;
    const std::int32_t Waiting = (R.Tail - Head + Size) % Size;
    // A negative request reads nothing, and a larger one reads only what is waiting.
    const std::int32_t Count = std::clamp(ASize, 0, Waiting);
    auto* Out = static_cast<std::uint8_t*>(ABuffer);
    for (std::int32_t Done = 0; Done < Count;) {
      const std::int32_t Run = std::min(Count - Done, Size - Head); // up to the ring's end
      std::memcpy(Out + Done, R.Data + Head, static_cast<std::size_t>(Run));
      Done += Run;
      Head = (Head + Run) % Size;
    }
    // A read stores only head, leaving the tail exactly as the writer left it.
    Store(R.HeadField, Head);
    ASize = Count;
  } catch (...) {
    Unlock();
    throw;
  }
  Unlock();
}

void TCyclicBuffer::WriteData(const void* ABuffer, std::int32_t& ASize) {
  Lock();
  try {
    const TRing R = Ring();
    const std::int32_t Size = R.Size;
    std::int32_t Head = R.Head;
    std::int32_t Tail = R.Tail;
    const std::int32_t Free = Size - (Tail - Head + Size) % Size - 1;
    // Overwritable: up to Size - 1 bytes are taken even when fewer are free, and the oldest bytes
    // are dropped below.
    const std::int32_t Count = std::clamp(ASize, 0, FOverwritable ? Size - 1 : Free);
    const auto* In = static_cast<const std::uint8_t*>(ABuffer);
    for (std::int32_t Done = 0; Done < Count;) {
      const std::int32_t Run = std::min(Count - Done, Size - Tail);
      std::memcpy(R.Data + Tail, In + Done, static_cast<std::size_t>(Run));
      Done += Run;
      Tail = (Tail + Run) % Size;
    }
    // Size 8, head 2, tail 6 (3 free), overwritable write of 5: runs of 2 and 3 move the tail to
    // 3, and 5 > 3 puts head at 4, leaving 7 bytes waiting, a full ring.
    if (Count > Free) Head = (Tail + 1) % Size; // the oldest bytes gave way
    Store(R.HeadField, Head);
    Store(R.TailField, Tail);
    ASize = Count;
  } catch (...) {
    Unlock();
    throw;
  }
  Unlock();
}

void TSharedCyclicBuffer::SetSize(std::int32_t) { throw TRuntimeError("Cannot set size"); }

void TSharedCyclicBuffer::AttachBlock(void* ABlock, std::int32_t ABlockSize) {
  FBlock = static_cast<std::uint8_t*>(ABlock);
  FBlockSize = ABlockSize;
  // Only the master writes a header; the other side takes whatever header the block already holds.
  if (!FMasterMode) return;
  auto* Header = reinterpret_cast<std::int32_t*>(FBlock);
  Store(&Header[1], 0);
  Store(&Header[2], 0);
  // The data follows the 12-byte header, so a 1036-byte block gives a 1024-byte ring.
  Store(&Header[0], ABlockSize - kHeaderSize);
}

void TSharedCyclicBuffer::DetachBlock() {
  // From here on Ring throws until a block is attached again.
  FBlock = nullptr;
  FBlockSize = 0;
}

TCyclicBuffer::TRing TSharedCyclicBuffer::Ring() {
  if (FBlock == nullptr) throw TRuntimeError("Buffer have not been allocated");
  auto* Header = reinterpret_cast<std::int32_t*>(FBlock);
  const std::int32_t Size = Load(&Header[0]);
  const std::int32_t Head = Load(&Header[1]);
  const std::int32_t Tail = Load(&Header[2]);
  // Size above 1 rules out a division by zero in the modulo and leaves room for the always-free
  // byte; the bounds keep every copy inside the block.
  if (Size <= 1 || Size > FBlockSize - kHeaderSize || Head < 0 || Head >= Size || Tail < 0 ||
      Tail >= Size)
    throw TRuntimeError("Corrupt shared memory header");
  return {Size, Head, Tail, &Header[1], &Header[2], FBlock + kHeaderSize};
}

} // namespace Zelmar
