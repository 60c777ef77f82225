// A seeded share of the lossy-line campaign and the whole cut-line campaign (the whole lossy one:
// fault-campaign, scripts/campaign.sh).

#include "FaultRuns.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace Zelmar::Campaigns {
namespace {

struct TScratch {
  std::string Path = ::testing::TempDir() + "fault-campaign-" + std::to_string(::getpid());
  TScratch() { std::filesystem::create_directories(Path); }
  ~TScratch() { std::filesystem::remove_all(Path); }
};

// Nothing passes for right that is not: on the campaign's harsh line, where nearly every read and
// write fails, and on a milder one, where many get through and their checks are what stands
// between a damaged image and a success. All runs at once: they mostly wait for time-outs.
TEST(FaultCampaign, OnALossyLineNoFailurePassesForASuccess) {
  const TScratch Scratch;
  const TLossyLine Lines[] = {{0.05, 0.01}, {0.01, 0.0003}};
  constexpr std::uint32_t kRuns = 12;
  std::vector<TLossyRun> Runs(2 * kRuns);
  std::vector<std::thread> Workers;
  for (std::uint32_t I = 0; I < Runs.size(); ++I)
    Workers.emplace_back(
        [&, I] { Runs[I] = RunLossy(1 + I % kRuns, Lines[I / kRuns], Scratch.Path); });
  for (std::thread& Worker : Workers)
    Worker.join();
  int Identical = 0;
  for (std::uint32_t I = 0; I < Runs.size(); ++I) {
    EXPECT_EQ(Runs[I].Wrong, "") << "line " << I / kRuns << ", seed " << 1 + I % kRuns;
    if (I >= kRuns) Identical += Runs[I].ReadIdentical + Runs[I].WriteIdentical;
  }
  // The milder line lets reads and writes through: their checks are under test too.
  EXPECT_GT(Identical, 0);
}

// Unplugged right after any chunk of a write: the write fails, the unit keeps its image (the
// new one only after the last chunk, which commits), and plugged back in it takes the write.
TEST(FaultCampaign, AWriteCutAfterAnyChunkFailsAndTheNextOneTakes) {
  const TScratch Scratch;
  const int Chunks = ConfigWriteChunks(Scratch.Path);
  ASSERT_EQ(Chunks, 8192 / 64);
  for (int Chunk = 1; Chunk <= Chunks; ++Chunk) {
    const TCutRun Run = RunCut(Chunk, Chunks, Scratch.Path);
    EXPECT_EQ(Run.Wrong, "") << "cut after chunk " << Chunk;
    EXPECT_FALSE(Run.Message.empty()) << "cut after chunk " << Chunk;
  }
}

} // namespace
} // namespace Zelmar::Campaigns
