/*
 * Checks TCommunicationDCB, which holds serial-line settings, encodes them to a TCommBlock and
 * decodes one back, and writes them to a line once a file handle is attached; it also checks the
 * helpers that open lines and judge whether a speed was taken. Attaching a handle pushes the DCB's
 * settings, each real change afterwards writes again unless inside a BeginUpdate/EndUpdate pair,
 * and detaching with kNoHandle restores the line's own settings. Most checks read the line back
 * with ReadCommBlock on a pseudo-terminal's slave side.
 */
#include "Hardware/Utils/CommunicationDCB.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/SerialLine.h"
#include "Pty.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <unistd.h>

namespace Zelmar {
namespace {

// Counts what reaches the port.
class TCountingDCB : public TCommunicationDCB {
public:
  // Detaches before the base destructor runs, while Writes and this override still exist.
  ~TCountingDCB() override { SetFileHandle(kNoHandle); }
  int Writes = 0;

protected:
  // Every push of settings to a port passes here, so Writes counts them.
  void Write(int AHandle) override {
    ++Writes;
    TCommunicationDCB::Write(AHandle);
  }
};

// Returns the code of a thrown TOSError, compared with errno values below, or 0 when the action
// succeeds; other exceptions propagate.
int OSErrorOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const TOSError& E) {
    return E.Code();
  }
  return 0;
}

TEST(CommunicationDCB, BandwidthIsTheSpeedOverTheBitsOfACharacter) {
  TCommunicationDCB DCB;
  // A character costs a start bit plus data, parity and stop bits: 19200 / (1 + 8 + 1) = 1920
  // characters per second.
  EXPECT_EQ(DCB.Bandwidth(), 1920); // 19200 8N1
  DCB.SetBaudRate(cbr115200);
  EXPECT_EQ(DCB.Bandwidth(), 11520);
  DCB.SetBaudRate(cbr9600);
  DCB.SetByteSize(7);
  DCB.SetParityScheme(cpEven);
  DCB.SetStopBits(csbTwo);
  // 9600 / (1 + 7 + 1 + 2) = 872.7, truncated to 872.
  EXPECT_EQ(DCB.Bandwidth(), 872);
}

TEST(CommunicationDCB, EncodesTheBlockAndDecodesItBack) {
  TCommunicationDCB DCB;
  DCB.SetBaudRate(cbr57600);
  DCB.SetOutxCtsFlow(true);
  DCB.SetDtrControl(dtrHandshake);
  DCB.SetRtsControl(rtsToggle);
  DCB.SetInX(true);
  DCB.SetParityScheme(cpMark);
  DCB.SetXonChar('Q');
  // Decoding this block into a fresh DCB and encoding again must give the same block.
  const TCommBlock Block = DCB.EncodeDCB();
  EXPECT_EQ(Block.BaudRate, 57600u);
  EXPECT_EQ(Block.Flags, 1u | 1u << 2 | 2u << 4 | 1u << 9 | 3u << 12);
  EXPECT_EQ(Block.Parity, 3);
  TCommunicationDCB Other;
  Other.DecodeDCB(Block);
  EXPECT_EQ(Other.EncodeDCB(), Block);

  struct TCase {
    TCommBlock Block;
    const char* Message;
  };
  TCommBlock Bad = Block;
  Bad.BaudRate = 12345;
  TCommBlock BadDtr = Block;
  // Setting both bits of the field at bit 4 gives a DTR value that DecodeDCB refuses.
  BadDtr.Flags |= 3u << 4;
  TCommBlock BadParity = Block;
  BadParity.Parity = 5;
  TCommBlock BadStop = Block;
  BadStop.StopBits = 3;
  const TCase Cases[] = {{Bad, "Incorrect value for baud rate"},
                         {BadDtr, "Incorrect value for dtr control"},
                         {BadParity, "Incorrect value for parity"},
                         {BadStop, "Incorrect value for stop bits"}};
  for (const TCase& Case : Cases) {
    TCommunicationDCB Target;
    EXPECT_EQ(ErrorMessage([&] { Target.DecodeDCB(Case.Block); }), Case.Message);
    // A refused block must leave no baud rate behind: the target keeps its default 19200.
    EXPECT_EQ(Target.BaudRate(), cbr19200); // nothing taken from a refused block
  }
  EXPECT_EQ(ErrorMessage([] { TCommunicationDCB::DecodeOSRtsControl(4); }),
            "Incorrect value for rts control");
}

