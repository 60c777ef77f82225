#include "Configurator/Records/Records.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Records/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Zelmar {
namespace {

const auto kTime = std::chrono::system_clock::from_time_t(1700000000);
const std::string kImei = "356938035643809";

// A shared store in memory that can be made away, and that fails after a number of calls.
class TFakeShared final : public IRecordStore {
public:
  std::mutex Lock;
  bool Down = false;
  int FailAfter = -1; // calls that succeed before it goes away; -1: never
  std::vector<TJobRecord> Records;
  std::vector<std::pair<TBackup, std::vector<std::uint8_t>>> Backups;
  std::map<std::string, int> Sends; // record id: how many times it arrived

  void Append(const TJobRecord& ARecord) override {
    const std::lock_guard Guard(Lock);
    Call();
    if (ARecord.Message.Text == "unstorable") throw std::invalid_argument("a zero byte");
    if (Sends[ARecord.RecordId]++ == 0) Records.push_back(ARecord);
  }
  TJournalContent Read(const std::optional<std::string>&) override {
    const std::lock_guard Guard(Lock);
    Call();
    return {Records, 0};
  }
  TBackup Keep(const TBackupToKeep& ABackup) override {
    const std::lock_guard Guard(Lock);
    Call();
    if (Sends[ABackup.RecordId]++ == 0) {
      TBackup Kept{ABackup.Imei,
                   ABackup.Time,
                   1,
                   {},
                   kConfigSize,
                   static_cast<std::int64_t>(Backups.size() + 1),
                   ABackup.Workstation};
      Backups.emplace_back(Kept, ABackup.Image);
    }
    return Backups.back().first;
  }
  std::vector<TBackup> List(const std::optional<std::string>&) override {
    const std::lock_guard Guard(Lock);
    Call();
    std::vector<TBackup> Result;
    for (auto It = Backups.rbegin(); It != Backups.rend(); ++It)
      Result.push_back(It->first);
    return Result;
  }
  std::vector<std::uint8_t> Image(const TBackup& ABackup) override {
    const std::lock_guard Guard(Lock);
    Call();
    return Backups.at(static_cast<std::size_t>(ABackup.Id - 1)).second;
  }

private:
  void Call() {
    if (FailAfter == 0) Down = true;
    if (FailAfter > 0) --FailAfter;
    if (Down) throw TRecordStoreError("connection refused");
  }
};

TJobRecord Record(const std::string& AText) {
  TJobRecord Result;
  Result.Time = kTime;
  Result.Imei = kImei;
  Result.Firmware = "1.0";
  Result.Job = TJob::Write;
  Result.Ok = true;
  Result.Message = TJournalMessage("Jobs", AText, {"a\tb"});
  return Result;
}

std::vector<std::string> Texts(const std::vector<TJobRecord>& ARecords) {
  std::vector<std::string> Result;
  for (const TJobRecord& R : ARecords)
    Result.push_back(R.Message.Text);
  return Result;
}

struct TWorkstation {
  TTempFolder Folder;
  TFakeShared* Shared = nullptr;
  std::vector<std::string> Notices;
  std::unique_ptr<TRecords> Records = Make();

  // ARetryAfter: how long the store found away is left alone (a day: not within a test).
  std::unique_ptr<TRecords>
  Make(std::chrono::steady_clock::duration ARetryAfter = std::chrono::hours(24)) {
    auto Store = std::make_unique<TFakeShared>();
    Shared = Store.get();
    auto Result = std::make_unique<TRecords>(std::move(Store), "postgresql://db/records",
                                             Folder.Path(), ARetryAfter);
    Result->SetNotice([this](const std::string& AText) { Notices.push_back(AText); });
    return Result;
  }
};

TEST(Records, WhileTheSharedStoreIsAwayRecordsAndBackupsStayHereAndGoOnceInOrderWhenItIsBack) {
  TWorkstation A;
  A.Shared->Down = true;
  A.Records->Append(Record("first"));
  const TBackup Kept =
      A.Records->KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(100, 7), kTime);
  A.Records->Append(Record("second"));

