// The device tree (application, host, ports, devices) and the dispatch of received packets.

#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Protocol/TaskQueue.h"
#include "UnitLine.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <thread>

namespace Zelmar {
namespace {

TRef<IPacketManagerApplication> NewApplication() {
  return TPMSObject::Create<TPacketManagerApplication>();
}

TEST(ManagedTree, CommunicationPortsAreFoundByPathAndMadeOncePerPath) {
  TPty First, Second;
  auto Application = NewApplication();
  TRef<IManagedHost> Host = Application->Host();
  auto Port = Host->CommunicationPort(false, First.Path);
  EXPECT_EQ(Host->CommunicationPort(true, First.Path), Port); // the second ASlave is ignored
  EXPECT_FALSE(Port->Slave());
  EXPECT_EQ(Port->BaudRate(), cbr19200);
  EXPECT_EQ(Port->DevicePath(), First.Path);
  EXPECT_EQ(Port->PortIndex(), 0); // known by its path only
  auto Other = Host->CommunicationPort(false, Second.Path);
  EXPECT_NE(Other, Port);
  EXPECT_EQ(Host->PortCount(), 2);
  EXPECT_EQ(Host->Ports(1).Get(), static_cast<IManagedPort*>(Other.Get()));
  EXPECT_EQ(ErrorMessage([&] { Host->Ports(2); }), "Invalid index");
  EXPECT_EQ(TManagedCommunicationPort::PathOfIndex(3), "/dev/ttyS2");
}

TEST(ManagedTree, APortThatCannotOpenIsNotKept) {
  auto Application = NewApplication();
  EXPECT_THROW(Application->Host()->CommunicationPort(false, "/nonexistent/ttyZ"), TOSError);
  EXPECT_EQ(Application->Host()->PortCount(), 0);
}

TEST(ManagedTree, DevicesAreFoundOrMadeOnceAndServedThroughTheirLocalPort) {
  TPty Line;
  auto Application = NewApplication();
  auto Port = Application->Host()->CommunicationPort(false, Line.Path);
  auto Unit = Port->Device(0);
  EXPECT_EQ(Port->Device(0), Unit);
  EXPECT_FALSE(Port->FindDevice(1));
  EXPECT_EQ(Port->FindDevice(0), Unit);
  auto Second = Port->Device(1);
  EXPECT_EQ(Port->DeviceCount(), 2);
  EXPECT_EQ(Port->Devices(1), Second);
  EXPECT_EQ(ErrorMessage([&] { Port->Devices(2); }), "Invalid index");
  EXPECT_EQ(Unit->ParentPort().Get(), static_cast<IManagedPort*>(Port.Get()));
  EXPECT_EQ(Unit->ParsingTimeout(), 300);

  auto& UnitObject = dynamic_cast<TManagedDevice&>(*Unit);
  auto& PortObject = dynamic_cast<TManagedLocalPort&>(*Port);
  EXPECT_EQ(&UnitObject.ServiceDevice(), &UnitObject);
  EXPECT_EQ(&UnitObject.TaskQueue().SynchronizationQueue(), &PortObject.TaskQueue());
  // A device behind one of the unit's own ports is served through the unit.
  auto Behind = Unit->DevicePort(3);
  EXPECT_EQ(Unit->DevicePort(3), Behind);
  EXPECT_EQ(Behind->Media(), 3);
  auto FarDevice = Behind->Device(9);
  auto& Far = dynamic_cast<TManagedDevice&>(*FarDevice);
  EXPECT_EQ(&Far.ServiceDevice(), &UnitObject);
  EXPECT_EQ(&Far.TaskQueue().SynchronizationQueue(), &UnitObject.TaskQueue());
}

TEST(ManagedTree, RefusalsNameTheirReason) {
  TPty Line;
  auto Application = NewApplication();
  auto Port = Application->Host()->CommunicationPort(false, Line.Path);
  auto Unit = Port->Device(0);
  auto& UnitObject = dynamic_cast<TManagedDevice&>(*Unit);
  TRef<TTask> Pending = TPMSObject::Create<TTaskBlock>();
  TTaskQueue Elsewhere;
  TRef<TDeviceCommand> Busy = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  TObject NotACommand;
  const struct {
    std::function<void()> Action;
    const char* Message;
  } Cases[] = {
      {[] { TPMSObject::Create<TManagedDevicePort>(nullptr, 1); },
       "Error creating port: device should be specified"},
      {[&] {
         std::lock_guard Lock(TManagedObject::TreeLock());
         TPMSObject::Create<TManagedCommunicationPort>(&UnitObject, false, Line.Path);
       },
       "Error creating local port: device should be host"},
      {[&] { Application->Host()->UDPPort(false, "", 0); },
       "Multicast group address cannot be empty"},
      {[&] { Application->Host()->UDPPort(false, "239.1.2.3", 0); },
       "Inbound port address cannot be 0"},
      {[&] {
         Elsewhere.AddTask(*Pending); // pending there now
         Unit->Execute(Pending);
       },
       "Task must be in initialization state. Cannot execute task."},
      {[&] { dynamic_cast<TManagedLocalPort&>(*Port).RegisterPacketHandler(5, &NotACommand); },
       "Invalid command object"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ErrorMessage(Case.Action), Case.Message);
  EXPECT_EQ(Application->Host()->PortCount(), 1); // nothing half-made is left
  EXPECT_EQ(Port->DeviceCount(), 1);
}

// The far end of a port's line goes before anyone listens for failures: a handler attached
// later hears of it at once, exactly once, and the dead port is not handed out again.
TEST(ManagedTree, ALineThatFailedUnheardIsToldToTheNextHandlerAndItsPortIsNotReused) {
  TPty Line;
  auto Application = NewApplication();
  auto Port = Application->Host()->CommunicationPort(false, Line.Path);
  auto& Local = dynamic_cast<TManagedLocalPort&>(*Port);
  ::close(Line.Master);
  Line.Master = -1;
  AwaitTrue([&] { return !Local.ChannelParser().Channel().Active(); }, "the dead line to close");
  Settle(TChannelParser::ParserThread()); // its failure has been passed on, to nobody

  std::atomic<int> Told{0};
  TEvent Heard(true);
  std::string Message;
  const TCritialErrorEvent Handler = [&](IManagedLocalPort& ASender, const std::string& AMessage) {
    EXPECT_EQ(&ASender, static_cast<IManagedLocalPort*>(&Local));
    Message = AMessage;
    ++Told;
    Heard.Set();
  };
  Local.AttachCritialErrorEvent(Handler);
  Await(Heard, "the failure to reach the handler attached after it");
  EXPECT_FALSE(Message.empty());
  Local.AttachCritialErrorEvent(Handler); // once told, never again
  Settle(TChannelParser::ParserThread());
  EXPECT_EQ(Told.load(), 1);

  // Chosen again at once: the dead port is not the answer (its path is gone with the line).
  EXPECT_THROW(Application->Host()->CommunicationPort(false, Line.Path), TOSError);
}

// A port or device whose last reference has gone stays in its parent's list until its
// destructor takes the tree lock. Lookups meanwhile must take a reference before they ask it
// anything (its type, its path, its identifier): held here in exactly that state.
TEST(ManagedTree, LookupsPassOverAPortAndADeviceWhoseLastReferenceHasGone) {
  TPty Leaving, Staying;
  auto Application = NewApplication();
  TRef<IManagedHost> Host = Application->Host();
  auto Live = Host->CommunicationPort(false, Staying.Path);
  auto LiveUnit = Live->Device(0);
  auto Dying = Host->CommunicationPort(false, Leaving.Path);
  auto* DyingPort = &dynamic_cast<TManagedLocalPort&>(*Dying);
  auto DyingUnit = Live->Device(1);
  auto* DyingUnitObject = &dynamic_cast<TManagedDevice&>(*DyingUnit);
  // While destroyed, an object's count is held far from 0 and from any real count.
  const auto Destroying = [](const TPMSObject& AObject) { return AObject.RefCount() > 0x100000; };

  std::unique_lock TreeLock(TManagedObject::TreeLock());
  std::thread Releaser([&Dying, &DyingUnit] {
    Dying = nullptr;     // blocks in the destructor, on the tree lock
    DyingUnit = nullptr; // not reached until the lock is let go
  });
  AwaitTrue([&] { return Destroying(*DyingPort); }, "the port's destruction to begin");
  EXPECT_EQ(Host->PortCount(), 2); // still listed
  EXPECT_EQ(Host->CommunicationPort(false, Staying.Path), Live);
  EXPECT_THROW(Host->CommunicationPort(false, Leaving.Path), TOSError); // still open: busy
  EXPECT_EQ(int(bool(Host->Ports(0))) + int(bool(Host->Ports(1))), 1); // the leaving one: none
  TreeLock.unlock();
  Releaser.join();
  EXPECT_EQ(Host->PortCount(), 1);

  // The same for a device of a port.
  DyingUnit = Live->Device(1);
  DyingUnitObject = &dynamic_cast<TManagedDevice&>(*DyingUnit);
  TreeLock.lock();
  std::thread DeviceReleaser([&DyingUnit] { DyingUnit = nullptr; });
  AwaitTrue([&] { return Destroying(*DyingUnitObject); }, "the device's destruction to begin");
  EXPECT_EQ(Live->DeviceCount(), 2);
  EXPECT_FALSE(Live->FindDevice(1));
  EXPECT_EQ(Live->FindDevice(0), LiveUnit);
  auto Replacement = Live->Device(1); // made anew, not the leaving one
  EXPECT_NE(Replacement.Get(), static_cast<IManagedDevice*>(DyingUnitObject));
  TreeLock.unlock();
  DeviceReleaser.join();
  EXPECT_EQ(Live->DeviceCount(), 2);
  EXPECT_EQ(Live->FindDevice(1), Replacement);
}

// A unit re-plugged and chosen again at once: the failure handler lets go of the port, so its
// last reference goes on the ChannelParser thread (with the posted failure call) while the
// host is asked for the same path, over and over.
TEST(ManagedTree, APortAskedForAgainWhileItsFailedLineLetsItGoIsNeverReachedLeaving) {
  auto Application = NewApplication();
  TRef<IManagedHost> Host = Application->Host();
  TPty Steady;
  auto Kept = Host->CommunicationPort(false, Steady.Path); // a live one beside, looked at too
  for (int Round = 0; Round < 100; ++Round) {
    TPty Line;
    std::mutex Guard;
    TRef<IManagedCommunicationPort> Port = Host->CommunicationPort(false, Line.Path);
    TEvent Told(true);
    dynamic_cast<TManagedLocalPort&>(*Port).AttachCritialErrorEvent(
        [&](IManagedLocalPort&, const std::string&) {
          std::lock_guard Lock(Guard);
          Port = nullptr;
          Told.Set();
        });
    ::close(Line.Master);
    Line.Master = -1;
    Await(Told, "the line's failure to be told");
    while (Host->PortCount() > 1) {
      try {
        auto Again = Host->CommunicationPort(false, Line.Path);
        ADD_FAILURE() << "a port on a line that is gone was handed out";
      } catch (const TOSError&) {
      }
      EXPECT_EQ(Host->CommunicationPort(false, Steady.Path), Kept);
    }
    std::lock_guard Lock(Guard);
    EXPECT_FALSE(Port);
  }
  EXPECT_EQ(Host->PortCount(), 1);
  EXPECT_TRUE(dynamic_cast<TManagedLocalPort&>(*Kept).LineUsable());
}

// Whether a new application can open APath: not while a port of another has it open.
bool CanOpen(const std::string& APath) {
  try {
    NewApplication()->Host()->CommunicationPort(false, APath);
    return true;
  } catch (const TOSError&) {
    return false;
  }
}

TEST(ManagedTree, AnyReferenceKeepsTheWholeTreeAliveAndTheLastOneFreesIt) {
  TUnitLine Line([](const TBytes& R) { return std::vector<TBytes>{ReplyTo(R, {kReplyDone})}; });
  TRef<IManagedDevice> Unit = Line.Device;
  Line.Device = nullptr;
  Line.Port = nullptr;
  Line.Application = nullptr;
  EXPECT_FALSE(CanOpen(Line.Unit.Path())); // still open: the device holds its port
  auto Host = Unit->ParentPort()->ParentDevice();
  EXPECT_EQ(Host->PortCount(), 1);
  Host = nullptr;

  // The command holds the device while it runs; its end, on the parser thread under the task
  // and registry locks, lets the whole tree go once those are let go.
  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone);
  TFinishWait Done;
  Done.Attach(*Command);
  Unit->Execute(Command);
  Unit = nullptr;
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  AwaitTrue([&] { return CanOpen(Line.Unit.Path()); }, "the port to close with its tree");
}

TEST(ManagedTree, AddressesSettingsAndLogicalIdentifiers) {
  TPty MasterLine, SlaveLine;
  auto Application = NewApplication();
  auto Host = Application->Host();
  Host->SetPhysicalId(5);
  auto MasterPort = Host->CommunicationPort(false, MasterLine.Path);
  auto SlavePort = Host->CommunicationPort(true, SlaveLine.Path);
  auto& Master = dynamic_cast<TManagedLocalPort&>(*MasterPort);
  auto& Slave = dynamic_cast<TManagedLocalPort&>(*SlavePort);
  EXPECT_EQ(Master.ParentDevicePhysicalId(), 127);
  EXPECT_EQ(Slave.ParentDevicePhysicalId(), 5);

  TSettingsRecord Record;
  for (std::size_t I = 0; I < Record.size(); ++I)
    Record[I] = static_cast<std::uint8_t>(I + 1);
  Application->Settings()->SetSettings(Record);
  EXPECT_EQ(Application->Settings()->GetSettings(),
            (TSettingsRecord{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0}));

  auto Virtual = Application->CreateVirtualHost();
  EXPECT_NE(Virtual.Get(), Host.Get());
  EXPECT_EQ(Virtual->PhysicalId(), 0);
  EXPECT_FALSE(Virtual->ParentPort());
  EXPECT_FALSE(Application->CreateCapture(0));

  {
    auto Unit = Master.Device(0);
    Unit->SetLogicalId(7);
    EXPECT_EQ(TManagedDevice::FindByLogicalId(7).Get(), &dynamic_cast<TManagedDevice&>(*Unit));
    Unit->SetLogicalId(8);
    EXPECT_FALSE(TManagedDevice::FindByLogicalId(7));
    EXPECT_TRUE(TManagedDevice::FindByLogicalId(8));
  }
  EXPECT_FALSE(TManagedDevice::FindByLogicalId(8)); // the device went with its last reference
}

// The unit's side of a memory port: answers every request it gets with kReplyDone.
struct TAnsweringPeer {
  TManagedLocalPort* Port = nullptr;
  void Packet(IManagedDevice&, const TRef<IPacket>& ARequest) {
    TRef<T2APacket> Reply = TPMSObject::Create<T2APacket>(true, false);
    std::uint8_t Wire[kPacket2AMaximalSize];
    dynamic_cast<IManagedPacket&>(*ARequest).SaveToBuffer(Wire);
    Wire[1] = static_cast<std::uint8_t>(ARequest->GetSourcePhysicalId()); // back to the asker
    Wire[kOffsetLen] = 1;
    Wire[kOffsetBody] = kReplyDone;
    Reply->LoadFromBuffer(Wire);
    Port->SendPacket(Reply, nullptr, {});
  }
};

TEST(ManagedTree, AMemoryPortCarriesCommandsBetweenAMasterAndASlave) {
  const std::string Name = "protocol-test-" + std::to_string(::getpid());
  auto Master = NewApplication();
  auto MasterPort = Master->Host()->MemoryPort(false, Name, 4096, true);
  EXPECT_EQ(Master->Host()->MemoryPort(false, Name, 4096, true), MasterPort);
  EXPECT_EQ(MasterPort->MemoryName(), Name);
  EXPECT_TRUE(MasterPort->MasterMemoryMode());
  auto Slave = NewApplication();
  auto SlavePort = Slave->Host()->MemoryPort(true, Name, 4096, false);
  EXPECT_FALSE(SlavePort->MasterMemoryMode());
  // The slave's address is its host's (0): the master's requests to device 0 reach it, from
  // device 127.
  auto Asker = SlavePort->Device(127);
  TAnsweringPeer Peer{&dynamic_cast<TManagedLocalPort&>(*SlavePort)};
  dynamic_cast<IInternalManagedDeviceEvents&>(*Asker).AttachUnhandledPacketEvent(
      TManagedDeviceUnhandledPacketEvent::Of<&TAnsweringPeer::Packet>(&Peer));

  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone);
  TFinishWait Done;
  Done.Attach(*Command);
  MasterPort->Device(0)->Execute(Command);
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  EXPECT_EQ(Command->ReplyPacket()->GetSourcePhysicalId(), 0); // stamped by the slave port
}

TEST(ManagedTree, ADatagramPortSendsARequestToItsDevicesAddress) {
  // The device's own address and port: a plain socket on the loopback.
  const int Socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in Local{};
  Local.sin_family = AF_INET;
  Local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(Socket, reinterpret_cast<sockaddr*>(&Local), sizeof Local), 0);
  socklen_t Size = sizeof Local;
  ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Local), &Size);

  auto Application = NewApplication();
  TRef<IManagedUDPPort> Port;
  try {
    Port = Application->Host()->UDPPort(false, "239.255.72.2", 47201);
  } catch (const TOSError& E) {
    ::close(Socket);
    GTEST_SKIP() << "this machine lets no socket join a multicast group: " << E.what();
  }
  EXPECT_EQ(Application->Host()->UDPPort(true, "239.255.72.2", 47201), Port);
  EXPECT_EQ(Port->MulticastGroupIPAddress(), "239.255.72.2");
  EXPECT_EQ(Port->InboundIPPort(), 47201);
  auto Unit = Port->Device(0);
  Unit->SetIPAddress("127.0.0.1");
  Unit->SetInboundIPPort(ntohs(Local.sin_port));
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 10, 1);
  TFinishWait Done;
  Done.Attach(*Command);
  Unit->Execute(Command);
  pollfd Ready{Socket, POLLIN, 0};
  ASSERT_EQ(::poll(&Ready, 1, 60000), 1) << "no datagram at the device's address";
  std::uint8_t Datagram[600];
  const auto Got = ::recv(Socket, Datagram, sizeof Datagram, 0);
  EXPECT_EQ(TBytes(Datagram, Datagram + std::max<ssize_t>(Got, 0)),
            Packet(RequestId(*Command), {kCommandIdentify}));
  Done.Wait(); // nobody answers: it times out
  ::close(Socket);
}

