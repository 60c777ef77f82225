// Writing configuration and firmware into the stand-in unit.

#include "Configurator/Communication/CommandStore.h"
#include "Connection.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Zelmar::Communication {
namespace {

// The write requests the unit got: (sequence mark, address offset from ABase, size).
struct TChunk {
  int Sequence;
  std::uint32_t Offset;
  std::size_t Size;
  // The defaulted equality lets whole vectors of chunks be compared in one EXPECT_EQ.
  bool operator==(const TChunk&) const = default;
};

// A write request is laid out as: byte 0 command, byte 1 sequence mark, bytes 2 to 5 little-endian
// address, then the payload. Size is therefore the request size less 6, and Offset is the address
// less ABase.
std::vector<TChunk> Chunks(const std::vector<Simulator::TBody>& ARequests, std::uint8_t ACommand,
                           std::uint32_t ABase) {
  std::vector<TChunk> Result;
  for (const auto& Request : ARequests)
    if (Request[0] == ACommand)
      Result.push_back({Request[1],
                        static_cast<std::uint32_t>(Request[2] | Request[3] << 8 | Request[4] << 16 |
                                                   static_cast<std::uint32_t>(Request[5]) << 24) -
                            ABase,
                        Request.size() - 6});
  return Result;
}

TEST(CommandStore, TheConfigurationGoesInMarkedChunksWhateverTheAreasSize) {
  const struct {
    std::uint32_t AreaSize;
    std::size_t Chunks;
    std::size_t LastSize;
  } Cases[] = {{8192, 128, 64}, {100, 2, 36}, {40, 1, 40}, {8192 + 100, 128, 64}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.AreaSize);
    TUnitOptions Options;
    Options.ConfigSize = Case.AreaSize;
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    const std::vector<std::uint8_t> Image = Pattern(8192);
    TCommandStoreConfig Store(Image);
    std::vector<int> Progress;
    Store.OnPersentComplete = [&](int APercent) { Progress.push_back(APercent); };
    Connection.Run(Store);
    EXPECT_FALSE(Store.HasErrors()) << DeviceErrorMessage(Store.ErrorCode());
    const auto Sent = Chunks(Unit.Requests(), kCommandWriteConfig, Options.ConfigAddress);
    ASSERT_EQ(Sent.size(), Case.Chunks);
    // The first chunk is marked 1 unless it is also the last one. The last chunk is always marked
    // 2, so a single chunk carries 2 at once.
    EXPECT_EQ(Sent.front().Sequence, Case.Chunks == 1 ? 2 : 1);
    EXPECT_EQ(Sent.back().Sequence, 2); // also when the area is larger than the image
    EXPECT_EQ(Sent.back().Size, Case.LastSize);
    for (std::size_t I = 0; I < Sent.size(); ++I)
      EXPECT_EQ(Sent[I].Offset, I * 64);
    ASSERT_FALSE(Progress.empty());
    EXPECT_EQ(Progress.back(), 100);
    // The unit committed what was sent.
    const auto Stored = Unit.Config();
    // Only the smaller of area and image is compared: an area of 100 keeps just the first 100
    // image bytes.
    const std::size_t Written = std::min<std::size_t>(Case.AreaSize, 8192);
    EXPECT_TRUE(std::equal(Image.begin(), Image.begin() + static_cast<std::ptrdiff_t>(Written),
                           Stored.begin()));
  }
}

TEST(CommandStore, FirmwareIsWrittenThenChecked) {
  TUnitOptions Options;
  Options.FirmwareCheckDelay = 10;
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommandStoreFirmware Update(Pattern(100));
  Update.OnBeforeChecking = [&] { Connection.Note("checking"); };
  Connection.Run(Update);
  EXPECT_FALSE(Update.HasErrors()) << DeviceErrorMessage(Update.ErrorCode());
  // 100 bytes of firmware go as a 64-byte chunk marked 1 at offset 0 and a 36-byte chunk marked 2
  // at offset 64. The check request with argument 0 follows them.
  EXPECT_EQ(Chunks(Unit.Requests(), kCommandWriteFirmware, Options.FirmwareAddress),
            (std::vector<TChunk>{{1, 0, 64}, {2, 64, 36}}));
  EXPECT_EQ(Unit.Requests().back(), (Simulator::TBody{kCommandCheckFirmware, 0}));
  EXPECT_EQ(Unit.Firmware(), Pattern(100));
  // OnBeforeChecking fires after the last chunk and before the check, so "checking" comes before
  // "successful".
  EXPECT_EQ(Connection.Seen(),
            (std::vector<std::string>{"activated", "checking", "successful", "deactivated"}));
  // An empty image is refused when the command is built, so a firmware update never starts with
  // nothing to send.
  EXPECT_THROW(TCommandStoreFirmware({}), std::invalid_argument); // nothing to send
}

TEST(CommandStore, ARefusedChunkOrCheckEndsTheUpdateWithItsMessage) {
  const struct {
    const char* What;
    std::function<void(TUnitOptions&)> Set;
    TDeviceErrorCode Expected;
    bool Checked;
  } Cases[] = {
      {"busy", [](TUnitOptions& O) { O.CommandErrors[kCommandWriteFirmware] = 1; }, errorDeviceBusy,
       false},
      {"a failed check", [](TUnitOptions& O) { O.FirmwareCheckError = 3; }, errorCommandComplete,
       true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TUnitOptions Options;
    Options.FirmwareCheckDelay = 10;
    Case.Set(Options);
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommandStoreFirmware Update(Pattern(100));
    bool Checking = false;
    Update.OnBeforeChecking = [&] { Checking = true; };
    Connection.Run(Update);
    EXPECT_EQ(Update.ErrorCode(), Case.Expected);
    EXPECT_EQ(Connection.Device.ErrorMessage(), DeviceErrorMessage(Case.Expected));
    // OnBeforeChecking runs only when every chunk was accepted, and only then is the check the
    // last request.
    EXPECT_EQ(Checking, Case.Checked);
    EXPECT_EQ(Unit.Requests().back()[0] == kCommandCheckFirmware, Case.Checked);
  }
}

TEST(CommandStore, AStartedCheckRunsToItsEndWhateverTheCancel) {
  Simulator::TUnitOptions Options;
  // The 200 ms check delay keeps the unit busy with the check while the cancel comes in from
  // OnBeforeChecking.
  Options.FirmwareCheckDelay = 200;
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommandStoreFirmware Update(Pattern(100));
  // A cancel while the unit checks: the written firmware's check is still told.
  Update.OnBeforeChecking = [&] { Update.Cancel(); };
  Connection.Run(Update);
  // The cancel comes too late to stop anything: the update ends without error and is reported as
  // successful.
  EXPECT_FALSE(Update.HasErrors()) << DeviceErrorMessage(Update.ErrorCode());
  EXPECT_EQ(Unit.Requests().back(), (Simulator::TBody{kCommandCheckFirmware, 0}));
  EXPECT_EQ(Connection.Seen(),
            (std::vector<std::string>{"activated", "successful", "deactivated"}));
}

} // namespace
} // namespace Zelmar::Communication