  // Nothing lost here: the journal file and a backup file, and the user told once.
  EXPECT_EQ(Texts(A.Records->Local().Read(std::nullopt).Records),
            (std::vector<std::string>{"first", "second"}));
  ASSERT_FALSE(Kept.Path.empty());
  std::vector<std::uint8_t> Padded(kConfigSize, 0);
  std::fill_n(Padded.begin(), 100, 7);
  EXPECT_EQ(ReadBackupFile(Kept.Path), Padded);
  EXPECT_EQ(A.Records->Waiting(), 3u);
  ASSERT_EQ(A.Notices.size(), 1u);
  EXPECT_NE(A.Notices[0].find("postgresql://db/records"), std::string::npos);
  EXPECT_NE(A.Notices[0].find("connection refused"), std::string::npos);
  // Read while away: the local files, not an error.
  EXPECT_EQ(A.Records->Read().Records.size(), 2u);

  A.Shared->Down = false;
  const TSyncResult Sent = A.Records->Sync();
  EXPECT_EQ(Sent.Sent, 3u);
  EXPECT_EQ(Sent.Waiting, 0u);
  EXPECT_FALSE(Sent.Failure);
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(A.Shared->Records[0].Message.Arguments, std::vector<std::string>{"a\tb"});
  EXPECT_EQ(A.Shared->Records[0].Workstation, ThisWorkstation());
  ASSERT_EQ(A.Shared->Backups.size(), 1u);
  EXPECT_EQ(A.Shared->Backups[0].second, Padded);
  EXPECT_EQ(A.Shared->Backups[0].first.Time, kTime);
  for (const auto& [Id, Times] : A.Shared->Sends)
    EXPECT_EQ(Times, 1) << Id;
  EXPECT_EQ(A.Records->Sync().Sent, 0u);

  // Back: the next record goes to the store, and a later absence is told again.
  A.Records->Append(Record("third"));
  EXPECT_EQ(A.Shared->Records.size(), 3u);
  A.Shared->Down = true;
  A.Records->Sync(); // an empty queue does not ask the store
  A.Records->Append(Record("fourth"));
  A.Records->Append(Record("fifth"));
  EXPECT_EQ(A.Notices.size(), 2u);
  EXPECT_EQ(A.Records->Waiting(), 2u);
}

TEST(Records, TheQueueGoesFirstAtTheFirstUseOfALaterRunThatReachesTheStore) {
  TWorkstation A;
  A.Shared->Down = true;
  A.Records->Append(Record("before"));
  A.Records = A.Make(); // a later run on the same folder
  A.Records->Append(Record("after"));
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(A.Records->Waiting(), 0u);
}

TEST(Records, ARunThatReachesTheStoreAgainSendsWhatWaitedBeforeItsNextRecord) {
  TWorkstation A;
  A.Records = A.Make(std::chrono::steady_clock::duration::zero()); // tried again at once
  A.Records->Append(Record("first"));
  A.Shared->Down = true;
  A.Records->Append(Record("while away"));
  A.Shared->Down = false;
  A.Records->Append(Record("back"));
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"first", "while away", "back"}));
  EXPECT_EQ(A.Records->Waiting(), 0u);
}

TEST(Records, AQueueThatCannotBeReadOrWrittenHoldsUpNoRecord) {
  TWorkstation A;
  std::filesystem::create_directories(A.Folder.Path() / "records-queue.log"); // no file
  A.Records->Append(Record("reached"));
  EXPECT_EQ(Texts(A.Shared->Records), std::vector<std::string>{"reached"});
  A.Shared->Down = true;
  EXPECT_NO_THROW(A.Records->Append(Record("away")));
  EXPECT_NO_THROW(A.Records->KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(10, 1), kTime));
  EXPECT_EQ(Texts(A.Records->Local().Read(std::nullopt).Records), std::vector<std::string>{"away"});
  EXPECT_EQ(A.Records->Local().List(kImei).size(), 1u);
}

