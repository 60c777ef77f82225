// The stand-in unit on its pseudo-terminal, asked through the configurator's protocol layer:
// as a library, and as the program.

#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedChannelPorts.h"
#include "Hardware/Protocol/PacketManagerApplication.h"
#include "Hardware/Utils/Event.h"
#include "RequestBodies.h"
#include "Simulator/Control.h"
#include "Simulator/UnitServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Zelmar::Simulator {
namespace {

constexpr auto kBound = std::chrono::seconds(60);

struct TAnswer {
  TTaskState State = tsInitialization;
  TBody Reply; // the reply's body, empty without one
};

// The configurator's side of the line: the protocol framework on the unit's pseudo-terminal.
struct TLine {
  TRef<IPacketManagerApplication> Application = TPMSObject::Create<TPacketManagerApplication>();
  TRef<IManagedCommunicationPort> Port;
  TRef<IManagedDevice> Device;

  explicit TLine(const std::string& APath) {
    Port = Application->Host()->CommunicationPort(false, APath);
    Port->SetBaudRate(cbr115200);
    Device = Port->Device(kPhysicalIdUnit);
  }

  // One request, one attempt: how it ended and what came back.
  TAnswer Ask(const TBody& ARequest, std::uint8_t AReply, std::int32_t ATimeout = 2000) {
    TRef<TDeviceCommand> Command = TPMSObject::Create<TDeviceCommand>();
    TRef<T2APacket> Packet = TPMSObject::Create<T2APacket>(true, true);
    Packet->SetBytes(0, static_cast<int>(ARequest.size()), ARequest);
    Command->SetRequestPacket(Packet);
    Command->SetReplyCommandId(AReply);
    Command->SetReplyCommandMaxSize(255);
    Command->SetReplyCommandTimeout(ATimeout);
    Command->SetRetryCount(1);
    TEvent Done(true);
    struct TWaiter {
      TEvent* Event;
      void Finished(ITask&, TTaskFinishAction&) { Event->Set(); }
    } Waiter{&Done};
    Command->AttachFinishEvent(TTaskFinishEvent::Of<&TWaiter::Finished>(&Waiter));
    Device->Execute(Command);
    if (!WaitAlertable({&Done}, kBound)) ADD_FAILURE() << "no end of the request";
    TAnswer Answer{Command->State(), {}};
    if (TRef<IPacket> Reply = Command->ReplyPacket())
      Answer.Reply = Reply->GetBytes(0, Reply->GetBodySize());
    return Answer;
  }
};

// Writes AImage into an area in 64-byte chunks, as the configurator does; false on a refusal.
bool WriteArea(TLine& ALine, std::uint8_t ACommand, std::uint32_t ABase, const TBody& AImage) {
  for (std::size_t Sent = 0; Sent < AImage.size(); Sent += 64) {
    const std::size_t Size = std::min<std::size_t>(64, AImage.size() - Sent);
    const std::uint8_t Sequence = AImage.size() - Sent <= 64 ? 2 : Sent == 0 ? 1 : 0;
    const TBody Data(AImage.begin() + static_cast<std::ptrdiff_t>(Sent),
                     AImage.begin() + static_cast<std::ptrdiff_t>(Sent + Size));
    if (ALine
            .Ask(Chunk(ACommand, Sequence, ABase + static_cast<std::uint32_t>(Sent), Data),
                 kReplyDone)
            .State != tsSucceeded)
      return false;
  }
  return true;
}

// Reads the whole configuration area block by block.
TBody ReadArea(TLine& ALine, const TUnitOptions& AOptions) {
  TBody Image;
  while (Image.size() < AOptions.ConfigSize) {
    const TAnswer Block =
        ALine.Ask(Address(kCommandReadConfig,
                          AOptions.ConfigAddress + static_cast<std::uint32_t>(Image.size())),
                  kReplyConfigBlock);
    if (Block.State != tsSucceeded || Block.Reply.size() < 2 || Block.Reply[1] == 0) break;
    std::copy(Block.Reply.begin() + 2, Block.Reply.end(), std::back_inserter(Image));
  }
  return Image;
}

TEST(UnitServer, EveryRequestKindIsAnsweredOverTheLine) {
  TUnitOptions Options;
  Options.ConfigSize = 300;
  Options.KeyDelay = 10;
  Options.FirmwareCheckDelay = Options.EngineDelay = Options.AccelDelay = 10;
  TUnitServer Unit(Options);
  TLine Line(Unit.Path());

  const TAnswer Identity = Line.Ask({kCommandIdentify}, kReplyDeviceDescription);
  EXPECT_EQ(Identity.State, tsSucceeded);
  EXPECT_EQ(Identity.Reply.size(), 75u);
  const TAnswer Block =
      Line.Ask(Address(kCommandReadConfig, Options.ConfigAddress), kReplyConfigBlock);
  EXPECT_EQ(Block.Reply.size(), 2u + 253);
  EXPECT_TRUE(WriteArea(Line, kCommandWriteFirmware, Options.FirmwareAddress, TBody(100, 0x5A)));
  EXPECT_EQ(Unit.Firmware(), TBody(100, 0x5A));
  EXPECT_EQ(Line.Ask({kCommandCheckFirmware, 0}, kReplyDone).State, tsSucceeded);
  EXPECT_EQ(Line.Ask({kCommandCheckEngine}, kReplyDone).State, tsSucceeded);
  EXPECT_EQ(Line.Ask({kCommandCalibrateAccelerometer, 2}, kReplyDone).State, tsSucceeded);
  EXPECT_EQ(Unit.Orientations(), std::vector<int>{2});
  EXPECT_EQ(Line.Ask({kCommandRegisterKey, 5}, kReplyKeyCode).Reply,
            (TBody{kReplyKeyCode, 5, 6, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}));
  const TAnswer Unknown = Line.Ask({0x33}, kReplyDone);
  EXPECT_EQ(Unknown.State, tsFailed);
  EXPECT_EQ(Unknown.Reply, (TBody{kReplyNegative, kErrorUnsupported}));
}

TEST(UnitServer, ArmedItRefusesAllButIdentification) {
  TUnitServer Unit({});
  TLine Line(Unit.Path());
  ASSERT_TRUE(ApplyControl(Unit, "arm").Ok);
  EXPECT_EQ(Line.Ask({kCommandCheckEngine}, kReplyDone).Reply,
            (TBody{kReplyNegative, kErrorArmed}));
  EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription).State, tsSucceeded);
  ASSERT_TRUE(ApplyControl(Unit, "disarm").Ok);
  EXPECT_EQ(Line.Ask({kCommandCalibrateAccelerometer, 1}, kReplyDone).State, tsSucceeded);
}

