// Reading the configuration from the stand-in unit.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Connection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace Zelmar::Communication {
namespace {

// A unit whose configuration file holds a known image of ASize bytes.
struct TUnitWithImage {
  // The file name carries the process id, so processes running at once do not overwrite each
  // other's image.
  std::string File = ::testing::TempDir() + "read-config-" + std::to_string(::getpid());
  std::vector<std::uint8_t> Image;
  explicit TUnitWithImage(std::size_t ASize = 8192) : Image(ASize) {
    for (std::size_t I = 0; I < ASize; ++I)
      Image[I] = static_cast<std::uint8_t>(I * 13 + 5);
    std::ofstream(File, std::ios::binary)
        .write(reinterpret_cast<const char*>(Image.data()), static_cast<std::streamsize>(ASize));
  }
  ~TUnitWithImage() { std::remove(File.c_str()); }
  // Builds options under which the unit serves this file as its configuration area, giving ABlock
  // bytes per read reply.
  TUnitOptions Options(int ABlock) const {
    TUnitOptions Options;
    Options.ConfigFile = File;
    Options.ConfigSize = static_cast<std::uint32_t>(Image.size());
    Options.ReadBlockSize = ABlock;
    return Options;
  }
};

TEST(CommandGetConfig, TheWholeAreaArrivesInBlocksOfAnySize) {
  // 128 divides 8192 evenly. 253 and 100 do not: 8192 is 32*253+96 and 81*100+92, so the last
  // block is short and must still be read in full.
  for (const int Block : {253, 128, 100}) {
    SCOPED_TRACE(Block);
    TUnitWithImage Stored;
    TUnitServer Unit(Stored.Options(Block));
    TConnection Connection(Unit.Path());
    TCommandGetConfig Read;
    std::vector<int> Progress;
    Read.OnPersentComplete = [&](int APercent) { Progress.push_back(APercent); };
    Connection.Run(Read);
    EXPECT_FALSE(Read.HasErrors()) << DeviceErrorMessage(Read.ErrorCode());
    EXPECT_EQ(Read.Config(), Stored.Image);
    ASSERT_FALSE(Progress.empty());
    EXPECT_EQ(Progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(Progress.begin(), Progress.end()));
    if (Block == 128) {
      // With 128-byte blocks there is one report per block, 8192/128 = 64 in all. The percent is
      // cut down to a whole number: 128/8192 gives 1.56 and so 1, 256 gives 3, 384 gives 4, 512
      // gives 6.
      EXPECT_EQ(Progress.size(), 64u);
      EXPECT_EQ(std::vector<int>(Progress.begin(), Progress.begin() + 4),
                (std::vector<int>{1, 3, 4, 6}));
    }
    // The addresses asked for follow on from the area's start.
    const auto Requests = Unit.Requests();
    // Requests[0] is the identification and Requests[1] the first read. Bytes 1 to 4 of the read,
    // taken little-endian, must be the area's start address.
    EXPECT_EQ(Requests[1][1] | Requests[1][2] << 8 | Requests[1][3] << 16 |
                  static_cast<std::uint32_t>(Requests[1][4]) << 24,
              Stored.Options(Block).ConfigAddress);
  }
}

TEST(CommandGetConfig, RefusalsAndEmptyAreasEndTheReadWithTheirMessage) {
  // Each case sets one unit option and gives the error the read must end with and how many
  // requests the unit must see. Three requests for a silent unit are the identification tries; an
  // empty area ends after the identification alone.
  const struct {
    const char* What;
    std::function<void(TUnitOptions&)> Set;
    TDeviceErrorCode Expected;
    std::size_t Requests; // identification included
  } Cases[] = {
      {"armed", [](TUnitOptions& O) { O.Armed = true; }, errorDeviceArmed, 2},
      {"busy", [](TUnitOptions& O) { O.CommandErrors[kCommandReadConfig] = 1; }, errorDeviceBusy,
       2},
      {"an empty area", [](TUnitOptions& O) { O.ConfigSize = 0; }, errorCommandComplete, 1},
      {"no identification", [](TUnitOptions& O) { O.Silent = true; }, errorConnection, 3},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TUnitOptions Options;
    Case.Set(Options);
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommandGetConfig Read;
    Connection.Run(Read);
    EXPECT_EQ(Read.ErrorCode(), Case.Expected);
    EXPECT_EQ(Connection.Device.ErrorMessage(), DeviceErrorMessage(Case.Expected));
    EXPECT_EQ(Unit.Requests().size(), Case.Requests);
    // Whatever the failure, the connection reports only activation and deactivation. It sends no
    // "successful" (Run hooks OnSuccessful to note one) and no "critical".
    EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
  }
}

// A read paced like a real line, caught in the middle.
struct TReadUnderWay {
  // The 115200 baud pace keeps 8192 bytes in transfer long enough for the test to act while the
  // read is still running.
  TUnitServer Unit{[] {
    TUnitOptions Options;
    Options.Baud = 115200;
    return Options;
  }()};
  TConnection Connection{Unit.Path()};
  TCommandGetConfig Read;
  TReadUnderWay() {
    // Execute is used instead of Run because Run blocks until the end. OnSuccessful is still
    // hooked so that a wrongful success would show in Seen.
    Read.OnSuccessful = [this] { Connection.Note("successful"); };
    Connection.Device.Execute(Read);
    // Construction returns only once the unit has received its first read request, so the read is
    // surely past the identification.
    if (!Unit.AwaitRequest(kCommandReadConfig, kBound)) ADD_FAILURE() << "no read request";
  }
};

TEST(CommandGetConfig, ACancelledReadEndsQuietly) {
  TReadUnderWay Reading;
  // A cancel ends the command with errorTerminateByUser, yet the device reports no error and the
  // connection ends normally with "deactivated".
  Reading.Connection.Device.Cancel();
  ASSERT_TRUE(WaitAlertable({&Reading.Connection.Ended}, kBound));
  EXPECT_EQ(Reading.Read.ErrorCode(), errorTerminateByUser);
  EXPECT_FALSE(Reading.Connection.Device.HasErrors());
  EXPECT_EQ(Reading.Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
}

TEST(CommandGetConfig, AHangUpInTheMiddleIsAPortFailureAndNoSuccess) {
  TReadUnderWay Reading;
  // A hang-up gives "critical" instead of "deactivated". The bytes gathered so far stay in Config
  // and are fewer than the 8192 of the whole area.
  Reading.Unit.HangUp();
  ASSERT_TRUE(WaitAlertable({&Reading.Connection.Failed}, kBound));
  EXPECT_EQ(Reading.Connection.Seen(), (std::vector<std::string>{"activated", "critical"}));
  EXPECT_LT(Reading.Read.Config().size(), 8192u);
}

} // namespace
} // namespace Zelmar::Communication
