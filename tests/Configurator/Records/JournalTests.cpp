#include "Configurator/Records/Journal.h"

#include "Configurator/Records/Sha256.h"
#include "Configurator/Records/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sys/stat.h>

namespace Zelmar {

// Found by the test framework beside the type, so that a failure shows the records.
void PrintTo(const TJobRecord& ARecord, std::ostream* AOut) {
  *AOut << "{" << std::chrono::system_clock::to_time_t(ARecord.Time) << " " << ARecord.Imei << " "
        << ARecord.Firmware << " " << static_cast<int>(ARecord.Job) << " " << ARecord.Ok << " \""
        << ARecord.Message << "\" " << ARecord.Sha256 << "}";
}

namespace {

namespace fs = std::filesystem;

// 2023-11-14T22:13:20Z.
const auto kTime = std::chrono::system_clock::from_time_t(1700000000);
const std::string kAbcSha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void AppendText(const fs::path& APath, const std::string& AText) {
  std::ofstream(APath, std::ios::binary | std::ios::app) << AText;
}

TJobRecord Record(const std::string& AImei, const std::string& AMessage, TJob AJob = TJob::Write) {
  return {kTime, AImei, "7.20.3", AJob, true, AMessage, kAbcSha};
}

class JobJournalTest : public ::testing::Test {
protected:
  TTempFolder FTemp;
  fs::path FPath = FTemp.Path() / "data" / "Zelmar720" / "journal.log";
  TJobJournal FJournal{FPath.string()};
};

TEST(Sha256Test, MatchesKnownVectors) {
  const std::string Abc = "abc";
  EXPECT_EQ(Sha256Hex(std::vector<std::uint8_t>(Abc.begin(), Abc.end())), kAbcSha);
  EXPECT_EQ(Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(JobJournalTest, MissingJournalHasNoRecords) {
  const TJournalContent Content = FJournal.Read();
  EXPECT_TRUE(Content.Records.empty());
  EXPECT_EQ(Content.Skipped, 0u);
}

TEST_F(JobJournalTest, AnyTextReadsBackAsWritten) {
  const std::vector<TJobRecord> Records = {
      {kTime, "356938035643809", "7.20", TJob::Read, true, "", ""},
      {kTime + std::chrono::seconds(1), "1", "fw\twith tab", TJob::Write, false,
       "Ошибка записи: \"порт\" занят\tповторите\nстрока 2\r\n", kAbcSha},
      {kTime, "2", "", TJob::Firmware, true, R"(C:\path\to\n not a newline \\ \t)", ""},
      {kTime, "3", "", TJob::Key, false, "'single' \"double\" `back` \\", ""},
      {kTime, "", "", TJob::Engine, true, "trailing backslash \\", ""},
      {kTime, "4", "", TJob::Calibration, true, "Z720J1\t\t\t\t\t\t\t", ""},
  };
  for (const TJobRecord& Item : Records)
    FJournal.Append(Item);

  const TJournalContent Content = FJournal.Read();
  EXPECT_EQ(Content.Skipped, 0u);
  EXPECT_EQ(Content.Records, Records);
  // One line per record, whatever the texts hold.
  const std::string Text = ReadFile(FPath);
  EXPECT_EQ(std::count(Text.begin(), Text.end(), '\n'), static_cast<long>(Records.size()));
  EXPECT_NE(Text.find("\t2023-11-14T22:13:20Z\t356938035643809\t7.20\tread\tok\t\t\n"),
            std::string::npos)
      << Text;
  struct stat Status {};
  ASSERT_EQ(::stat(FPath.c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 0777, 0600u);
}

TEST_F(JobJournalTest, TornLastLineIsSkippedAndTheNextRecordStartsItsOwnLine) {
  FJournal.Append(Record("1", "first"));
  // A crash in the middle of a write.
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20.3\twri");
  TJournalContent Content = FJournal.Read();
  EXPECT_EQ(Content.Records, std::vector<TJobRecord>{Record("1", "first")});
  EXPECT_EQ(Content.Skipped, 1u);

  FJournal.Append(Record("3", "after the crash"));
  Content = FJournal.Read();
  EXPECT_EQ(Content.Records,
            (std::vector<TJobRecord>{Record("1", "first"), Record("3", "after the crash")}));
  EXPECT_EQ(Content.Skipped, 1u);
}

TEST_F(JobJournalTest, MalformedLinesAreSkippedAndCounted) {
  FJournal.Append(Record("1", "one"));
  AppendText(FPath, "garbage\n");
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\twrite\tok\tbad escape \\q\t\n");
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\tformat\tok\tno such job\t\n");
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\twrite\tmaybe\tresult\t\n");
  AppendText(FPath, "Z720J1\t2023-13-14T22:13:20Z\t2\t7.20\twrite\tok\tmonth 13\t\n");
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\twrite\tok\tshort hash\tabc\n");
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\twrite\tok\textra\t\t\n");
  FJournal.Append(Record("1", "two"));

  const TJournalContent Content = FJournal.Read();
  EXPECT_EQ(Content.Records, (std::vector<TJobRecord>{Record("1", "one"), Record("1", "two")}));
  EXPECT_EQ(Content.Skipped, 7u);
}

TEST_F(JobJournalTest, FiltersByImei) {
  FJournal.Append(Record("111", "a"));
  FJournal.Append(Record("222", "b"));
  FJournal.Append(Record("1112", "c"));
  FJournal.Append(Record("111", "d"));
  EXPECT_EQ(FJournal.Read("111").Records,
            (std::vector<TJobRecord>{Record("111", "a"), Record("111", "d")}));
  EXPECT_TRUE(FJournal.Read("999").Records.empty());
}

} // namespace
} // namespace Zelmar
