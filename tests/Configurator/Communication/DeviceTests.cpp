// The connection and the command base against the stand-in unit on its pseudo-terminal.

#include "Connection.h"

#include "Configurator/Communication/CommandOneStep.h"
#include "Support/SeenLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <poll.h>
#include <pty.h>
#include <regex>
#include <thread>
#include <unistd.h>

namespace Zelmar::Communication {
namespace {

// A bare TCommand runs only the identification. Success fills the device's version, modem and IMEI
// texts and gives the configuration area's address and its default 8192-byte size.
TEST(Device, IdentificationFillsTheUnitsDetailsAndNotifiesInOrder) {
  TUnitOptions Options;
  Options.ModemVersion = "SIM800";
  Options.Imei = "356938035643809";
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommand Info; // the identification alone
  Connection.Run(Info);
  EXPECT_FALSE(Connection.Device.HasErrors());
  EXPECT_EQ(Connection.Device.ErrorMessage(), "Команда выполнена успешно");
  EXPECT_EQ(Connection.Device.Version(), "01.05.00.12");
  EXPECT_EQ(Connection.Device.ModemVersion(), "SIM800");
  EXPECT_EQ(Connection.Device.IMEI(), "356938035643809");
  EXPECT_EQ(Info.DeviceInfo().ConfigAddress, Options.ConfigAddress);
  EXPECT_EQ(Info.DeviceInfo().ConfigSize, 8192u);
  EXPECT_EQ(Connection.Seen(),
            (std::vector<std::string>{"activated", "successful", "deactivated"}));
}

// Unit codes map as: 0 not supported, 1 busy, 2 timeout, 3 and 4 command failed, 5 armed, anything
// above unknown. A refused identification never notes "successful".
TEST(Device, EveryUnitErrorCodeBecomesItsMessage) {
  const struct {
    std::uint8_t Code;
    TDeviceErrorCode Expected;
  } Cases[] = {{0, errorRequestNotSupported},
               {1, errorDeviceBusy},
               {2, errorCommandTimeOut},
               {3, errorCommandComplete},
               {4, errorCommandComplete},
               {5, errorDeviceArmed},
               {6, errorUnknown},
               {200, errorUnknown}};
  for (const auto& Case : Cases) {
    TUnitOptions Options;
    Options.CommandErrors[kCommandIdentify] = Case.Code;
    TUnitServer Unit(Options);
    TConnection Connection(Unit.Path());
    TCommand Info;
    Connection.Run(Info);
    EXPECT_EQ(Info.ErrorCode(), Case.Expected) << int(Case.Code);
    EXPECT_TRUE(Connection.Device.HasErrors());
    EXPECT_EQ(Connection.Device.ErrorMessage(), DeviceErrorMessage(Case.Expected));
    EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
  }
}

// A silent unit is asked three times before the command gives up with the no-connection message.
TEST(Device, ASilentUnitIsNoConnectionAfterTheRetries) {
  TUnitOptions Options;
  Options.Silent = true;
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommand Info;
  Connection.Run(Info);
  // What to check, not only what went wrong.
  EXPECT_EQ(Connection.Device.ErrorMessage(),
            "Нет связи с устройством: проверьте питание блока, кабель и выбранный порт");
  EXPECT_EQ(Unit.Requests().size(), 3u);
}

// A command whose own step the test can hold back, and whose base rules it can call.
struct TProbe : TCommand {
  using TCommand::EvaluateError;
};

// A negative reply that carries no code byte gives errorUnknown, not the errorCommandComplete
// passed as the default.
TEST(Device, ANegativeReplyWithoutItsCodeIsAnUnknownError) {
  TProbe Probe;
  TRef<T2APacket> Reply = TPMSObject::Create<T2APacket>(false, false);
  Reply->SetCommand(kReplyNegative); // body: the command byte alone
  Probe.EvaluateError(Reply, errorCommandComplete);
  EXPECT_EQ(Probe.ErrorCode(), errorUnknown);
}

// The 300 ms reply delay keeps First running while Second is tried. Without a port, Execute throws
// the port-setup error. A failed SetPort leaves no port. A second Execute throws busy and leaves
// First to finish without error.
TEST(Device, RefusalsLeaveTheRunningCommandAlone) {
  TUnitOptions Options;
  Options.ReplyDelay = 300;
  TUnitServer Unit(Options);
  TDevice Unconnected;
  TCommand Never;
  try {
    Unconnected.Execute(Never);
    ADD_FAILURE() << "no refusal";
  } catch (const TDeviceError& E) {
    EXPECT_EQ(std::string(E.what()), "Ошибка инициализации порта");
  }
  EXPECT_THROW(Unconnected.SetPort(PortAt("/nonexistent/tty")), TDeviceError);
  EXPECT_FALSE(Unconnected.Port());

  TConnection Connection(Unit.Path());
  TCommand First, Second;
  First.OnSuccessful = [&] { Connection.Note("successful"); };
  Connection.Device.Execute(First);
  try {
    Connection.Device.Execute(Second);
    ADD_FAILURE() << "no refusal";
  } catch (const TDeviceError& E) {
    EXPECT_EQ(std::string(E.what()), "Канал связи занят");
  }
  ASSERT_TRUE(WaitAlertable({&Connection.Ended}, kBound));
  EXPECT_FALSE(First.HasErrors());
  EXPECT_FALSE(Second.Active());
}

TEST(Device, ACommandCancelledDuringTheIdentificationNeverSucceeds) {
  TUnitOptions Options;
  Options.ReplyDelay = 500; // the identification is on its way when the cancel comes
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommand Info;
  Info.OnSuccessful = [&] { Connection.Note("successful"); };
  Connection.Device.Execute(Info);
  ASSERT_TRUE(Unit.AwaitRequest(kCommandIdentify, kBound));
  // A cancel during the identification ends with a user cancel, no device error and an empty
  // message, not the success text a finished command leaves.
  Connection.Device.Cancel();
  ASSERT_TRUE(WaitAlertable({&Connection.Ended}, kBound));
  EXPECT_EQ(Info.ErrorCode(), errorTerminateByUser);
  EXPECT_FALSE(Connection.Device.HasErrors());
  EXPECT_EQ(Connection.Device.ErrorMessage(), "");
  EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "deactivated"}));
}