TEST(UnitServer, AWrittenImageSurvivesARestartAndAnInterruptedWriteLeavesIt) {
  TUnitOptions Options;
  Options.ConfigFile = ::testing::TempDir() + "sim-config-" + std::to_string(::getpid());
  std::remove(Options.ConfigFile.c_str());
  TBody Image(8192);
  for (std::size_t I = 0; I < Image.size(); ++I)
    Image[I] = static_cast<std::uint8_t>(I * 7 + 3);
  {
    TUnitServer Unit(Options);
    TLine Line(Unit.Path());
    ASSERT_TRUE(WriteArea(Line, kCommandWriteConfig, Options.ConfigAddress, Image));
  }
  {
    TUnitServer Unit(Options);
    TLine Line(Unit.Path());
    EXPECT_EQ(ReadArea(Line, Options), Image);
    // A new write that stops after its first chunk.
    EXPECT_EQ(
        Line.Ask(Chunk(kCommandWriteConfig, 1, Options.ConfigAddress, TBody(64, 0)), kReplyDone)
            .State,
        tsSucceeded);
  }
  TUnitServer Unit(Options);
  TLine Line(Unit.Path());
  EXPECT_EQ(ReadArea(Line, Options), Image);
  std::remove(Options.ConfigFile.c_str());
}

