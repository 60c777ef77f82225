// Checking what the unit keeps: the configuration read back after a write, or read twice.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandStore.h"
#include "Connection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zelmar::Communication {
namespace {

// Counts the recorded requests whose first byte equals ACommand. The tests take that byte as the
// command code, so the result is how many times the unit was asked for that command.
std::size_t CountOf(const std::vector<Simulator::TBody>& ARequests, std::uint8_t ACommand) {
  return static_cast<std::size_t>(
      std::count_if(ARequests.begin(), ARequests.end(),
                    [&](const Simulator::TBody& ARequest) { return ARequest[0] == ACommand; }));
}

// Each case copies a 2000-byte pattern, XORs the listed addresses with 0x5A and then cuts the copy
// to ActualSize. XOR with a non-zero value always changes a byte. Flips at 1500, 1234 and 1300
// expect address 1234 and a count of 3, so the message names the lowest address, not the first one
// listed. The expected wording follows Russian number agreement: 1 takes the singular verb, 2 and
// 3 take "байта", and 10, 11 and 17 take "байт".
TEST(Verify, TheMessageNamesTheFirstDifferingAddressAndHowManyDiffer) {
  const std::vector<std::uint8_t> Base = Pattern(2000);
  const struct {
    std::vector<std::size_t> Flipped;
    std::size_t ActualSize;
    std::string Expected;
  } Cases[] = {
      {{}, 2000, ""},
      {{0}, 2000, "Проверка: с адреса 0 отличается 1 байт"},
      {{1999}, 2000, "Проверка: с адреса 1999 отличается 1 байт"},
      {{1500, 1234, 1300}, 2000, "Проверка: с адреса 1234 отличаются 3 байта"},
      {{1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1242, 1243, 1244, 1245, 1246, 1247, 1248,
        1249, 1900},
       2000,
       "Проверка: с адреса 1234 отличаются 17 байт"},
      {{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110},
       2000,
       "Проверка: с адреса 10 отличаются 11 байт"},
      // Missing bytes differ too.
      {{}, 1990, "Проверка: с адреса 1990 отличаются 10 байт"},
      {{5}, 1999, "Проверка: с адреса 5 отличаются 2 байта"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Expected);
    std::vector<std::uint8_t> Actual = Base;
    for (const std::size_t At : Case.Flipped)
      Actual[At] ^= 0x5A;
    // The cut comes after the flips, so bytes missing from the end count as differing. A flip at 5
    // with size 1999 gives first address 5 and 2 differing bytes: the flip and the one lost byte
    // at 1999.
    Actual.resize(Case.ActualSize);
    EXPECT_EQ(DifferenceMessage("Проверка", Base, Actual), Case.Expected);
  }
}

// A StoreFlip of -1 expects the image kept as written. A non-negative one expects a one-byte
// difference at exactly that address, with 8191 being the last byte of the 8192-byte pattern. With
// Verify off, the same difference goes unnoticed and the store succeeds.
TEST(Verify, AWriteIsReadBackUnlessTurnedOffAndAStoredDifferenceFailsIt) {
  const struct {
    const char* What;
    std::int64_t StoreFlip;
    bool Verify;
    std::string Message; // empty: success
  } Cases[] = {
      {"kept", -1, true, ""},
      {"changed", 1234, true, "Проверка записи не пройдена: с адреса 1234 отличается 1 байт"},
      {"changed at the end", 8191, true,
       "Проверка записи не пройдена: с адреса 8191 отличается 1 байт"},
      {"changed, not checked", 1234, false, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TUnitOptions Options;
    Options.StoreFlipAddress = Case.StoreFlip;
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommandStoreConfig Store(Pattern(8192));
    Store.Verify = Case.Verify;
    std::vector<std::string> Progress; // percents, and "verify" where the read-back begins
    Store.OnPersentComplete = [&](int APercent) { Progress.push_back(std::to_string(APercent)); };
    Store.OnVerifyStarting = [&] { Progress.push_back("verify"); };
    Connection.Run(Store);
    const bool Fails = !Case.Message.empty();
    // A failed read-back shows up both as the command's errorVerify and as the device's error. On
    // success the device message must simply match whatever the command itself reports.
    EXPECT_EQ(Store.ErrorCode(), Fails ? errorVerify : errorNo);
    EXPECT_EQ(Connection.Device.HasErrors(), Fails);
    EXPECT_EQ(Connection.Device.ErrorMessage(), Fails ? Case.Message : Store.ErrorMessage());
    // On failure the connection reports no "successful" between activation and deactivation.
    const std::vector<std::string> Told =
        Fails ? std::vector<std::string>{"activated", "deactivated"}
              : std::vector<std::string>{"activated", "successful", "deactivated"};
    EXPECT_EQ(Connection.Seen(), Told);
    // The read-back is a phase of its own, after the write's 100 %, and ends at 100 % too.
    const auto Phase = std::find(Progress.begin(), Progress.end(), "verify");
    ASSERT_EQ(Phase != Progress.end(), Case.Verify);
    // A full read-back of the 8192 bytes takes 33 read requests. Without verification the write
    // sends none at all.
    EXPECT_EQ(CountOf(Unit.Requests(), kCommandReadConfig), Case.Verify ? 33u : 0u);
    if (Case.Verify) {
      // The entry just before "verify" must be the write's final 100. The last entry is the
      // read-back's own 100.
      EXPECT_EQ(*(Phase - 1), "100");
      EXPECT_EQ(Progress.back(), "100");
    }
  }
}

// A cancel issued the moment the read-back is about to start ends the command as
// errorTerminateByUser, not as a verify failure. The device records no error, yet "successful" is
// still never reported.
TEST(Verify, ACancelDuringTheReadBackEndsTheWriteAsCancelled) {
  TUnitServer Unit(TUnitOptions{});
  TConnection Connection(Unit.Path());
  TCommandStoreConfig Store(Pattern(8192));
  Store.OnVerifyStarting = [&] { Store.Cancel(); };
  Connection.Run(Store);
  EXPECT_EQ(Store.ErrorCode(), errorTerminateByUser);
  EXPECT_FALSE(Connection.Device.HasErrors());
  EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
}

// A non-negative ReadFlip expects a difference at that address when the same configuration is read
// twice.
TEST(Verify, AReadTwiceFailsWhenTheUnitAnswersDifferently) {
  const struct {
    const char* What;
    std::int64_t ReadFlip;
    bool Verify;
    std::string Message; // empty: success
  } Cases[] = {
      {"steady", -1, true, ""},
      {"unsteady", 777, true, "Проверка чтения не пройдена: с адреса 777 отличается 1 байт"},
      {"unsteady, read once", 777, false, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TUnitOptions Options;
    Options.ReadFlipAddress = Case.ReadFlip;
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommandGetConfig Read(Case.Verify);
    int Phases = 0;
    Read.OnVerifyStarting = [&] { ++Phases; };
    Connection.Run(Read);
    const bool Fails = !Case.Message.empty();
    EXPECT_EQ(Read.ErrorCode(), Fails ? errorVerify : errorNo);
    EXPECT_EQ(Connection.Device.ErrorMessage(), Fails ? Case.Message : Read.ErrorMessage());
    EXPECT_EQ(Phases, Case.Verify ? 1 : 0);
    // With Verify on, 66 requests are two full reads of 33 each; without it the configuration is
    // read once. Only a successful read must equal the unit's configuration.
    EXPECT_EQ(CountOf(Unit.Requests(), kCommandReadConfig), Case.Verify ? 66u : 33u);
    if (!Fails) {
      EXPECT_EQ(Read.Config(), Unit.Config());
    }
  }
}

} // namespace
} // namespace Zelmar::Communication
