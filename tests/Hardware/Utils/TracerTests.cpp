/*
 * Checks the tracer's file output, then module-version formatting and comparison, the module's own
 * path and version, and thread names. Each fixture test gives a tracer its own temporary file,
 * traces into it, and reads it back through Lines(), which checks and strips every CR LF ending.
 * The first line that reaches the file in a run is preceded by a version line, when a version is
 * given, and a start line. VersionRequired stays true until something is actually written. The
 * thread tests compare the names kept by the thread factory with those the system shows under
 * /proc.
 */
#include "Common/Check.h"
#include "Hardware/Utils/ModuleInfo.h"
#include "Hardware/Utils/ProcessInfo.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/ThreadFactory.h"
#include "Hardware/Utils/Tracer.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Zelmar {
namespace {

// A tracer writing to a fresh file of its own.
class TracerTest : public testing::Test {
protected:
  // The process id and the test name keep parallel test processes, and the tests of one process,
  // off each other's files.
  std::filesystem::path File =
      std::filesystem::temp_directory_path() /
      ("zelmar-trace-" + std::to_string(::getpid()) + "-" +
       testing::UnitTest::GetInstance()->current_test_info()->name() + ".log");
  // A fixed start time, taken before any tracing, which the "Module started" line must reproduce
  // exactly through FormatDateTime.
  TDateTime Start = std::chrono::system_clock::now() - std::chrono::minutes(5);

  // Removing the file before the test as well as after keeps a file left by an aborted earlier run
  // out of the line counts.
  void SetUp() override { std::filesystem::remove(File); }
  void TearDown() override { std::filesystem::remove(File); }

  // The default version is the one the first test expects to see as "2.1.3 (Build 45)". Passing
  // std::nullopt leaves the version line out.
  std::unique_ptr<TTracer> Make(std::optional<TFileVersion> AVersion = TFileVersion{2, 1, 3, 45}) {
    return std::make_unique<TTracer>(File.string(), AVersion, Start);
  }

  // The file's lines; each must end with CR LF, which is cut off.
  std::vector<std::string> Lines() {
    // Opened in binary mode so the CR survives, since getline splits on LF only.
    std::ifstream In(File, std::ios::binary);
    std::vector<std::string> Result;
    for (std::string Line; std::getline(In, Line);) {
      EXPECT_TRUE(!Line.empty() && Line.back() == '\r') << Line;
      Line.pop_back();
      Result.push_back(Line);
    }
    return Result;
  }

