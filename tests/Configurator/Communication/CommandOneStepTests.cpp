// The one-request commands against the stand-in unit: engine check, calibration, keys.

#include "Configurator/Communication/CommandOneStep.h"
#include "Connection.h"

#include <gtest/gtest.h>

#include <thread>

namespace Zelmar::Communication {
namespace {

TEST(CommandOneStep, TheEngineCheckSucceedsOrFailsWithTheUnitsError) {
  // -1 asks the unit for no engine error, so the command must succeed. 3 and 5 must come back as
  // the command error that UnitErrorCode gives for that unit code.
  for (const int Error : {-1, 3, 5}) {
    TUnitOptions Options;
    Options.EngineDelay = 10;
    Options.EngineError = Error;
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommandCheckEngine Check;
    Connection.Run(Check);
    EXPECT_EQ(Check.ErrorCode(),
              Error < 0 ? errorNo : UnitErrorCode(static_cast<std::uint8_t>(Error)));
    // The engine check goes out as the command byte alone, with no argument bytes.
    EXPECT_EQ(Unit.Requests().back(), Simulator::TBody{kCommandCheckEngine});
  }
}

TEST(CommandOneStep, CalibrationSendsEachOrientationAndFailsAtTheChosenOne) {
  TUnitOptions Options;
  Options.AccelDelay = 5;
  // AccelErrorStep 4 makes the fourth orientation fail. In the loop that is tmLeft, and unit error
  // 3 turns into errorCommandComplete. The same connection serves all six commands.
  Options.AccelErrorStep = 4;
  Options.AccelError = 3;
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  for (const auto Mode : {tmTop, tmBottom, tmRight, tmLeft, tmFront, tmBack}) {
    TCommandAcceleratorTune Tune(Mode);
    Connection.Run(Tune);
    EXPECT_EQ(Tune.ErrorCode(), Mode == tmLeft ? errorCommandComplete : errorNo);
  }
  // The failing step is still sent, and the unit records orientations 1 to 6 in the order the loop
  // sends them.
  EXPECT_EQ(Unit.Orientations(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CommandOneStep, AKeyIsReadFromThePresentedFob) {
  // A key is the fob's code bytes written as two upper-case hex digits each. A code with no bytes,
  // or with more than the six a key holds, ends with errorCommandComplete and an empty key.
  const struct {
    Simulator::TBody Code;
    TDeviceErrorCode Expected;
    std::string Key;
  } Cases[] = {{{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}, errorNo, "0123456789AB"},
               {{0xBE, 0xEF}, errorNo, "BEEF"},
               {{}, errorCommandComplete, ""},                     // no code
               {{1, 2, 3, 4, 5, 6, 7}, errorCommandComplete, ""}}; // more than a key holds
  for (const auto& Case : Cases) {
    TUnitServer Unit({});
    TConnection Connection(Unit.Path());
    TCommandRegisterKey Register(3);
    // Run blocks until the command ends, so the fob is presented from another thread, and only
    // after the unit has got the registration request.
    std::thread Presenting([&] {
      ASSERT_TRUE(Unit.AwaitRequest(kCommandRegisterKey, kBound));
      ASSERT_TRUE(Unit.PresentFob(Case.Code));
    });
    Connection.Run(Register);
    Presenting.join();
    EXPECT_EQ(Register.ErrorCode(), Case.Expected);
    EXPECT_EQ(Register.Key(), Case.Key);
    // KeyId stays the number given at construction, whether or not a key was read.
    EXPECT_EQ(Register.KeyId(), 3);
  }
}

TEST(CommandOneStep, CancellingARegistrationPutsTheStopRequestOnTheLine) {
  TUnitServer Unit({});
  TConnection Connection(Unit.Path());
  TCommandRegisterKey Register(2);
  Register.OnSuccessful = [&] { Connection.Note("successful"); };
  // Execute instead of Run, so the test can cancel while the unit waits for a fob.
  Connection.Device.Execute(Register);
  ASSERT_TRUE(Unit.AwaitRequest(kCommandRegisterKey, kBound));
  Connection.Device.Cancel();
  ASSERT_TRUE(WaitAlertable({&Connection.Ended}, kBound));
  ASSERT_TRUE(Unit.AwaitRequest(kCommandStopKeyRegistration, kBound));
  const auto Requests = Unit.Requests();
  // The cancel adds a stop-registration request straight after the registration request for key 2,
  // yet the command still reports a user cancel and no key.
  EXPECT_EQ(Requests[Requests.size() - 2], (Simulator::TBody{kCommandRegisterKey, 2}));
  EXPECT_EQ(Requests.back(), Simulator::TBody{kCommandStopKeyRegistration});
  EXPECT_EQ(Register.ErrorCode(), errorTerminateByUser);
  EXPECT_EQ(Register.Key(), "");
  EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
}

} // namespace
} // namespace Zelmar::Communication