TEST(CommunicationDCB, TheLineTakesTheSettingsAndGetsItsOwnBackWhenDetached) {
  TPty Pty;
  const TCommBlock Before = ReadCommBlock(Pty.Slave);
  TCommunicationDCB DCB;
  // Attaching writes the defaults: 19200 baud, 8 data bits, no parity, one stop bit (read back as
  // 0).
  DCB.SetFileHandle(Pty.Slave);
  TCommBlock Line = ReadCommBlock(Pty.Slave);
  EXPECT_EQ(Line.BaudRate, 19200u);
  EXPECT_EQ(Line.ByteSize, 8);
  EXPECT_EQ(Line.Parity, 0);
  EXPECT_EQ(Line.StopBits, 0);

  struct TCase {
    TCommBaudRate BaudRate;
    std::uint8_t ByteSize;
    TCommParityScheme Parity;
    TCommStopBits StopBits;
    bool CtsFlow;
  };
  const TCase Cases[] = {
      {cbr115200, 8, cpNone, csbOne, false},
      {cbr9600, 7, cpEven, csbTwo, true},
      {cbr14400, 8, cpOdd, csbOne, false}, // no constant of its own: set by number
      {cbr256000, 6, cpSpace, csbOne, false},
  };
  for (const TCase& Case : Cases) {
    // The update pair sends all five changes in a single write.
    DCB.BeginUpdate();
    DCB.SetBaudRate(Case.BaudRate);
    DCB.SetByteSize(Case.ByteSize);
    DCB.SetParityScheme(Case.Parity);
    DCB.SetStopBits(Case.StopBits);
    DCB.SetOutxCtsFlow(Case.CtsFlow);
    DCB.EndUpdate();
    Line = ReadCommBlock(Pty.Slave);
    EXPECT_EQ(Line.BaudRate, TCommunicationDCB::BaudRateValue(Case.BaudRate));
    // A pseudo-terminal always frames 8 bits without parity, whatever it is told; a real
    // line keeps what it was given.
    if (Line.ByteSize == 8 && Line.Parity == 0 && (Case.ByteSize != 8 || Case.Parity != cpNone)) {
      EXPECT_EQ(DCB.EncodeDCB().ByteSize, Case.ByteSize);
    } else {
      EXPECT_EQ(Line.ByteSize, Case.ByteSize);
      EXPECT_EQ(Line.Parity, static_cast<int>(Case.Parity));
    }
    // One stop bit reads back as 0 and two as 2.
    EXPECT_EQ(Line.StopBits, Case.StopBits == csbOne ? 0 : 2);
    EXPECT_EQ((Line.Flags & 1u << 2) != 0, Case.CtsFlow);
  }
  // Detaching must restore the settings read before attaching.
  DCB.SetFileHandle(kNoHandle);
  EXPECT_EQ(ReadCommBlock(Pty.Slave), Before);
}

TEST(CommunicationDCB, OnlyRealChangesReachThePortAndAnUpdateWritesOnce) {
  TPty Pty;
  TCountingDCB DCB;
  DCB.SetFileHandle(Pty.Slave);
  EXPECT_EQ(DCB.Writes, 1); // its own settings, on attaching
  // The same speed again is no change and writes nothing.
  DCB.SetBaudRate(cbr19200);
  EXPECT_EQ(DCB.Writes, 1);
  DCB.SetBaudRate(cbr115200);
  EXPECT_EQ(DCB.Writes, 2);
  DCB.BeginUpdate();
  // Updates nest: only the outermost EndUpdate writes, once for both changes.
  DCB.BeginUpdate();
  DCB.SetByteSize(7);
  DCB.SetParityScheme(cpEven);
  DCB.EndUpdate();
  EXPECT_EQ(DCB.Writes, 2);
  DCB.EndUpdate();
  EXPECT_EQ(DCB.Writes, 3);
  // An update with no change writes nothing.
  DCB.BeginUpdate();
  DCB.EndUpdate();
  EXPECT_EQ(DCB.Writes, 3);
  DCB.SetFileHandle(kNoHandle);
  DCB.SetByteSize(8); // no port: kept for the next one
  EXPECT_EQ(DCB.Writes, 3);
}