TEST(Device, DebugTextsArriveWithTheirTimeOfReception) {
  TUnitServer Unit({});
  TEvent Got(true);
  std::string Text;
  std::uint8_t Indication = 0;
  TConnection Connection(Unit.Path(), [&](const std::string& AMessage, std::uint8_t AIndication) {
    Text = AMessage;
    Indication = AIndication;
    Got.Set();
  });
  // A debug text arrives outside any command and reaches the handler given at construction, with
  // its indication byte unchanged.
  Unit.SendDebugText("OK", 7);
  ASSERT_TRUE(WaitAlertable({&Got}, kBound));
  // The text comes prefixed with its time of reception as [hh:mm:ss.mmm]:.
  EXPECT_TRUE(std::regex_match(Text, std::regex(R"(\[\d\d:\d\d:\d\d\.\d\d\d\]: OK)"))) << Text;
  EXPECT_EQ(Indication, 7);
}

TEST(Device, AHungUpLineDropsThePortAndTheCommandWithoutAnEnd) {
  TUnitOptions Options;
  // The 2000 ms delay holds the identification's reply until after the hang-up.
  Options.ReplyDelay = 2000;
  TUnitServer Unit(Options);
  TConnection Connection(Unit.Path());
  TCommand Info;
  Connection.Device.Execute(Info);
  ASSERT_TRUE(Unit.AwaitRequest(kCommandIdentify, kBound));
  Unit.HangUp();
  ASSERT_TRUE(WaitAlertable({&Connection.Failed}, kBound));
  // A lost line ends with "critical" and no "deactivated". The device drops both its port and the
  // running command.
  EXPECT_FALSE(Connection.Device.Active());
  EXPECT_FALSE(Connection.Device.Port());
  EXPECT_EQ(Connection.Seen(), (std::vector<std::string>{"activated", "critical"}));
}

