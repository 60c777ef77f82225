/*
 * Each setting is a private field with an in-class default, read by a getter and changed only
 * through a setter that passes the field and the new value to the base class's Change instead of
 * assigning. EncodeDCB packs the fields into a TCommBlock. DecodeDCB unpacks one, with the static
 * DecodeOS* functions mapping raw values onto the enums. Write, Save and Restore are the base's
 * hooks on a port descriptor. FSavedDCB is the one field with neither getter nor setter.
 */
#pragma once
// TCommunicationDCB: the serial line's settings (speed, framing, flow control, modem lines), in
// the layout of the classic device-control block, applied to the port it is attached to.

#include "Hardware/Utils/PortSettings.h"
#include "Hardware/Utils/SerialLine.h"

#include <cstdint>

namespace Zelmar {

// The enumerators are ordinals 0 to 14 in rising speed, not bits per second; BaudRateValue gives
// the rate of each, and DecodeOSBaudRate maps a raw value back or throws for one outside its
// table.
enum class TCommBaudRate : std::uint8_t {
  cbr110,
  cbr300,
  cbr600,
  cbr1200,
  cbr2400,
  cbr4800,
  cbr9600,
  cbr14400,
  cbr19200,
  cbr38400,
  cbr56000,
  cbr57600,
  cbr115200,
  cbr128000,
  cbr256000
};
using enum TCommBaudRate;
enum class TCommDtrControl : std::uint8_t { dtrDisable, dtrEnable, dtrHandshake };
using enum TCommDtrControl;
enum class TCommRtsControl : std::uint8_t { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };
using enum TCommRtsControl;
enum class TCommParityScheme : std::uint8_t { cpNone, cpOdd, cpEven, cpMark, cpSpace };
using enum TCommParityScheme;
enum class TCommStopBits : std::uint8_t { csbOne, csbOneAndHalf, csbTwo };
using enum TCommStopBits;

class TCommunicationDCB : public TPortSettings {
public:
  // The in-class defaults below already equal what InitializeDefault is documented to set, so a
  // new object is in the default state whichever of the two is taken as the source.
  TCommunicationDCB() { InitializeDefault(); }
  ~TCommunicationDCB() override;

  // 19200 baud, 8 data bits, no parity, one stop bit, no flow control, DTR and RTS on.
  void InitializeDefault();
  // Const: encoding reads the fields and leaves them and the attached port untouched.
  TCommBlock EncodeDCB() const;
  // Throws the Decode* errors for values outside the tables.
  void DecodeDCB(const TCommBlock& ABlock);

  static TCommBaudRate DecodeOSBaudRate(std::uint32_t AValue);
  static TCommDtrControl DecodeOSDtrControl(std::uint32_t AValue);
  static TCommParityScheme DecodeOSParityScheme(std::uint32_t AValue);
  static TCommRtsControl DecodeOSRtsControl(std::uint32_t AValue);
  static TCommStopBits DecodeOSStopBits(std::uint32_t AValue);
  // With the defaults, a character is 1 start + 8 data + 0 parity + 1 stop = 10 bits, so Bandwidth
  // gives 19200 / 10 = 1920 bytes a second from this value.
  static std::uint32_t BaudRateValue(TCommBaudRate ABaudRate);

  // Bytes per second: the speed over the bits a character takes (start, data, parity, stop).
  std::int32_t Bandwidth() const;

