#include "Configurator/Records/SharedRecords.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Records/TempFolder.h"
#include "Support/PostgresServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Zelmar;
using testing::HasSubstr;
using testing::Not;

namespace {

using std::chrono::seconds;

const std::chrono::system_clock::time_point kNoon =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 13} + std::chrono::hours{12};

std::vector<std::uint8_t> ImageOf(std::uint8_t ASeed) {
  std::vector<std::uint8_t> Image(kConfigSize);
  for (std::size_t I = 0; I < Image.size(); ++I)
    Image[I] = static_cast<std::uint8_t>(ASeed * 31 + I * 7 + (I >> 8));
  return Image;
}

TJobRecord Record(std::string AId, std::string AImei, seconds AAfterNoon = seconds{0}) {
  TJobRecord Result;
  Result.RecordId = std::move(AId);
  Result.Imei = std::move(AImei);
  Result.Time = kNoon + AAfterNoon;
  Result.Firmware = "1.4.2";
  Result.Job = TJob::Key;
  Result.Ok = true;
  Result.Message = KeyRegistered(3);
  Result.Workstation = "Стенд 1";
  Result.User = "Иванов";
  return Result;
}

TBackupToKeep ToKeep(std::string AImei, std::uint8_t AImage, seconds AAfterNoon, std::string AId,
                     std::string AWorkstation, std::size_t ALimit = 50, std::string ASpared = {}) {
  TBackupToKeep Backup;
  Backup.Imei = std::move(AImei);
  Backup.Image = ImageOf(AImage);
  Backup.Time = kNoon + AAfterNoon;
  Backup.RecordId = std::move(AId);
  Backup.Workstation = std::move(AWorkstation);
  Backup.Limit = ALimit;
  Backup.Spared = std::move(ASpared);
  return Backup;
}

std::vector<std::int64_t> Ids(const std::vector<TBackup>& ABackups) {
  std::vector<std::int64_t> Result;
  for (const TBackup& Backup : ABackups)
    Result.push_back(Backup.Id);
  return Result;
}

std::string ErrorOf(const std::function<void()>& ACall) {
  try {
    ACall();
  } catch (const TRecordStoreError& AError) {
    return AError.what();
  }
  return "(no TRecordStoreError)";
}

constexpr char kImei[] = "352094080000001";

class SharedRecords : public testing::Test {
protected:
  TPostgresServer Server;
  std::string Url;

  SharedRecords() {
    Server.CreateDatabase("records");
    Url = Server.Url("records");
  }

  std::string Scalar(const std::string& ASql) { return Server.Query("records", ASql).at(0).at(0); }
};