TEST(UnitServer, AFobAnswersTheWaitingRegistrationAndAStopEndsIt) {
  TUnitServer Unit({});
  TLine Line(Unit.Path());
  EXPECT_FALSE(ApplyControl(Unit, "fob").Ok); // nothing waits
  TAnswer Answer;
  std::thread Asking([&] { Answer = Line.Ask({kCommandRegisterKey, 3}, kReplyKeyCode, 60000); });
  ASSERT_TRUE(Unit.AwaitRequest(kCommandRegisterKey, kBound));
  ASSERT_TRUE(ApplyControl(Unit, "fob BEEF").Ok);
  Asking.join();
  EXPECT_EQ(Answer.Reply, (TBody{kReplyKeyCode, 3, 2, 0xBE, 0xEF}));

  std::thread Waiting([&] { Answer = Line.Ask({kCommandRegisterKey, 4}, kReplyKeyCode, 300); });
  Waiting.join(); // no fob: it times out
  EXPECT_EQ(Answer.State, tsFailed);
  EXPECT_EQ(Line.Ask({kCommandStopKeyRegistration}, 0).Reply[0], kReplyNegative);
  EXPECT_FALSE(Unit.PresentFob()); // the stop ended the registration
  EXPECT_EQ(Line.Ask({kCommandCheckEngine}, kReplyDone).State, tsSucceeded);
}

TEST(UnitServer, FaultsAndUnaskedTexts) {
  TUnitOptions Options;
  Options.Noise = true; // the parser finds the replies behind the noise
  TUnitServer Unit(Options);
  TLine Line(Unit.Path());
  EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription).State, tsSucceeded);

  // A debug text reaches the device's unhandled-packet handlers.
  struct TTexts {
    TEvent Got{true};
    TBody Body;
    void Packet(IManagedDevice&, const TRef<IPacket>& APacket) {
      Body = APacket->GetBytes(0, APacket->GetBodySize());
      Got.Set();
    }
  } Texts;
  dynamic_cast<IInternalManagedDeviceEvents&>(*Line.Device)
      .AttachUnhandledPacketEvent(TManagedDeviceUnhandledPacketEvent::Of<&TTexts::Packet>(&Texts));
  ASSERT_TRUE(ApplyControl(Unit, "debug OK").Ok);
  ASSERT_TRUE(WaitAlertable({&Texts.Got}, kBound));
  EXPECT_EQ(Texts.Body, (TBody{kReplyDebugText, 0, 2, 'O', 'K'}));

  ASSERT_TRUE(ApplyControl(Unit, "silent").Ok);
  EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 100).State, tsFailed);
  ASSERT_TRUE(ApplyControl(Unit, "talk").Ok);
  EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription).State, tsSucceeded);
  EXPECT_FALSE(ApplyControl(Unit, "dance").Ok);

  // The unit hangs up: the port hears of it and the next request fails at once.
  TEvent Failed(true);
  dynamic_cast<ICritialErrorEvent&>(*Line.Port)
      .AttachCritialErrorEvent([&](IManagedLocalPort&, const std::string&) { Failed.Set(); });
  ASSERT_TRUE(ApplyControl(Unit, "hangup").Ok);
  EXPECT_FALSE(Unit.Serving());
  ASSERT_TRUE(WaitAlertable({&Failed}, kBound));
  EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 60000).State, tsFailed);
}

TEST(UnitServer, EveryReplyCorruptedOrDroppedNeverArrives) {
  for (const bool Corrupt : {true, false}) {
    TUnitOptions Options;
    (Corrupt ? Options.CorruptRate : Options.DropRate) = 1.0;
    TUnitServer Unit(Options);
    TLine Line(Unit.Path());
    EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 100).State, tsFailed);
  }
}

