// What keeping a job's records costs: the backup a write keeps first and the job's record, per
// job, in the local files against a shared store on a PostgreSQL server (and that store away,
// when the records go to the local files and the queue). Run by scripts/bench_records.sh, which
// starts a server of its own; or: record-keeping [jobs] [URL].

#include "Configurator/Core/ConfigAccessor.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/SharedRecords.h"
#include "Support.h"

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace Zelmar;

namespace {

struct TResult {
  double Median = 0;
  double Slowest = 0;
};

// AJobs jobs on ARecords, ten units in turn (so pruning past the limit of 50 takes part): the
// backup of a 8192-byte image that differs each time, then the job's record.
TResult Measure(TRecords& ARecords, int AJobs) {
  std::vector<double> Samples;
  std::vector<std::uint8_t> Image(kConfigSize, 0x5A);
  for (int Job = 0; Job < AJobs; ++Job) {
    const std::string Imei = "35000000000001" + std::to_string(Job % 10);
    Image[static_cast<std::size_t>(Job) % Image.size()] ^= 0xFF;
    TJobRecord Record;
    Record.Time = std::chrono::system_clock::now();
    Record.Imei = Imei;
    Record.Firmware = "01.05.00.12";
    Record.Job = TJob::Write;
    Record.Ok = true;
    Record.Message = TJournalMessage("Jobs", "Конфигурация успешно записана");
    const auto Start = std::chrono::steady_clock::now();
    ARecords.KeepUnitConfiguration(Imei, Image, Record.Time);
    ARecords.Append(Record);
    Samples.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start)
            .count());
  }
  TResult Result;
  Result.Slowest = *std::max_element(Samples.begin(), Samples.end());
  Result.Median = Bench::Median(std::move(Samples));
  return Result;
}

void Print(const char* AStore, const TResult& AResult) {
  std::printf("| %s | %.2f ms | %.2f ms |\n", AStore, AResult.Median, AResult.Slowest);
}

} // namespace

int main(int argc, char** argv) {
  const int Jobs = argc > 1 ? std::atoi(argv[1]) : 500;
  const std::string Url = argc > 2 ? argv[2] : "";
  if (Jobs < 1) {
    std::fprintf(stderr, "usage: record-keeping [jobs] [URL]\n");
    return 2;
  }
  const auto Folder = std::filesystem::temp_directory_path() / "z720-record-keeping";
  std::filesystem::remove_all(Folder);
  std::printf("%d jobs, each a backup kept and a record appended\n\n", Jobs);
  std::printf("| store | median a job | slowest |\n|---|---|---|\n");
  {
    TRecords Local(nullptr, {}, (Folder / "local").string());
    Print("local files", Measure(Local, Jobs));
  }
  if (!Url.empty()) {
    TRecords Shared(std::make_unique<TSharedRecords>(Url), MaskedUrl(Url),
                    (Folder / "shared").string());
    Shared.SetNotice([](const std::string& AText) {
      std::fprintf(stderr, "%s\n", AText.c_str());
      std::exit(1); // the store must be there for this row
    });
    Print("shared store", Measure(Shared, Jobs));
    TRecords Away(std::make_unique<TSharedRecords>("postgresql:///none?host=/nonexistent"), "away",
                  (Folder / "away").string());
    Print("shared store away (local files and queue)", Measure(Away, Jobs));
  }
  std::filesystem::remove_all(Folder);
  return 0;
}
