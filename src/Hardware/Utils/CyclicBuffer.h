#pragma once
// Rings of bytes. TCyclicBuffer keeps its ring in memory of its own; TSharedCyclicBuffer keeps it
// in a block shared with another process, whose first 12 bytes are three 32-bit fields: size
// (bytes of ring data), head (next byte to read) and tail (next byte to write), followed by the
// data. One byte of the ring always stays free, so that head == tail means empty.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zelmar {

class TCyclicBuffer {
public:
  explicit TCyclicBuffer(bool AOverwritable = false) : FOverwritable(AOverwritable) {}
  TCyclicBuffer(const TCyclicBuffer&) = delete;
  TCyclicBuffer& operator=(const TCyclicBuffer&) = delete;
  virtual ~TCyclicBuffer() = default;

  std::int32_t Size();
  // Allocates an empty ring of AValue bytes.
  virtual void SetSize(std::int32_t AValue);
  std::int32_t RecordSize() const { return 1; }
  bool Overwritable() const { return FOverwritable; }
  std::int32_t Count();     // bytes waiting
  std::int32_t Available(); // Size - Count - 1
  // What one write can take: Size - 1 when overwritable (the oldest bytes give way), else
  // Available.
  std::int32_t MaximalAvailable();
  bool Empty() { return Count() == 0; }

  // Move up to ASize bytes, continuing at the ring's start; ASize gets the number moved.
  // Throw "Buffer have not been allocated" without a ring.
  void ReadData(void* ABuffer, std::int32_t& ASize);
  void WriteData(const void* ABuffer, std::int32_t& ASize);

  virtual void Lock() {}
  virtual void Unlock() {}

protected:
  // The ring as read once from its header, validated, with where head and tail are stored.
  struct TRing {
    std::int32_t Size;
    std::int32_t Head;
    std::int32_t Tail;
    std::int32_t* HeadField;
    std::int32_t* TailField;
    std::uint8_t* Data;
  };
  // Throws when there is no ring (or, for a shared one, when its header is corrupt).
  virtual TRing Ring();

private:
  bool FOverwritable;
  std::int32_t FHeader[3] = {0, 0, 0};
  std::vector<std::uint8_t> FBuffer;
};

class TSharedCyclicBuffer : public TCyclicBuffer {
public:
  static constexpr std::int32_t kHeaderSize = 12;

  TSharedCyclicBuffer(bool AMasterMode, bool AOverwritable)
      : TCyclicBuffer(AOverwritable), FMasterMode(AMasterMode) {}

  bool MasterMode() const { return FMasterMode; }
  // Throws "Cannot set size": the block decides.
  void SetSize(std::int32_t AValue) override;

protected:
  // The block: ABlockSize bytes at ABlock. The master writes a fresh header (empty ring of
  // ABlockSize - 12 bytes); the other side takes the header as found.
  void AttachBlock(void* ABlock, std::int32_t ABlockSize);
  void DetachBlock();
  // The header comes from another process: it is checked against the block on every access,
  // and a corrupt one fails with "Corrupt shared memory header".
  TRing Ring() override;

private:
  bool FMasterMode;
  std::uint8_t* FBlock = nullptr;
  std::int32_t FBlockSize = 0;
};

} // namespace Zelmar
