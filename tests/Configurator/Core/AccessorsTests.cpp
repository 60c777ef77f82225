/*
 * These tests check accessors that read and write one field of a configuration image held by
 * TConfigAccessor, an image whose end lies at address 8192 in these cases. Read decodes the
 * field's bytes at an address into the accessor's Value fields and leaves the image and its flags
 * alone. Store encodes Value into the field and returns true when the field read back afterwards
 * differs from the value before. That result also drives Changed and Defaults. A field reaching
 * past the image, or one with an impossible bit number, size or digit count, throws
 * TAssertionFailure before any byte is written.
 */
#include "Common/Check.h"
#include "Configurator/Core/Accessors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace Zelmar {
namespace {

using TBytes = std::vector<std::uint8_t>;

// An image whose bytes at AAddress are ABytes, with both flags clear.
void Load(TConfigAccessor& AConfig, TAddress AAddress, const TBytes& ABytes) {
  // The whole image is rebuilt from a zero-filled buffer of kConfigSize bytes read through a
  // stream. Every byte outside ABytes is therefore 0, which the neighbour checks rely on.
  std::string Image(kConfigSize, '\0');
  std::copy(ABytes.begin(), ABytes.end(), Image.begin() + AAddress);
  std::istringstream In(Image);
  AConfig.Read(In);
}

TBytes Slice(const TConfigAccessor& AConfig, TAddress AAddress, std::size_t ACount) {
  // Copies ACount bytes starting at AAddress out of the image.
  return {AConfig.Data().begin() + AAddress, AConfig.Data().begin() + AAddress + ACount};
}

// One store of one kind: the field's bytes before, the accessor set up with its value, and the
// bytes and result expected after.
struct TStoreCase {
  const char* Name;
  TBytes Before;
  // Builds the accessor bound to the given image and already holding the value to store.
  std::function<std::unique_ptr<TAccessor>(TConfigAccessor&)> Make;
  TBytes After;
  // Changed is at once the expected Store result, the expected Changed flag and the negation of
  // the expected Defaults flag.
  bool Changed;
};

// Wraps a setup for one accessor kind into a factory returning the common TAccessor base, so cases
// of every kind fit in one table.
template <class T>
std::function<std::unique_ptr<TAccessor>(TConfigAccessor&)> Make(std::function<void(T&)> ASetUp) {
  return [ASetUp](TConfigAccessor& AConfig) {
    auto Accessor = std::make_unique<T>(AConfig);
    ASetUp(*Accessor);
    return Accessor;
  };
}

// Makes gtest print a parameter by its name instead of dumping its fields.
void PrintTo(const TStoreCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

class AccessorStore : public testing::TestWithParam<TStoreCase> {};

TEST_P(AccessorStore, WritesTheFieldAndReportsWhetherItChanged) {
  const TStoreCase& Case = GetParam();
  // Address 100 keeps zero bytes on both sides of every field in the table.
  constexpr TAddress kAddress = 100;
  TConfigAccessor Config;
  Load(Config, kAddress, Case.Before);
  // The flags are reset after loading, so any change in them comes from Store alone.
  Config.MakeAsDefault();
  auto Accessor = Case.Make(Config);

  EXPECT_EQ(Accessor->Store(kAddress), Case.Changed);
  // In BitFieldScattered, mask 0b01001100 selects bits 2, 3 and 6, and value 0b010 puts 0, 1 and 0
  // there. 0xFF thus becomes 0b10111011. In PackedDigitsOtherCharactersAre15, 'F', 'f', '-' and
  // 'G' each become nibble 15, giving 0xFF 0xFF.
  EXPECT_EQ(Slice(Config, kAddress, Case.After.size()), Case.After);
  EXPECT_EQ(Config.Changed(), Case.Changed);
  EXPECT_EQ(Config.Defaults(), !Case.Changed);
  // Neighbours of the field are never touched.
  EXPECT_EQ(Config.Data()[kAddress - 1], 0);
  EXPECT_EQ(Config.Data()[kAddress + Case.After.size()], 0);
}

// clang-format off
const TStoreCase kStoreCases[] = {
    {"ByteNew", {0}, Make<TAccessorByte>([](auto& A) { A.Value = 0xC3; }), {0xC3}, true},
    {"ByteSame", {0xC3}, Make<TAccessorByte>([](auto& A) { A.Value = 0xC3; }), {0xC3}, false},
    {"WordLittleEndian", {0, 0}, Make<TAccessorWord>([](auto& A) { A.Value = 0x5A3C; }), {0x3C, 0x5A}, true},
    {"WordSame", {0x3C, 0x5A}, Make<TAccessorWord>([](auto& A) { A.Value = 0x5A3C; }), {0x3C, 0x5A}, false},
    {"DoubleWord", {0, 0, 0, 0}, Make<TAccessorDoubleWord>([](auto& A) { A.Value = 0xFEDCBA98; }), {0x98, 0xBA, 0xDC, 0xFE}, true},
    {"BitSetKeepsOthers", {0x81}, Make<TAccessorBit>([](auto& A) { A.Bit = 3; A.Value = true; }), {0x89}, true},
    {"BitClearKeepsOthers", {0xFF}, Make<TAccessorBit>([](auto& A) { A.Bit = 7; A.Value = false; }), {0x7F}, true},
    {"BitSame", {0x08}, Make<TAccessorBit>([](auto& A) { A.Bit = 3; A.Value = true; }), {0x08}, false},
    {"BitFieldScattered", {0xFF}, Make<TAccessorBitField>([](auto& A) { A.BitNumbers = 0b01001100; A.Value = 0b010; }), {0b10111011}, true},
    // The read-back gives 1, which differs from 5: bits 0 and 1 are rewritten with the same
    // values (1 and 0), yet the store counts as a change.
    {"BitFieldWideValueReportsChangeWithoutNewBytes", {0x01}, Make<TAccessorBitField>([](auto& A) { A.BitNumbers = 0b11; A.Value = 5; }), {0x01}, true},
    {"BitFieldSame", {0x44}, Make<TAccessorBitField>([](auto& A) { A.BitNumbers = 0b01001100; A.Value = 0b101; }), {0x44}, false},
    {"TextPaddedWithZeros", {'x', 'x', 'x', 'x', 'x', 'x'}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 6; A.Value = "Hi"; }), {'H', 'i', 0, 0, 0, 0}, true},
    {"TextExactSizeHasNoTerminator", {0, 0, 0, 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 4; A.Value = "ABCD"; }), {'A', 'B', 'C', 'D'}, true},
    {"TextCutAtSize", {0, 0, 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 3; A.Value = "ABCDEF"; }), {'A', 'B', 'C'}, true},
    {"TextCyrillicInWindows1251", {0, 0, 0, 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 4; A.Value = "Ёж№"; }), {0xA8, 0xE6, 0xB9, 0}, true},
    {"TextOutsideCodePageBecomesQuestionMark", {0, 0, 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 3; A.Value = "a中b"; }), {'a', '?', 'b'}, true},
    {"TextSame", {'O', 'K', 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 3; A.Value = "OK"; }), {'O', 'K', 0}, false},
    {"TextCaseSensitive", {'o', 'k', 0}, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 3; A.Value = "OK"; }), {'O', 'K', 0}, true},
    {"PackedDigits", {0xFF, 0xFF, 0xFF}, Make<TAccessorStringBCD>([](auto& A) { A.Size = 3; A.Value = "09aBcE"; }), {0x09, 0xAB, 0xCE}, true},
    {"PackedDigitsOtherCharactersAre15", {0, 0}, Make<TAccessorStringBCD>([](auto& A) { A.Size = 2; A.Value = "Ff-G"; }), {0xFF, 0xFF}, true},
    {"PackedDigitsOddCountLeavesLowNibbleZero", {0xFF, 0xFF}, Make<TAccessorStringBCD>([](auto& A) { A.Size = 2; A.Value = "123"; }), {0x12, 0x30}, true},
    {"PackedDigitsSame", {0x12, 0x3F}, Make<TAccessorStringBCD>([](auto& A) { A.Size = 2; A.Value = "123F"; }), {0x12, 0x3F}, false},
    {"BytesPairOneDiffers", {1, 2}, Make<TAccessorBytesPair>([](auto& A) { A.Value1 = 1; A.Value2 = 9; }), {1, 9}, true},
    {"BytesPairSame", {1, 2}, Make<TAccessorBytesPair>([](auto& A) { A.Value1 = 1; A.Value2 = 2; }), {1, 2}, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, AccessorStore, testing::ValuesIn(kStoreCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST(AccessorRead, DecodesEachKindWithoutTouchingImageOrFlags) {
  TConfigAccessor Config;
  // This puts bytes 3C 5A 00 80 44, then 'A' to 'E', then 0A F1 at addresses 10 to 21.
  Load(Config, 10, {0x3C, 0x5A, 0x00, 0x80, 0b01000100, 'A', 'B', 'C', 'D', 'E', 0x0A, 0xF1});
  Config.MakeAsDefault();
  const auto Before = Config.Data();

  TAccessorWord Word(Config);
  Word.Read(10);
  EXPECT_EQ(Word.Value, 0x5A3C);
  TAccessorDoubleWord DoubleWord(Config);
  DoubleWord.Read(10);
  // The word 0x5A3C and the double word 0x80005A3C show little-endian order. Byte 0x80 at 13 has
  // bit 7 set.
  EXPECT_EQ(DoubleWord.Value, 0x80005A3Cu);
  TAccessorBit Bit(Config);
  Bit.Bit = 7;
  Bit.Read(13);
  EXPECT_TRUE(Bit.Value);
  TAccessorBitField Field(Config);
  Field.BitNumbers = 0b01001100; // bits 2, 3, 6 become value bits 0, 1, 2
  Field.Read(14);
  EXPECT_EQ(Field.Value, 0b101);
  TAccessorStringNullTerminated Text(Config);
  Text.Size = 4; // "ABCD" followed by a non-zero byte
  Text.Read(15);
  EXPECT_EQ(Text.Value, "ABCD");
  TAccessorStringBCD Digits(Config);
  Digits.Size = 2;
  // Bytes 0A F1 read as four upper-case hex digits. Three zero bytes at 40 give six zero digits,
  // so a field of Size bytes always yields 2·Size digits.
  Digits.Read(20);
  EXPECT_EQ(Digits.Value, "0AF1");
  Digits.Size = 3;
  Digits.Read(40);
  EXPECT_EQ(Digits.Value, "000000");
  TAccessorBytesPair Pair(Config);
  Pair.Read(10);
  EXPECT_EQ(Pair.Value1, 0x3C);
  EXPECT_EQ(Pair.Value2, 0x5A);

  // None of the reads may have written to the image or cleared the default state.
  EXPECT_EQ(Config.Data(), Before);
  EXPECT_FALSE(Config.Changed());
  EXPECT_TRUE(Config.Defaults());
}

TEST(AccessorRead, TextStopsAtFirstZeroAndDecodesWindows1251) {
  TConfigAccessor Config;
  // The six bytes before the zero decode to the expected text, and the 'x' after the zero is
  // ignored even though Size 8 covers it.
  Load(Config, 0, {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2, 0, 'x'});
  TAccessorStringNullTerminated Text(Config);
  Text.Size = 8;
  Text.Read(0);
  EXPECT_EQ(Text.Value, "Привет");
}

// A text cut to "ABC" and hex digits read back in upper case never equal the stored Value. Store
// therefore reports a change every time and marks the image changed again after MakeAsDefault.
// Only after Read copies "ABCD" into Value does Store find nothing new.
TEST(AccessorStoreRepeated, ValuesTheFieldCannotHoldReportAChangeEveryTime) {
  TConfigAccessor Config;
  TAccessorStringNullTerminated Text(Config);
  Text.Size = 3;
  Text.Value = "ABCDEF";
  EXPECT_TRUE(Text.Store(0));
  EXPECT_EQ(Text.Value, "ABCDEF") << "the value field keeps the caller's value";
  Config.MakeAsDefault();
  EXPECT_TRUE(Text.Store(0));
  EXPECT_TRUE(Config.Changed());

  TAccessorStringBCD Digits(Config);
  Digits.Size = 2;
  Digits.Value = "abcd";
  EXPECT_TRUE(Digits.Store(10));
  EXPECT_TRUE(Digits.Store(10)) << "reads back upper case";
  Digits.Read(10);
  EXPECT_EQ(Digits.Value, "ABCD");
  EXPECT_FALSE(Digits.Store(10));
}

TEST(AccessorStoreRepeated, UnchangedStoreLeavesValueAsReadBack) {
  TConfigAccessor Config;
  TAccessorWord Word(Config);
  Word.Value = 0x1234;
  ASSERT_TRUE(Word.Store(0));
  // An unchanged store still leaves Value as it was, because the read-back equals it.
  ASSERT_FALSE(Word.Store(0));
  EXPECT_EQ(Word.Value, 0x1234);
}

// A field that does not lie wholly inside the image is refused before any byte is touched.
struct TOutsideCase {
  const char* Name;
  TAddress Address;
  std::function<std::unique_ptr<TAccessor>(TConfigAccessor&)> Make;
};

void PrintTo(const TOutsideCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

class AccessorOutsideImage : public testing::TestWithParam<TOutsideCase> {};

// Twelve non-zero bytes fill 8180 to 8191, so a stray write would show in the comparison. Read
// must refuse the same fields as Store.
TEST_P(AccessorOutsideImage, ThrowsAndLeavesImageAndFlagsAlone) {
  TConfigAccessor Config;
  Load(Config, 8180, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const auto Before = Config.Data();
  auto Accessor = GetParam().Make(Config);
  EXPECT_THROW(Accessor->Store(GetParam().Address), TAssertionFailure);
  EXPECT_THROW(Accessor->Read(GetParam().Address), TAssertionFailure);
  EXPECT_EQ(Config.Data(), Before);
  EXPECT_FALSE(Config.Changed());
}

// clang-format off
const TOutsideCase kOutsideCases[] = {
    {"ByteAtImageEnd", 8192, Make<TAccessorByte>([](auto& A) { A.Value = 0xEE; })},
    {"WordAcrossEnd", 8191, Make<TAccessorWord>([](auto& A) { A.Value = 0xEEEE; })},
    {"DoubleWordAcrossEnd", 8189, Make<TAccessorDoubleWord>([](auto& A) { A.Value = 0xEEEEEEEE; })},
    {"BitFarAway", 65535, Make<TAccessorBit>([](auto& A) { A.Value = true; })},
    {"BitNumberAbove7", 8180, Make<TAccessorBit>([](auto& A) { A.Bit = 8; A.Value = true; })},
    {"BitFieldAtImageEnd", 8192, Make<TAccessorBitField>([](auto& A) { A.BitNumbers = 0xFF; A.Value = 0x0F; })},
    {"TextAcrossEnd", 8188, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = 5; A.Value = "Z"; })},
    {"TextNegativeSize", 8180, Make<TAccessorStringNullTerminated>([](auto& A) { A.Size = -1; A.Value = "Z"; })},
    {"PackedDigitsAcrossEnd", 8190, Make<TAccessorStringBCD>([](auto& A) { A.Size = 3; A.Value = "1"; })},
    {"BytesPairAcrossEnd", 8191, Make<TAccessorBytesPair>([](auto& A) { A.Value1 = 0xEE; })},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, AccessorOutsideImage, testing::ValuesIn(kOutsideCases),
                         [](const auto& AInfo) { return std::string(AInfo.param.Name); });

TEST(AccessorInsideImage, LastBytesOfTheImageAreReachable) {
  TConfigAccessor Config;
  TAccessorDoubleWord DoubleWord(Config);
  DoubleWord.Value = 0x01020304;
  // The double word covers 8188 to 8191, and its high byte 0x01 lands in the last byte of the
  // image.
  EXPECT_TRUE(DoubleWord.Store(8188));
  EXPECT_EQ(Config.Data()[8191], 0x01);
  TAccessorStringNullTerminated Text(Config);
  Text.Size = 0;
  Text.Value = "";
  EXPECT_FALSE(Text.Store(8192)); // an empty field ends exactly at the image end
}

TEST(AccessorPackedDigits, MoreDigitsThanTheFieldHoldsAreRefused) {
  TConfigAccessor Config;
  TAccessorStringBCD Digits(Config);
  Digits.Size = 2;
  Digits.Value = "12345";
  // Five digits need 3 bytes, more than Size 2 holds. Byte 2, just past the field, stays zero and
  // the Changed flag stays clear.
  EXPECT_THROW(Digits.Store(0), TAssertionFailure);
  EXPECT_EQ(Config.Data()[2], 0);
  EXPECT_FALSE(Config.Changed());
}

} // namespace
} // namespace Zelmar