TEST_F(SharedRecords, TwoWorkstations_ShareJournalAndBackups_EachRecordOnce) {
  TSharedRecords First(Url), Second(Url);

  TJobRecord Odd = Record("a-1", "'; drop table jobs; --");
  Odd.Job = TJob::Write;
  Odd.Ok = false;
  Odd.Message = TJournalMessage("Jobs", "Запись %1 прервана: %2",
                                {"tab\there", "quote\"'", "back\\slash", "ünï ключ", "", "NULL",
                                 "{a,b}", " spaced ", "line\nfeed"});
  Odd.Sha256 = std::string(64, 'a');
  Odd.Image = TImageState::Unconfirmed;
  Odd.User = "O'Brien \"\\";
  const TJobRecord Plain = Record("b-1", kImei, seconds{1});

  First.Append(Odd);
  First.Append(Odd);
  Second.Append(Plain);
  Second.Append(Odd);
  const TJournalContent All = Second.Read(std::nullopt);
  EXPECT_EQ(All.Records, (std::vector<TJobRecord>{Odd, Plain}));
  EXPECT_EQ(All.Skipped, 0u);
  EXPECT_EQ(First.Read(Odd.Imei).Records, std::vector<TJobRecord>{Odd});
  EXPECT_EQ(Scalar("select count(*) from jobs"), "2");

  const TBackupToKeep Backup = ToKeep(kImei, 1, seconds{5}, "k-1", "Стенд 1");
  const TBackup Kept = First.Keep(Backup);
  EXPECT_EQ(Second.Keep(Backup).Id, Kept.Id);
  const std::vector<TBackup> Listed = Second.List(kImei);
  ASSERT_EQ(Listed.size(), 1u);
  EXPECT_EQ(Listed[0].Id, Kept.Id);
  EXPECT_EQ(Listed[0].Imei, kImei);
  EXPECT_EQ(Listed[0].Time, kNoon + seconds{5});
  EXPECT_EQ(Listed[0].Workstation, "Стенд 1");
  EXPECT_EQ(Listed[0].Size, kConfigSize);
  EXPECT_EQ(Second.Image(Listed[0]), Backup.Image);
  EXPECT_EQ(Ids(Second.List(std::nullopt)), std::vector<std::int64_t>{Kept.Id});

  // Refused before anything is stored.
  EXPECT_THROW(First.Append(Record("", kImei)), std::invalid_argument);
  TBackupToKeep Short = ToKeep(kImei, 2, seconds{6}, "k-2", "Стенд 1");
  Short.Image.pop_back();
  EXPECT_THROW(First.Keep(Short), std::invalid_argument);
  EXPECT_THROW(First.Keep(ToKeep(kImei, 2, seconds{6}, "", "Стенд 1")), std::invalid_argument);
  EXPECT_EQ(Scalar("select count(*) from jobs"), "2");
  EXPECT_EQ(Scalar("select count(*) from backups"), "1");

  TBackup Missing = Kept;
  Missing.Id = Kept.Id + 1000;
  EXPECT_THAT(ErrorOf([&] { First.Image(Missing); }), HasSubstr(SharedBackupKey(Missing.Id)));

  // What this program cannot read is counted, not shown wrong: a job of a newer program, an
  // image cut short.
  Server.Query("records", "insert into jobs (record_id, time, workstation, username, imei, "
                          "firmware, job, ok, message_context, message_text, message_arguments, "
                          "image, sha256) values ('c-1', now(), '', '', '1', '', 'teleport', true, "
                          "'', '', '{}', '', '')");
  const TJournalContent WithNewer = First.Read(std::nullopt);
  EXPECT_EQ(WithNewer.Records, (std::vector<TJobRecord>{Odd, Plain}));
  EXPECT_EQ(WithNewer.Skipped, 1u);
  Server.Query("records", "update backup_images set image = substring(image from 2)");
  EXPECT_THAT(ErrorOf([&] { First.Image(Kept); }), HasSubstr(SharedBackupKey(Kept.Id)));
}

TEST_F(SharedRecords, BytesThatAreNoUtf8AreKeptAsTheSameTextEachTime) {
  // A unit with a broken modem reports any bytes as its IMEI; a message may carry them too.
  TSharedRecords Store(Url);
  const std::string Broken = "\xff\x80"
                             "35\xc0\xaf"
                             "\xed\xa0\x80"
                             "\xe2\x82";
  const std::string Shown = "\xef\xbf\xbd\xef\xbf\xbd"
                            "35\xef\xbf\xbd\xef\xbf\xbd"
                            "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"
                            "\xef\xbf\xbd\xef\xbf\xbd";
  TJobRecord Odd = Record("u-1", Broken);
  Odd.Message = TJournalMessage("Jobs", "%1", {"ключ \xd0"});
  Store.Append(Odd);
  Store.Keep(ToKeep(Broken, 1, seconds{1}, "u-2", "Стенд \xff"));
  const std::vector<TJobRecord> Read = Store.Read(Broken).Records;
  ASSERT_EQ(Read.size(), 1u) << "found by the same bytes";
  EXPECT_EQ(Read[0].Imei, Shown);
  EXPECT_EQ(Read[0].Message.Arguments, std::vector<std::string>{"ключ \xef\xbf\xbd"});
  const std::vector<TBackup> Kept = Store.List(Broken);
  ASSERT_EQ(Kept.size(), 1u);
  EXPECT_EQ(Kept[0].Workstation, "Стенд \xef\xbf\xbd");
  EXPECT_EQ(Store.Image(Kept[0]), ToKeep(Broken, 1, seconds{1}, "u-2", "").Image)
      << "the image's bytes as they were";
}

