// Provisioning against several stand-in units at once: each unit's fault stays its own, the
// others are written and verified, and a cancel leaves every unit whole.

#include "Configurator/Provisioning/PortWatch.h"
#include "Configurator/Provisioning/Provisioning.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Catalogue/HeadlessPages.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Simulator/UnitServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unistd.h>

namespace Zelmar {
namespace {

namespace fs = std::filesystem;
using Communication::TCommPort;
using Simulator::TUnitOptions;
using Simulator::TUnitServer;

// Copies out the configuration that MakeAsDefault leaves in a headless session. Every plan uses it
// as the template, so a unit's expected image is UnitImage of this template with that unit's row.
TImage Factory() {
  THeadlessPages Session;
  Session.Configurator.MakeAsDefault();
  return {Session.Config.Data().begin(), Session.Config.Data().end()};
}

class Provisioning : public testing::Test {
protected:
  // The data folder is keyed by process ID. Pointing XDG_DATA_HOME at it sends backups and the
  // journal there, so the journal count and backup checks see only this test's records.
  void SetUp() override {
    fs::create_directories(FData);
    ::setenv("XDG_DATA_HOME", FData.c_str(), 1); // backups and journal of the test's own
  }
  // Dropping the folder removes the backups and the journal, so the next test starts with none.
  void TearDown() override { fs::remove_all(FData); }

  // A stand-in with IMEI AImei holding the all-zero image it starts with.
  TUnitServer& Unit(const std::string& AImei, TUnitOptions AOptions = {}) {
    AOptions.Imei = AImei;
    // Units are kept in creation order; the tests index FUnits and the outcomes alike, relying on
    // outcomes coming back in the order ports were added.
    FUnits.push_back(std::make_unique<TUnitServer>(AOptions));
    return *FUnits.back();
  }
  static Communication::TCommPortRef PortOf(const TUnitServer& AUnit) {
    // Each call builds a new port object on the unit's path, so the same unit can be offered
    // again, as the cancel test does.
    return std::make_shared<TCommPort>(AUnit.Path(), AUnit.Path(), 0);
  }
  static TImage Memory(const TUnitServer& AUnit) {
    const auto Body = AUnit.Config();
    return {Body.begin(), Body.end()};
  }
  // Adds every unit's port in creation order and blocks in Wait until each has ended, returning
  // one outcome per port in that order.
  std::vector<TUnitOutcome> RunAll(TProvisionPlan APlan) {
    TProvisioning Run(std::move(APlan), {});
    for (const auto& U : FUnits)
      Run.Add(PortOf(*U));
    return Run.Wait();
  }

