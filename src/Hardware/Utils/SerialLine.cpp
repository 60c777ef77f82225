/*
 * Turns a Linux tty descriptor into the serial line the channel expects: it opens the line for
 * exclusive use, saves and restores its whole state, translates a TCommBlock to and from termios2
 * plus the DTR and RTS modem lines, and moves bytes without blocking. Every settings change reads
 * the current termios2 first and writes it back whole with TCSETS2, so fields the block does not
 * cover keep their values. The TSavedLine from SaveSerialLine holds exactly what RestoreSerialLine
 * writes back.
 */
#include "Hardware/Utils/SerialLine.h"

#include "Hardware/Utils/RuntimeError.h"

// termios2 (any speed) lives in the kernel's header, which clashes with <termios.h>: this file
// uses only the kernel's.
#include <asm/termbits.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Zelmar {

namespace {

// TSavedLine keeps the termios2 as raw bytes so the header need not include the kernel's; this
// check stops a larger termios2 from overrunning that array in the memcpy calls.
static_assert(sizeof(termios2) <= sizeof(TSavedLine::Termios));

// Bits and fields of TCommBlock::Flags in the header's layout: DTR control is the two-bit field at
// bit 4 and RTS control the one at bit 12.
constexpr std::uint32_t kParityCheck = 1u << 1;
constexpr std::uint32_t kCtsFlow = 1u << 2;
constexpr std::uint32_t kOutX = 1u << 8;
constexpr std::uint32_t kInX = 1u << 9;
constexpr int kDtrShift = 4;
constexpr int kRtsShift = 12;
constexpr std::uint32_t kControlEnable = 1;
constexpr std::uint32_t kControlHandshake = 2;

struct TSpeed {
  std::uint32_t Rate;
  tcflag_t Code;
};
// The speeds with a constant of their own; any other is set as BOTHER with the number.
constexpr TSpeed kSpeeds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

termios2 GetTermios(int AHandle) {
  termios2 Termios{};
  if (::ioctl(AHandle, TCGETS2, &Termios) < 0) RaiseLastOSError();
  return Termios;
}

void SetTermios(int AHandle, const termios2& ATermios) {
  if (::ioctl(AHandle, TCSETS2, &ATermios) < 0) RaiseLastOSError();
}

// Sets or clears a modem line; a line the device does not have (a pseudo-terminal) is skipped.
void SetModemLine(int AHandle, int ALine, bool AOn) {
  // ENOTTY and EINVAL mean the device has no such line; any other failure throws with the errno of
  // the ioctl.
  if (::ioctl(AHandle, AOn ? TIOCMBIS : TIOCMBIC, &ALine) < 0 && errno != ENOTTY && errno != EINVAL)
    RaiseLastOSError();
}

} // namespace

TSpeedNotTaken::TSpeedNotTaken(std::uint32_t ARequested, std::uint32_t AKept)
    : TRuntimeError("Baud rate " + std::to_string(ARequested) +
                    " not taken by the line (it runs at " + std::to_string(AKept) + ")"),
      FRequested(ARequested), FKept(AKept) {}

void CheckSpeedTaken(std::uint32_t ARequested, std::uint32_t AReadBack) {
  // Works in 64 bits because ARequested * 3 overflows 32 bits above about 1.4 billion. With 115200
  // asked, a read-back of 113000 is off by 2200, and 220000 is below 345600, so it passes; 111000
  // is off by 4200, and 420000 exceeds 345600, so it throws.
  const std::uint64_t Off =
      ARequested > AReadBack ? ARequested - AReadBack : AReadBack - ARequested;
  if (Off * 100 > std::uint64_t{ARequested} * 3) throw TSpeedNotTaken(ARequested, AReadBack);
}

