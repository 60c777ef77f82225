/*
 * Tests the job journal and the SHA-256 helper whose hex digests go into its records. Append
 * writes one tab-separated line per record, and Read returns the records with a count of lines it
 * skipped, optionally filtered by IMEI. The fixture's journal path lies in folders that do not
 * exist yet. PrintTo lets gtest show records when a comparison fails. The tests cover escaping any
 * text, torn and malformed lines, lines in the older first form, and showing stored jobs, results,
 * messages and image states in the language chosen at display time.
 */
#include "Configurator/Records/Journal.h"

#include "Configurator/Core/Language.h"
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
        << ARecord.Firmware << " " << static_cast<int>(ARecord.Job) << " " << ARecord.Ok << " "
        << ARecord.Message.Context << ":\"" << ARecord.Message.Text << "\"";
  // Arguments are printed quoted after the message, so a failure shows what fills its
  // placeholders.
  for (const std::string& Argument : ARecord.Message.Arguments)
    *AOut << " \"" << Argument << "\"";
  *AOut << " " << ARecord.Sha256 << " " << ImageStateName(ARecord.Image) << "}";
}

namespace {

namespace fs = std::filesystem;

// 2023-11-14T22:13:20Z.
const auto kTime = std::chrono::system_clock::from_time_t(1700000000);
// The SHA-256 of the three bytes abc, a known test vector; records use it wherever any well-formed
// digest will do.
const std::string kAbcSha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Writes raw text past Append, to plant torn or malformed lines.
void AppendText(const fs::path& APath, const std::string& AText) {
  std::ofstream(APath, std::ios::binary | std::ios::app) << AText;
}

TJobRecord Record(const std::string& AImei, const std::string& AMessage, TJob AJob = TJob::Write) {
  // Fields in order: time, IMEI, firmware, job, success, message, digest and image state.
  return {kTime, AImei, "7.20.3", AJob, true, AMessage, kAbcSha, TImageState::Confirmed};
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
  // The digest of empty input is checked as well, so zero-length data is covered.
  EXPECT_EQ(Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(JobJournalTest, MissingJournalHasNoRecords) {
  // A journal file that was never written reads as empty with nothing skipped, rather than as an
  // error.
  const TJournalContent Content = FJournal.Read();
  EXPECT_TRUE(Content.Records.empty());
  EXPECT_EQ(Content.Skipped, 0u);
}

TEST_F(JobJournalTest, AnyTextReadsBackAsWritten) {
  // Tabs, line breaks, quotes, backslashes and escape-like sequences in every text field, with and
  // without a digest, image state or message arguments, must all survive a write and a read
  // unchanged.
  const std::vector<TJobRecord> Records = {
      {kTime, "356938035643809", "7.20", TJob::Read, true, "", ""},
      {kTime + std::chrono::seconds(1), "1", "fw\twith tab", TJob::Write, false,
       "Ошибка записи: \"порт\" занят\tповторите\nстрока 2\r\n", kAbcSha, TImageState::Unconfirmed},
      {kTime, "5", "", TJob::Write, true,
       TJournalMessage("Cli", "%1 и %2\t%3", {"a\tb", "\\n", ""}), kAbcSha, TImageState::Confirmed},
      {kTime, "6", "", TJob::Read, true, TJournalMessage("Device", "Нет связи с устройством"),
       kAbcSha, TImageState::Read},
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
  // Line breaks inside texts must be escaped, since each record ends with exactly one line feed.
  EXPECT_EQ(std::count(Text.begin(), Text.end(), '\n'), static_cast<long>(Records.size()));
  // Job and result are written as words, and the record's empty fields stay as bare tabs at the
  // line's end.
  EXPECT_NE(Text.find("\t2023-11-14T22:13:20Z\t356938035643809\t7.20\tread\tok\t\t\t\t\n"),
            std::string::npos)
      << Text;
  struct stat Status {};
  ASSERT_EQ(::stat(FPath.c_str(), &Status), 0);
  // The journal is made readable and writable by its owner only.
  EXPECT_EQ(Status.st_mode & 0777, 0600u);
}

TEST_F(JobJournalTest, TornLastLineIsSkippedAndTheNextRecordStartsItsOwnLine) {
  FJournal.Append(Record("1", "first"));
  // A crash in the middle of a write.
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20.3\twri");
  TJournalContent Content = FJournal.Read();
  EXPECT_EQ(Content.Records, std::vector<TJobRecord>{Record("1", "first")});
  // The torn tail is counted as skipped rather than dropped silently.
  EXPECT_EQ(Content.Skipped, 1u);

  // The next Append starts on a new line, so the torn tail and the new record do not merge into
  // one bad line, and Skipped stays at 1.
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
  // In the second form the result is followed by image state, digest, message context, text and
  // arguments. The image state and the digest must both be present or both be empty, and an
  // unknown state is refused.
  const std::string Head = "Z720J2\t2023-11-14T22:13:20Z\t2\t7.20\twrite\tok\t";
  for (const std::string& Rest : std::vector<std::string>{
           "sent\t" + kAbcSha + "\tCli\tno such image state\n",
           "confirmed\t\tCli\tan image state without its SHA-256\n",
           "\t" + kAbcSha + "\tCli\ta SHA-256 without its image state\n",
           "\t\tCli\tbad escape in an argument\t\\q\n",
           std::string("\t\tCli\n"), // no message at all
       })
    AppendText(FPath, Head + Rest);
  FJournal.Append(Record("1", "two"));

  const TJournalContent Content = FJournal.Read();
  EXPECT_EQ(Content.Records, (std::vector<TJobRecord>{Record("1", "one"), Record("1", "two")}));
  // Seven bad first-form lines plus five bad second-form lines make 12.
  EXPECT_EQ(Content.Skipped, 12u);
}

// Lines written before messages were kept apart from their language still read: the message as
// it was shown, and the image taken as such a line meant it.
TEST_F(JobJournalTest, OlderLinesReadWithTheirMessageAsShownAndTheirImageAsMeant) {
  // First-form lines carry no image state. Reads become Read, successful writes Confirmed and
  // failed writes Unconfirmed.
  const struct {
    const char* Job;
    const char* Result;
    TJob Kind;
    TImageState Image;
  } Cases[] = {
      {"read", "ok", TJob::Read, TImageState::Read},
      {"read", "failed", TJob::Read, TImageState::Read},
      {"write", "ok", TJob::Write, TImageState::Confirmed},
      {"write", "failed", TJob::Write, TImageState::Unconfirmed},
  };
  fs::create_directories(FPath.parent_path());
  for (const auto& Case : Cases)
    AppendText(FPath, std::string("Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\t") + Case.Job + "\t" +
                          Case.Result + "\tкак было \"показано\"\t" + kAbcSha + "\n");
  // A first-form line with an empty digest gets no image state.
  AppendText(FPath, "Z720J1\t2023-11-14T22:13:20Z\t2\t7.20\tkey\tok\tбез образа\t\n");

  const TJournalContent Content = FJournal.Read();
  ASSERT_EQ(Content.Records.size(), std::size(Cases) + 1);
  EXPECT_EQ(Content.Skipped, 0u);
  for (std::size_t I = 0; I < std::size(Cases); ++I) {
    SCOPED_TRACE(std::string(Cases[I].Job) + " " + Cases[I].Result);
    const TJobRecord& Read = Content.Records[I];
    EXPECT_EQ(Read.Job, Cases[I].Kind);
    EXPECT_EQ(Read.Image, Cases[I].Image);
    EXPECT_EQ(Read.Sha256, kAbcSha);
    // The old message becomes plain text with no context and is shown exactly as stored.
    EXPECT_EQ(Read.Message, TJournalMessage("как было \"показано\""));
    EXPECT_EQ(ShownMessage(Read.Message), "как было \"показано\"");
  }
  EXPECT_EQ(Content.Records.back().Image, TImageState::None);
  EXPECT_EQ(Content.Records.back().Sha256, "");
}

// A record is stored in no language: windows and runs of the tool in different languages write
// lines that each shows in its own, the job and result too. A text kept as shown stays as it is.
TEST_F(JobJournalTest, AStoredRecordIsShownInTheLanguageChosenWhenShown) {
  // KeyRegistered(3) stores the message with 3 as its argument; the language is picked only when
  // the record is shown.
  FJournal.Append({kTime, "1", "", TJob::Key, true, KeyRegistered(3), "", TImageState::None});
  FJournal.Append({kTime, "1", "", TJob::Write, false, TJournalMessage("как показано"), kAbcSha,
                   TImageState::Unconfirmed});
  const TJournalContent Content = FJournal.Read();
  ASSERT_EQ(Content.Records.size(), 2u);
  const TJobRecord& Key = Content.Records[0];
  const TJobRecord& Write = Content.Records[1];
  const struct {
    TLanguage Language;
    const char *Job, *Result, *Message, *Image;
  } Cases[] = {
      {TLanguage::Russian, "ключ", "успешно", "Ключ 3 зарегистрирован",
       "отправлен, устройство приём не подтвердило"},
      {TLanguage::English, "key", "done", "Key 3 registered",
       "sent, the unit did not confirm receiving it"},
      {TLanguage::Ukrainian, "ключ", "успішно", "Ключ 3 зареєстровано",
       "надіслано, пристрій не підтвердив отримання"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(LanguageCode(Case.Language));
    // The language is switched before each set of shown texts, while the records read once are
    // reused.
    ASSERT_TRUE(SetLanguage(Case.Language));
    EXPECT_EQ(ShownJob(Key.Job), Case.Job);
    EXPECT_EQ(ShownResult(Key.Ok), Case.Result);
    EXPECT_EQ(ShownMessage(Key.Message), Case.Message);
    EXPECT_EQ(ShownMessage(Write.Message), "как показано");
    // The digest is shown with the image state in brackets, and a record without a digest shows
    // nothing.
    EXPECT_EQ(ShownImage(Write), kAbcSha + " (" + Case.Image + ")");
    EXPECT_EQ(ShownImage(Key), "");
  }
  // Puts the language back to Russian, which the other tests' expected texts use.
  SetLanguage(TLanguage::Russian);
}

TEST_F(JobJournalTest, FiltersByImei) {
  FJournal.Append(Record("111", "a"));
  FJournal.Append(Record("222", "b"));
  // 1112 begins with 111 but does not match, because the filter compares whole IMEIs.
  FJournal.Append(Record("1112", "c"));
  FJournal.Append(Record("111", "d"));
  EXPECT_EQ(FJournal.Read("111").Records,
            (std::vector<TJobRecord>{Record("111", "a"), Record("111", "d")}));
  // An IMEI that was never written gives no records.
  EXPECT_TRUE(FJournal.Read("999").Records.empty());
}

} // namespace
} // namespace Zelmar