// Dispatch: what reaches a waiting request, and what the unhandled-packet handlers get.

TBytes FromUnit(std::uint16_t AId, const TBytes& ABody, std::uint8_t ADestination = 127,
                std::uint8_t ASource = 0) {
  return Packet(AId, ABody, ADestination, ASource);
}

TEST(Dispatch, OnlyPacketsForThePortOrForAllAreDispatched) {
  TUnitLine Line;
  TUnhandled Unhandled;
  Unhandled.Attach(*Line.Device);
  Line.Unit.Send(FromUnit(11, {kReplyDebugText}, 5));
  Line.Unit.Send(FromUnit(12, {kReplyDebugText}, 127));
  Line.Unit.Send(FromUnit(13, {kReplyDebugText}, 128));
  EXPECT_EQ(Unhandled.AwaitId(13), (std::vector<std::uint16_t>{12, 13}));
}

// A command waiting on a silent unit, and what the unit then sends, followed by a marker: by
// the marker's arrival everything before it has been dispatched.
struct TWaitingCommand {
  TUnitLine Line;
  TUnhandled Unhandled;
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 60000, 1);
  TFinishWait Done;
  std::uint16_t Id = 0;
  TWaitingCommand() {
    Unhandled.Attach(*Line.Device);
    Done.Attach(*Command);
    Line.Device->Execute(Command);
    Id = IdOf(Line.Unit.AwaitRequests(1).at(0));
  }
  // What the handlers got up to the marker (which is not counted).
  std::vector<std::uint16_t> SendThenMarker(const TBytes& APacket) {
    Line.Unit.Send(APacket);
    Line.Unit.Send(FromUnit(999, {kReplyDebugText}));
    auto Ids = Unhandled.AwaitId(999);
    Ids.pop_back();
    return Ids;
  }
  ~TWaitingCommand() {
    Command->Cancel();
    Done.Wait();
  }
};