int OpenSerialLine(const std::string& APath) {
  // O_NONBLOCK also makes every later read and write return at once, which the results of Moved
  // rely on.
  const int Handle = ::open(APath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (Handle < 0) RaiseLastOSError();
  // Each check runs only if the one before passed, and the first failure's errno is kept in Error
  // so that close cannot overwrite it before it is raised.
  int Error = 0;
  if (!::isatty(Handle)) {
    Error = ENOTTY;
  } else if (::flock(Handle, LOCK_EX | LOCK_NB) < 0) {
    // Another holder (a second configurator, a terminal program): refuse rather than share.
    Error = errno == EWOULDBLOCK ? EBUSY : errno;
  } else if (::ioctl(Handle, TIOCEXCL) < 0) {
    // TIOCEXCL makes later opens of the tty fail even for programs that never call flock.
    Error = errno;
  }
  if (Error != 0) {
    ::close(Handle);
    RaiseOSError(Error);
  }
  return Handle;
}

// The TIOCNXCL result is ignored so the descriptor is closed even when the line has gone away.
void CloseSerialLine(int AHandle) {
  ::ioctl(AHandle, TIOCNXCL);
  ::close(AHandle); // also lets go of the lock
}

TSavedLine SaveSerialLine(int AHandle) {
  TSavedLine Saved;
  const termios2 Termios = GetTermios(AHandle);
  std::memcpy(Saved.Termios, &Termios, sizeof Termios);
  // HasModemLines is false when TIOCMGET fails, and RestoreSerialLine then leaves DTR and RTS
  // alone; a failed TCGETS2 still throws.
  Saved.HasModemLines = ::ioctl(AHandle, TIOCMGET, &Saved.ModemLines) == 0;
  return Saved;
}

void RestoreSerialLine(int AHandle, const TSavedLine& ASaved) {
  termios2 Termios{};
  std::memcpy(&Termios, ASaved.Termios, sizeof Termios);
  ::ioctl(AHandle, TCSETS2, &Termios);
  if (ASaved.HasModemLines) ::ioctl(AHandle, TIOCMSET, &ASaved.ModemLines);
}

void WriteCommBlock(int AHandle, const TCommBlock& ABlock) {
  // Rejects the block before touching the line, so bad settings leave it as it was; ByteSize 5 to
  // 8 also keeps the kSizes index below within 0 to 3.
  if (ABlock.ByteSize < 5 || ABlock.ByteSize > 8 || ABlock.Parity > 4 || ABlock.StopBits > 2 ||
      ABlock.BaudRate == 0)
    RaiseOSError(EINVAL);
  termios2 Termios = GetTermios(AHandle);
  // Raw: no translation of CR/LF, no signals, no echo, no stripping of the eighth bit.
  Termios.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                       IXANY | INPCK | IUCLC | IMAXBEL);
  Termios.c_oflag &= ~OPOST;
  Termios.c_lflag &= ~(ECHO | ECHOE | ECHOK | ECHONL | ICANON | ISIG | IEXTEN);
  // Speed, framing and flow bits are cleared first so the ORs below set them from the block alone,
  // whatever the line had before.
  Termios.c_cflag &= ~(CBAUD | CSIZE | CSTOPB | PARENB | PARODD | CMSPAR | CRTSCTS);
  Termios.c_cflag |= CREAD | CLOCAL;
  // A read returns as soon as one byte is there; with O_NONBLOCK an empty queue gives EAGAIN
  // instead of a wait.
  Termios.c_cc[VMIN] = 1;
  Termios.c_cc[VTIME] = 0;

  // A rate listed in kSpeeds gets its own constant; any other, say 128000, stays BOTHER. In both
  // cases the exact number also goes into c_ispeed and c_ospeed.
  tcflag_t Speed = BOTHER;
  for (const TSpeed& Known : kSpeeds)
    if (Known.Rate == ABlock.BaudRate) Speed = Known.Code;
  Termios.c_cflag |= Speed;
  Termios.c_ispeed = Termios.c_ospeed = ABlock.BaudRate;

  static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  Termios.c_cflag |= kSizes[ABlock.ByteSize - 5];
  if (ABlock.StopBits != 0) Termios.c_cflag |= CSTOPB; // 1.5 exists only as two
  // Mark parity is PARODD with CMSPAR and space is CMSPAR alone; ReadCommBlock maps the same bits
  // back to 3 and 4.
  switch (ABlock.Parity) {
  case 1:
    Termios.c_cflag |= PARENB | PARODD;
    break;
  case 2:
    Termios.c_cflag |= PARENB;
    break;
  case 3:
    Termios.c_cflag |= PARENB | PARODD | CMSPAR;
    break;
  case 4:
    Termios.c_cflag |= PARENB | CMSPAR;
    break;
  default:
    break;
  }
  // Input parity checking is asked for only when a parity bit exists.
  if ((ABlock.Flags & kParityCheck) != 0 && ABlock.Parity != 0) Termios.c_iflag |= INPCK;
  const std::uint32_t Dtr = (ABlock.Flags >> kDtrShift) & 3;
  const std::uint32_t Rts = (ABlock.Flags >> kRtsShift) & 3;
  // RTS handshake is done by the driver's CRTSCTS, the same flag as CTS output flow, so either
  // choice in the block sets it.
  if ((ABlock.Flags & kCtsFlow) != 0 || Rts == kControlHandshake) Termios.c_cflag |= CRTSCTS;
  if ((ABlock.Flags & kOutX) != 0) Termios.c_iflag |= IXON;
  if ((ABlock.Flags & kInX) != 0) Termios.c_iflag |= IXOFF;
  Termios.c_cc[VSTART] = static_cast<cc_t>(ABlock.XonChar);
  Termios.c_cc[VSTOP] = static_cast<cc_t>(ABlock.XoffChar);
  SetTermios(AHandle, Termios);
  // The driver says what it made of the speed only when asked.
  CheckSpeedTaken(ABlock.BaudRate, GetTermios(AHandle).c_ospeed);
  // Linux has no DTR handshake nor RTS toggling: those keep the line on.
  SetModemLine(AHandle, TIOCM_DTR, Dtr != 0);
  // With RTS handshake the driver drives RTS through CRTSCTS, so this call is skipped.
  if (Rts != kControlHandshake) SetModemLine(AHandle, TIOCM_RTS, Rts != 0);
}

