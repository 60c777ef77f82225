// The output action record: its type, its text, its repair and writing it from code.

#include "Configurator/Extended/EditorOutput.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Zelmar {
namespace {

constexpr TAddress kRecord = 1000;

// An image holding ARecord at kRecord, read into an accessor.
struct TRecord {
  TConfigAccessor Config;
  // Declared after Config, so Config is already constructed when Output is given it.
  TOutputAccessor Output{Config};
  // Places ABytes at kRecord in an image that is otherwise zero, reads it into Config, then reads
  // the record. Any repair Output.Read makes is therefore already in Config when a test looks.
  explicit TRecord(const std::vector<std::uint8_t>& ABytes) {
    std::string Image(kConfigSize, '\0');
    std::copy(ABytes.begin(), ABytes.end(), Image.begin() + kRecord);
    std::istringstream Stream(Image);
    Config.Read(Stream);
    Output.Read(kRecord);
  }
};

// Delays and pulse times are in tenths of a second, shown with the separator passed to
// DisplayText. 0x0A and 0x14 give "1,0 < 2,0 >", and 0x46 gives 7,0. Control bytes 0x00 and 0x05
// give otNone whatever the times hold.
TEST(OutputAccessor, TypesAndTextsFollowTheRecord) {
  const struct {
    std::vector<std::uint8_t> Bytes;
    TOutputType Type;
    std::string Text;
  } Cases[] = {
      {{0x01, 0, 0, 0x46, 0, 0, 0, 1}, otPulse, "< 7,0 >"},
      {{0x03, 0, 0, 0, 0, 5, 0, 3}, otMultiPulse, "< 0,0 > x 3"}, // code 1, pause and count
      {{0x03, 0, 0, 5, 0, 5, 0, 3}, otMultiPulse, "< 0,5 > x 3"},
      {{0x00, 25, 0, 5, 0, 5, 0, 3}, otNone, "..."}, // disabled: times ignored
      {{0x03, 0, 0, 0, 0, 0, 0, 0}, otPositive, "<"},
      {{0x07, 0, 0, 0, 0, 0, 0, 0}, otNegative, ">"},
      {{0x05, 0, 0, 0, 0, 0, 0, 0}, otNone, "..."},        // code 2: no type
      {{0x03, 25, 0, 0, 0, 0, 0, 0}, otPositive, "2,5 <"}, // with a delay
      {{0x01, 0x0A, 0, 0x14, 0, 0, 0, 1}, otPulse, "1,0 < 2,0 >"},
  };
  for (const auto& Case : Cases) {
    TRecord Record(Case.Bytes);
    EXPECT_EQ(Record.Output.GetOutputType(), Case.Type) << Case.Text;
    EXPECT_EQ(Record.Output.DisplayText(','), Case.Text);
  }
  EXPECT_EQ(TRecord({0x01, 0, 0, 0x46, 0, 0, 0, 1}).Output.DisplayText('.'), "< 7.0 >");
}

TEST(OutputAccessor, ADamagedControlByteIsRepairedOnReading) {
  // Only the control byte is repaired, to 0, which marks the image. The following bytes keep their
  // values.
  TRecord Record({0xFF, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(Record.Config.Data()[kRecord], 0);
  EXPECT_TRUE(Record.Config.Changed());
  EXPECT_EQ(Record.Output.GetOutputType(), otNone);
  EXPECT_EQ(Record.Config.Data()[kRecord + 1], 1); // the rest stays
}

TEST(OutputAccessor, WritingStoresOnlyWhatChanged) {
  TRecord Record({0x01, 0, 0, 0x46, 0, 0, 0, 1});
  // Store returns false when the record is unchanged and leaves Config unmarked.
  EXPECT_FALSE(Record.Output.Store(kRecord)); // nothing changed
  EXPECT_FALSE(Record.Config.Changed());

  TEditorOutput::SetValue(Record.Config, kRecord, otNegative, 2, 0, 0, 0);
  const auto& Data = Record.Config.Data();
  EXPECT_EQ(Data[kRecord], 0b111);
  EXPECT_EQ(Data[kRecord + 1], 20); // seconds in tenths
  EXPECT_EQ(Data[kRecord + 3], 0);
  EXPECT_TRUE(Record.Config.Changed());

  // The arguments are delay 0, pulse 1, pause 2 and count 3. Re-reading the record then shows them
  // as "< 1,0 > x 3".
  TEditorOutput::SetValue(Record.Config, kRecord, otMultiPulse, 0, 1, 2, 3);
  Record.Output.Read(kRecord);
  EXPECT_EQ(Record.Output.GetOutputType(), otMultiPulse);
  EXPECT_EQ(Record.Output.DisplayText(','), "< 1,0 > x 3");
}

} // namespace
} // namespace Zelmar