TEST(Records, ASendBrokenOffKeepsTheRestInOrderAndNothingArrivesTwice) {
  TWorkstation A;
  A.Shared->Down = true;
  for (const char* Text : {"1", "2", "3", "4", "5"})
    A.Records->Append(Record(Text));
  A.Shared->Down = false;
  A.Shared->FailAfter = 2;
  const TSyncResult First = A.Records->Sync();
  EXPECT_EQ(First.Sent, 2u);
  EXPECT_EQ(First.Waiting, 3u);
  ASSERT_TRUE(First.Failure);
  A.Shared->Down = false;
  A.Shared->FailAfter = -1;
  EXPECT_EQ(A.Records->Sync().Sent, 3u);
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  for (const auto& [Id, Times] : A.Shared->Sends)
    EXPECT_EQ(Times, 1) << Id;
}

TEST(Records, ARecordTheStoreCanNeverTakeStaysHereAndHoldsNothingUp) {
  TWorkstation A;
  A.Records->Append(Record("unstorable"));
  EXPECT_EQ(Texts(A.Records->Local().Read(std::nullopt).Records),
            std::vector<std::string>{"unstorable"});
  EXPECT_EQ(A.Records->Waiting(), 0u);
  A.Shared->Down = true;
  A.Records->Append(Record("unstorable"));
  A.Records->Append(Record("after it"));
  A.Shared->Down = false;
  const TSyncResult Sent = A.Records->Sync();
  EXPECT_EQ(Sent.Dropped, 1u);
  EXPECT_EQ(Sent.Waiting, 0u);
  EXPECT_EQ(Texts(A.Shared->Records), std::vector<std::string>{"after it"});
}

TEST(Records, AQueuedBackupPrunedHereMeanwhileAndATornLineAreDroppedNotBlocking) {
  TWorkstation A;
  A.Shared->Down = true;
  const TBackup Kept =
      A.Records->KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(kConfigSize, 1), kTime);
  A.Records->Append(Record("kept"));
  std::filesystem::remove(Kept.Path);
  std::ofstream(A.Folder.Path() / "records-queue.log", std::ios::app) << "J\tdamaged\n";
  A.Records->Append(Record("after the damage"));
  A.Shared->Down = false;
  const TSyncResult Sent = A.Records->Sync();
  EXPECT_EQ(Sent.Dropped, 2u);
  EXPECT_EQ(Sent.Sent, 2u) << "what was dropped was not sent";
  EXPECT_EQ(Sent.Waiting, 0u);
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"kept", "after the damage"}));
  EXPECT_TRUE(A.Shared->Backups.empty());
}

TEST(Records, EntriesAddedWhileAnotherProcessSendsTheQueueAreNeverLost) {
  // Several stores on one folder, as several processes: each appends while the others send.
  TTempFolder Folder;
  constexpr int kWriters = 4, kEach = 30;
  auto Shared = std::make_unique<TFakeShared>();
  TFakeShared* Store = Shared.get();
  Store->Down = true;
  TRecords Sender(std::move(Shared), "db", Folder.Path());
  std::vector<std::thread> Writers;
  for (int W = 0; W < kWriters; ++W)
    Writers.emplace_back([&, W] {
      auto Away = std::make_unique<TFakeShared>();
      Away->Down = true;
      TRecords Writer(std::move(Away), "db", Folder.Path());
      for (int I = 0; I < kEach; ++I)
        Writer.Append(Record(std::to_string(W) + "." + std::to_string(I)));
    });
  for (int Round = 0; Round < 20; ++Round) {
    {
      const std::lock_guard Guard(Store->Lock);
      Store->Down = false;
    }
    Sender.Sync();
  }
  for (std::thread& T : Writers)
    T.join();
  Sender.Sync();
  EXPECT_EQ(Sender.Waiting(), 0u);
  std::set<std::string> Arrived;
  for (const TJobRecord& R : Store->Records)
    EXPECT_TRUE(Arrived.insert(R.Message.Text).second);
  EXPECT_EQ(Arrived.size(), static_cast<std::size_t>(kWriters * kEach));
  // Each writer's records arrived in the order it kept them.
  for (int W = 0; W < kWriters; ++W) {
    int Last = -1;
    for (const TJobRecord& R : Store->Records)
      if (R.Message.Text.starts_with(std::to_string(W) + ".")) {
        const int I = std::stoi(R.Message.Text.substr(R.Message.Text.find('.') + 1));
        EXPECT_GT(I, Last);
        Last = I;
      }
  }
}

