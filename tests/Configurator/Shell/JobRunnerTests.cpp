// The window's job runner against the stand-in unit: a command's end is taken once, however
// early it is told.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Jobs/DeviceJobs.h"
#include "Configurator/Shell/Controls/WindowThread.h"
#include "Configurator/Shell/Window/JobRunner.h"
#include "Simulator/UnitServer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace Zelmar::Shell {
namespace {

constexpr int kWaitMs = 20000; // bounded: a hang fails instead of stalling

// A quick unit can end a command while the connection is still starting it: its end is then
// told before Execute returns. Told here from within the start itself, on the window's thread.
TEST(JobRunner, AnEndToldBeforeItsCommandsStartReturnsIsTakenOnce) {
  Simulator::TUnitServer Unit{Simulator::TUnitOptions{}};
  TWindowThread Thread;
  Communication::TDevice Device;
  Device.SetPort(std::make_shared<Communication::TCommPort>(Unit.Path(), Unit.Path(), 0));
  TJobHolder Jobs;
  TJobRunner Runner(Device, Jobs);
  bool ToldEarly = false;
  Device.SwapEvents({[&] {
                       if (!std::exchange(ToldEarly, true)) Runner.CommandEnded();
                     },
                     [&] { Thread.Send([] {}); }, // the real end: the job has taken one already
                     {},
                     {}});
  std::vector<Jobs::TJobOutcome> Ends;
  Runner.Start(std::make_unique<Jobs::TIdentifyJob>(),
               [&](Jobs::TUnitJob& AJob) { Ends.push_back(AJob.Outcome()); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Runner.Busy() && !Device.Active(); }, kWaitMs));
  ASSERT_EQ(Ends.size(), 1u);
  EXPECT_TRUE(Ends[0].Ok) << "the end taken, no second start of a one-command job";
  EXPECT_TRUE(ToldEarly);
  Thread.Close();
  Device.SwapEvents({});
}

} // namespace
} // namespace Zelmar::Shell
