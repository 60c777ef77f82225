/*
 * Tests where the records folder lies, how missing folders are made private, and how TBackupStore
 * keeps, names, lists and prunes unit images. The fixture gives each test a fresh temporary folder
 * with a store rooted at data/backups inside it. Helpers build images of kConfigSize bytes of one
 * value, read files back and report permission bits. Backups go into a folder per IMEI and are
 * named by their UTC second, with a sequence suffix when the name is taken. They are listed newest
 * first and pruned to a limit that can be saved on the root for later stores to read.
 */
#include "Configurator/Records/Backups.h"

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace Zelmar {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 2023-11-14T22:13:20Z.
const auto kTime = std::chrono::system_clock::from_time_t(1700000000);
// Fifteen digits, a sound IMEI, whose folder name is the IMEI itself.
const std::string kImei = "356938035643809";

// Every byte equals AFill, so reading a file back shows which Keep call wrote it.
std::vector<std::uint8_t> Image(std::uint8_t AFill) {
  return std::vector<std::uint8_t>(kConfigSize, AFill);
}

std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& APath, const std::string& ABytes) {
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << ABytes;
}

// Masking with 07777 drops the file type but keeps permission and special bits, so results compare
// directly with 0700 or 0600.
mode_t ModeOf(const fs::path& APath) {
  struct stat Status {};
  EXPECT_EQ(::stat(APath.c_str(), &Status), 0) << APath;
  return Status.st_mode & 07777;
}

// Pairs of IMEI and file name make lists comparable without the temporary root in them.
std::vector<std::string> Names(const std::vector<TBackup>& ABackups) {
  std::vector<std::string> Result;
  for (const TBackup& Backup : ABackups)
    Result.push_back(Backup.Imei + "/" + fs::path(Backup.Path).filename().string());
  return Result;
}

class BackupStoreTest : public ::testing::Test {
protected:
  TTempFolder FTemp;
  // Neither data nor backups exists when the fixture starts; the mode checks later show how they
  // come out.
  fs::path FRoot = FTemp.Path() / "data" / "backups";
  TBackupStore FStore{FRoot.string()};
};