TEST(Records, AnImportSendsThePastOnceAndWhatWasQueuedAlreadyIsNotSentTwice) {
  TWorkstation A;
  // Before the shared store: the local files only.
  {
    TRecords Before(nullptr, {}, A.Folder.Path());
    Before.Append(Record("old"));
    Before.KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(kConfigSize, 1), kTime);
    Before.KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(kConfigSize, 2),
                                 kTime + std::chrono::seconds(1));
  }
  // Then the shared store, away for one job.
  A.Shared->Down = true;
  A.Records->Append(Record("queued"));
  A.Records->KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(kConfigSize, 3),
                                   kTime + std::chrono::seconds(2));
  A.Shared->Down = false;
  EXPECT_EQ(A.Records->Sync().Sent, 2u);

  const TImportResult Imported = A.Records->Import();
  EXPECT_EQ(Imported.Records, 2u);
  EXPECT_EQ(Imported.Backups, 3u);
  EXPECT_EQ(Texts(A.Shared->Records), (std::vector<std::string>{"queued", "old"}));
  ASSERT_EQ(A.Shared->Backups.size(), 3u);
  // Oldest first, so the newest is the store's newest.
  EXPECT_EQ(A.Shared->Backups[0].second[0], 3);
  EXPECT_EQ(A.Shared->Backups[1].second[0], 1);
  EXPECT_EQ(A.Shared->Backups[2].second[0], 2);
  // A second import offers everything again and the store keeps nothing twice.
  A.Records->Import();
  EXPECT_EQ(A.Shared->Records.size(), 2u);
  EXPECT_EQ(A.Shared->Backups.size(), 3u);
  // The queued record and backup had the ids the import gives them.
  EXPECT_EQ(A.Shared->Sends.size(), 5u);
}

TEST(Records, AnImportGoesOnPastWhatTheStoreCannotHold) {
  TWorkstation A;
  {
    TRecords Before(nullptr, {}, A.Folder.Path());
    Before.Append(Record("unstorable"));
    Before.Append(Record("fine"));
  }
  const TImportResult Imported = A.Records->Import();
  EXPECT_EQ(Imported.Refused, 1u);
  EXPECT_EQ(Imported.Records, 1u);
  EXPECT_EQ(Texts(A.Shared->Records), std::vector<std::string>{"fine"});
}

TEST(Records, TheLocalFilesAloneKeepEverythingAndQueueNothing) {
  TTempFolder Folder;
  TRecords Local(nullptr, {}, Folder.Path());
  Local.Append(Record("here"));
  const TBackup Kept =
      Local.KeepUnitConfiguration(kImei, std::vector<std::uint8_t>(kConfigSize, 3), kTime);
  EXPECT_EQ(Texts(Local.Read().Records), std::vector<std::string>{"here"});
  EXPECT_EQ(Local.Read().Records[0].RecordId, ""); // the journal file keeps no id
  ASSERT_EQ(Local.List(kImei).size(), 1u);
  EXPECT_EQ(Local.Image(Local.List(kImei)[0]), std::vector<std::uint8_t>(kConfigSize, 3));
  EXPECT_EQ(BackupKey(Kept), Kept.Path);
  EXPECT_EQ(Local.Waiting(), 0u);
  EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "records-queue.log"));
  EXPECT_EQ(Local.Place(), Folder.Path().string());
}

} // namespace
} // namespace Zelmar
