/*
 * Keeps a serial port's line settings as separate fields and converts them to and from a
 * TCommBlock, packing the Boolean and two-bit options into one flags word. Decoding checks every
 * enumerated value before assigning any field, so a refused block leaves the settings unchanged.
 * Write, Save and Restore pass the encoded block, or the saved one, to the serial-line helpers for
 * a given descriptor.
 */
#include "Hardware/Utils/CommunicationDCB.h"

#include "Hardware/Utils/RuntimeError.h"

namespace Zelmar {

namespace {

// Indexed by TCommBaudRate: an enumerator's position is the index of its rate, and
// DecodeOSBaudRate searches the table back.
constexpr std::uint32_t kBaudRates[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                        19200, 38400, 56000, 57600, 115200, 128000, 256000};

// Bit(true, 6) is 0x40; false gives 0 whatever the position.
std::uint32_t Bit(bool AValue, int APosition) { return AValue ? std::uint32_t{1} << APosition : 0; }

bool BitOf(std::uint32_t AFlags, int APosition) { return ((AFlags >> APosition) & 1) != 0; }

} // namespace

// Detaches from any port before the fields go.
TCommunicationDCB::~TCommunicationDCB() { SetFileHandle(kNoHandle); }

void TCommunicationDCB::InitializeDefault() {
  BeginUpdate();
  // Defaults: 19200 baud, 8 data bits, no parity, one stop bit, DTR and RTS enabled, and software
  // and hardware flow control off.
  SetBaudRate(cbr19200);
  SetBinary(true);
  SetEnableParity(false);
  SetOutxCtsFlow(false);
  SetOutxDsrFlow(false);
  SetDtrControl(dtrEnable);
  SetDsrSensitivity(false);
  SetTXContinueOnXoff(false);
  SetOutX(false);
  SetInX(false);
  SetEnableErrorChar(false);
  SetEnableNull(false);
  SetRtsControl(rtsEnable);
  SetAbortOnError(false);
  SetXonLim(512);
  SetXoffLim(128);
  SetByteSize(8);
  SetParityScheme(cpNone);
  SetStopBits(csbOne);
  SetXonChar(17);
  SetXoffChar(19);
  SetErrorChar(0);
  SetEofChar(0);
  SetEvtChar(0);
  EndUpdate();
}

std::uint32_t TCommunicationDCB::BaudRateValue(TCommBaudRate ABaudRate) {
  return kBaudRates[static_cast<int>(ABaudRate)];
}

// Accepts only an exact rate from the table: 9600 gives the enumerator at position 6, while 9601
// throws.
TCommBaudRate TCommunicationDCB::DecodeOSBaudRate(std::uint32_t AValue) {
  for (int I = 0; I < static_cast<int>(std::size(kBaudRates)); ++I)
    if (kBaudRates[I] == AValue) return static_cast<TCommBaudRate>(I);
  throw TRuntimeError("Incorrect value for baud rate");
}

TCommDtrControl TCommunicationDCB::DecodeOSDtrControl(std::uint32_t AValue) {
  // The DTR field is two bits wide, so 3 is the only masked value refused here.
  if (AValue > 2) throw TRuntimeError("Incorrect value for dtr control");
  return static_cast<TCommDtrControl>(AValue);
}

TCommParityScheme TCommunicationDCB::DecodeOSParityScheme(std::uint32_t AValue) {
  if (AValue > 4) throw TRuntimeError("Incorrect value for parity");
  return static_cast<TCommParityScheme>(AValue);
}

TCommRtsControl TCommunicationDCB::DecodeOSRtsControl(std::uint32_t AValue) {
  if (AValue > 3) throw TRuntimeError("Incorrect value for rts control");
  return static_cast<TCommRtsControl>(AValue);
}

TCommStopBits TCommunicationDCB::DecodeOSStopBits(std::uint32_t AValue) {
  if (AValue > 2) throw TRuntimeError("Incorrect value for stop bits");
  return static_cast<TCommStopBits>(AValue);
}

std::int32_t TCommunicationDCB::Bandwidth() const {
  // Bits per byte are the data bits plus 2, plus one for parity and one for any stop setting other
  // than csbOne. At 19200 baud with 8 bits, no parity and one stop bit, that is 10 bits, giving
  // 1920 bytes per second.
  const int Bits =
      FByteSize + 2 + (FParityScheme != cpNone ? 1 : 0) + (FStopBits != csbOne ? 1 : 0);
  return static_cast<std::int32_t>(BaudRateValue(FBaudRate) / static_cast<std::uint32_t>(Bits));
}

TCommBlock TCommunicationDCB::EncodeDCB() const {
  TCommBlock Block;
  Block.BaudRate = BaudRateValue(FBaudRate);
  // Layout: bit 0 binary, 1 parity enable, 2 CTS and 3 DSR output flow, 4-5 DTR control, 6 DSR
  // sensitivity, 7 TX continue on XOFF, 8 OutX, 9 InX, 10 error char, 11 null, 12-13 RTS control,
  // 14 abort on error.
  Block.Flags = Bit(FBinary, 0) | Bit(FEnableParity, 1) | Bit(FOutxCtsFlow, 2) |
                Bit(FOutxDsrFlow, 3) | static_cast<std::uint32_t>(FDtrControl) << 4 |
                Bit(FDsrSensitivity, 6) | Bit(FTXContinueOnXoff, 7) | Bit(FOutX, 8) | Bit(FInX, 9) |
                Bit(FEnableErrorChar, 10) | Bit(FEnableNull, 11) |
                static_cast<std::uint32_t>(FRtsControl) << 12 | Bit(FAbortOnError, 14);
  Block.XonLim = FXonLim;
  Block.XoffLim = FXoffLim;
  Block.ByteSize = FByteSize;
  Block.Parity = static_cast<std::uint8_t>(FParityScheme);
  Block.StopBits = static_cast<std::uint8_t>(FStopBits);
  Block.XonChar = FXonChar;
  Block.XoffChar = FXoffChar;
  Block.ErrorChar = FErrorChar;
  Block.EofChar = FEofChar;
  Block.EvtChar = FEvtChar;
  return Block;
}

void TCommunicationDCB::DecodeDCB(const TCommBlock& ABlock) {
  // All checks first: a refused block changes nothing.
  const TCommBaudRate BaudRate = DecodeOSBaudRate(ABlock.BaudRate);
  const TCommDtrControl Dtr = DecodeOSDtrControl((ABlock.Flags >> 4) & 3);
  const TCommParityScheme Parity = DecodeOSParityScheme(ABlock.Parity);
  const TCommStopBits StopBits = DecodeOSStopBits(ABlock.StopBits);
  FBaudRate = BaudRate;
  FBinary = BitOf(ABlock.Flags, 0);
  FEnableParity = BitOf(ABlock.Flags, 1);
  FOutxCtsFlow = BitOf(ABlock.Flags, 2);
  FOutxDsrFlow = BitOf(ABlock.Flags, 3);
  FDtrControl = Dtr;
  FDsrSensitivity = BitOf(ABlock.Flags, 6);
  FTXContinueOnXoff = BitOf(ABlock.Flags, 7);
  FOutX = BitOf(ABlock.Flags, 8);
  FInX = BitOf(ABlock.Flags, 9);
  FEnableErrorChar = BitOf(ABlock.Flags, 10);
  FEnableNull = BitOf(ABlock.Flags, 11);
  // The RTS field is cast straight from its two masked bits, 0 to 3.
  FRtsControl = static_cast<TCommRtsControl>((ABlock.Flags >> 12) & 3);
  FAbortOnError = BitOf(ABlock.Flags, 14);
  FXonLim = ABlock.XonLim;
  FXoffLim = ABlock.XoffLim;
  FByteSize = ABlock.ByteSize;
  FParityScheme = Parity;
  FStopBits = StopBits;
  FXonChar = ABlock.XonChar;
  FXoffChar = ABlock.XoffChar;
  FErrorChar = ABlock.ErrorChar;
  FEofChar = ABlock.EofChar;
  FEvtChar = ABlock.EvtChar;
}

void TCommunicationDCB::Write(int AHandle) { WriteCommBlock(AHandle, EncodeDCB()); }

// FSavedDCB holds the port's own settings until Restore writes them back.
void TCommunicationDCB::Save(int AHandle) { FSavedDCB = SaveSerialLine(AHandle); }

void TCommunicationDCB::Restore(int AHandle) { RestoreSerialLine(AHandle, FSavedDCB); }

} // namespace Zelmar