TEST_F(SharedRecords, Keep_PrunesTheUnitAcrossWorkstations_NeverTheNewNorTheSpared) {
  TSharedRecords First(Url), Second(Url);
  const TBackup Other = First.Keep(ToKeep("352094080000002", 9, seconds{0}, "o-1", "Стенд 1", 1));
  const TBackup B1 = First.Keep(ToKeep(kImei, 1, seconds{0}, "k-1", "Стенд 1", 3));
  const TBackup B2 = Second.Keep(ToKeep(kImei, 2, seconds{1}, "k-2", "Стенд 2", 3));
  const TBackup B3 = First.Keep(ToKeep(kImei, 1, seconds{2}, "k-3", "Стенд 1", 3));
  // B1 is the oldest of four past the limit of three, but spared (being restored, say).
  const TBackup B4 =
      Second.Keep(ToKeep(kImei, 3, seconds{3}, "k-4", "Стенд 2", 3, SharedBackupKey(B1.Id)));
  EXPECT_EQ(Ids(First.List(kImei)), (std::vector<std::int64_t>{B4.Id, B3.Id, B2.Id, B1.Id}));
  const TBackup B5 =
      Second.Keep(ToKeep(kImei, 3, seconds{4}, "k-5", "Стенд 2", 3, SharedBackupKey(B1.Id)));
  EXPECT_EQ(Ids(First.List(kImei)), (std::vector<std::int64_t>{B5.Id, B4.Id, B3.Id, B1.Id}));
  // Image 2 went with B2; image 3, kept twice, is stored once.
  EXPECT_EQ(Scalar("select count(*) from backup_images where imei = '352094080000001'"), "2");
  EXPECT_EQ(First.Image(B4), ImageOf(3));
  EXPECT_EQ(First.Image(B5), ImageOf(3));
  EXPECT_THAT(ErrorOf([&] { First.Image(B2); }), HasSubstr(SharedBackupKey(B2.Id)));

  // Kept with a clock set back: the new backup is the oldest, and stays all the same.
  const TBackup Early = First.Keep(ToKeep(kImei, 4, seconds{-60}, "k-6", "Стенд 1", 3));
  EXPECT_EQ(Ids(Second.List(kImei)), (std::vector<std::int64_t>{B5.Id, B4.Id, B3.Id, Early.Id}));
  EXPECT_EQ(First.Image(B3), ImageOf(1));
  EXPECT_EQ(First.Image(Early), ImageOf(4));
  EXPECT_EQ(Scalar("select count(*) from backup_images where imei = '352094080000001'"), "3");
  EXPECT_EQ(Ids(First.List("352094080000002")), std::vector<std::int64_t>{Other.Id});
}

TEST_F(SharedRecords, Tables_AVersion1DatabaseIsUpgradedWithItsRows_ANewerOneIsRefused) {
  const TJobRecord Kept = Record("a-1", kImei);
  const TBackupToKeep Backup = ToKeep(kImei, 1, seconds{0}, "k-1", "Стенд 1");
  TBackup OldBackup;
  {
    TSharedRecords Old(Url);
    Old.Connect(1);
    Old.Append(Kept);
    OldBackup = Old.Keep(Backup);
  }
  const std::string Indexes = "select count(*) from pg_indexes where indexname in "
                              "('jobs_imei_time', 'backups_imei_time_id')";
  EXPECT_EQ(Server.Query("records", "select version from zelmar720_schema order by version"),
            (std::vector<std::vector<std::string>>{{"1"}}));
  EXPECT_EQ(Scalar(Indexes), "0");

  TSharedRecords Current(Url);
  EXPECT_EQ(Current.Read(kImei).Records, std::vector<TJobRecord>{Kept});
  EXPECT_EQ(Ids(Current.List(kImei)), std::vector<std::int64_t>{OldBackup.Id});
  EXPECT_EQ(Current.Image(OldBackup), Backup.Image);
  EXPECT_EQ(Server.Query("records", "select version from zelmar720_schema order by version"),
            (std::vector<std::vector<std::string>>{{"1"}, {"2"}}));
  EXPECT_EQ(Scalar(Indexes), "2");

  Server.Query("records", "insert into zelmar720_schema (version) values (3)");
  TSharedRecords Older(Url);
  EXPECT_THAT(ErrorOf([&] { Older.Append(Record("a-2", kImei)); }), HasSubstr("3"));
  EXPECT_EQ(Scalar("select count(*) from jobs"), "1");
}