TEST(Dispatch, APacketFromASourceWithoutDeviceIsDroppedEvenWithAWaitingIdentifier) {
  TWaitingCommand Waiting;
  EXPECT_TRUE(
      Waiting.SendThenMarker(FromUnit(Waiting.Id, {kReplyDeviceDescription}, 127, 9)).empty());
  EXPECT_EQ(Waiting.Command->State(), tsRunning);
}

TEST(Dispatch, ARegisteredIdentifierReachesItsRequestOnlyEvenWhenNotTaken) {
  TWaitingCommand Waiting;
  EXPECT_TRUE(Waiting.SendThenMarker(FromUnit(Waiting.Id, {kReplyConfigBlock})).empty());
  EXPECT_EQ(Waiting.Command->State(), tsRunning);
}

TEST(Dispatch, TheWaitingIdentifierFromAnotherDeviceIsNotTheReply) {
  TWaitingCommand Waiting;
  auto Other = Waiting.Line.Port->Device(1);
  TUnhandled OtherUnhandled;
  OtherUnhandled.Attach(*Other);
  EXPECT_TRUE(
      Waiting.SendThenMarker(FromUnit(Waiting.Id, {kReplyDeviceDescription}, 127, 1)).empty());
  EXPECT_EQ(Waiting.Command->State(), tsRunning);
}

