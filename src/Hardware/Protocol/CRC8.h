#pragma once
// TCRC8: a table-driven CRC of width 8 with the usual parameters (polynomial, initial value,
// reflection of input and output, final XOR). The packet CRC is the shared instance
// GetInstanceIButton: CRC-8/MAXIM-DOW (polynomial 0x31 reflected, initial 0, final XOR 0;
// check value 0xA1 for "123456789").
//
// Initialize/Update/CurrentCRC keep a running value in the instance, for one caller at a time.
// Compute and Matches keep theirs on the stack: the shared packet instance is used by several
// threads at once through them only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zelmar {

enum class TCRCTablePrintFormat : std::uint8_t { crcTfC };
using enum TCRCTablePrintFormat;

class TCRC8 {
public:
  TCRC8(std::uint8_t APolynomial, std::uint8_t AInitialValue, bool AReflectedInput,
        bool AReflectedOutput, std::uint8_t AFinalXorValue);

  // The packet CRC, created once on first use (also under concurrent first use), never freed.
  static const TCRC8& GetInstanceIButton();

  std::uint8_t Polynomial() const { return FPolynomial; }
  std::uint8_t InitialValue() const { return FInitialValue; }
  bool ReflectedInput() const { return FReflectedInput; }
  bool ReflectedOutput() const { return FReflectedOutput; }
  std::uint8_t FinalXorValue() const { return FFinalXorValue; }

  void Initialize() { FCurrentCRC = FInitialValue; }
  // A size of 0 or less feeds nothing.
  void Update(const void* ABuffer, std::int32_t ABufferSize);
  // The finished value of what was fed since Initialize.
  std::uint8_t CurrentCRC() const { return Finish(FCurrentCRC); }
  std::uint8_t Calculate(const void* ABuffer, std::int32_t ABufferSize);
  // Calculates over the first ABufferSize bytes and stores the result in the byte after them.
  std::uint8_t CalculateAndAppend(void* ABuffer, std::int32_t ABufferSize);
  // Whether the last of the ABufferSize bytes is the CRC of the bytes before it.
  bool Check(const void* ABuffer, std::int32_t ABufferSize);
  // 16 lines of 16 entries, "0xHH, " each.
  void PrintTable(TCRCTablePrintFormat AFormat, std::vector<std::string>& AStrings) const;

  // The CRC of ASize bytes, with a running value of the caller's own.
  std::uint8_t Compute(const std::uint8_t* ABuffer, std::size_t ASize) const;
  // Whether AStored is the CRC of the ASize bytes at ABuffer.
  bool Matches(const std::uint8_t* ABuffer, std::size_t ASize, std::uint8_t AStored) const {
    return Compute(ABuffer, ASize) == AStored;
  }

private:
  std::uint8_t Feed(std::uint8_t ARunning, const std::uint8_t* ABuffer, std::size_t ASize) const;
  std::uint8_t Finish(std::uint8_t ARunning) const;

  std::uint8_t FPolynomial;
  std::uint8_t FInitialValue;
  bool FReflectedInput;
  bool FReflectedOutput;
  std::uint8_t FFinalXorValue;
  std::array<std::uint8_t, 256> FTable{};
  std::uint8_t FCurrentCRC;
};

} // namespace Zelmar