TCommBlock ReadCommBlock(int AHandle) {
  const termios2 Termios = GetTermios(AHandle);
  TCommBlock Block;
  Block.BaudRate = Termios.c_ospeed;
  // Reads the CSIZE field as 0 to 3 above bit 4, so CS8 gives 3 and ByteSize 8.
  Block.ByteSize = static_cast<std::uint8_t>(5 + ((Termios.c_cflag & CSIZE) >> 4));
  // A line written with 1.5 stop bits reads back as 2, since both are stored as CSTOPB.
  Block.StopBits = (Termios.c_cflag & CSTOPB) != 0 ? 2 : 0;
  // Without PARENB, Parity keeps its default 0, meaning none.
  if ((Termios.c_cflag & PARENB) != 0) {
    const bool Odd = (Termios.c_cflag & PARODD) != 0;
    Block.Parity = (Termios.c_cflag & CMSPAR) != 0 ? (Odd ? 3 : 4) : (Odd ? 1 : 2);
  }
  Block.Flags = 1; // binary, always
  if ((Termios.c_iflag & INPCK) != 0) Block.Flags |= kParityCheck;
  if ((Termios.c_iflag & IXON) != 0) Block.Flags |= kOutX;
  if ((Termios.c_iflag & IXOFF) != 0) Block.Flags |= kInX;
  // When TIOCMGET fails, as on a line without modem lines, both DTR and RTS read as enabled.
  std::uint32_t Dtr = kControlEnable;
  std::uint32_t Rts = kControlEnable;
  int Lines = 0;
  if (::ioctl(AHandle, TIOCMGET, &Lines) == 0) {
    Dtr = (Lines & TIOCM_DTR) != 0 ? kControlEnable : 0;
    Rts = (Lines & TIOCM_RTS) != 0 ? kControlEnable : 0;
  }
  // CRTSCTS stands for both CTS flow and RTS handshake, so a block written with either one reads
  // back with both.
  if ((Termios.c_cflag & CRTSCTS) != 0) {
    Block.Flags |= kCtsFlow;
    Rts = kControlHandshake;
  }
  Block.Flags |= Dtr << kDtrShift | Rts << kRtsShift;
  // XonLim, XoffLim and the error, end and event characters are not read from the line and stay 0,
  // so a block written with them set reads back unequal.
  Block.XonChar = static_cast<char>(Termios.c_cc[VSTART]);
  Block.XoffChar = static_cast<char>(Termios.c_cc[VSTOP]);
  return Block;
}

// TIOCINQ counts the bytes received and not yet read.
std::int32_t BytesWaiting(int AHandle) {
  int Waiting = 0;
  if (::ioctl(AHandle, TIOCINQ, &Waiting) < 0) RaiseLastOSError();
  return Waiting;
}

namespace {
// Turns one read or write result into the header's three-way count; AError is reset on each call
// so a stale value never survives.
std::int32_t Moved(ssize_t AResult, int& AError) {
  AError = 0;
  if (AResult > 0) return static_cast<std::int32_t>(AResult);
  if (AResult == 0) return -1; // a tty read of nothing: the other end has hung up
  // EINTR counts as nothing moved for now, so the caller simply tries again.
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return 0;
  AError = errno;
  return -1;
}
} // namespace

std::int32_t ReadSerialLine(int AHandle, std::uint8_t* ABuffer, std::int32_t ASize, int& AError) {
  return Moved(::read(AHandle, ABuffer, static_cast<std::size_t>(ASize)), AError);
}

std::int32_t WriteSerialLine(int AHandle, const std::uint8_t* ABuffer, std::int32_t ASize,
                             int& AError) {
  const ssize_t Written = ::write(AHandle, ABuffer, static_cast<std::size_t>(ASize));
  // Checked before Moved because, unlike a read of zero bytes, a write of zero bytes is no
  // hang-up.
  if (Written == 0) return 0; // nothing taken this time
  return Moved(Written, AError);
}

} // namespace Zelmar
