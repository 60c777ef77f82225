/*
 * Tests of TConfigAccessor, a configuration image of kConfigSize (8192) bytes with Changed and
 * Defaults flags, read from and stored to streams. Read copies up to kConfigSize bytes from the
 * stream start into the image and clears both flags. Store writes the whole image from position 0;
 * after NotifyChanges it leaves both flags false. NotifyChanges and MakeAsDefault set the flags,
 * and the static helpers check addresses and shift them in 16 bits.
 */
#include "Configurator/Core/Accessors.h"
#include "Configurator/Core/ConfigAccessor.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

namespace Zelmar {
namespace {

// Byte i of the result is AFirst + i, wrapping past 255, so Pattern(100, 1) holds 1, 2, …, 100.
std::string Pattern(std::size_t ASize, std::uint8_t AFirst) {
  std::string Bytes(ASize, '\0');
  std::iota(Bytes.begin(), Bytes.end(), static_cast<char>(AFirst));
  return Bytes;
}

// Puts the image into a known non-zero state and marks it changed.
void Fill(TConfigAccessor& AConfig, std::uint8_t AByte) {
  std::istringstream Source(std::string(kConfigSize, static_cast<char>(AByte)));
  // Read clears the flags, so the stores below are what set Changed.
  AConfig.Read(Source);
  TAccessorByte Byte(AConfig);
  // The first store writes a value that differs from what Read left at address 0, so a change is
  // recorded. The second puts AByte back, leaving every byte equal to AByte with Changed still
  // set.
  Byte.Value = static_cast<std::uint8_t>(AByte + 1);
  Byte.Store(0);
  Byte.Value = AByte;
  Byte.Store(0);
}

TEST(ConfigAccessor, StartsZeroedUnchangedAndNotDefault) {
  TConfigAccessor Config;
  EXPECT_EQ(Config.Data().size(), 8192u);
  EXPECT_TRUE(
      std::all_of(Config.Data().begin(), Config.Data().end(), [](auto B) { return B == 0; }));
  EXPECT_FALSE(Config.Changed());
  EXPECT_FALSE(Config.Defaults());
}

TEST(ConfigAccessor, FlagsFollowTheirTransitions) {
  TConfigAccessor Config;
  Config.NotifyChanges();
  EXPECT_TRUE(Config.Changed());
  EXPECT_FALSE(Config.Defaults());

  Config.MakeAsDefault();
  EXPECT_FALSE(Config.Changed());
  EXPECT_TRUE(Config.Defaults());

  std::ostringstream Out;
  Config.Store(Out); // keeps Defaults
  EXPECT_TRUE(Config.Defaults());
  // Once something has changed, Store clears both flags.
  Config.NotifyChanges();
  Config.Store(Out);
  EXPECT_FALSE(Config.Changed());
  EXPECT_FALSE(Config.Defaults());

  // Read drops Defaults even when MakeAsDefault set it just before.
  Config.MakeAsDefault();
  std::istringstream In(std::string(kConfigSize, '\0'));
  Config.Read(In);
  EXPECT_FALSE(Config.Changed());
  EXPECT_FALSE(Config.Defaults());
}

TEST(ConfigAccessor, IsCorrectAddressStopsAtTheImageEnd) {
  EXPECT_TRUE(TConfigAccessor::IsCorrectAddress(0));
  EXPECT_TRUE(TConfigAccessor::IsCorrectAddress(8191));
  EXPECT_FALSE(TConfigAccessor::IsCorrectAddress(8192));
  EXPECT_FALSE(TConfigAccessor::IsCorrectAddress(65535));
}

TEST(ConfigAccessor, ShiftAddressAddsToEveryElementWrappingIn16Bits) {
  EXPECT_TRUE(TConfigAccessor::ShiftAddress({}, 100).empty());
  EXPECT_EQ(TConfigAccessor::ShiftAddress({10, 20}, 100), (TAddressList{110, 120}));
  // Sums wrap modulo 65536: 65535 + 1000 = 66535 − 65536 = 999, and 65000 + 1000 = 66000 − 65536 =
  // 464.
  EXPECT_EQ(TConfigAccessor::ShiftAddress({65535, 65000}, 1000), (TAddressList{999, 464}));
}

TEST(ConfigAccessor, StoreThenReadRoundTripsTheWholeImageFromStreamStart) {
  TConfigAccessor Source;
  const std::string Bytes = Pattern(kConfigSize, 7);
  std::istringstream In(Bytes);
  In.seekg(500); // Read rewinds
  Source.Read(In);

  std::stringstream Stream;
  // A Store that appended would leave this text in front of Bytes, so the equality below shows the
  // write starts at position 0.
  Stream << "stale text that Store must overwrite from position 0";
  Source.Store(Stream);
  EXPECT_EQ(Stream.str(), Bytes);

  TConfigAccessor Copy;
  Copy.Read(Stream);
  EXPECT_EQ(Copy.Data(), Source.Data());
}

TEST(ConfigAccessor, ShortStreamReplacesOnlyItsLeadingBytes) {
  TConfigAccessor Config;
  // Fill leaves every byte 0xAA with Changed set, so the check after Read shows that Read clears
  // it.
  Fill(Config, 0xAA);
  ASSERT_TRUE(Config.Changed());
  std::istringstream In(Pattern(100, 1));
  Config.Read(In);
  // Pattern(100, 1) puts i + 1 at index i; the bytes past 100 keep the earlier 0xAA.
  for (std::size_t i = 0; i < 100; ++i)
    ASSERT_EQ(Config.Data()[i], i + 1) << i;
  for (std::size_t i = 100; i < kConfigSize; ++i)
    ASSERT_EQ(Config.Data()[i], 0xAA) << i;
  EXPECT_FALSE(Config.Changed());
  EXPECT_FALSE(Config.Defaults());
}

TEST(ConfigAccessor, LongStreamContributesItsFirst8192Bytes) {
  TConfigAccessor Config;
  // The ten bytes beyond the image are left unread.
  const std::string Bytes = Pattern(kConfigSize + 10, 3);
  std::istringstream In(Bytes);
  Config.Read(In);
  EXPECT_TRUE(std::equal(Config.Data().begin(), Config.Data().end(), Bytes.begin(),
                         [](std::uint8_t A, char B) { return A == static_cast<std::uint8_t>(B); }));
}

TEST(ConfigAccessor, ReadRecoversAStreamLeftAtEndOfFile) {
  TConfigAccessor Config;
  std::istringstream In(Pattern(kConfigSize, 9));
  In.ignore(kConfigSize);
  In.get(); // reads past the end
  ASSERT_TRUE(In.fail());
  // Read must clear the fail state and rewind, else nothing would be read and byte 0 would stay
  // zero.
  Config.Read(In);
  EXPECT_EQ(Config.Data()[0], 9);
}

TEST(ConfigAccessor, FailedStoreThrowsAndKeepsTheImageChanged) {
  TConfigAccessor Config;
  Config.NotifyChanges();
  std::ostringstream Broken;
  // With badbit set, Store must throw instead of clearing Changed as if the write had worked.
  Broken.setstate(std::ios::badbit);
  EXPECT_THROW(Config.Store(Broken), std::ios_base::failure);
  EXPECT_TRUE(Config.Changed());
}

} // namespace
} // namespace Zelmar