  static std::string ThreadTag() {
    // Two spaces, eight hex digits in brackets, two spaces: 14 characters plus the terminator,
    // well within the 24-byte buffer.
    char Tag[24];
    std::snprintf(Tag, sizeof Tag, "  [%08X]  ", static_cast<unsigned>(CurrentThreadId()));
    return Tag;
  }
};

// A date and a time with milliseconds, then a space: 10 + 1 + 12 + 1 = 24 characters of prefix on
// every line.
const std::string kDateTime = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";

// Two traced lines give four file lines: version, start, "first", "second".
TEST_F(TracerTest, FirstLineOfARunIsPrecededByVersionAndStartLines) {
  auto Tracer = Make();
  EXPECT_TRUE(Tracer->VersionRequired());
  Tracer->Trace("first", ttError);
  Tracer->Trace("second", ttDebug);
  EXPECT_FALSE(Tracer->VersionRequired());
  const auto Written = Lines();
  ASSERT_EQ(Written.size(), 4u);
  // The brackets of the thread tag are escaped so the regex takes them literally. "$&" is the
  // whole match, so "[" becomes "\[".
  const std::string Prefix =
      kDateTime + std::regex_replace(ThreadTag(), std::regex(R"([\[\]])"), R"(\$&)");
  EXPECT_TRUE(
      std::regex_match(Written[0], std::regex(Prefix + R"(Module version: 2\.1\.3 \(Build 45\))")))
      << Written[0];
  // Compared from "Module started: " onward, because the rest must be the fixed start time, not
  // the time of writing.
  EXPECT_EQ(Written[1].substr(Written[1].find("Module started: ")),
            "Module started: " + TTracer::FormatDateTime(Start));
  EXPECT_TRUE(std::regex_match(Written[2], std::regex(Prefix + "first"))) << Written[2];
  EXPECT_TRUE(std::regex_match(Written[3], std::regex(Prefix + "second"))) << Written[3];
  // 24 + 14 covers the date-time and the thread tag, so the version and start lines must carry the
  // same millisecond and thread.
  EXPECT_EQ(Written[0].substr(0, 24 + 14), Written[1].substr(0, 24 + 14)); // one prefix
}

// A comment and an out-of-range type value both write nothing. The file is not even created, and
// the version lines stay pending for the next real line.
TEST_F(TracerTest, CommentsAreDroppedAndKeepTheVersionPending) {
  auto Tracer = Make();
  Tracer->Trace("comment", ttComment);
  Tracer->Trace("odd", static_cast<TTraceType>(7));
  EXPECT_FALSE(std::filesystem::exists(File));
  EXPECT_TRUE(Tracer->VersionRequired());
}

// Without a version there is only the start line as header. Without the thread id, each line is
// just the date-time and the text.
TEST_F(TracerTest, WithoutThreadIdOrVersion) {
  auto Tracer = Make(std::nullopt);
  Tracer->SetTraceThreadId(false);
  Tracer->Trace("text", ttError);
  const auto Written = Lines();
  ASSERT_EQ(Written.size(), 2u);
  EXPECT_TRUE(std::regex_match(Written[0], std::regex(kDateTime + "Module started: " + kDateTime)))
      << Written[0];
  EXPECT_TRUE(std::regex_match(Written[1], std::regex(kDateTime + "text"))) << Written[1];
}

// The file name is used as a folder that does not exist, so opening fails. Trace must not throw,
// and because nothing reached the file the headers stay pending.
TEST_F(TracerTest, ALineThatCannotBeWrittenIsLostSilently) {
  TTracer Tracer((File / "no such folder" / "x.log").string(), std::nullopt, Start);
  EXPECT_NO_THROW(Tracer.Trace("lost", ttError));
  EXPECT_TRUE(Tracer.VersionRequired());
}

// TraceException inside a handler appends " - ", the message, ". ", the class and a 16-digit
// address. Outside any handler it writes "nil" and zeros. TraceOSError appends " - " and the
// system's text for the code.
TEST_F(TracerTest, ExceptionAndSystemErrorLines) {
  auto Tracer = Make(std::nullopt);
  Tracer->SetTraceThreadId(false);
  try {
    throw TRuntimeError("Invalid index");
  } catch (...) {
    Tracer->TraceException("[TTask].[DoStart] exception");
  }
  Tracer->TraceException("outside");
  Tracer->TraceOSError("[TReactorThread.Run] Wait error", ENOENT);
  const auto Written = Lines();
  ASSERT_EQ(Written.size(), 4u);
  EXPECT_TRUE(std::regex_match(
      Written[1], std::regex(kDateTime + R"(\[TTask\]\.\[DoStart\] exception - Invalid index\. )"
                                         R"(Zelmar::TRuntimeError at [0-9A-F]{16})")))
      << Written[1];
  EXPECT_TRUE(std::regex_match(Written[2], std::regex(kDateTime + "outside. nil at 0{16}")))
      << Written[2];
  // substr(24) skips only the date-time, since the thread id is off.
  EXPECT_EQ(Written[3].substr(24), "[TReactorThread.Run] Wait error - " + OSErrorText(ENOENT));
}

// Four threads of 100 lines each, plus the two header lines, make 402. Every later line must match
// the full pattern, so no line holds pieces of another.
TEST_F(TracerTest, LinesOfConcurrentThreadsNeverMix) {
  auto Tracer = Make();
  std::vector<std::thread> Threads;
  for (int T = 0; T < 4; ++T)
    Threads.emplace_back([&, T] {
      for (int I = 0; I < 100; ++I)
        Tracer->Trace("thread " + std::to_string(T) + " line", ttDebug);
    });
  for (auto& Thread : Threads)
    Thread.join();
  const auto Written = Lines();
  ASSERT_EQ(Written.size(), 402u);
  for (std::size_t I = 2; I < Written.size(); ++I)
    ASSERT_TRUE(std::regex_match(Written[I],
                                 std::regex(kDateTime + R"(  \[[0-9A-F]{8}\]  thread \d line)")))
        << Written[I];
}

// The last extension is replaced, or ".log" is appended when there is none. The dot in the folder
// "v1.2" is not taken as an extension.
TEST(TracerFileName, ExtensionOfTheProgramBecomesLog) {
  const std::pair<const char*, const char*> Cases[] = {
      {"/opt/tools/zelmar720", "/opt/tools/zelmar720.log"},
      {"/opt/tools/Config.exe", "/opt/tools/Config.log"},
      {"/opt/v1.2/zelmar720-cli", "/opt/v1.2/zelmar720-cli.log"},
  };
  for (const auto& [Program, Log] : Cases)
    EXPECT_EQ(TTracer::LogFileNameFor(Program), Log);
  // The singleton's file name is derived from the running executable's path.
  EXPECT_EQ(TTracer::GetInstance().FileName(),
            TTracer::LogFileNameFor(TModuleInfo::OwnExecutablePath()));
}

// "IfNotZero" drops a zero field: {1,68,0,0} gives "1.68". "AsBuildString" puts the build in
// parentheses, even when it is zero. With the release left out, a plain build follows the minor
// number: "3.0.7".
TEST(ModuleVersion, VersionToString) {
  struct TCase {
    TFileVersion Version;
    TFileVersionReleaseConversionOption Release;
    TFileVersionBuildConversionOption Build;
    const char* Text;
  };
  const TCase Cases[] = {
      {{1, 68, 0, 0}, fvrcoIncludeIfNotZero, fvbcoIncludeIfNotZeroAsBuildString, "1.68"},
      {{2, 1, 3, 45},
       fvrcoIncludeIfNotZero,
       fvbcoIncludeIfNotZeroAsBuildString,
       "2.1.3 (Build 45)"},
      {{3, 0, 0, 0}, fvrcoInclude, fvbcoInclude, "3.0.0.0"},
      {{3, 0, 0, 7}, fvrcoDoNotInclude, fvbcoIncludeIfNotZero, "3.0.7"},
      {{3, 0, 2, 7}, fvrcoIncludeIfNotZero, fvbcoDoNotInclude, "3.0.2"},
      {{3, 0, 0, 0}, fvrcoDoNotInclude, fvbcoIncludeAsBuildString, "3.0 (Build 0)"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(TModuleVersionInfo::VersionToString(Case.Version, Case.Release, Case.Build),
              Case.Text);
}

TEST(ModuleVersion, CompareVersionsIgnoresTheBuild) {
  // Only the sign of a comparison is checked, so Sign reduces any result to -1, 0 or 1.
  const auto Sign = [](int A) { return (A > 0) - (A < 0); };
  EXPECT_EQ(TModuleVersionInfo::CompareVersions({1, 68, 0, 5}, {1, 68, 0, 9}), 0);
  EXPECT_EQ(Sign(TModuleVersionInfo::CompareVersions({1, 68, 0, 0}, {1, 69, 0, 0})), -1);
  EXPECT_EQ(Sign(TModuleVersionInfo::CompareVersions({2, 0, 0, 0}, {1, 99, 9, 9})), 1);
  // Release 1 outweighs build 65535, because the build is not compared at all.
  EXPECT_EQ(Sign(TModuleVersionInfo::CompareVersions({1, 0, 1, 0}, {1, 0, 0, 65535})), 1);
}

TEST(ModuleInfo, TheProgramCarriesTheBuildVersion) {
  const TModuleInfo& Module = TModuleInfo::GetInstance();
  // The module path must equal the resolved target of /proc/self/exe.
  EXPECT_EQ(Module.ModulePath(), std::filesystem::read_symlink("/proc/self/exe").string());
  ASSERT_NE(Module.VersionInfo(), nullptr);
  // The build's version as the build system writes it, "major.minor.patch.tweak".
  EXPECT_EQ(TModuleVersionInfo::VersionToString(Module.VersionInfo()->FileVersion(), fvrcoInclude,
                                                fvbcoInclude),
            ZELMAR_TEST_PROJECT_VERSION);
  EXPECT_EQ(Module.VersionInfo()->ProductVersion(), Module.VersionInfo()->FileVersion());
  // A program without version data gives a null VersionInfo, while an empty path fails an
  // assertion.
  EXPECT_EQ(TModuleInfo::CreateByPath("/bin/sh")->VersionInfo(), nullptr);
  EXPECT_THROW(TModuleInfo::CreateByPath(""), TAssertionFailure);
}

// The system keeps at most 15 characters of a thread's name, while the factory and TProcessInfo
// report the full name.
TEST(ThreadFactory, KeepsTheFullNameAndGivesTheSystemItsFirst15Characters) {
  TWorker Worker("ChannelParser thread");
  EXPECT_EQ(TThreadFactory::GetInstance().GetThreadName(Worker.Id()), "ChannelParser thread");
  std::ifstream Comm("/proc/self/task/" + std::to_string(Worker.Id()) + "/comm");
  std::string SystemName;
  std::getline(Comm, SystemName);
  EXPECT_EQ(SystemName, "ChannelParser t");

  TProcessInfo Process(::getpid());
  bool Listed = false;
  for (int I = 0; I < Process.ThreadInfoCount(); ++I)
    if (Process.ThreadInfo(I).ThreadId() == Worker.Id()) {
      Listed = true;
      EXPECT_EQ(Process.ThreadInfo(I).Name(), "ChannelParser thread");
      // A thread's creation time may read up to a second before the process's own.
      EXPECT_GE(Process.ThreadInfo(I).CreationTime(),
                Process.CreationTime() - std::chrono::seconds(1));
    }
  EXPECT_TRUE(Listed);
  EXPECT_LE(Process.CreationTime(), std::chrono::system_clock::now());
  EXPECT_GT(Process.CreationTime(), std::chrono::system_clock::now() - std::chrono::hours(24));
}

TEST(ThreadFactory, NameIsForgottenWhenTheThreadEnds) {
  TThreadId Id = 0;
  // CreateThread fills Id through its last argument.
  TThreadHandle Thread = TThreadFactory::GetInstance().CreateThread(
      "Brief", [](void*) {}, nullptr, Id);
  Await(Thread->EndedEvent(), "a brief thread to end");
  // Once the thread has ended, the factory no longer knows its name and returns an empty string.
  EXPECT_EQ(TThreadFactory::GetInstance().GetThreadName(Id), "");
  EXPECT_THROW(TThreadInfo(::getpid(), 0), TOSError); // no such thread
}

} // namespace
} // namespace Zelmar
