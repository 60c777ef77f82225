/*
 * Checks WriteFileSafely, WritePrivateFileSafely and CheckFileWritable against real files in a
 * fresh temporary folder per test, each table case in its own subfolder. In the cases shown, a
 * single-named file is replaced whole and a hard-linked file is rewritten in place; symbolic links
 * are followed to the file they name, and folders, FIFOs and device nodes are refused with the
 * system's error code. Snapshot records each entry's type, mode, inode, owner and content, so a
 * refused or failed save can be shown to change nothing and to leave no temporary behind. Helper
 * classes set the umask, a file-size limit or the effective user for one scope and restore them in
 * their destructors.
 */
#include "Configurator/Document/SafeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar {
namespace {

namespace fs = std::filesystem;

// The whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& APath) {
  std::ifstream In(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& APath, const std::string& ABytes) {
  // The temporary stream creates or truncates the file and is flushed and closed at the end of the
  // statement.
  std::ofstream(APath, std::ios::binary | std::ios::trunc) << ABytes;
}

// Uses lstat, so a link is described itself rather than its target; a failed call is reported as a
// test failure and a zeroed stat is returned.
struct stat StatusOf(const fs::path& APath) {
  struct stat Status {};
  EXPECT_EQ(::lstat(APath.c_str(), &Status), 0) << APath;
  return Status;
}

// How the save ended: no error, or the error it reported.
std::error_code SaveError(const fs::path& APath, const std::string& AText) {
  // Only std::system_error is caught, so any other exception escapes and fails the test.
  try {
    WriteFileSafely(APath.string(), std::vector<std::uint8_t>(AText.begin(), AText.end()));
  } catch (const std::system_error& E) {
    return E.code();
  }
  // An empty error_code stands for a save that succeeded.
  return {};
}

// How the check before a save ended.
std::error_code CheckError(const fs::path& APath) {
  try {
    CheckFileWritable(APath.string());
  } catch (const std::system_error& E) {
    return E.code();
  }
  return {};
}

// An expected error, as an error_code of the generic category.
std::error_code Errc(std::errc ACode) { return std::make_error_code(ACode); }

// What a folder entry is: a save that is refused must leave every one of them as it was.
struct TEntry {
  mode_t Mode; // type and permission bits
  ino_t Inode;
  uid_t Owner;
  gid_t Group;
  std::string Content; // of a regular file, or the text of a link
  // Defaulted equality compares all five fields, so a changed mode, a replaced inode, a new owner
  // or altered content each count as a difference.
  bool operator==(const TEntry&) const = default;
};

// Lets gtest print entries when two snapshots differ; the mode is printed in octal.
std::ostream& operator<<(std::ostream& AStream, const TEntry& AEntry) {
  return AStream << "mode " << std::oct << AEntry.Mode << std::dec << ", inode " << AEntry.Inode
                 << ", owner " << AEntry.Owner << ":" << AEntry.Group << ", \"" << AEntry.Content
                 << "\"";
}

// Every entry under AFolder, links not followed and FIFOs not opened.
std::map<std::string, TEntry> Snapshot(const fs::path& AFolder) {
  std::map<std::string, TEntry> Entries;
  // The iterator does not descend through links to folders by default, so such a link is recorded
  // only as a link.
  for (const auto& Item : fs::recursive_directory_iterator(AFolder)) {
    const struct stat Status = StatusOf(Item.path());
    TEntry Entry{Status.st_mode, Status.st_ino, Status.st_uid, Status.st_gid, {}};
    // FIFOs and device nodes get no content, so reading them can never block the snapshot.
    if (S_ISREG(Status.st_mode)) Entry.Content = ReadFile(Item.path());
    if (S_ISLNK(Status.st_mode)) Entry.Content = fs::read_symlink(Item.path()).string();
    // Keyed by the path relative to AFolder, e.g. "sub/real.720", which is how the link cases look
    // entries up.
    Entries.emplace(Item.path().lexically_relative(AFolder).string(), Entry);
  }
  return Entries;
}

class TUmask {
public:
  // umask returns the mask it replaces, which is kept so the destructor can put it back.
  explicit TUmask(mode_t AMask) : FPrevious(::umask(AMask)) {}
  ~TUmask() { ::umask(FPrevious); }

private:
  mode_t FPrevious;
};

// The disk takes no more than ABytes per file from the process (root is not spared this limit).
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t ABytes) {
    struct sigaction Ignore {};
    // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of ending the
    // process.
    Ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &Ignore, &FPreviousAction);
    ::getrlimit(RLIMIT_FSIZE, &FPreviousLimit);
    rlimit Limit = FPreviousLimit;
    // Only the soft limit is lowered, which lets the destructor raise it back to its previous
    // value.
    Limit.rlim_cur = ABytes;
    ::setrlimit(RLIMIT_FSIZE, &Limit);
  }
  // Restores the limit and the handler in reverse order of setting them.
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FPreviousLimit);
    ::sigaction(SIGXFSZ, &FPreviousAction, nullptr);
  }