TEST(Dispatch, ARequestUnregistersOnlyItsOwnEntry) {
  TUnitLine Line;
  auto& Port = Line.PortObject();
  TRef<TDeviceCommand> First = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  TRef<TDeviceCommand> Second = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  Port.RegisterPacketHandler(5, First.Get());
  Port.RegisterPacketHandler(5, Second.Get()); // replaces
  Port.UnregisterPacketHandler(5, First.Get());
  EXPECT_EQ(Port.RegisteredCount(), 1);
  Port.UnregisterPacketHandler(5, Second.Get());
  EXPECT_EQ(Port.RegisteredCount(), 0);
}

TEST(Dispatch, AnUnregisteredIdentifierIsNotTheWaitingRequestsReply) {
  TWaitingCommand Waiting;
  const auto Other = static_cast<std::uint16_t>(Waiting.Id + 1000);
  EXPECT_EQ(Waiting.SendThenMarker(FromUnit(Other, {kReplyDeviceDescription})),
            std::vector<std::uint16_t>{Other});
  EXPECT_EQ(Waiting.Command->State(), tsRunning);
}

TEST(Dispatch, AReplyWithoutIdentifierGoesToTheRequestTalkingToTheDevice) {
  TWaitingCommand Waiting;
  Waiting.Line.Unit.Send(FromUnit(0, {kReplyDeviceDescription, 1}));
  Waiting.Done.Wait();
  EXPECT_EQ(Waiting.Command->State(), tsSucceeded);
}

