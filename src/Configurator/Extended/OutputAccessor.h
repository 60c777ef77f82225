#pragma once
// The output action record: what one of the unit's outputs does when an event happens. Eight
// bytes: a control byte (bit 0 enables the action, bits 1 and 2 hold the signal code), the
// turn-on delay, the pulse time and the pause between pulses (words, tenths of a second) and
// the pulse count.

#include "Configurator/Core/Accessors.h"

#include <cstdint>
#include <string>

namespace Zelmar {

enum class TOutputType : std::uint8_t { otNone, otPositive, otNegative, otPulse, otMultiPulse };
using enum TOutputType;

class TOutputAccessor {
public:
  explicit TOutputAccessor(TConfigAccessor& AConfig);

  // Reads the record at AAddress. A control byte above 7 is damaged: it becomes 0 (stored, so
  // the image counts as changed), which disables the action.
  void Read(TAddress AAddress);
  // Stores each field that differs from the image; bits 3 to 7 of the control byte stay.
  // Whether anything changed.
  bool Store(TAddress AAddress);
  // The record at AAddress: all eight bytes, the control byte whole (Read looks at it all).
  static TLocation Location(TAddress AAddress);

  // The action type of the record last read (or of the fields as set).
  TOutputType GetOutputType() const;
  // Sets the enable bit and the signal code of AType.
  void SetOutputType(TOutputType AType);
  // As the outputs page shows it: the type's symbol, the pulse time, the count and the delay in
  // seconds with one decimal (ADecimalSeparator between the units and the tenths: the grid's,
  // see IGrid::DecimalSeparator).
  std::string DisplayText(char ADecimalSeparator) const;

  // The symbol of a type in the "Pulse" symbol font.
  static const char* Symbol(TOutputType AType);

  TAccessorBit& OutputEnable() { return FOutputEnable; }
  TAccessorBitField& OutputType() { return FOutputType; }
  TAccessorWord& TurnOnDelay() { return FTurnOnDelay; }
  TAccessorWord& PulseTime() { return FPulseTime; }
  TAccessorWord& FrontTime() { return FFrontTime; }
  TAccessorByte& PulseCount() { return FPulseCount; }
  const TAccessorBit& OutputEnable() const { return FOutputEnable; }
  const TAccessorBitField& OutputType() const { return FOutputType; }
  const TAccessorWord& TurnOnDelay() const { return FTurnOnDelay; }
  const TAccessorWord& PulseTime() const { return FPulseTime; }
  const TAccessorWord& FrontTime() const { return FFrontTime; }
  const TAccessorByte& PulseCount() const { return FPulseCount; }

private:
  TAccessorByte FControl;
  TAccessorBit FOutputEnable;
  TAccessorBitField FOutputType;
  TAccessorWord FTurnOnDelay;
  TAccessorWord FPulseTime;
  TAccessorWord FFrontTime;
  TAccessorByte FPulseCount;
};

} // namespace Zelmar