private:
  struct sigaction FPreviousAction {};
  rlimit FPreviousLimit{};
};

class SafeFile : public testing::Test {
protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests out of each other's
    // folders; leftovers from an earlier run of the same name are removed first.
    Folder =
        fs::temp_directory_path() / ("zelmar-safe-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
  }
  void TearDown() override {
    // Folders a case made read-only must be writable again to be removed.
    for (const auto& Item : fs::recursive_directory_iterator(Folder))
      if (Item.symlink_status().type() == fs::file_type::directory)
        fs::permissions(Item.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(Folder);
  }

  // A fresh folder for one case of a table.
  fs::path CaseFolder(const std::string& AName) {
    // Named after the case's description, which must therefore be unique within its table.
    const fs::path Result = Folder / AName;
    fs::create_directory(Result);
    return Result;
  }

  fs::path Folder;
};

TEST_F(SafeFile, NewOrSingleNamedFile_IsReplacedWhole_KeepingItsPermissions) {
  // With umask 002 a new file made in the ordinary way would be group-writable; the expected 0600
  // shows the save sets the mode itself.
  const TUmask Mask(002);
  const struct {
    const char* What;
    std::string Name;
    bool Exists;
  } Cases[] = {
      {"new", "car.720", false},
      {"existing", "car.720", true},
      {"existing, 249-byte name", std::string(249, 'a'), true},
      {"new, 255-byte name", std::string(255, 'b'), false},
      {"existing, 255-byte name", std::string(255, 'c'), true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    const fs::path Target = Here / Case.Name;
    int Reader = -1;
    if (Case.Exists) {
      // Longer than the new content, so a rewrite without truncation would leave its tail visible.
      WriteFile(Target, "the old content, longer than the new");
      ASSERT_EQ(::chmod(Target.c_str(), 0604), 0);
      // Held open across the save, so the old file's content can be read afterwards through it.
      Reader = ::open(Target.c_str(), O_RDONLY);
      ASSERT_GE(Reader, 0);
    }

    EXPECT_EQ(SaveError(Target, "new content"), std::error_code());

    EXPECT_EQ(ReadFile(Target), "new content");
    // A new file is the owner's alone whatever the umask; an existing one keeps its mode.
    EXPECT_EQ(StatusOf(Target).st_mode & 07777, Case.Exists ? 0604u : 0600u);
    EXPECT_EQ(Snapshot(Here).size(), 1u) << "no temporary file left";
    if (Reader >= 0) {
      // Replaced, not rewritten: whoever had the old file open never sees a mix of both.
      char Old[64] = {};
      // Reads from offset 0 of the descriptor opened before the save, which still refers to the
      // old file.
      EXPECT_GT(::pread(Reader, Old, sizeof Old - 1, 0), 0);
      EXPECT_STREQ(Old, "the old content, longer than the new");
      ::close(Reader);
    }
  }
}

TEST_F(SafeFile, PrivateSave_LeavesTheFileToItsOwnerOnly_WhateverItWas) {
  // umask 0, so only the save itself can account for the final 0600 mode.
  const TUmask Mask(0);
  const struct {
    const char* What;
    int OldMode; // -1: no file yet
    bool HardLinked;
  } Cases[] = {
      {"new", -1, false},
      {"readable by all", 0644, false},
      {"hard-linked, readable by all", 0666, true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    const fs::path Target = Here / "traffic.txt";
    if (Case.OldMode >= 0) {
      WriteFile(Target, "old");
      ASSERT_EQ(::chmod(Target.c_str(), static_cast<mode_t>(Case.OldMode)), 0);
    }
    // A second name for the same file; both names remain after the save, hence the count of two
    // below.
    if (Case.HardLinked) fs::create_hard_link(Target, Here / "other name");

    WritePrivateFileSafely(Target.string(), std::vector<std::uint8_t>{'n', 'e', 'w'});

    EXPECT_EQ(ReadFile(Target), "new");
    EXPECT_EQ(StatusOf(Target).st_mode & 07777, 0600u);
    EXPECT_EQ(Snapshot(Here).size(), Case.HardLinked ? 2u : 1u) << "no temporary file left";
  }
}

TEST_F(SafeFile, HardLinkedFile_IsRewrittenInPlace_SoEveryNameSeesTheNewContent) {
  const struct {
    const char* What;
    std::string Old, New;
  } Cases[] = {
      {"shrinks", std::string(10000, 'o'), "new content"},
      {"grows", "old", std::string(10000, 'n')},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    WriteFile(Here / "car.720", Case.Old);
    fs::create_hard_link(Here / "car.720", Here / "other-name.720");
    // Taken before the save to show afterwards that the same file was written, not a new one put
    // in its place.
    const ino_t Inode = StatusOf(Here / "car.720").st_ino;

    EXPECT_EQ(SaveError(Here / "car.720", Case.New), std::error_code());

    EXPECT_EQ(ReadFile(Here / "other-name.720"), Case.New);
    EXPECT_EQ(ReadFile(Here / "car.720"), Case.New);
    EXPECT_EQ(StatusOf(Here / "car.720").st_ino, Inode);
    // Still two names: the hard link was not broken by the save.
    EXPECT_EQ(StatusOf(Here / "car.720").st_nlink, 2u);
    EXPECT_EQ(Snapshot(Here).size(), 2u) << "no temporary file left";
  }
}

TEST_F(SafeFile, FailedWrite_LeavesTheOldFileAndNoTemporary) {
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Prepare;
  } Cases[] = {
      {"new", [](const fs::path&) {}},
      {"single name", [](const fs::path& AHere) { WriteFile(AHere / "car.720", "old"); }},
      {"hard-linked",
       [](const fs::path& AHere) {
         WriteFile(AHere / "car.720", "old");
         fs::create_hard_link(AHere / "car.720", AHere / "other-name.720");
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    Case.Prepare(Here);
    // Taken before the limit is set, so it records the folder as the failed save must leave it.
    const auto Before = Snapshot(Here);
    std::error_code Error;
    {
      // The limit covers only the save, so the snapshots around it are taken without it.
      const TFileSizeLimit Limit(100);
      // 8192 bytes are far above the 100-byte limit, so the write fails midway.
      Error = SaveError(Here / "car.720", std::string(8192, 'n'));
    }
    // With SIGXFSZ ignored, the limit shows up as file_too_large.
    EXPECT_EQ(Error, Errc(std::errc::file_too_large));
    EXPECT_EQ(Snapshot(Here), Before);
  }
}

TEST_F(SafeFile, SymbolicLink_StaysALink_AndTheFileItPointsToGetsTheContent) {
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Prepare;
    const char* Reached; // the file that gets the content, relative to the case folder
  } Cases[] = {
      {"absolute link",
       [](const fs::path& AHere) {
         WriteFile(AHere / "real.720", "old");
         fs::create_symlink(AHere / "real.720", AHere / "link.720");
       },
       "real.720"},
      // Relative to the link's folder, not to the current one.
      {"relative link into a subfolder",
       [](const fs::path& AHere) {
         fs::create_directory(AHere / "sub");
         WriteFile(AHere / "sub" / "real.720", "old");
         fs::create_symlink("sub/real.720", AHere / "link.720");
       },
       "sub/real.720"},
      {"link to a link",
       [](const fs::path& AHere) {
         fs::create_directory(AHere / "sub");
         WriteFile(AHere / "real.720", "old");
         fs::create_symlink("../real.720", AHere / "sub" / "middle.720");
         fs::create_symlink("sub/middle.720", AHere / "link.720");
       },
       "real.720"},
      // A dangling link is kept working: the file it names is created.
      {"dangling link",
       [](const fs::path& AHere) { fs::create_symlink("missing.720", AHere / "link.720"); },
       "missing.720"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    Case.Prepare(Here);
    // Starts as the snapshot before the save, with only the reached file's entry swapped for its
    // state afterwards, so every link and other entry must be unchanged.
    auto Expected = Snapshot(Here);

    EXPECT_EQ(SaveError(Here / "link.720", "new"), std::error_code());

    EXPECT_EQ(ReadFile(Here / Case.Reached), "new");
    auto After = Snapshot(Here);
    ASSERT_TRUE(After.contains(Case.Reached));
    // The reached file may be new or rewritten, so its inode and content are taken from the after
    // snapshot.
    Expected[Case.Reached] = After[Case.Reached];
    EXPECT_EQ(After, Expected) << "the links as they were, no temporary file left";
  }
}

TEST_F(SafeFile, TargetThatCannotHoldTheFile_IsRefusedWithTheSystemsReason_AndLeftAlone) {
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Prepare;
    const char* Target; // in the case folder
    std::errc Error;
  } Cases[] = {
      {"missing folder", [](const fs::path&) {}, "nowhere/car.720",
       std::errc::no_such_file_or_directory},
      {"dangling link into a missing folder",
       [](const fs::path& AHere) { fs::create_symlink("nowhere/missing.720", AHere / "car.720"); },
       "car.720", std::errc::no_such_file_or_directory},
      {"link loop", [](const fs::path& AHere) { fs::create_symlink("car.720", AHere / "car.720"); },
       "car.720", std::errc::too_many_symbolic_link_levels},
      {"folder",
       [](const fs::path& AHere) {
         fs::create_directory(AHere / "car.720");
         WriteFile(AHere / "car.720" / "inside", "kept");
       },
       "car.720", std::errc::is_a_directory},
      {"link to a folder",
       [](const fs::path& AHere) {
         fs::create_directory(AHere / "folder");
         fs::create_symlink("folder", AHere / "car.720");
       },
       "car.720", std::errc::is_a_directory},
      {"FIFO",
       [](const fs::path& AHere) { ASSERT_EQ(::mkfifo((AHere / "car.720").c_str(), 0644), 0); },
       "car.720", std::errc::not_supported},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    Case.Prepare(Here);
    const auto Before = Snapshot(Here);

    EXPECT_EQ(CheckError(Here / Case.Target), Errc(Case.Error)) << "the check says it first";
    EXPECT_EQ(Snapshot(Here), Before);
    // The save gives the same refusal as the check and also leaves the folder unchanged.
    EXPECT_EQ(SaveError(Here / Case.Target, "new"), Errc(Case.Error));

    EXPECT_EQ(Snapshot(Here), Before);
  }
}

TEST_F(SafeFile, CheckingAWritableTarget_PassesAndChangesNothing) {
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Prepare;
  } Cases[] = {
      {"missing file", [](const fs::path&) {}},
      {"file", [](const fs::path& AHere) { WriteFile(AHere / "car.720", "old"); }},
      {"link to a missing file",
       [](const fs::path& AHere) { fs::create_symlink("real.720", AHere / "car.720"); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    Case.Prepare(Here);
    const auto Before = Snapshot(Here);

    EXPECT_EQ(CheckError(Here / "car.720"), std::error_code());

    EXPECT_EQ(Snapshot(Here), Before) << "nothing made, nothing left";
  }
}

TEST_F(SafeFile, Fifo_IsNeverOpenedForWriting) {
  const fs::path Fifo = Folder / "pipe.720";
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0644), 0);
  // With a reader there, opening the FIFO for writing would not hang this test but be seen.
  const int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);

  EXPECT_EQ(SaveError(Fifo, "new"), Errc(std::errc::not_supported));

  // A writer that came and went, even without writing, shows as a hang-up to the reader.
  pollfd Poll{Reader, POLLIN, 0};
  // A zero timeout with no events means no POLLHUP, so nothing opened the FIFO for writing during
  // the save.
  EXPECT_EQ(::poll(&Poll, 1, 0), 0) << "opened for writing: events " << Poll.revents;
  ::close(Reader);
  EXPECT_TRUE(S_ISFIFO(StatusOf(Fifo).st_mode));
}

TEST_F(SafeFile, DeviceNode_IsRefusedAndStaysADevice) {
  fs::path Device = "/dev/null";
  if (::geteuid() == 0) {
    // Root could replace the system's own node if the save went wrong: use a copy of it.
    Device = Folder / "null";
    // A character device with the same numbers as the system's null device, made in the test's own
    // folder.
    if (::mknod(Device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
      GTEST_SKIP() << "no device node can be made here: " << std::strerror(errno);
  }
  const struct stat Before = StatusOf(Device);

  EXPECT_EQ(SaveError(Device, "new"), Errc(std::errc::not_supported));

  const struct stat After = StatusOf(Device);
  EXPECT_TRUE(S_ISCHR(After.st_mode));
  // Same inode and device numbers: the node was neither replaced nor turned into a regular file.
  EXPECT_EQ(After.st_ino, Before.st_ino);
  EXPECT_EQ(After.st_rdev, Before.st_rdev);
}

TEST_F(SafeFile, WhatTheUserMayNotWrite_IsRefusedWithPermissionDenied_AndLeftAlone) {
  // root would pass every permission check, so none of these cases could fail for it.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write everything";
  const struct {
    const char* What;
    std::function<void(const fs::path&)> Prepare;
  } Cases[] = {
      {"read-only file",
       [](const fs::path& AHere) {
         WriteFile(AHere / "car.720", "old");
         fs::permissions(AHere / "car.720",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
      {"read-only hard-linked file",
       [](const fs::path& AHere) {
         WriteFile(AHere / "car.720", "old");
         fs::create_hard_link(AHere / "car.720", AHere / "other-name.720");
         fs::permissions(AHere / "car.720", fs::perms::owner_read);
       }},
      {"link to a read-only file",
       [](const fs::path& AHere) {
         WriteFile(AHere / "real.720", "old");
         fs::permissions(AHere / "real.720", fs::perms::owner_read);
         fs::create_symlink("real.720", AHere / "car.720");
       }},
      {"writable file in a read-only folder",
       [](const fs::path& AHere) {
         WriteFile(AHere / "car.720", "old");
         // Read and search only: the file can be reached, but no entry can be created, removed or
         // renamed in the folder, so the save has nowhere to put a temporary.
         fs::permissions(AHere, fs::perms::owner_read | fs::perms::owner_exec);
       }},
      {"new file in a read-only folder",
       [](const fs::path& AHere) {
         fs::permissions(AHere, fs::perms::owner_read | fs::perms::owner_exec);
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    const fs::path Here = CaseFolder(Case.What);
    Case.Prepare(Here);
    const auto Before = Snapshot(Here);

    // The check and the save report the same refusal, and both leave the folder unchanged.
    EXPECT_EQ(CheckError(Here / "car.720"), Errc(std::errc::permission_denied));
    EXPECT_EQ(SaveError(Here / "car.720", "new"), Errc(std::errc::permission_denied));

    EXPECT_EQ(Snapshot(Here), Before);
  }
}

// Until the end of its scope the process acts as another user (it needs root to come back).
class TActingAs {
public:
  // root's seteuid keeps the saved set-user-ID at 0, which is what lets the destructor switch
  // back.
  explicit TActingAs(uid_t AUser) { EXPECT_EQ(::seteuid(AUser), 0); }
  ~TActingAs() { EXPECT_EQ(::seteuid(0), 0); }
};

TEST_F(SafeFile, AnotherUsersFile_KeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  // A user id other than root, used as both owner and group.
  constexpr uid_t kOther = 65534;
  const fs::path Here = CaseFolder("by root");
  WriteFile(Here / "car.720", "old");
  ASSERT_EQ(::chown((Here / "car.720").c_str(), kOther, kOther), 0);
  ASSERT_EQ(::chmod((Here / "car.720").c_str(), 0640), 0);

  // Saved as root: the file must end with its old owner, group and mode.
  EXPECT_EQ(SaveError(Here / "car.720", "new"), std::error_code());

  EXPECT_EQ(ReadFile(Here / "car.720"), "new");
  EXPECT_EQ(StatusOf(Here / "car.720").st_uid, kOther);
  EXPECT_EQ(StatusOf(Here / "car.720").st_gid, kOther);
  EXPECT_EQ(StatusOf(Here / "car.720").st_mode & 07777, 0640u);
  EXPECT_EQ(Snapshot(Here).size(), 1u) << "no temporary file left";

  // A user who may write root's file, but could not give a replacement to root, writes into it.
  const fs::path Shared = CaseFolder("by another user");
  // The folder is open to all, so the other user could create a temporary in it, yet the save must
  // write in place since a replacement would belong to that user.
  fs::permissions(Shared, fs::perms::all);
  WriteFile(Shared / "car.720", "old");
  ASSERT_EQ(::chmod((Shared / "car.720").c_str(), 0666), 0);
  const ino_t Inode = StatusOf(Shared / "car.720").st_ino;
  std::error_code Error;
  {
    const TActingAs Other(kOther);
    Error = SaveError(Shared / "car.720", "new");
  }
  EXPECT_EQ(Error, std::error_code());
  EXPECT_EQ(ReadFile(Shared / "car.720"), "new");
  EXPECT_EQ(StatusOf(Shared / "car.720").st_uid, 0u);
  // The same inode shows the file was written in place rather than replaced.
  EXPECT_EQ(StatusOf(Shared / "car.720").st_ino, Inode);
  EXPECT_EQ(Snapshot(Shared).size(), 1u) << "no temporary file left";
}

// The number of a process that has just ended: no live process has it.
pid_t EndedProcess() {
  const pid_t Child = ::fork();
  // The child exits at once without running any test code.
  if (Child == 0) ::_exit(0);
  ::waitpid(Child, nullptr, 0);
  return Child;
}

// Makes APath look untouched for two minutes, without following a link.
void Age(const fs::path& APath) {
  timespec Times[2];
  ::clock_gettime(CLOCK_REALTIME, &Times[0]);
  // Access and modification times are both set to the same moment, 120 seconds in the past.
  Times[0].tv_sec -= 120;
  Times[1] = Times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, APath.c_str(), Times, AT_SYMLINK_NOFOLLOW), 0) << APath;
}

TEST_F(SafeFile, TemporaryLeftByAKilledSave_IsClearedByTheNextSaveThere_AndNothingElse) {
  const std::string Dead = std::to_string(EndedProcess());
  // The parent process, alive for as long as this test runs.
  const std::string Live = std::to_string(::getppid());
  const struct {
    std::string Name;
    bool Old;
    bool Cleared;
  } Cases[] = {
      {".z720-" + Dead + "-a1B2c3", true, true},
      {".z720-" + Dead + "-d4E5f6", false, false}, // maybe still being written
      {".z720-" + Live + "-g7H8i9", true, false},  // its process lives
      {".z720-" + std::to_string(::getpid()) + "-j0K1l2", true, false},
      {".z720-m3N4o5", true, false},            // no process in the name
      {".z720-" + Dead + "-p6Q7", true, false}, // not a temporary's name
      {".z720-" + Dead + "x-r8S9t0", true, false},
      {"x.z720-" + Dead + "-u1V2w3", true, false},
      {"car.720~", true, false},
  };
  // Only the first case is cleared: an old regular file named ".z720-", a pid with no live
  // process, a dash and six letters or digits; a recent file, a live or own pid, no pid, a
  // four-character suffix, or extra text after the pid or before the dot keep it.
  const fs::path Here = CaseFolder("leftovers");
  for (const auto& Case : Cases) {
    WriteFile(Here / Case.Name, "left");
    if (Case.Old) Age(Here / Case.Name);
  }
  // Only regular files: what a link points to, and a folder, are none of the save's.
  const std::string Link = ".z720-" + Dead + "-x4Y5z6";
  const std::string Folder = ".z720-" + Dead + "-z7A8b9";
  // Links and folders are aged too, so only their type can be what keeps them.
  fs::create_symlink("car.720~", Here / Link);
  fs::create_directory(Here / Folder);
  Age(Here / Link);
  Age(Here / Folder);
  const fs::path Elsewhere = CaseFolder("elsewhere");
  // An old leftover with a dead pid in another folder, which a save in Here must not touch.
  WriteFile(Elsewhere / (".z720-" + Dead + "-c0D1e2"), "left");
  Age(Elsewhere / (".z720-" + Dead + "-c0D1e2"));

  EXPECT_EQ(SaveError(Here / "car.720", "new"), std::error_code());

  EXPECT_EQ(ReadFile(Here / "car.720"), "new");
  for (const auto& Case : Cases)
    EXPECT_EQ(fs::exists(Here / Case.Name), !Case.Cleared) << Case.Name;
  EXPECT_TRUE(fs::is_symlink(Here / Link));
  EXPECT_TRUE(fs::is_directory(Here / Folder));
  EXPECT_EQ(Snapshot(Elsewhere).size(), 1u) << "another folder's leftovers stay";
}

} // namespace
} // namespace Zelmar
