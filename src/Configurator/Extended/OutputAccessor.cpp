/*
 * Reads, stores and describes one eight-byte output action record, using field accessors that
 * share the configuration image. Read repairs a damaged control byte before the bit and bit-field
 * accessors take their parts of it. Store writes only those field accessors, never the whole
 * control byte. The action type is derived from both the control bits and the timing fields, so
 * SetOutputType alone cannot select a pulse type.
 */
#include "Configurator/Extended/OutputAccessor.h"

#include <cstdio>

namespace Zelmar {

namespace {

// The largest control byte that Read accepts; anything above it is reset to zero.
constexpr std::uint8_t kMaximalControl = 7;

// Type -> signal code, and code -> type by an explicit table: code 2 is no type of its own.
constexpr std::uint8_t kSignalCode[] = {0, 1, 3, 0, 0};
// Indexed by the two signal bits masked with 3. Codes 0 and 2 both give otNone. otPulse and
// otMultiPulse store code 0, because GetOutputType derives those two from the timing fields.
constexpr TOutputType kTypeOfCode[] = {otNone, otPositive, otNone, otNegative};

// Tenths of a second as seconds with one decimal.
std::string Seconds(unsigned ATenths, char ASeparator) {
  char Text[32];
  // For example, 125 tenths with '.' gives "12.5".
  std::snprintf(Text, sizeof Text, "%u%c%u", ATenths / 10, ASeparator, ATenths % 10);
  return Text;
}

} // namespace

TOutputAccessor::TOutputAccessor(TConfigAccessor& AConfig)
    : FControl(AConfig), FOutputEnable(AConfig), FOutputType(AConfig), FTurnOnDelay(AConfig),
      FPulseTime(AConfig), FFrontTime(AConfig), FPulseCount(AConfig) {
  FOutputEnable.Bit = 0;
  // Bits 1 and 2 of the control byte.
  FOutputType.BitNumbers = 0b110;
}

void TOutputAccessor::Read(TAddress AAddress) {
  FControl.Read(AAddress);
  if (FControl.Value > kMaximalControl) {
    FControl.Value = 0;
    FControl.Store(AAddress);
  }
  FOutputEnable.Read(AAddress);
  FOutputType.Read(AAddress);
  FTurnOnDelay.Read(AAddress + 1);
  FPulseTime.Read(AAddress + 3);
  FFrontTime.Read(AAddress + 5);
  FPulseCount.Read(AAddress + 7);
}

bool TOutputAccessor::Store(TAddress AAddress) {
  bool Changed = FOutputEnable.Store(AAddress);
  Changed |= FOutputType.Store(AAddress);
  Changed |= FTurnOnDelay.Store(AAddress + 1);
  Changed |= FPulseTime.Store(AAddress + 3);
  Changed |= FFrontTime.Store(AAddress + 5);
  Changed |= FPulseCount.Store(AAddress + 7);
  return Changed;
}

TLocation TOutputAccessor::Location(TAddress AAddress) { return WholeBytes(AAddress, 8); }

TOutputType TOutputAccessor::GetOutputType() const {
  if (!FOutputEnable.Value) return otNone;
  // Checked in order: a multi-pulse needs a nonzero pause and more than one pulse, so a single
  // pulse with a pause counts as otPulse.
  if (FFrontTime.Value != 0 && FPulseCount.Value > 1) return otMultiPulse;
  if (FPulseTime.Value != 0) return otPulse;
  return kTypeOfCode[FOutputType.Value & 3];
}

void TOutputAccessor::SetOutputType(TOutputType AType) {
  FOutputEnable.Value = AType != otNone;
  FOutputType.Value = kSignalCode[static_cast<std::size_t>(AType)];
}

const char* TOutputAccessor::Symbol(TOutputType AType) {
  static const char* const kSymbols[] = {"...", "<", ">", "<>", "<>..<>"};
  return kSymbols[static_cast<std::size_t>(AType)];
}

std::string TOutputAccessor::DisplayText(char ADecimalSeparator) const {
  const TOutputType Type = GetOutputType();
  std::string Text = Symbol(Type);
  if (Type == otPulse) Text = "< " + Seconds(FPulseTime.Value, ADecimalSeparator) + " >";
  if (Type == otMultiPulse)
    Text = "< " + Seconds(FPulseTime.Value, ADecimalSeparator) + " > x " +
           std::to_string(FPulseCount.Value);
  if (Type != otNone && FTurnOnDelay.Value != 0)
    Text = Seconds(FTurnOnDelay.Value, ADecimalSeparator) + " " + Text;
  return Text;
}

} // namespace Zelmar