// The XDG data home is used only when set, non-empty and absolute. Otherwise the folder falls back
// to .local/share under the home given.
TEST(DataFolderTest, FollowsTheXdgRule) {
  const struct {
    const char* Xdg;
    std::string Expected;
  } Cases[] = {
      {"/srv/data", "/srv/data/Zelmar720"},
      {nullptr, "/home/u/.local/share/Zelmar720"},
      {"", "/home/u/.local/share/Zelmar720"},
      {"relative/data", "/home/u/.local/share/Zelmar720"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(DataFolderFrom(Case.Xdg, "/home/u"), Case.Expected)
        << (Case.Xdg ? Case.Xdg : "unset");
}

// The folders made for the records are the owner's alone whatever the umask (they hold access
// codes); folders that were there keep their mode; what stands in the way is named.
TEST(DataFolderTest, MakesTheMissingFoldersPrivateAndLeavesTheOthersAlone) {
  TTempFolder Temp;
  const fs::path Shared = Temp.Path() / "shared";
  fs::create_directory(Shared);
  fs::permissions(Shared, fs::perms(0755));
  // With umask 0000 a plainly made folder would be open to all, and with 0077 it would already be
  // private. In every case each folder made must be exactly 0700.
  for (const mode_t Umask : {0000, 0022, 0077}) {
    SCOPED_TRACE(Umask);
    // std::to_string prints the umask in decimal, so 0022 makes a folder named 18.
    const fs::path Folder = Shared / std::to_string(Umask) / "Zelmar720" / "backups";
    const mode_t Before = ::umask(Umask);
    MakeFolders(Folder.string());
    MakeFolders(Folder.string()); // made already: nothing to do
    ::umask(Before);
    // Walks up from backups to just below Shared, so every folder MakeFolders made is checked, the
    // umask-named one included.
    for (fs::path Made = Folder; Made != Shared; Made = Made.parent_path())
      EXPECT_EQ(ModeOf(Made), 0700u) << Made;
    EXPECT_EQ(ModeOf(Shared), 0755u);
  }
  // A regular file stands in the path, so MakeFolders must fail with not_a_directory. what() is
  // the path that failed, a colon and the code's message: the file itself when it is the target,
  // or the first folder that could not be made beneath it.
  const fs::path File = Temp.Path() / "file";
  WriteFile(File, "kept");
  const struct {
    fs::path Folder;
    fs::path Named;
  } Cases[] = {
      {File, File},
      {File / "Zelmar720" / "backups", File / "Zelmar720"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Folder);
    try {
      MakeFolders(Case.Folder.string());
      ADD_FAILURE() << "made";
    } catch (const std::system_error& E) {
      EXPECT_EQ(E.code(), std::errc::not_a_directory);
      EXPECT_EQ(std::string(E.what()), Case.Named.string() + ": " + E.code().message());
    }
  }
  // The file in the way is left with its content.
  EXPECT_EQ(ReadFile(File), "kept");
}

// A dead modem reports no IMEI, a damaged one anything: the unit's backups still have a folder of
// their own, inside the store, and are found again by the same IMEI.
TEST_F(BackupStoreTest, AUnitWithoutASoundImeiKeepsItsBackupsInAFolderOfItsOwnInsideTheStore) {
  // None of these passes IsValidImei: empty, path parts, letters, 21 digits, a slash, a leading
  // space, a newline and a 300-character name.
  const std::vector<std::string> Odd = {
      "",   "../x",      "12a", "123456789012345678901", "/", " 1", "1/2",
      "..", "imei-3132", "\n",  std::string(300, 'z')};
  std::set<std::string> Folders;
  for (const std::string& Imei : Odd) {
    SCOPED_TRACE(Imei);
    EXPECT_FALSE(IsValidImei(Imei));
    const TBackup Kept = FStore.Keep(Imei, Image(3), kTime);
    const fs::path Folder = fs::path(Kept.Path).parent_path();
    // canonical resolves dot-dot parts and links, so a folder that escaped the root or lay deeper
    // inside it would fail this parent check.
    EXPECT_EQ(fs::canonical(Folder).parent_path(), fs::canonical(FRoot));
    EXPECT_TRUE(Folders.insert(Folder.filename().string()).second) << "a folder of its own";
    // Newest finds the backup again from the same raw IMEI, so the folder name must be derived the
    // same way on every call.
    const auto Newest = FStore.Newest(Imei);
    ASSERT_TRUE(Newest);
    EXPECT_EQ(Newest->Path, Kept.Path);
  }
  // Listed by the IMEI the unit gave, beside a sound one's; none stays out.
  FStore.Keep(kImei, Image(4), kTime);
  std::set<std::string> Listed;
  for (const TBackup& Backup : FStore.List())
    Listed.insert(Backup.Imei);
  // List gives back the IMEI each folder stands for. Every odd IMEI returns as given except the
  // 300-character one, which is cut to 120 characters.
  std::set<std::string> Expected(Odd.begin(), Odd.end());
  Expected.erase(std::string(300, 'z'));
  Expected.insert(std::string(120, 'z')); // as much as a name holds
  Expected.insert(kImei);
  EXPECT_EQ(Listed, Expected);
  // A digit IMEI keeps its plain folder, which no odd one's name can take.
  EXPECT_EQ(UnitFolderName("12"), "12");
  EXPECT_EQ(FStore.List("12").size(), 0u);
  // One digit and twenty digits both pass, while 21 digits was refused above.
  for (const std::string Imei : {"1", "12345678901234567890"})
    EXPECT_TRUE(IsValidImei(Imei));
  // An image one byte short of kConfigSize is refused before anything is written.
  EXPECT_THROW(FStore.Keep(kImei, std::vector<std::uint8_t>(kConfigSize - 1), kTime),
               std::invalid_argument);
}

TEST_F(BackupStoreTest, NamesByUtcTimeAndKeepsTheCodesPrivate) {
  // The 300 ms are dropped: both the name and Time hold only the whole second.
  const TBackup Backup = FStore.Keep(kImei, Image(7), kTime + 300ms);
  EXPECT_EQ(fs::path(Backup.Path), FRoot / kImei / "20231114-221320.720");
  EXPECT_EQ(Backup.Time, kTime);
  EXPECT_EQ(ReadFile(Backup.Path), std::string(kConfigSize, '\7'));
  // The store root and the unit folder come out 0700, and the image file 0600.
  EXPECT_EQ(ModeOf(FRoot / kImei), 0700u);
  EXPECT_EQ(ModeOf(FRoot), 0700u);
  EXPECT_EQ(ModeOf(Backup.Path), 0600u);
}

TEST_F(BackupStoreTest, NeverOverwritesABackup) {
  // A foreign file already holds the plain name, so Keep has to try further names instead of
  // replacing it.
  fs::create_directories(FRoot / kImei);
  // Someone else's file under the first name, not even an image.
  WriteFile(FRoot / kImei / "20231114-221320.720", "foreign");

  const TBackup First = FStore.Keep(kImei, Image(1), kTime);
  const TBackup Second = FStore.Keep(kImei, Image(2), kTime);
  // The first free sequence is 2 and the next 3, so a taken name is never reused.
  EXPECT_EQ(fs::path(First.Path).filename(), "20231114-221320-2.720");
  EXPECT_EQ(fs::path(Second.Path).filename(), "20231114-221320-3.720");
  EXPECT_EQ(ReadFile(FRoot / kImei / "20231114-221320.720"), "foreign");
  EXPECT_EQ(ReadFile(First.Path), std::string(kConfigSize, '\1'));
  EXPECT_EQ(ReadFile(Second.Path), std::string(kConfigSize, '\2'));
  // The seven-byte foreign file is not listed. The same-second backups are ordered by sequence,
  // highest first.
  EXPECT_EQ(Names(FStore.List(kImei)),
            (std::vector<std::string>{kImei + "/20231114-221320-3.720",
                                      kImei + "/20231114-221320-2.720"}));
}

TEST_F(BackupStoreTest, ConcurrentKeepersInTheSameSecondNeverShareAName) {
  // Two separate store objects on one root each keep 20 images in the same second. That must give
  // 40 distinct paths, each holding its own writer's bytes, so names are reserved across stores
  // and not only within one.
  constexpr int kEach = 20;
  std::vector<std::string> Paths[2];
  std::vector<std::thread> Threads;
  for (int T = 0; T < 2; ++T)
    Threads.emplace_back([&, T] {
      TBackupStore Store(FRoot.string());
      for (int I = 0; I < kEach; ++I)
        Paths[T].push_back(Store.Keep(kImei, Image(static_cast<std::uint8_t>(T + 1)), kTime).Path);
    });
  for (std::thread& Thread : Threads)
    Thread.join();
  std::set<std::string> All(Paths[0].begin(), Paths[0].end());
  All.insert(Paths[1].begin(), Paths[1].end());
  EXPECT_EQ(All.size(), 2u * kEach);
  for (int T = 0; T < 2; ++T)
    for (const std::string& Path : Paths[T])
      EXPECT_EQ(ReadFile(Path), std::string(kConfigSize, static_cast<char>(T + 1))) << Path;
}

TEST_F(BackupStoreTest, PruningKeepsTheNewestAndLeavesForeignFilesAlone) {
  const fs::path Unit = FRoot / kImei;
  fs::create_directories(Unit);
  // Older than every backup, but no backups: another name, the wrong size, a save's temporary.
  WriteFile(Unit / "notes.txt", std::string(kConfigSize, 'n'));
  WriteFile(Unit / "20000101-000000.720", "short");
  WriteFile(Unit / ".z720-AbCdEf", std::string(kConfigSize, 't'));
  WriteFile(Unit / "20001301-000000.720", std::string(kConfigSize, 'd')); // no month 13
  // With limit 3 there are six keeps: five an hour apart, then one more in the newest second.
  FStore.SetLimit(3);
  for (int I = 0; I < 5; ++I)
    FStore.Keep(kImei, Image(1), kTime + std::chrono::hours(I));
  FStore.Keep(kImei, Image(1), kTime + 4h); // the newest: same second, sequence 2

  // Only the three newest backups remain, the sequence-2 one first. The four foreign files are not
  // counted toward the limit and are not removed.
  EXPECT_EQ(Names(FStore.List(kImei)), (std::vector<std::string>{kImei + "/20231115-021320-2.720",
                                                                 kImei + "/20231115-021320.720",
                                                                 kImei + "/20231115-011320.720"}));
  for (const char* Foreign :
       {"notes.txt", "20000101-000000.720", ".z720-AbCdEf", "20001301-000000.720"})
    EXPECT_TRUE(fs::exists(Unit / Foreign)) << Foreign;
  EXPECT_THROW(FStore.SetLimit(0), std::invalid_argument);
}

TEST_F(BackupStoreTest, NeitherTheNewBackupNorTheSparedFileIsPruned) {
  // Oldest is named at kTime, while the backups named 48 and 72 hours later sort as the newest of
  // all.
  const TBackup Oldest = FStore.Keep(kImei, Image(1), kTime);
  // Named in the future (a clock set back since, or another machine's): sorts newest.
  FStore.Keep(kImei, Image(2), kTime + 48h);
  FStore.Keep(kImei, Image(3), kTime + 72h);
  FStore.SetLimit(2);
  // The last argument spares Oldest. With limit 2, the spared file and the new one take both
  // places, so the two later-named backups are pruned.
  const TBackup Kept = FStore.Keep(kImei, Image(4), kTime + 1h, Oldest.Path);
  EXPECT_EQ(Names(FStore.List(kImei)), (std::vector<std::string>{kImei + "/20231114-231320.720",
                                                                 kImei + "/20231114-221320.720"}))
      << "the spared file and the new one take the places first";
  EXPECT_EQ(Kept.Path, (FRoot / kImei / "20231114-231320.720").string());
}

TEST_F(BackupStoreTest, ASavedLimitHoldsForEveryLaterStoreOnTheRoot) {
  // A root with no saved limit gives the default.
  EXPECT_EQ(TBackupStore(FRoot.string()).Limit(), TBackupStore::kDefaultLimit);
  // SaveLimit writes a file named limit on the root, and every store built on that root afterwards
  // reads it.
  FStore.SaveLimit(2);
  TBackupStore Later(FRoot.string());
  EXPECT_EQ(Later.Limit(), 2u);
  for (int I = 0; I < 3; ++I)
    Later.Keep(kImei, Image(1), kTime + std::chrono::hours(I));
  // Three keeps under the saved limit of 2 leave two.
  EXPECT_EQ(Later.List(kImei).size(), 2u);
  EXPECT_EQ(Later.List().size(), 2u) << "the saved limit is no unit";

  // A limit file damaged or out of range is no limit: the default holds.
  for (const char* Damaged : {"", "abc\n", "0\n", "1000001\n", "-5\n"}) {
    WriteFile(FRoot / "limit", Damaged);
    EXPECT_EQ(TBackupStore(FRoot.string()).Limit(), TBackupStore::kDefaultLimit) << Damaged;
  }
  // SaveLimit throws for any value above kMaximalLimit.
  EXPECT_THROW(FStore.SaveLimit(TBackupStore::kMaximalLimit + 1), std::invalid_argument);
  EXPECT_EQ(TBackupStore(FRoot.string()).Limit(), TBackupStore::kDefaultLimit)
      << "a refused limit is not saved";
}

TEST_F(BackupStoreTest, ListsAllUnitsNewestFirst) {
  // An empty store lists nothing, and Newest returns nothing for any IMEI.
  EXPECT_TRUE(FStore.List().empty());
  EXPECT_FALSE(FStore.Newest(kImei));

  FStore.Keep("111", Image(1), kTime + 2s);
  FStore.Keep("222", Image(2), kTime + 1s);
  FStore.Keep("222", Image(3), kTime + 3s);
  FStore.Keep("111", Image(4), kTime);
  // This folder is not how any unit's folder is named, so its full-size, well-named file is left
  // out of every list.
  fs::create_directories(FRoot / "not-a-unit");
  WriteFile(FRoot / "not-a-unit" / "20991231-235959.720", std::string(kConfigSize, 'x'));

  // The list across units is merged by time, newest first, whatever order Keep was called in.
  EXPECT_EQ(Names(FStore.List()),
            (std::vector<std::string>{"222/20231114-221323.720", "111/20231114-221322.720",
                                      "222/20231114-221321.720", "111/20231114-221320.720"}));
  EXPECT_EQ(Names(FStore.List("111")),
            (std::vector<std::string>{"111/20231114-221322.720", "111/20231114-221320.720"}));
  const auto Newest = FStore.Newest("222");
  ASSERT_TRUE(Newest);
  EXPECT_EQ(Newest->Time, kTime + 3s);
  // Size is the backup file's length in bytes.
  EXPECT_EQ(Newest->Size, kConfigSize);
  EXPECT_EQ(ReadFile(Newest->Path), std::string(kConfigSize, '\3'));
}

} // namespace
} // namespace Zelmar