// The far end goes the instant the connection opens the line: during the port's making, its
// setting up or just after. Every time, the connection either refuses the port or hears of the
// lost line; it never keeps a dead port that fails each command with "no connection".
TEST(Device, ALineHungUpAtOnceAfterOpeningAlwaysReachesTheConnectionAsLost) {
  // Counts the runs in which SetPort refused the port, so that some run can be shown to have
  // opened the line.
  int Refused = 0;
  for (int Run = 0; Run < 200; ++Run) {
    int Master = -1, Slave = -1;
    char Name[128];
    ASSERT_EQ(::openpty(&Master, &Slave, Name, nullptr, nullptr), 0);
    ::close(Slave); // the master reports a hang-up until the connection opens the line
    // The far end watches the master until it stops reporting a hang-up, which means the line was
    // opened. It then waits (Run%10)*200 yields, from 0 to 1800, before closing, so the hang-up
    // lands at varied moments.
    std::thread FarEnd([Master, Run] {
      pollfd Watch{Master, POLLIN, 0};
      const auto Deadline = std::chrono::steady_clock::now() + kBound;
      do
        Watch.revents = 0;
      // The poll uses a zero timeout and so spins. The deadline ends the spin if the line is never
      // opened, for instance when SetPort refuses early.
      while (::poll(&Watch, 1, 0) == 1 && (Watch.revents & POLLHUP) != 0 &&
             std::chrono::steady_clock::now() < Deadline);
      for (int Spin = 0; Spin < (Run % 10) * 200; ++Spin)
        std::this_thread::yield(); // later and later after the opening
      ::close(Master);
    });
    TConnection Connection;
    bool Selected = true;
    try {
      Connection.Device.SetPort(PortAt(Name));
    } catch (const TDeviceError& E) {
      // Only the start of the message is fixed, so details may follow the port-setup text.
      EXPECT_EQ(std::string(E.what()).rfind("Ошибка инициализации порта", 0), 0u) << E.what();
      Selected = false;
      ++Refused;
    }
    FarEnd.join();
    if (Selected) {
      // An accepted port must be reported lost and dropped. A refused one must not also be
      // reported as lost.
      ASSERT_TRUE(WaitAlertable({&Connection.Failed}, kBound)) << "run " << Run << ": lost unheard";
      EXPECT_FALSE(Connection.Device.Port()) << "run " << Run;
    } else {
      EXPECT_FALSE(Connection.Failed.IsSet()) << "run " << Run << ": refused and told as lost";
    }
    EXPECT_FALSE(Connection.Device.Active());
  }
  // If every run were refused, the lost-line branch would never have been exercised.
  EXPECT_LT(Refused, 200) << "the line never opened";
}

TEST(Device, ItsEndGivesTheLineBackAsFoundAfterWhateverRanOnIt) {
  struct TCase {
    const char* Name;
    std::function<void(TConnection&, TUnitServer&)> Use;
    bool StopRequested = false;
  };
  const TCase Cases[] = {
      {"nothing", [](TConnection&, TUnitServer&) {}},
      {"a command",
       [](TConnection& AConnection, TUnitServer&) {
         TCommand Info;
         AConnection.Run(Info);
       }},
      // The stop request outlives its command: the line goes only once it is through.
      {"a cancelled key registration",
       [](TConnection& AConnection, TUnitServer& AUnit) {
         TCommandRegisterKey Register(4);
         AConnection.Ended.Reset();
         AConnection.Device.Execute(Register);
         ASSERT_TRUE(AUnit.AwaitRequest(kCommandRegisterKey, kBound));
         AConnection.Device.Cancel();
         ASSERT_TRUE(WaitAlertable({&AConnection.Ended}, kBound));
       },
       true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TUnitServer Unit({});
    // SeeLine reports whether the line is held exclusively and what its settings are. The baseline
    // is taken before any connection opens the line.
    const Testing::TSeenLine Before = Testing::SeeLine(Unit.Path());
    ASSERT_EQ(Before.Exclusive, 0);
    auto Connection = std::make_unique<TConnection>(Unit.Path());
    // Opening the connection takes the line for exclusive use at once, before any command runs.
    ASSERT_EQ(Testing::SeeLine(Unit.Path()).Exclusive, 1);
    Case.Use(*Connection, Unit);
    // Destroying the connection is the end under test: it must let go of the line and put its
    // settings back.
    Connection.reset();
    const Testing::TSeenLine After = Testing::SeeLine(Unit.Path());
    EXPECT_EQ(After.Exclusive, 0) << "the line is still held";
    EXPECT_TRUE(After.Settings == Before.Settings) << "the line's settings were not given back";
    if (Case.StopRequested) {
      // For the cancelled registration, the stop request must have reached the unit before the
      // line was given back.
      EXPECT_EQ(Unit.Requests().back(), Simulator::TBody{kCommandStopKeyRegistration});
    }
  }
}

} // namespace
} // namespace Zelmar::Communication