TEST(Dispatch, UnhandledHandlersRunLastAttachedFirstAndARaisingOneDoesNotStopTheRest) {
  TUnitLine Line;
  std::mutex Guard;
  std::vector<std::string> Calls;
  struct THandlers {
    std::mutex* Guard;
    std::vector<std::string>* Calls;
    void Note(const char* AName) {
      std::lock_guard Lock(*Guard);
      Calls->push_back(AName);
    }
    void First(IManagedDevice&, const TRef<IPacket>&) { Note("first"); }
    void Raising(IManagedDevice&, const TRef<IPacket>&) {
      Note("raising");
      throw TRuntimeError("handler failed");
    }
  } Handlers{&Guard, &Calls};
  auto& Events = dynamic_cast<IInternalManagedDeviceEvents&>(*Line.Device);
  Events.AttachUnhandledPacketEvent(
      TManagedDeviceUnhandledPacketEvent::Of<&THandlers::First>(&Handlers));
  Events.AttachUnhandledPacketEvent(
      TManagedDeviceUnhandledPacketEvent::Of<&THandlers::Raising>(&Handlers));
  TUnhandled Last; // attached last: called first
  Last.Attach(*Line.Device);
  Line.Unit.Send(FromUnit(1, {kReplyDebugText}));
  Last.AwaitId(1);
  AwaitTrue(
      [&] {
        std::lock_guard Lock(Guard);
        return Calls.size() == 2;
      },
      "the other handlers");
  std::lock_guard Lock(Guard);
  EXPECT_EQ(Calls, (std::vector<std::string>{"raising", "first"}));
}

} // namespace
} // namespace Zelmar