  TCommBaudRate BaudRate() const { return FBaudRate; }
  // Every setter below goes through Change like this one, so no field of the block is changed
  // behind the base class's back.
  void SetBaudRate(TCommBaudRate A) { Change(FBaudRate, A); }
  bool Binary() const { return FBinary; }
  void SetBinary(bool A) { Change(FBinary, A); }
  bool EnableParity() const { return FEnableParity; }
  void SetEnableParity(bool A) { Change(FEnableParity, A); }
  bool OutxCtsFlow() const { return FOutxCtsFlow; }
  void SetOutxCtsFlow(bool A) { Change(FOutxCtsFlow, A); }
  bool OutxDsrFlow() const { return FOutxDsrFlow; }
  void SetOutxDsrFlow(bool A) { Change(FOutxDsrFlow, A); }
  TCommDtrControl DtrControl() const { return FDtrControl; }
  void SetDtrControl(TCommDtrControl A) { Change(FDtrControl, A); }
  bool DsrSensitivity() const { return FDsrSensitivity; }
  void SetDsrSensitivity(bool A) { Change(FDsrSensitivity, A); }
  bool TXContinueOnXoff() const { return FTXContinueOnXoff; }
  void SetTXContinueOnXoff(bool A) { Change(FTXContinueOnXoff, A); }
  bool OutX() const { return FOutX; }
  void SetOutX(bool A) { Change(FOutX, A); }
  bool InX() const { return FInX; }
  void SetInX(bool A) { Change(FInX, A); }
  bool EnableErrorChar() const { return FEnableErrorChar; }
  void SetEnableErrorChar(bool A) { Change(FEnableErrorChar, A); }
  bool EnableNull() const { return FEnableNull; }
  void SetEnableNull(bool A) { Change(FEnableNull, A); }
  TCommRtsControl RtsControl() const { return FRtsControl; }
  void SetRtsControl(TCommRtsControl A) { Change(FRtsControl, A); }
  bool AbortOnError() const { return FAbortOnError; }
  void SetAbortOnError(bool A) { Change(FAbortOnError, A); }
  std::uint16_t XonLim() const { return FXonLim; }
  void SetXonLim(std::uint16_t A) { Change(FXonLim, A); }
  std::uint16_t XoffLim() const { return FXoffLim; }
  void SetXoffLim(std::uint16_t A) { Change(FXoffLim, A); }
  std::uint8_t ByteSize() const { return FByteSize; }
  void SetByteSize(std::uint8_t A) { Change(FByteSize, A); }
  TCommParityScheme ParityScheme() const { return FParityScheme; }
  void SetParityScheme(TCommParityScheme A) { Change(FParityScheme, A); }
  TCommStopBits StopBits() const { return FStopBits; }
  void SetStopBits(TCommStopBits A) { Change(FStopBits, A); }
  char XonChar() const { return FXonChar; }
  void SetXonChar(char A) { Change(FXonChar, A); }
  char XoffChar() const { return FXoffChar; }
  void SetXoffChar(char A) { Change(FXoffChar, A); }
  char ErrorChar() const { return FErrorChar; }
  void SetErrorChar(char A) { Change(FErrorChar, A); }
  char EofChar() const { return FEofChar; }
  void SetEofChar(char A) { Change(FEofChar, A); }
  char EvtChar() const { return FEvtChar; }
  void SetEvtChar(char A) { Change(FEvtChar, A); }

protected:
  // The same three hooks that TCommunicationTimeouts overrides as no-ops; here they act on the
  // port's descriptor AHandle.
  void Write(int AHandle) override;
  void Save(int AHandle) override;
  void Restore(int AHandle) override;

private:
  // These defaults must stay in step with InitializeDefault's documented values: 19200 baud, 8
  // data bits, no parity, one stop bit, DTR and RTS enabled, no flow control.
  TCommBaudRate FBaudRate = cbr19200;
  bool FBinary = true;
  bool FEnableParity = false;
  bool FOutxCtsFlow = false;
  bool FOutxDsrFlow = false;
  TCommDtrControl FDtrControl = dtrEnable;
  bool FDsrSensitivity = false;
  bool FTXContinueOnXoff = false;
  bool FOutX = false;
  bool FInX = false;
  bool FEnableErrorChar = false;
  bool FEnableNull = false;
  TCommRtsControl FRtsControl = rtsEnable;
  bool FAbortOnError = false;
  // Software flow-control limits, which matter only when FOutX or FInX is set; both are false by
  // default.
  std::uint16_t FXonLim = 512;
  std::uint16_t FXoffLim = 128;
  std::uint8_t FByteSize = 8;
  TCommParityScheme FParityScheme = cpNone;
  TCommStopBits FStopBits = csbOne;
  // 17 and 19 are the control codes DC1 and DC3, the usual XON and XOFF characters.
  char FXonChar = 17;
  char FXoffChar = 19;
  char FErrorChar = 0;
  char FEofChar = 0;
  char FEvtChar = 0;
  // Held apart from the settings above; it has no accessor, so only the class itself reaches it.
  TSavedLine FSavedDCB;
};

} // namespace Zelmar