  const fs::path FData =
      fs::temp_directory_path() / ("zelmar-provision-" + std::to_string(::getpid()));
  std::vector<std::unique_ptr<TUnitServer>> FUnits;
};

// Rows 1 to 6 match the first six units. Row 6's ValetCode x is refused for its unit alone, and
// IMEI 100000000000007 has no row at all.
const char kTable[] = "IMEI,PhoneNumber1,ValetCode\n"
                      "100000000000001,+79160000001,1111\n"
                      "100000000000002,+79160000002,2222\n"
                      "100000000000003,+79160000003,3333\n"
                      "100000000000004,+79160000004,4444\n"
                      "100000000000005,+79160000005,4555\n"
                      "100000000000006,+79160000006,x\n";

TEST_F(Provisioning, EachUnitsFaultIsItsOwnAndTheOthersAreWrittenAndVerified) {
  // An armed unit, a silent one and one whose link is cut during the store each fail differently,
  // while units 1 and 5 must still succeed beside them.
  TUnitOptions Armed, Silent, Cut;
  Armed.Armed = true;
  Silent.Silent = true;
  Cut.CutAfterStoreChunk = 40;
  Unit("100000000000001");
  Unit("100000000000002", Armed);
  Unit("100000000000003", Silent);
  Unit("100000000000004", Cut);
  Unit("100000000000005");
  TUnitServer& Refused = Unit("100000000000006");
  Unit("100000000000007"); // no row
  // Every column name is accepted here, so the x in row 6 passes Parse and is refused only for
  // that unit, not for the whole plan.
  TProvisionPlan Plan{Factory(), TCarsTable::Parse(kTable, [](auto&) { return true; })};

  const std::vector<TUnitOutcome> Outcomes = RunAll(Plan);

  // One outcome per added port, including the unit without a row.
  ASSERT_EQ(Outcomes.size(), 7u);
  std::map<std::string, std::string> Failed;
  for (const TUnitOutcome& O : Outcomes)
    if (!O.Ok) Failed[O.Port] = O.Message;
  const auto Message = [&](std::size_t AUnit) { return Outcomes[AUnit].Message; };
  // Units 0 and 4 are the plain ones. Each outcome carries the IMEI read from the unit, memory
  // equals the template with its row, and a backup of the old image exists.
  for (std::size_t Ok : {0u, 4u}) {
    SCOPED_TRACE(Ok);
    EXPECT_TRUE(Outcomes[Ok].Ok) << Message(Ok);
    EXPECT_EQ(Outcomes[Ok].Imei, "10000000000000" + std::to_string(Ok + 1));
    EXPECT_TRUE(Memory(*FUnits[Ok]) ==
                UnitImage(Plan.Template, Plan.Cars->Find(Outcomes[Ok].Imei)));
    EXPECT_TRUE(fs::exists(Outcomes[Ok].Backup)) << "the old configuration kept first";
  }
  // The armed unit is refused with the access message and keeps the image it started with.
  EXPECT_EQ(Message(1).rfind("Доступ к системе Zelmar под охраной ограничен", 0), 0u) << Message(1);
  EXPECT_TRUE(Memory(*FUnits[1]) == TImage(kConfigSize, 0));
  EXPECT_EQ(Message(2),
            "Нет связи с устройством: проверьте питание блока, кабель и выбранный порт");
  // The silent unit never answered, so no IMEI was read and the outcome's is empty.
  EXPECT_EQ(Outcomes[2].Imei, "");
  EXPECT_EQ(Message(3), "Канал связи более недоступен");
  // Row 6's refusal starts with the setting's name and says the unit was not changed, and the
  // unit's memory confirms it.
  EXPECT_EQ(Message(5).rfind("ValetCode: ", 0), 0u) << Message(5);
  EXPECT_NE(Message(5).find("устройство не изменено"), std::string::npos);
  EXPECT_TRUE(Memory(Refused) == TImage(kConfigSize, 0))
      << "nothing written to a refused row's unit";
  EXPECT_EQ(Message(6), "IMEI 100000000000007 нет в таблице");
  // Five distinct texts for the five failures show that no unit's message ended up in another
  // unit's outcome.
  std::set<std::string> Messages;
  for (std::size_t I : {1u, 2u, 3u, 5u, 6u})
    Messages.insert(Message(I));
  EXPECT_EQ(Messages.size(), 5u) << "each fails with its own message";
  // Every identified unit is in the journal, however it ended.
  const TJournalContent Journal = TJobJournal().Read();
  // Seven units less the silent one that never gave an IMEI make six records.
  EXPECT_EQ(Journal.Records.size(), 6u);
  // The report's fields start with port, IMEI and result separated by commas. The failed unit is
  // matched without its port.
  const std::string Report = ProvisionReport(Outcomes);
  EXPECT_NE(Report.find(FUnits[0]->Path() + ",100000000000001,ok,"), std::string::npos) << Report;
  EXPECT_NE(Report.find(",100000000000006,failed,"), std::string::npos) << Report;
}

TEST_F(Provisioning, ADryRunWritesNothingAndTellsWhatWouldChange) {
  Unit("100000000000001");
  // The third plan field asks for a dry run: the unit is compared against its new image but keeps
  // its memory.
  TProvisionPlan Plan{Factory(), TCarsTable::Parse(kTable, [](auto&) { return true; }), true};

  const std::vector<TUnitOutcome> Outcomes = RunAll(Plan);

  ASSERT_EQ(Outcomes.size(), 1u);
  EXPECT_TRUE(Outcomes[0].Ok) << Outcomes[0].Message;
  EXPECT_TRUE(Memory(*FUnits[0]) == TImage(kConfigSize, 0));
  // Changes lists each setting that would differ, with Second holding the new value; row 1's phone
  // must be among them.
  bool Phone = false;
  for (const TDifference& D : Outcomes[0].Changes)
    Phone = Phone || (D.Name == "PhoneNumber1" && D.Second == "+79160000001");
  EXPECT_TRUE(Phone);
  // The message reports how many settings would change, equal to the length of Changes.
  EXPECT_EQ(Outcomes[0].Message,
            "Изменится настроек: " + std::to_string(Outcomes[0].Changes.size()));
}

// A cancel in the middle of the writes: each unit ends with its old image or its new one.
TEST_F(Provisioning, ACancelLeavesEveryUnitWithItsOldOrItsNewImage) {
  // A slow link with a long reply delay keeps the writes going long enough for the cancel to land
  // during them.
  TUnitOptions Paced;
  Paced.Baud = 115200;
  Paced.ReplyDelay = 20; // seconds of writing left when the cancel comes
  for (int I = 1; I <= 3; ++I)
    Unit("10000000000000" + std::to_string(I), Paced);
  TProvisionPlan Plan{Factory(), TCarsTable::Parse(kTable, [](auto&) { return true; })};
  TEvent Writing{true};
  // The progress callback receives unit index, phase and percent. Once any unit is at least 20
  // percent into writing, the event fires; no outcome callback is given.
  TProvisioning Run(Plan, {[&](std::size_t, TUnitPhase APhase, int APercent) {
                             if (APhase == TUnitPhase::upWriting && APercent >= 20) Writing.Set();
                           },
                           {}});
  for (const auto& U : FUnits)
    Run.Add(PortOf(*U));
  // Waiting for a unit to be well into writing makes the cancel interrupt writes rather than come
  // before any started.
  WaitAlertable({&Writing});
  Run.Cancel();
  const std::vector<TUnitOutcome> Outcomes = Run.Wait();

  ASSERT_EQ(Outcomes.size(), 3u);
  int Cancelled = 0;
  for (std::size_t I = 0; I < 3; ++I) {
    SCOPED_TRACE(I);
    const TImage Held = Memory(*FUnits[I]);
    const TImage New = UnitImage(Plan.Template, Plan.Cars->Find(Outcomes[I].Imei));
    // Memory must be either the starting image or the complete new one; a partly written mix fails
    // this check.
    EXPECT_TRUE(Held == TImage(kConfigSize, 0) || Held == New);
    EXPECT_TRUE(!Outcomes[I].Ok || Held == New) << "a success holds the new image";
    // Counts the units that did not end well, meaning those the cancel stopped.
    Cancelled += !Outcomes[I].Ok;
  }
  // With the reply delay still pending when the cancel comes, at least one unit must have been
  // stopped.
  EXPECT_GE(Cancelled, 1);
  EXPECT_FALSE(Run.Add(PortOf(*FUnits[0]))) << "nothing starts once cancelled";
}

// Units plugged in one after another are each provisioned once, as they appear.
TEST_F(Provisioning, AWatchProvisionsEachUnitAsItsPortAppears) {
  // A port list of the test's own: sysfs entries whose device nodes lead to stand-ins.
  const fs::path Class = FData / "class", Devices = FData / "dev", ById = FData / "by-id";
  // The class folder, the device-node folder and the by-id folder are all made under the test's
  // data folder and handed to TAvailableCommPorts below.
  fs::create_directories(Devices);
  fs::create_directories(ById);
  // Plug links a device name to the unit's path and adds a class entry with a device subfolder,
  // making a new port appear in the list.
  const auto Plug = [&](const std::string& AName, const TUnitServer& AUnit) {
    fs::create_symlink(AUnit.Path(), Devices / AName);
    fs::create_directories(Class / AName / "device");
  };
  Communication::TAvailableCommPorts Ports(Class.string(), Devices.string(), ById.string());
  TProvisionPlan Plan{Factory(), TCarsTable::Parse(kTable, [](auto&) { return true; })};
  std::mutex Guard;
  std::vector<std::string> Ended;
  TEvent First{true}, Second{true}, Stop{true};
  // The outcome callback runs while the watch is still going, hence the mutex. The first ending
  // sets First and any later one sets Second.
  TProvisioning Run(Plan, {{}, [&](const TUnitOutcome& AOutcome) {
                             std::lock_guard Lock(Guard);
                             Ended.push_back(AOutcome.Imei);
                             (Ended.size() == 1 ? First : Second).Set();
                           }});
  Plug("ttyUSB0", Unit("100000000000001"));
  // WatchPorts polls the port list every 20 ms until Stop is set, adding each port it has not seen
  // before to Run.
  std::thread Watch([&] { WatchPorts(Run, Ports, Stop, std::chrono::milliseconds(20)); });
  WaitAlertable({&First});
  // The second unit is plugged only after the first has ended, so the watch must notice a port
  // appearing while it is already running.
  Plug("ttyUSB1", Unit("100000000000002"));
  WaitAlertable({&Second});
  Stop.Set();
  Watch.join();
  // Wait is called only after the watch thread has joined, so no Add can come during it.
  const std::vector<TUnitOutcome> Outcomes = Run.Wait();

  ASSERT_EQ(Outcomes.size(), 2u) << "a port still there is not taken again";
  for (std::size_t I = 0; I < 2; ++I) {
    EXPECT_TRUE(Outcomes[I].Ok) << Outcomes[I].Message;
    EXPECT_TRUE(Memory(*FUnits[I]) == UnitImage(Plan.Template, Plan.Cars->Find(Outcomes[I].Imei)));
  }
}

} // namespace
} // namespace Zelmar
