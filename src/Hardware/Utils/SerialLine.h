#pragma once
// The serial line as Linux offers it: a tty descriptor with its termios2 settings and modem
// lines. Every termios and ioctl call of the serial channel lives in SerialLine.cpp.

#include "Hardware/Utils/RuntimeError.h"

#include <cstdint>
#include <string>

namespace Zelmar {

// The line settings in the layout of the classic device-control block: what TCommunicationDCB
// encodes and decodes. Flags: bit 0 binary, 1 parity check, 2 CTS output flow, 3 DSR output
// flow, 4-5 DTR control, 6 DSR sensitivity, 7 transmit on after XOFF, 8 XON/XOFF output,
// 9 XON/XOFF input, 10 error character, 11 discard NUL, 12-13 RTS control, 14 abort on error.
struct TCommBlock {
  std::uint32_t BaudRate = 0; // bits per second
  std::uint32_t Flags = 0;
  std::uint16_t XonLim = 0;
  std::uint16_t XoffLim = 0;
  std::uint8_t ByteSize = 0;
  std::uint8_t Parity = 0;   // 0 none, 1 odd, 2 even, 3 mark, 4 space
  std::uint8_t StopBits = 0; // 0 one, 1 one and a half, 2 two
  char XonChar = 0;
  char XoffChar = 0;
  char ErrorChar = 0;
  char EofChar = 0;
  char EvtChar = 0;
  friend bool operator==(const TCommBlock&, const TCommBlock&) = default;
};

// A line's whole state as found, to be written back unchanged.
struct TSavedLine {
  alignas(8) unsigned char Termios[64] = {};
  int ModemLines = 0;
  bool HasModemLines = false;
};

// The line runs at another speed than the one it was given: a driver may accept a speed it
// cannot make (an 8250 UART given 128000 through BOTHER) and keep its previous one.
class TSpeedNotTaken : public TRuntimeError {
public:
  TSpeedNotTaken(std::uint32_t ARequested, std::uint32_t AKept);
  std::uint32_t Requested() const { return FRequested; }
  std::uint32_t Kept() const { return FKept; }

private:
  std::uint32_t FRequested;
  std::uint32_t FKept;
};

// Throws TSpeedNotTaken unless a line given ARequested bits per second and read back as
// AReadBack runs at the speed asked for: within 3 percent, as a driver may report the speed
// its clock divides to, and a line still works with that much error.
void CheckSpeedTaken(std::uint32_t ARequested, std::uint32_t AReadBack);

// Opens APath for reading and writing, non-blocking, not as the controlling terminal, for
// exclusive use. Throws TOSError: the system's error, ENOTTY when it is no terminal, EBUSY
// when another holder has it.
int OpenSerialLine(const std::string& APath);
void CloseSerialLine(int AHandle);

// Throws TOSError when the system refuses.
TSavedLine SaveSerialLine(int AHandle);
// Errors are ignored: the line may be gone.
void RestoreSerialLine(int AHandle, const TSavedLine& ASaved);
// Raw mode (every byte value passes unchanged both ways) with the block's speed, framing,
// flow control and characters; DTR and RTS as the block says (lines a pseudo-terminal does
// not have are skipped). Throws TOSError, EINVAL for settings the line cannot take, and
// TSpeedNotTaken when the driver took the settings but not the speed.
void WriteCommBlock(int AHandle, const TCommBlock& ABlock);
TCommBlock ReadCommBlock(int AHandle);

// Bytes waiting in the input queue. Throws TOSError.
std::int32_t BytesWaiting(int AHandle);

// One non-blocking read or write: the bytes moved (> 0); 0 when the line cannot move any now;
// -1 when the line is dead, with AError its errno (0 for the end of input: a hang-up).
std::int32_t ReadSerialLine(int AHandle, std::uint8_t* ABuffer, std::int32_t ASize, int& AError);
std::int32_t WriteSerialLine(int AHandle, const std::uint8_t* ABuffer, std::int32_t ASize,
                             int& AError);

} // namespace Zelmar
