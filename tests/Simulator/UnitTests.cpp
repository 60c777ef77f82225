// The stand-in unit's answers, without a line: request bodies in, reply bodies out.

#include "Hardware/Protocol/PacketDefinitions.h"
#include "RequestBodies.h"
#include "Simulator/Unit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace Zelmar::Simulator {
namespace {

// Builds a configuration-read request: the read command followed by the four bytes of AAddress,
// lowest byte first.
TBody Read(std::uint32_t AAddress) { return Address(kCommandReadConfig, AAddress); }

// Expects exactly one reply and returns its body. When there is none it returns an empty body, so
// the caller's comparison fails instead of indexing an empty vector. When there are several, only
// the first is returned, after the failed expectation.
TBody Only(const std::vector<TUnitReply>& AReplies) {
  EXPECT_EQ(AReplies.size(), 1u);
  return AReplies.empty() ? TBody{} : AReplies[0].Body;
}

TEST(Unit, IdentificationCarriesTheRecordInItsLayout) {
  TUnitOptions Options;
  Options.ModemVersion = "MODEM";
  const TBody Reply = Only(TUnit(Options).Handle({kCommandIdentify}));
  ASSERT_EQ(Reply.size(), 75u);
  EXPECT_EQ(Reply[0], kReplyDeviceDescription);
  // The device type sits in bytes 1 and 2, low byte first.
  EXPECT_EQ(Reply[1] | Reply[2] << 8, 720); // device type
  EXPECT_EQ(TBody(Reply.begin() + 3, Reply.begin() + 7), (TBody{1, 5, 0, 12}));
  EXPECT_EQ(std::string(Reply.begin() + 7, Reply.begin() + 12), "MODEM");
  // ModemVersion fills only five bytes of its field, and the byte after them must stay zero.
  EXPECT_EQ(Reply[12], 0); // zero-filled field
  EXPECT_EQ(std::string(Reply.begin() + 39, Reply.begin() + 54), Options.Imei);
  // Assembles the little-endian 32-bit field that starts at AAt. The four fields from 59 on hold
  // the firmware area's address and size, then the configuration area's.
  const auto Long = [&](int AAt) {
    return static_cast<std::uint32_t>(Reply[AAt] | Reply[AAt + 1] << 8 | Reply[AAt + 2] << 16 |
                                      Reply[AAt + 3] << 24);
  };
  EXPECT_EQ(Long(59), Options.FirmwareAddress);
  EXPECT_EQ(Long(63), Options.FirmwareSize);
  EXPECT_EQ(Long(67), Options.ConfigAddress);
  // The last field is compared with the literal 8192, which is the configuration size the default
  // options give. The pacing test reads that many bytes.
  EXPECT_EQ(Long(71), 8192u);
}

// With blocks of 100 in an area of 250, a read at the base returns a two-byte header and 100
// bytes. A read at base + 200 returns only the 50 bytes left.
TEST(Unit, ReadsComeInBlocksAndStopAtTheAreasEnd) {
  TUnitOptions Options;
  Options.ReadBlockSize = 100;
  Options.ConfigSize = 250;
  TUnit Unit(Options);
  const std::uint32_t Base = Options.ConfigAddress;
  EXPECT_EQ(Only(Unit.Handle(Read(Base))).size(), 2u + 100);
  const TBody Last = Only(Unit.Handle(Read(Base + 200)));
  EXPECT_EQ(Last[1], 50); // the rest of the area
  EXPECT_EQ(Last.size(), 2u + 50);
  // Refused: one byte before the area, and the first byte past its end.
  for (const std::uint32_t Outside : {Base - 1, Base + 250})
    EXPECT_EQ(Only(Unit.Handle(Read(Outside))), (TBody{kReplyNegative, kErrorFailed}));
}

TEST(Unit, AWriteIsCommittedByItsLastChunkAndABrokenOneKeepsTheOldImage) {
  const std::string File = ::testing::TempDir() + "unit-config-" + std::to_string(::getpid());
  // Deleting the file first makes the unit start from a zero-filled image.
  std::remove(File.c_str());
  TUnitOptions Options;
  Options.ConfigSize = 100;
  Options.ConfigFile = File;
  const std::uint32_t Base = Options.ConfigAddress;
  {
    TUnit Unit(Options);
    EXPECT_EQ(Unit.Config(), TBody(100, 0)); // made zero-filled
    // Sequence mark 1 opens a write. The chunk is acknowledged but only staged; the image is
    // unchanged until the mark-2 chunk ends the write.
    EXPECT_EQ(Only(Unit.Handle(Chunk(kCommandWriteConfig, 1, Base, TBody(64, 7)))),
              TBody{kReplyDone});
    EXPECT_EQ(Unit.Config(), TBody(100, 0)); // staged only
    EXPECT_EQ(Only(Unit.Handle(Chunk(kCommandWriteConfig, 2, Base + 64, TBody(36, 8)))),
              TBody{kReplyDone});
  }
  // The expected image after the commit: 64 bytes of 7 from the first chunk, then 36 bytes of 8
  // from the last.
  TBody Written(100, 8);
  std::fill_n(Written.begin(), 64, 7);
  // A new unit on the same file sees the committed image, so the commit reached the file. The file
  // also holds exactly these 100 bytes.
  TUnit Restarted(Options);
  EXPECT_EQ(Restarted.Config(), Written);
  std::ifstream Stored(File, std::ios::binary);
  EXPECT_EQ(TBody(std::istreambuf_iterator<char>(Stored), {}), Written);

  // Broken off: a chunk that does not follow on, and one beyond the area, are refused.
  EXPECT_EQ(Only(Restarted.Handle(Chunk(kCommandWriteConfig, 1, Base, TBody(64, 9)))),
            TBody{kReplyDone});
  // The open write ended at Base + 64, so a chunk at Base + 70 does not follow on and is refused.
  EXPECT_EQ(Only(Restarted.Handle(Chunk(kCommandWriteConfig, 2, Base + 70, TBody(30, 9)))),
            (TBody{kReplyNegative, kErrorFailed}));
  // Once refused, the write is dropped. Even the chunk that does follow on is refused, and the
  // committed image stays as it was.
  EXPECT_EQ(Only(Restarted.Handle(Chunk(kCommandWriteConfig, 2, Base + 64, TBody(36, 9)))),
            (TBody{kReplyNegative, kErrorFailed})); // the write was broken off
  EXPECT_EQ(Restarted.Config(), Written);
  std::remove(File.c_str());
}

// A chunk whose answer was lost comes again as the same packet: it gets the answer it got the
// first time and is taken once. Anything else is a chunk of its own.
TEST(Unit, AChunkSentAgainIsAnsweredAsBeforeAndTakenOnce) {
  TUnitOptions Options;
  // A (64), B (64) and C (32) fill the 160-byte area exactly. Zeros (96) is the rest of the area
  // after a single 64-byte chunk.
  Options.ConfigSize = 160;
  const std::uint32_t Config = Options.ConfigAddress;
  const std::uint32_t Firmware = Options.FirmwareAddress;
  const TBody Done{kReplyDone};
  const TBody Refused{kReplyNegative, kErrorFailed};
  const TBody A(64, 0xA1), B(64, 0xB2), C(32, 0xC3), Zeros(96, 0);
  const auto Join = [](std::initializer_list<TBody> AParts) {
    TBody Joined;
    for (const TBody& Part : AParts)
      Joined.insert(Joined.end(), Part.begin(), Part.end());
    return Joined;
  };
  const auto W = [](std::uint8_t ASequence, std::uint32_t AAt, const TBody& AData) {
    return Chunk(kCommandWriteConfig, ASequence, AAt, AData);
  };
  const auto F = [](std::uint8_t ASequence, std::uint32_t AAt, const TBody& AData) {
    return Chunk(kCommandWriteFirmware, ASequence, AAt, AData);
  };
  // Each step carries a packet identifier passed to Handle. The same identifier with the same
  // request counts as a resend; anything else is a new chunk.
  struct TSent {
    std::uint16_t Id;
    TBody Request;
    TBody Answer;
  };
  const struct {
    const char* What;
    std::vector<TSent> Sent;
    bool OfFirmware; // the area looked at afterwards
    TBody Kept;      // what it holds then
    // Commits counts log lines containing "written", so a resent last chunk must not commit twice.
    int Commits;
  } Cases[] = {
      {"a middle chunk",
       {{1, W(1, Config, A), Done},
        {2, W(0, Config + 64, B), Done},
        {2, W(0, Config + 64, B), Done},
        {3, W(2, Config + 128, C), Done}},
       false,
       Join({A, B, C}),
       1},
      {"the last configuration chunk",
       {{1, W(1, Config, A), Done},
        {2, W(0, Config + 64, B), Done},
        {3, W(2, Config + 128, C), Done},
        {3, W(2, Config + 128, C), Done}},
       false,
       Join({A, B, C}),
       1},
      {"the first chunk",
       {{1, W(1, Config, A), Done},
        {1, W(1, Config, A), Done},
        {2, W(0, Config + 64, B), Done},
        {3, W(2, Config + 128, C), Done}},
       false,
       Join({A, B, C}),
       1},
      {"the only chunk",
       {{5, W(2, Config, A), Done}, {5, W(2, Config, A), Done}},
       false,
       Join({A, Zeros}),
       1},
      {"the last firmware chunk, then the check",
       {{1, F(1, Firmware, A), Done},
        {2, F(2, Firmware + 64, C), Done},
        {2, F(2, Firmware + 64, C), Done},
        {3, {kCommandCheckFirmware, 0}, Done}},
       true,
       Join({A, C}),
       1},
      {"a new identifier at a wrong address",
       {{1, W(1, Config, A), Done},
        {2, W(0, Config + 128, C), Refused},
        {2, W(0, Config + 128, C), Refused},
        {3, W(0, Config + 64, B), Refused}}, // the write was broken off
       false,
       TBody(160, 0),
       0},
      {"the same chunk under a new identifier",
       {{1, W(1, Config, A), Done},
        {2, W(0, Config + 64, B), Done},
        {3, W(0, Config + 64, B), Refused}},
       false,
       TBody(160, 0),
       0},
      {"an old identifier and address with other data", // a configurator started anew
       {{5, W(2, Config, A), Done}, {5, W(2, Config, B), Done}},
       false,
       Join({B, Zeros}),
       2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    int Commits = 0;
    // Each case gets its own options copy, so the Log closure counts into this case's Commits.
    TUnitOptions Counted = Options;
    Counted.Log = [&](const std::string& ALine) {
      if (ALine.find("written") != std::string::npos) ++Commits;
    };
    TUnit Unit(Counted);
    for (const TSent& Sent : Case.Sent)
      EXPECT_EQ(Only(Unit.Handle(Sent.Request, Sent.Id)), Sent.Answer) << "packet " << Sent.Id;
    EXPECT_EQ(Case.OfFirmware ? Unit.Firmware() : Unit.Config(), Case.Kept);
    EXPECT_EQ(Commits, Case.Commits);
  }
}

TEST(Unit, RefusalsAndTheirCodes) {
  TUnitOptions Options;
  // CommandErrors makes kCommandCheckEngine always answer with code 3.
  Options.CommandErrors[kCommandCheckEngine] = 3;
  TUnit Unit(Options);
  EXPECT_EQ(Only(Unit.Handle({0x99})), (TBody{kReplyNegative, kErrorUnsupported}));
  EXPECT_EQ(Only(Unit.Handle({kCommandCheckEngine})), (TBody{kReplyNegative, 3}));
  // While armed, a configuration read is refused with kErrorArmed, but identification is still
  // answered.
  Unit.SetArmed(true);
  EXPECT_EQ(Only(Unit.Handle(Read(Options.ConfigAddress))), (TBody{kReplyNegative, kErrorArmed}));
  EXPECT_EQ(Only(Unit.Handle({kCommandIdentify}))[0], kReplyDeviceDescription);
  Unit.SetArmed(false);
  // Without a KeyDelay, a registration gives no reply until a fob is presented.
  EXPECT_TRUE(Unit.Handle({kCommandRegisterKey, 3}).empty()); // waits for a fob
  // While the registration waits, the engine check still answers with its configured code. A
  // calibration is refused with kErrorBusy.
  EXPECT_EQ(Only(Unit.Handle({kCommandCheckEngine + 0})), (TBody{kReplyNegative, 3}));
  EXPECT_EQ(Only(Unit.Handle({kCommandCalibrateAccelerometer, 1})),
            (TBody{kReplyNegative, kErrorBusy})); // the reader is busy
}

TEST(Unit, KeyRegistrationWaitsForAFobAndAStopEndsIt) {
  TUnitOptions Options;
  TUnit Unit(Options);
  // PresentFob returns nothing when no registration waits.
  EXPECT_FALSE(Unit.PresentFob(std::nullopt)); // nothing waits
  EXPECT_TRUE(Unit.Handle({kCommandRegisterKey, 3}).empty());
  const auto Reply = Unit.PresentFob(TBody{0xAA, 0xBB});
  ASSERT_TRUE(Reply);
  // The fob's bytes are answered as: reply code, the requested slot (3), the byte count (2), then
  // the bytes.
  EXPECT_EQ(*Reply, (TBody{kReplyKeyCode, 3, 2, 0xAA, 0xBB}));
  EXPECT_TRUE(Unit.Handle({kCommandRegisterKey, 4}).empty());
  // A stop is answered with a refusal, yet it still ends the waiting registration.
  EXPECT_EQ(Only(Unit.Handle({kCommandStopKeyRegistration}))[0], kReplyNegative);
  EXPECT_FALSE(Unit.RegistrationWaiting());

  // With a KeyDelay, the unit answers by itself after that many milliseconds with its own six-byte
  // key code.
  Options.KeyDelay = 50; // read by itself
  TUnit Timed(Options);
  const auto Replies = Timed.Handle({kCommandRegisterKey, 1});
  ASSERT_EQ(Replies.size(), 1u);
  EXPECT_EQ(Replies[0].DelayMs, 50);
  EXPECT_EQ(Replies[0].Body, (TBody{kReplyKeyCode, 1, 6, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}));
  // The reply's registration token can be taken only once, so a delayed answer is delivered at
  // most once.
  EXPECT_TRUE(Timed.TakeRegistration(Replies[0].Registration));
  EXPECT_FALSE(Timed.TakeRegistration(Replies[0].Registration)); // once
}

TEST(Unit, CalibrationLogsOrientationsAndFailsTheChosenStep) {
  TUnitOptions Options;
  // Orientation 4 is the step made to fail, and it answers with AccelError's code 3.
  Options.AccelErrorStep = 4;
  Options.AccelError = 3;
  TUnit Unit(Options);
  for (std::uint8_t Orientation : {1, 2, 3, 4, 7})
    Unit.Handle({kCommandCalibrateAccelerometer, Orientation});
  // Every requested orientation is logged in order, whether or not it is answered.
  EXPECT_EQ(Unit.Orientations(), (std::vector<int>{1, 2, 3, 4, 7}));
  EXPECT_EQ(Only(Unit.Handle({kCommandCalibrateAccelerometer, 4})), (TBody{kReplyNegative, 3}));
  // Orientation 0 is refused with kErrorFailed. Orientation 6 is accepted.
  EXPECT_EQ(Only(Unit.Handle({kCommandCalibrateAccelerometer, 0})),
            (TBody{kReplyNegative, kErrorFailed}));
  EXPECT_EQ(Only(Unit.Handle({kCommandCalibrateAccelerometer, 6})), TBody{kReplyDone});
}

} // namespace
} // namespace Zelmar::Simulator
