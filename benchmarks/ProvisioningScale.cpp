// Provisioning many units at once against stand-in units paced at 115200 baud, each a process of
// its own on its own pseudo-terminal: how the time grows with the number of units (the line, not
// the program, should be the limit) and the processor time the program takes per unit.
//
//   provisioning-scale [runs per count, default 3] [bytes a group, default 11]
//
// The stand-ins hand their paced bytes over in groups, as a USB serial adapter with its 1 ms
// latency timer does (11 bytes at 115200 baud); a group of 1 is the worst case, a wake-up for
// every byte.

#include "Configurator/Provisioning/Provisioning.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Zelmar;
namespace fs = std::filesystem;

namespace {

constexpr int kBaud = 115200;
int GroupBytes = 11;

struct TStandIn {
  pid_t Pid = -1;
  int Input = -1; // the stand-in quits when its input ends
  std::string Link;
};

TStandIn Start(const fs::path& AFolder, int AIndex) {
  TStandIn Unit;
  Unit.Link = (AFolder / ("unit" + std::to_string(AIndex))).string();
  const std::string Imei = std::to_string(100000000000000LL + AIndex);
  const std::string Config = Unit.Link + ".img", Baud = std::to_string(kBaud),
                    Group = std::to_string(GroupBytes);
  int Pipe[2];
  // Close-on-exec: another stand-in holding this one's input would keep it from ever ending.
  if (::pipe2(Pipe, O_CLOEXEC) < 0) std::abort();
  Unit.Pid = ::fork();
  if (Unit.Pid == 0) {
    ::dup2(Pipe[0], STDIN_FILENO); // dup2 clears close-on-exec for the copy
    ::close(Pipe[1]);
    const int Null = ::open("/dev/null", O_WRONLY);
    ::dup2(Null, STDOUT_FILENO);
    ::dup2(Null, STDERR_FILENO);
    ::execl(ZELMAR_SIM, ZELMAR_SIM, "--link", Unit.Link.c_str(), "--imei", Imei.c_str(), "--baud",
            Baud.c_str(), "--group", Group.c_str(), "--config", Config.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(Pipe[0]);
  Unit.Input = Pipe[1];
  return Unit;
}

void Stop(TStandIn& AUnit) {
  ::close(AUnit.Input);
  ::waitpid(AUnit.Pid, nullptr, 0);
}

// The program's own processor time, or (AStandIns) that of the stand-ins ended so far.
double CpuSeconds(bool AStandIns = false) {
  rusage Usage{};
  ::getrusage(AStandIns ? RUSAGE_CHILDREN : RUSAGE_SELF, &Usage);
  const auto Seconds = [](const timeval& A) { return A.tv_sec + A.tv_usec / 1e6; };
  return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

struct TSample {
  double Wall, Cpu, StandIns;
};

TSample Provision(const fs::path& AFolder, int AUnits, const TImage& ATemplate) {
  std::vector<TStandIn> Units;
  std::string Table = "IMEI,PhoneNumber1\n";
  for (int I = 0; I < AUnits; ++I) {
    Units.push_back(Start(AFolder, I));
    Table += std::to_string(100000000000000LL + I) + ",+7916000" + std::to_string(1000 + I) + "\n";
  }
  for (const TStandIn& Unit : Units)
    while (!fs::exists(Unit.Link))
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  TProvisionPlan Plan{ATemplate, TCarsTable::Parse(Table, [](auto&) { return true; })};
  const double CpuBefore = CpuSeconds();
  const auto Started = std::chrono::steady_clock::now();
  std::vector<TUnitOutcome> Outcomes;
  {
    TProvisioning Run(Plan, {});
    for (const TStandIn& Unit : Units)
      Run.Add(std::make_shared<Communication::TCommPort>(Unit.Link, Unit.Link, 0));
    Outcomes = Run.Wait();
  }
  const std::chrono::duration<double> Wall = std::chrono::steady_clock::now() - Started;
  const double Cpu = CpuSeconds() - CpuBefore;
  const double StandInsBefore = CpuSeconds(true);
  for (TStandIn& Unit : Units)
    Stop(Unit);
  const double StandIns = CpuSeconds(true) - StandInsBefore;
  for (const TUnitOutcome& Outcome : Outcomes)
    if (!Outcome.Ok) {
      std::fprintf(stderr, "%s failed: %s\n", Outcome.Port.c_str(), Outcome.Message.c_str());
      std::exit(1);
    }
  return {Wall.count(), Cpu, StandIns};
}

} // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::atoi(argv[1]) : 3;
  if (argc > 2) GroupBytes = std::max(1, std::atoi(argv[2]));
  const fs::path Folder = fs::temp_directory_path() / ("provisioning-scale-" + std::to_string(::getpid()));
  fs::create_directories(Folder);
  ::setenv("XDG_DATA_HOME", (Folder / "data").c_str(), 1); // backups and journal of its own
  THeadlessPages Factory;
  Factory.Configurator.MakeAsDefault();
  const TImage Template(Factory.Config.Data().begin(), Factory.Config.Data().end());

  std::printf("provisioning at %d baud, bytes handed over %d at a time (identify, read, write, "
              "read back), median of %d runs\n",
              kBaud, GroupBytes, Runs);
  std::printf("units   time      vs 1 unit   processor time   per unit (%% of a core)   "
              "stand-ins' processor time\n");
  double One = 0;
  for (const int Units : {1, 2, 4, 8, 16}) {
    std::vector<double> Walls, Cpus, StandIns;
    for (int Run = 0; Run < Runs; ++Run) {
      const TSample Sample = Provision(Folder, Units, Template);
      Walls.push_back(Sample.Wall);
      Cpus.push_back(Sample.Cpu);
      StandIns.push_back(Sample.StandIns);
    }
    const double Wall = Bench::Median(Walls), Cpu = Bench::Median(Cpus);
    if (Units == 1) One = Wall;
    std::printf("%5d   %6.2f s   %7.3fx   %10.3f s   %10.2f %%   %20.2f s\n", Units, Wall,
                Wall / One, Cpu, 100.0 * Cpu / Wall / Units, Bench::Median(StandIns));
  }
  fs::remove_all(Folder);
}