TEST(SerialLine, OpeningRefusesWhatIsNoFreeTerminal) {
  // Opening reports a distinct code for no such file, not a terminal, and a terminal already open.
  EXPECT_EQ(OSErrorOf([] { OpenSerialLine("/nonexistent/ttyZ9"); }), ENOENT);
  EXPECT_EQ(OSErrorOf([] { OpenSerialLine("/dev/null"); }), ENOTTY);
  TPty Pty;
  const int First = OpenSerialLine(Pty.Path);
  EXPECT_EQ(OSErrorOf([&] { OpenSerialLine(Pty.Path); }), EBUSY);
  CloseSerialLine(First);
  // After CloseSerialLine the same terminal opens again.
  CloseSerialLine(OpenSerialLine(Pty.Path)); // free again
}

TEST(SerialLine, ASpeedTheDriverDidNotTakeIsAnErrorNamingIt) {
  struct TCase {
    std::uint32_t Requested;
    std::uint32_t ReadBack;
    bool Taken;
  };
  // A read-back within 3 percent of the request counts as taken: 115200 x 0.97 = 111744 passes and
  // 111700 fails; 9600 x 1.03 = 9888 passes and 9900 fails.
  const TCase Cases[] = {
      {115200, 115200, true},  // as asked
      {128000, 115200, false}, // an 8250 above its clock keeps the speed it had
      {256000, 9600, false},   // a driver falling back to its default
      {128000, 127659, true},  // rounded to the clock's divisor
      {115200, 111744, true},  // 3 percent slow
      {115200, 111700, false}, // more
      {9600, 9888, true},      // 3 percent fast
      {9600, 9900, false},     // more
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.Requested) + " read back as " + std::to_string(Case.ReadBack));
    try {
      CheckSpeedTaken(Case.Requested, Case.ReadBack);
      EXPECT_TRUE(Case.Taken);
    } catch (const TSpeedNotTaken& E) {
      EXPECT_FALSE(Case.Taken);
      EXPECT_EQ(E.Requested(), Case.Requested);
      EXPECT_EQ(E.Kept(), Case.ReadBack);
      EXPECT_NE(std::string(E.what()).find(std::to_string(Case.Requested)), std::string::npos);
    }
  }
  // A pseudo-terminal takes any speed, also one set by number.
  TPty Pty;
  TCommBlock Block = ReadCommBlock(Pty.Slave);
  Block.BaudRate = 128000;
  WriteCommBlock(Pty.Slave, Block);
  // The pseudo-terminal reads back exactly the number written.
  EXPECT_EQ(ReadCommBlock(Pty.Slave).BaudRate, 128000u);
}

TEST(SerialLine, RawModePassesEveryByteValueUnchanged) {
  TPty Pty;
  const int Line = OpenSerialLine(Pty.Path);
  TCommunicationDCB DCB;
  // Attaching the DCB sets up the line before any byte moves.
  DCB.SetFileHandle(Line);
  std::string All;
  for (int I = 0; I < 256; ++I)
    All.push_back(static_cast<char>(I));
  // All 256 values go in one write from the master side and must arrive as one 256-byte read.
  ASSERT_EQ(::write(Pty.Master, All.data(), All.size()), 256);
  AwaitTrue([&] { return BytesWaiting(Line) == 256; }, "the bytes to arrive");
  std::string Got(256, '\0');
  ASSERT_EQ(::read(Line, Got.data(), Got.size()), 256);
  EXPECT_EQ(Got, All);
  ASSERT_EQ(::write(Line, All.data(), All.size()), 256);
  std::string Back;
  // The master may return the bytes over several reads, so chunks accumulate until 256 are back.
  AwaitTrue(
      [&] {
        char Chunk[256];
        const auto Read = ::read(Pty.Master, Chunk, sizeof Chunk);
        if (Read > 0) Back.append(Chunk, static_cast<std::size_t>(Read));
        return Back.size() >= 256;
      },
      "the bytes to come back");
  EXPECT_EQ(Back, All);
  // Detaches before closing, so the line's own settings go back while its descriptor is still
  // open.
  DCB.SetFileHandle(kNoHandle);
  CloseSerialLine(Line);
}

} // namespace
} // namespace Zelmar