TEST_F(SharedRecords, ServerAway_CallsFailInWords_TheSameStoreWorksOnceItIsBack) {
  TSharedRecords Store(Url);
  Store.Append(Record("a-1", kImei));

  Server.Stop();
  EXPECT_THAT(ErrorOf([&] { Store.Append(Record("a-2", kImei)); }), Not(HasSubstr("(no ")));
  EXPECT_THAT(ErrorOf([&] { Store.List(std::nullopt); }), Not(HasSubstr("(no ")));
  Server.Start();
  Store.Append(Record("a-2", kImei, seconds{1}));

  // Restarted between two calls: the next call finds its connection gone and opens another.
  Server.Stop();
  Server.Start();
  Store.Append(Record("a-3", kImei, seconds{2}));
  std::vector<std::string> Kept;
  for (const TJobRecord& Record : Store.Read(kImei).Records)
    Kept.push_back(Record.RecordId);
  EXPECT_EQ(Kept, (std::vector<std::string>{"a-1", "a-2", "a-3"}));
}

TEST_F(SharedRecords, EightWorkstationsAtOnce_EveryRecordOnce_BackupsPrunedToTheLimit) {
  constexpr int kWorkstations = 8, kRecords = 10, kBackups = 6;
  constexpr std::size_t kLimit = 5;
  TSharedRecords Common(Url); // shared by the threads too, as provisioning shares one store
  std::vector<std::string> Errors(kWorkstations);
  std::vector<std::vector<std::int64_t>> Kept(kWorkstations);
  std::vector<std::thread> Threads;
  for (int Station = 0; Station < kWorkstations; ++Station)
    Threads.emplace_back([&, Station] {
      try {
        // The first calls of eight new stores make the tables at once.
        TSharedRecords Own(Url);
        const std::string Name = "Стенд " + std::to_string(Station);
        Own.Append(Record("every-station", kImei));
        for (int I = 0; I < kRecords; ++I) {
          TSharedRecords& Store = I % 2 == 0 ? Own : Common;
          Store.Append(Record(Name + "/" + std::to_string(I), kImei, seconds{I}));
          if (I < kBackups)
            // One time for all: the newest is the one kept last, so the last keep leaves the limit.
            Kept[Station].push_back(
                Store
                    .Keep(ToKeep(kImei, static_cast<std::uint8_t>(I % 3), seconds{0},
                                 Name + "/" + std::to_string(I), Name, kLimit))
                    .Id);
        }
      } catch (const std::exception& AError) {
        Errors[Station] = AError.what();
      }
    });
  for (std::thread& Thread : Threads)
    Thread.join();
  EXPECT_EQ(Errors, std::vector<std::string>(kWorkstations));

  std::multiset<std::string> Ids;
  for (const TJobRecord& Record : Common.Read(std::nullopt).Records)
    Ids.insert(Record.RecordId);
  EXPECT_EQ(Ids.size(), std::size_t{kWorkstations * kRecords + 1});
  EXPECT_EQ(Ids.count("every-station"), 1u);
  EXPECT_EQ(std::set<std::string>(Ids.begin(), Ids.end()).size(), Ids.size());

  std::vector<std::int64_t> Newest;
  for (const auto& Station : Kept)
    Newest.insert(Newest.end(), Station.begin(), Station.end());
  std::sort(Newest.rbegin(), Newest.rend());
  Newest.resize(kLimit);
  EXPECT_EQ(::Ids(Common.List(kImei)), Newest);
  EXPECT_EQ(Scalar("select count(*) from backup_images i where not exists (select 1 from backups "
                   "b where b.imei = i.imei and b.sha256 = i.sha256)"),
            "0");
}

TEST_F(SharedRecords, RoleThatCannotMakeTables_IsSentToTheOwner_ThenWorksWithTheListedRights) {
  Server.Query("records", "revoke create on schema public from public");
  Server.Query("records", "create role clerk login");
  TSharedRecords Clerk("postgresql:///records?host=" + Server.Folder() + "&user=clerk");
  EXPECT_THAT(ErrorOf([&] { Clerk.Append(Record("a-1", kImei)); }), HasSubstr("владел"));

  TSharedRecords(Url).Connect();
  Server.Query("records", "grant select, insert on jobs, backups, backup_images to clerk;"
                          "grant delete on backups, backup_images to clerk;"
                          "grant usage on sequence jobs_id_seq, backups_id_seq to clerk;"
                          "grant select on zelmar720_schema to clerk");
  Clerk.Append(Record("a-1", kImei));
  Clerk.Keep(ToKeep(kImei, 1, seconds{0}, "k-1", "Стенд 1", 1));
  const TBackup Newer = Clerk.Keep(ToKeep(kImei, 2, seconds{1}, "k-2", "Стенд 1", 1));
  EXPECT_EQ(Ids(Clerk.List(kImei)), std::vector<std::int64_t>{Newer.Id});
  EXPECT_EQ(Clerk.Image(Newer), ImageOf(2));
  EXPECT_EQ(Clerk.Read(kImei).Records.size(), 1u);
}