// Faults on the way in: a dropped request never reached the unit (it is not among the requests
// it was asked), a damaged one is refused by the parser; a share of them, drawn from the seed.
// Whether a request came through is the unit's word, never how soon an answer came.
TEST(UnitServer, RequestsAreDroppedOrDamagedOnTheWayIn) {
  const auto Until = [](const std::function<bool()>& AState) {
    for (int I = 0; I < 60000 && !AState(); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return AState();
  };
  // Drops: the unit tells each one, so every request is known to have come or not.
  for (const double Rate : {1.0, 0.5}) {
    SCOPED_TRACE(Rate);
    std::vector<std::vector<bool>> Came(2); // two units of the same seed
    for (std::vector<bool>& Run : Came) {
      std::atomic<std::size_t> Dropped{0};
      TUnitOptions Options;
      Options.RequestDropRate = Rate;
      Options.Seed = 11;
      Options.Log = [&Dropped](const std::string& AWhat) {
        if (AWhat == "request dropped") ++Dropped;
      };
      TUnitServer Unit(Options);
      TLine Line(Unit.Path());
      for (std::size_t I = 0; I < 12; ++I) {
        Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 100);
        ASSERT_TRUE(Until([&] { return Unit.Requests().size() + Dropped == I + 1; }));
        Run.push_back(Unit.Requests().size() >
                      static_cast<std::size_t>(std::ranges::count(Run, true)));
      }
    }
    const auto Through = std::ranges::count(Came[0], true);
    if (Rate == 1.0) {
      EXPECT_EQ(Through, 0);
    } else {
      EXPECT_GT(Through, 0);
      EXPECT_LT(Through, 12);
    }
    EXPECT_EQ(Came[0], Came[1]) << "the same seed drops the same requests";
  }
  // Damage: a request whose bytes were hit fails its check and never reaches the unit.
  for (const auto& [Rate, Some] : {std::pair{1.0, false}, std::pair{0.05, true}}) {
    SCOPED_TRACE(Rate);
    TUnitOptions Options;
    Options.RequestCorruptRate = Rate;
    Options.Seed = 11;
    TUnitServer Unit(Options);
    TLine Line(Unit.Path());
    for (int I = 0; I < 12; ++I)
      Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 100);
    if (Some) {
      EXPECT_TRUE(Until([&] { return !Unit.Requests().empty(); }));
      EXPECT_LT(Unit.Requests().size(), 12u);
    } else {
      EXPECT_TRUE(Unit.Requests().empty());
    }
  }
}

// Unplugged in the middle of a write: the line hangs up once the chosen chunk has come,
// unanswered; only the last chunk commits the image.
TEST(UnitServer, ACutAfterAWriteChunkHangsUpBeforeTheAnswer) {
  TBody Image(5 * 64);
  for (std::size_t I = 0; I < Image.size(); ++I)
    Image[I] = static_cast<std::uint8_t>(I * 13 + 1);
  for (const int Cut : {1, 3, 5}) {
    SCOPED_TRACE(Cut);
    TUnitOptions Options;
    Options.ConfigSize = static_cast<std::uint32_t>(Image.size());
    Options.CutAfterStoreChunk = Cut;
    TUnitServer Unit(Options);
    TLine Line(Unit.Path());
    EXPECT_FALSE(WriteArea(Line, kCommandWriteConfig, Options.ConfigAddress, Image));
    const std::vector<TBody> Requests = Unit.Requests();
    EXPECT_EQ(
        std::ranges::count_if(Requests, [](const TBody& A) { return A[0] == kCommandWriteConfig; }),
        Cut);
    EXPECT_EQ(Unit.Config(), Cut == 5 ? Image : TBody(Image.size(), 0));
    EXPECT_EQ(Line.Ask({kCommandIdentify}, kReplyDeviceDescription, 60000).State, tsFailed);
  }
}

