// fault-campaign: many runs of the configurator against the stand-in unit on a faulty line, and
// a table of how they ended (see FaultRuns.h). Exit status 0 when nothing went wrong, 1 when a run
// went wrong (each such run is listed with its seed or chunk, so it can be run again alone),
// 2 on a usage error.
//
//   fault-campaign lossy RUNS [--drop P] [--corrupt P] [--first SEED] [--jobs N]
//       seeds SEED.. (1..), N runs at once (100); packets dropped and bytes damaged each way
//       with the shares P (0.05 and 0.01)
//   fault-campaign cut [--chunks FIRST-LAST]              every chunk of a write by default

#include "FaultRuns.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace Zelmar::Campaigns;
using TClock = std::chrono::steady_clock;

const char kUsage[] =
    "Usage: fault-campaign lossy RUNS [--drop P] [--corrupt P] [--first SEED] [--jobs N]\n"
    "       fault-campaign cut [--chunks FIRST-LAST]\n";

double SecondsSince(TClock::time_point AStart) {
  return std::chrono::duration<double>(TClock::now() - AStart).count();
}

// A folder of its own for the units' memory files, gone at the end.
struct TScratch {
  std::string Path;
  // mkdtemp replaces the XXXXXX in place and creates a folder under a unique name, so two
  // campaigns never share memory files. Failure throws runtime_error, which main's handler does
  // not treat as a usage error.
  TScratch() {
    std::string Pattern = std::filesystem::temp_directory_path() / "zelmar-campaign-XXXXXX";
    if (!::mkdtemp(Pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    Path = Pattern;
  }
  // Uses the error_code overload of remove_all, so the destructor never throws even if the folder
  // is already gone or cannot be removed.
  ~TScratch() {
    std::error_code Ignored;
    std::filesystem::remove_all(Path, Ignored);
  }
};

// The map is ordered, so each distinct message appears once, sorted by text, with the number of
// runs that ended with it.
void PrintMessages(const std::map<std::string, int>& AMessages) {
  for (const auto& [Message, Count] : AMessages)
    std::printf("  %6d  %s\n", Count, Message.c_str());
}

// Worker threads take run indices from a shared counter. Each stores its result in its own slot of
// Runs, so the table below stays in seed order however the threads interleave.
int Lossy(int ARuns, std::uint32_t AFirst, int AJobs, const TLossyLine& Line) {
  TScratch Scratch;
  std::printf("Lossy line: %g %% of the packets dropped and %g %% of the bytes damaged, each way;"
              " seeds %u-%u, %d at once\n",
              Line.DropRate * 100, Line.CorruptRate * 100, AFirst,
              AFirst + static_cast<std::uint32_t>(ARuns) - 1, AJobs);
  std::fflush(stdout);
  const auto Start = TClock::now();
  std::vector<TLossyRun> Runs(static_cast<std::size_t>(ARuns));
  std::atomic<int> Next{0};
  std::mutex Guard;
  int Done = 0; // guarded
  std::vector<std::thread> Workers;
  // Starts no more threads than there are runs: with 100 jobs and 30 runs, 30 threads start.
  for (int J = 0; J < std::min(AJobs, ARuns); ++J)
    Workers.emplace_back([&] {
      // Next++ is atomic, so each index goes to exactly one worker, and a worker stops once it
      // draws ARuns or more. Runs needs no lock because slots are never shared; only Done and the
      // progress print are under Guard.
      for (int I; (I = Next++) < ARuns;) {
        Runs[static_cast<std::size_t>(I)] =
            RunLossy(AFirst + static_cast<std::uint32_t>(I), Line, Scratch.Path);
        std::lock_guard Lock(Guard);
        // A progress line after every hundredth finished run, counting finishes in any order: 100,
        // 200 and so on.
        if (++Done % 100 == 0) {
          std::printf("  %d runs, %.0f s\n", Done, SecondsSince(Start));
          std::fflush(stdout);
        }
      }
    });
  // All workers must finish before Runs is read, or the totals would include unfilled slots.
  for (std::thread& Worker : Workers)
    Worker.join();
  const double Seconds = SecondsSince(Start);

  int ReadsIdentical = 0, ReadsFailed = 0, WritesIdentical = 0, WritesFailed = 0, Damaged = 0,
      Wrong = 0;
  std::map<std::string, int> ReadMessages, WriteMessages;
  for (std::size_t I = 0; I < Runs.size(); ++I) {
    const TLossyRun& Run = Runs[I];
    ReadsIdentical += Run.ReadIdentical;
    WritesIdentical += Run.WriteIdentical;
    // The comma operator both counts the failure and tallies its message. An empty message means
    // that step succeeded.
    if (!Run.ReadMessage.empty()) ++ReadsFailed, ++ReadMessages[Run.ReadMessage];
    if (!Run.WriteMessage.empty()) ++WritesFailed, ++WriteMessages[Run.WriteMessage];
    // A damaged unit is printed but not counted as wrong, so it alone never changes the exit
    // status.
    if (!Run.Damage.empty()) {
      ++Damaged;
      std::printf("Damaged seed %u: the write failed (%s), the unit holds %s\n",
                  AFirst + static_cast<std::uint32_t>(I), Run.WriteMessage.c_str(),
                  Run.Damage.c_str());
    }
    // Only a non-empty Wrong makes the exit status 1. The seed is printed so that run can be
    // repeated alone.
    if (Run.Wrong.empty()) continue;
    ++Wrong;
    std::printf("WRONG seed %u: %s (read: %s; write: %s)\n", AFirst + static_cast<std::uint32_t>(I),
                Run.Wrong.c_str(), Run.ReadMessage.c_str(), Run.WriteMessage.c_str());
  }
  std::printf("\n%6s %16s %13s %17s %14s %21s %6s %9s\n", "runs", "reads identical", "reads failed",
              "writes identical", "writes failed", "of them unit damaged", "wrong", "time");
  std::printf("%6d %16d %13d %17d %14d %21d %6d %8.0fs\n", ARuns, ReadsIdentical, ReadsFailed,
              WritesIdentical, WritesFailed, Damaged, Wrong, Seconds);
  std::printf("\nReads failed with:\n");
  PrintMessages(ReadMessages);
  std::printf("Writes failed with:\n");
  PrintMessages(WriteMessages);
  return Wrong == 0 ? 0 : 1;
}

int Cut(int AFirst, int ALast) {
  TScratch Scratch;
  // A clean write first measures how many chunks one write takes. A count of zero or less ends the
  // campaign as wrong before any cut.
  const int Chunks = ConfigWriteChunks(Scratch.Path);
  if (Chunks <= 0) {
    std::printf("WRONG: a configuration write on a clean line failed\n");
    return 1;
  }
  // ALast of 0 (main's default) or past the count means every chunk to the end. With 40 chunks,
  // --chunks 5-0 cuts after chunks 5 to 40.
  if (ALast <= 0 || ALast > Chunks) ALast = Chunks;
  std::printf("Cut line: a write of %d chunks cut after chunk %d to %d, then written again\n",
              Chunks, AFirst, ALast);
  const auto Start = TClock::now();
  int Failed = 0, Rewritten = 0, Wrong = 0;
  std::map<std::string, int> Messages;
  for (int Chunk = AFirst; Chunk <= ALast; ++Chunk) {
    // One run per chunk: the write is cut after that chunk and then written again.
    const TCutRun Run = RunCut(Chunk, Chunks, Scratch.Path);
    if (!Run.Message.empty()) ++Failed, ++Messages[Run.Message];
    Rewritten += Run.Rewritten;
    if (Run.Wrong.empty()) continue;
    ++Wrong;
    std::printf("WRONG chunk %d: %s\n", Chunk, Run.Wrong.c_str());
  }
  const int Runs = ALast - AFirst + 1;
  std::printf("\n%6s %14s %16s %6s %9s\n", "cuts", "writes failed", "written again", "wrong",
              "time");
  std::printf("%6d %14d %16d %6d %8.0fs\n", Runs, Failed, Rewritten, Wrong, SecondsSince(Start));
  std::printf("\nThe cut writes failed with:\n");
  PrintMessages(Messages);
  return Wrong == 0 ? 0 : 1;
}

int Number(const char* AText) {
  char* End = nullptr;
  const long Value = std::strtol(AText, &End, 10);
  // The whole text must be a decimal number from 0 to 1'000'000. Trailing characters, a sign below
  // zero or a larger value throw invalid_argument, which main turns into the usage text.
  if (*End != 0 || Value < 0 || Value > 1'000'000) throw std::invalid_argument(AText);
  return static_cast<int>(Value);
}

double Rate(const char* AText) {
  char* End = nullptr;
  const double Value = std::strtod(AText, &End);
  // Written as a negated range test so NaN, which fails both comparisons, is rejected along with
  // values outside 0 to 1.
  if (*End != 0 || !(Value >= 0 && Value <= 1)) throw std::invalid_argument(AText);
  return Value;
}

} // namespace

int main(int argc, char** argv) {
  try {
    // Arguments omits the program name, so Arguments[I] is argv[I + 1], and an option's value
    // argv[I + 2] is Arguments[I + 1].
    const std::vector<std::string> Arguments(argv + 1, argv + argc);
    if (Arguments.size() >= 2 && Arguments[0] == "lossy") {
      const int Runs = Number(argv[2]);
      int First = 1, Jobs = 100;
      TLossyLine Line;
      // Options come in name and value pairs after RUNS. The loop stops before a trailing name
      // that has no value.
      for (std::size_t I = 2; I + 1 < Arguments.size(); I += 2) {
        if (Arguments[I] == "--drop")
          Line.DropRate = Rate(argv[I + 2]);
        else if (Arguments[I] == "--corrupt")
          Line.CorruptRate = Rate(argv[I + 2]);
        else if (Arguments[I] == "--first")
          First = Number(argv[I + 2]);
        else if (Arguments[I] == "--jobs")
          Jobs = std::max(1, Number(argv[I + 2]));
        else
          throw std::invalid_argument(Arguments[I]);
      }
      // "lossy RUNS" plus complete pairs is always even. "lossy 10 --drop" has three words and
      // ends with the usage text.
      if (Arguments.size() % 2 != 0) throw std::invalid_argument(Arguments.back());
      return Lossy(Runs, static_cast<std::uint32_t>(First), Jobs, Line);
    }
    if (!Arguments.empty() && Arguments[0] == "cut") {
      int First = 1, Last = 0;
      // FIRST-LAST is split at the first dash. FIRST is raised to at least 1, and a LAST of 0
      // means up to the last chunk.
      if (Arguments.size() == 3 && Arguments[1] == "--chunks") {
        const auto Dash = Arguments[2].find('-');
        if (Dash == std::string::npos) throw std::invalid_argument(Arguments[2]);
        First = std::max(1, Number(Arguments[2].substr(0, Dash).c_str()));
        Last = Number(Arguments[2].substr(Dash + 1).c_str());
      } else if (Arguments.size() != 1) {
        throw std::invalid_argument(Arguments[1]);
      }
      return Cut(First, Last);
    }
  } catch (const std::invalid_argument&) {
  }
  // An unknown mode, a missing argument or any invalid_argument from parsing all end here with
  // status 2.
  std::fputs(kUsage, stderr);
  return 2;
}