TEST(SharedRecordsUrl, MaskedUrlHidesOnlyThePassword_AMalformedOneIsExplained) {
  const struct {
    const char* Url;
    const char* Masked;
  } Cases[] = {
      {"postgresql://clerk:s3cret@db.example/records",
       "postgresql://clerk:****@db.example/records"},
      {"postgres://clerk:p%40ss@db:5432/records?connect_timeout=3",
       "postgres://clerk:****@db:5432/records?connect_timeout=3"},
      {"postgresql://clerk@db/records?password=s3cret&sslmode=prefer",
       "postgresql://clerk@db/records?password=****&sslmode=prefer"},
      {"postgresql://clerk@db/records?sslmode=prefer&password=s3cret",
       "postgresql://clerk@db/records?sslmode=prefer&password=****"},
      {"host=db dbname=records user=clerk password=s3cret",
       "host=db dbname=records user=clerk password=****"},
      {"password = 'it\\'s s3cret' host=db", "password = **** host=db"},
      {"postgresql:///records?host=/run/postgresql&user=clerk",
       "postgresql:///records?host=/run/postgresql&user=clerk"},
      {"host=/tmp/z720 dbname=records", "host=/tmp/z720 dbname=records"},
      {"postgresql://db.example:5432/records", "postgresql://db.example:5432/records"},
      {"postgresql://clerk:s3cret@[::1]:5432/records",
       "postgresql://clerk:****@[::1]:5432/records"},
      // What libpq reads as a password however it is written.
      {"postgresql://clerk@db/records?pass%77ord=s3cret",
       "postgresql://clerk@db/records?pass%77ord=****"},
      {"postgresql://clerk:s3/cr@et@db/records", "postgresql://clerk:****@db/records"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(MaskedUrl(Case.Url), Case.Masked) << Case.Url;
    EXPECT_EQ(RecordsUrlError(Case.Url), std::nullopt) << Case.Url;
  }

  for (const char* Malformed :
       {"postgresql://db/records?nonsense=1", "host=db password", "host='db",
        "postgresql://clerk@db/records?password=%zzs3cret", "records"}) {
    const auto Error = RecordsUrlError(Malformed);
    ASSERT_TRUE(Error.has_value()) << Malformed;
    EXPECT_THAT(*Error, Not(HasSubstr("s3cret"))) << Malformed;
    EXPECT_FALSE(Error->empty()) << Malformed;
  }
}

TEST(SharedRecordsUrl, NoServer_OrOneThatNeverAnswers_FailsInWordsWithoutThePassword) {
  const TTempFolder Folder;
  TSharedRecords Away("postgresql:///records?host=" + Folder.Path().string() +
                      "&user=clerk&password=s3cret");
  const std::string Error = ErrorOf([&] { Away.Append(Record("a-1", kImei)); });
  EXPECT_THAT(Error, AllOf(Not(HasSubstr("(no ")), Not(HasSubstr("s3cret"))));

  // Takes the connection, never answers: only the default connect timeout ends the wait.
  const int Listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(Listener, 0);
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  const std::string Socket = (Folder.Path() / ".s.PGSQL.5432").string();
  ASSERT_LT(Socket.size(), sizeof Address.sun_path);
  std::copy(Socket.begin(), Socket.end(), Address.sun_path);
  ASSERT_EQ(::bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
  ASSERT_EQ(::listen(Listener, 4), 0);
  TSharedRecords Silent("postgresql:///records?host=" + Folder.Path().string() + "&user=clerk");
  EXPECT_THAT(ErrorOf([&] { Silent.List(std::nullopt); }), Not(HasSubstr("(no ")));
  ::close(Listener);
}

} // namespace