// Paced at 115200 baud, a whole read takes about as long as on a real line. Reported only:
// the time depends on the machine.
TEST(UnitServer, PacingAtTheBaudRateIsReported) {
  TUnitOptions Options;
  Options.Baud = 115200;
  TUnitServer Unit(Options);
  TLine Line(Unit.Path());
  const auto Start = std::chrono::steady_clock::now();
  const TBody Image = ReadArea(Line, Options);
  const double Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  EXPECT_EQ(Image.size(), 8192u);
  const double Blocks = (8192 + 252) / 253;
  const double Wire = (Blocks * (9 + 8 + 4 + 8 + 2) + 8192) * 10 / 115200.0;
  std::printf("8192 bytes read in %.3f s; the line alone takes %.3f s at 115200 baud\n", Seconds,
              Wire);
}

// The program: the first line is the line's path; control lines change the unit.
TEST(SimulatorProgram, ServesItsLineAndObeysControlLines) {
  int ToChild[2], FromChild[2];
  ASSERT_EQ(::pipe2(ToChild, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(FromChild, O_CLOEXEC), 0);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_adddup2(&Actions, ToChild[0], 0);
  posix_spawn_file_actions_adddup2(&Actions, FromChild[1], 1);
  const std::string Link = ::testing::TempDir() + "sim-link-" + std::to_string(::getpid());
  std::vector<std::string> Arguments{ZELMAR_SIM_PROGRAM,
                                     "--link",
                                     Link,
                                     "--imei",
                                     "123456789012345",
                                     "--request-drop-rate",
                                     "0",
                                     "--request-corrupt-rate",
                                     "0",
                                     "--cut-after-chunk",
                                     "1"};
  std::vector<char*> Argv;
  for (auto& Argument : Arguments)
    Argv.push_back(Argument.data());
  Argv.push_back(nullptr);
  pid_t Child = 0;
  ASSERT_EQ(::posix_spawn(&Child, ZELMAR_SIM_PROGRAM, &Actions, nullptr, Argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&Actions);
  ::close(ToChild[0]);
  ::close(FromChild[1]);
  std::FILE* Output = ::fdopen(FromChild[0], "r");
  const auto ReadLine = [&] {
    char Buffer[256] = {};
    pollfd Ready{FromChild[0], POLLIN, 0};
    if (::poll(&Ready, 1, 60000) <= 0 || !std::fgets(Buffer, sizeof Buffer, Output))
      return std::string();
    std::string Line = Buffer;
    if (!Line.empty() && Line.back() == '\n') Line.pop_back();
    return Line;
  };
  const auto Tell = [&](const std::string& ALine) {
    const std::string Text = ALine + "\n";
    ASSERT_EQ(::write(ToChild[1], Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
  };
  const std::string Path = ReadLine();
  ASSERT_FALSE(Path.empty());
  {
    TLine Line(Link); // through the link
    const TAnswer Identity = Line.Ask({kCommandIdentify}, kReplyDeviceDescription);
    ASSERT_EQ(Identity.State, tsSucceeded);
    EXPECT_EQ(std::string(Identity.Reply.begin() + 39, Identity.Reply.begin() + 54),
              "123456789012345");
    Tell("arm");
    EXPECT_EQ(ReadLine(), "armed");
    EXPECT_EQ(Line.Ask({kCommandCheckEngine}, kReplyDone).Reply,
              (TBody{kReplyNegative, kErrorArmed}));
    // The first write chunk cuts the line: no answer, not even the refusal.
    const TAnswer Cut =
        Line.Ask(Chunk(kCommandWriteConfig, 1, 0x0801E000, TBody(64, 1)), kReplyDone, 60000);
    EXPECT_EQ(Cut.State, tsFailed);
    EXPECT_TRUE(Cut.Reply.empty());
  }
  Tell("quit");
  int Status = -1;
  ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
  EXPECT_NE(::access(Link.c_str(), F_OK), 0); // the link went with it
  std::fclose(Output);
  ::close(ToChild[1]);
}

} // namespace
} // namespace Zelmar::Simulator
