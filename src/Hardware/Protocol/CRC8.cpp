/*
 * Builds a 256-entry table from the CRC parameters, so each data byte costs one lookup of the byte
 * XOR the running value. Feed advances a running value through the table, and Finish turns it into
 * the published CRC by reflecting the output if needed and applying the final XOR. Initialize,
 * Update and CurrentCRC keep the running value in the instance. Compute keeps it on the caller's
 * stack instead.
 */
#include "Hardware/Protocol/CRC8.h"

#include <cstdio>

namespace Zelmar {

namespace {
// Mirrors the bit order, so bit 0 moves to bit 7; for example 0x31 becomes 0x8C.
std::uint8_t Reverse(std::uint8_t AValue) {
  std::uint8_t Result = 0;
  for (int Bit = 0; Bit < 8; ++Bit)
    if ((AValue & (1u << Bit)) != 0) Result |= static_cast<std::uint8_t>(0x80u >> Bit);
  return Result;
}
} // namespace

TCRC8::TCRC8(std::uint8_t APolynomial, std::uint8_t AInitialValue, bool AReflectedInput,
             bool AReflectedOutput, std::uint8_t AFinalXorValue)
    : FPolynomial(APolynomial), FInitialValue(AInitialValue), FReflectedInput(AReflectedInput),
      FReflectedOutput(AReflectedOutput), FFinalXorValue(AFinalXorValue),
      FCurrentCRC(AInitialValue) {
  // A reflected table works least significant bit first, shifting right with the mirrored
  // polynomial. Otherwise it shifts left with the polynomial and masks the result to 8 bits.
  const std::uint8_t Reflected = Reverse(APolynomial);
  for (unsigned I = 0; I < 256; ++I) {
    unsigned B = I;
    for (int Step = 0; Step < 8; ++Step) {
      if (AReflectedInput)
        B = (B & 1) != 0 ? (B >> 1) ^ Reflected : B >> 1;
      else
        B = (B & 0x80) != 0 ? ((B << 1) ^ APolynomial) & 0xFF : (B << 1) & 0xFF;
    }
    // Each entry is the register after eight shift steps that start from byte I.
    FTable[I] = static_cast<std::uint8_t>(B);
  }
}

const TCRC8& TCRC8::GetInstanceIButton() {
  // Created once and never deleted, so it stays valid until the process ends.
  static const TCRC8* const Instance = new TCRC8(0x31, 0x00, true, true, 0x00);
  return *Instance;
}

std::uint8_t TCRC8::Feed(std::uint8_t ARunning, const std::uint8_t* ABuffer,
                         std::size_t ASize) const {
  for (std::size_t I = 0; I < ASize; ++I)
    ARunning = FTable[ABuffer[I] ^ ARunning];
  return ARunning;
}

std::uint8_t TCRC8::Finish(std::uint8_t ARunning) const {
  // The table already works in the input's bit order, so the value is reversed only when the two
  // reflection flags differ.
  return static_cast<std::uint8_t>(
      (FReflectedInput == FReflectedOutput ? ARunning : Reverse(ARunning)) ^ FFinalXorValue);
}

void TCRC8::Update(const void* ABuffer, std::int32_t ABufferSize) {
  if (ABufferSize <= 0) return;
  FCurrentCRC = Feed(FCurrentCRC, static_cast<const std::uint8_t*>(ABuffer),
                     static_cast<std::size_t>(ABufferSize));
}

std::uint8_t TCRC8::Calculate(const void* ABuffer, std::int32_t ABufferSize) {
  Initialize();
  Update(ABuffer, ABufferSize);
  return CurrentCRC();
}

std::uint8_t TCRC8::CalculateAndAppend(void* ABuffer, std::int32_t ABufferSize) {
  const std::uint8_t Result = Calculate(ABuffer, ABufferSize);
  // The buffer needs room for ABufferSize + 1 bytes; a negative size writes the result at index 0.
  static_cast<std::uint8_t*>(ABuffer)[ABufferSize < 0 ? 0 : ABufferSize] = Result;
  return Result;
}

bool TCRC8::Check(const void* ABuffer, std::int32_t ABufferSize) {
  if (ABufferSize <= 0) return false;
  const auto* Bytes = static_cast<const std::uint8_t*>(ABuffer);
  // Undoes Finish on the stored byte, bringing it back to the register's own form before it is fed
  // after the data.
  std::uint8_t Stored = Bytes[ABufferSize - 1] ^ FFinalXorValue;
  if (FReflectedInput != FReflectedOutput) Stored = Reverse(Stored);
  Initialize();
  Update(Bytes, ABufferSize - 1);
  Update(&Stored, 1);
  return CurrentCRC() == FInitialValue;
}

void TCRC8::PrintTable(TCRCTablePrintFormat, std::vector<std::string>& AStrings) const {
  for (int Line = 0; Line < 16; ++Line) {
    std::string Text;
    for (int Column = 0; Column < 16; ++Column) {
      char Entry[8];
      // An 8-byte Entry holds the six characters of "0xHH, " and the terminator.
      std::snprintf(Entry, sizeof Entry, "0x%02X, ", FTable[Line * 16 + Column]);
      Text += Entry;
    }
    AStrings.push_back(Text);
  }
}

std::uint8_t TCRC8::Compute(const std::uint8_t* ABuffer, std::size_t ASize) const {
  return Finish(Feed(FInitialValue, ABuffer, ASize));
}

} // namespace Zelmar
