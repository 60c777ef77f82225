// Which earlier firmware record tells that a unit already had a file, and how the facts read.

#include "Configurator/Jobs/FirmwareFile.h"

#include <gtest/gtest.h>

namespace Zelmar::Jobs {
namespace {

using namespace std::chrono_literals;

// Fixed base time; every record and every expected result is an offset from it, so cases compare
// exact time points.
const auto kTime = std::chrono::system_clock::from_time_t(1700000000);
const std::string kImei = "356938035643809";
// Two 64-character digests, the length of a SHA-256 hex digest, which differ so that one file can
// be told from the other.
const std::string kSha(64, 'a');
const std::string kOtherSha(64, 'b');

// Builds a record AAt after kTime, by default a successful firmware job for kImei with kSha; its
// image state is Confirmed only when AOk is true.
TJobRecord Firmware(std::chrono::seconds AAt, bool AOk = true, std::string AImei = kImei,
                    std::string ASha = kSha, TJob AJob = TJob::Firmware) {
  return {kTime + AAt,
          std::move(AImei),
          "01.05.00.12",
          AJob,
          AOk,
          {},
          std::move(ASha),
          AOk ? TImageState::Confirmed : TImageState::Unconfirmed};
}

TEST(LastFirmwareWritten, IsTheNewestSuccessfulUpdateOfThisUnitWithThisFile) {
  const struct {
    const char* Name;
    std::vector<TJobRecord> Records;
    std::optional<std::chrono::seconds> Last; // after kTime
  } Cases[] = {
      {"none", {}, std::nullopt},
      {"one", {Firmware(5s)}, 5s},
      {"the newest, in any order", {Firmware(9s), Firmware(3s), Firmware(7s)}, 9s},
      {"a failed update does not count", {Firmware(2s), Firmware(8s, false)}, 2s},
      {"another unit's does not count", {Firmware(8s, true, "111111111111111")}, std::nullopt},
      {"another file's does not count", {Firmware(4s), Firmware(8s, true, kImei, kOtherSha)}, 4s},
      {"a write of the same digest is no firmware",
       {Firmware(8s, true, kImei, kSha, TJob::Write)},
       std::nullopt},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The records go in as a braced list together with 0; the ASSERT checks both sides agree on
    // having a value before the time itself is compared.
    const auto Last = LastFirmwareWritten({Case.Records, 0}, kImei, kSha);
    ASSERT_EQ(Last.has_value(), Case.Last.has_value());
    if (Last) {
      EXPECT_EQ(*Last, kTime + *Case.Last);
    }
  }
}

TEST(FirmwareFactsText, NamesEveryFactAndOnlyTheDigestsStart) {
  // The digest is 16 distinct hex digits followed by 48 'f', 64 in all; 245760 is the area zeroed
  // below, and the trailing nullopt is the unset LastWritten, which reads as never written.
  TFirmwareFacts Facts{"fw.bin", 1234,          kTime,  "0123456789abcdef" + std::string(48, 'f'),
                       kImei,    "01.05.00.12", 245760, std::nullopt};
  const std::string Never = FirmwareFactsText(Facts);
  for (const std::string& Fact :
       {"IMEI " + kImei, std::string("прошивка 01.05.00.12"), std::string("fw.bin, 1234 байт"),
        "изменён " + ShownLocalTime(kTime), std::string("SHA-256: 0123456789ab…"),
        std::string("245760 байт"), std::string("ещё не записывался"),
        std::string("не выключайте его питание")})
    EXPECT_NE(Never.find(Fact), std::string::npos) << Fact << "\n" << Never;
  // Only the first twelve digits followed by an ellipsis may appear, so the thirteenth digit must
  // be absent.
  EXPECT_EQ(Never.find("0123456789abc"), std::string::npos) << "12 hex digits only";
  Facts.Area = 0; // a unit that does not tell its area
  Facts.LastWritten = kTime + 60s;
  // With the area zero its line is left out, and a set LastWritten turns the never-written fact
  // into the earlier write time in local form.
  const std::string Before = FirmwareFactsText(Facts);
  EXPECT_EQ(Before.find("Область прошивки"), std::string::npos) << Before;
  EXPECT_NE(Before.find("уже записывался в это устройство: " + ShownLocalTime(kTime + 60s)),
            std::string::npos)
      << Before;
}

} // namespace
} // namespace Zelmar::Jobs
