// Device commands end to end: the framework on one end of a pseudo-terminal, a scripted unit
// on the other.

#include "Common/Check.h"
#include "Hardware/Core/TaskBlock.h"
#include "UnitLine.h"

#include <gtest/gtest.h>

#include <poll.h>

namespace Zelmar {
namespace {

// Answers every request with ABody.
TResponder::TScript Answer(const TBytes& ABody) {
  return [ABody](const TBytes& ARequest) { return std::vector<TBytes>{ReplyTo(ARequest, ABody)}; };
}

TEST(DeviceCommand, AReplyEchoingTheIdentifierEndsTheCommand) {
  TUnitLine Line(Answer({kReplyDeviceDescription, 7, 8, 9}));
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();

  EXPECT_EQ(Command->State(), tsSucceeded);
  EXPECT_EQ(Command->Status(), dcsFinished);
  ASSERT_TRUE(Command->ReplyPacket());
  EXPECT_EQ(Command->ReplyPacket()->GetBytes(0, 4), (TBytes{kReplyDeviceDescription, 7, 8, 9}));
  EXPECT_EQ(dynamic_cast<IIdentifiedPacket&>(*Command->ReplyPacket()).GetPacketId(),
            RequestId(*Command));
  // On the wire: to the unit, from the master, with the request's identifier.
  const TBytes Sent = Line.Unit.Requests().at(0);
  EXPECT_EQ(Sent, Packet(RequestId(*Command), {kCommandIdentify}));
  EXPECT_EQ(Command->Statistics()->SucceedCount(), 1u);
  EXPECT_EQ(Command->Statistics()->FailCount(), 0u);
  // At 115200 baud a 50-byte reply adds 4 ms to its time-out: 50 / 11520 s, plus a fifth.
  EXPECT_EQ(Line.PortObject().ChannelParser().Channel().GetTimeout(50), 4);
  // Finished: unbound, and the device talks to nobody.
  EXPECT_FALSE(Command->Device());
  EXPECT_EQ(Line.DeviceObject().PerformingCommand(), nullptr);
}

TEST(DeviceCommand, ANegativeReplyFailsTheCommandAndIsKept) {
  TUnitLine Line(Answer({kReplyNegative, 5}));
  TRef<TDeviceCommand> Command = NewCommand(kCommandReadConfig, kReplyConfigBlock);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();

  EXPECT_EQ(Command->State(), tsFailed);
  EXPECT_EQ(Command->Status(), dcsFinished);
  ASSERT_TRUE(Command->ReplyPacket());
  EXPECT_EQ(Command->ReplyPacket()->GetByte(1), 5);
  EXPECT_EQ(Line.Unit.Requests().size(), 1u); // not retried
}

// What the unit answers that is not the reply: the command waits on and times out.
TEST(DeviceCommand, WhatIsNotTheReplyIsIgnoredAndTheCommandTimesOut) {
  const struct {
    const char* What;
    std::function<TBytes(const TBytes&)> Answer;
  } Cases[] = {
      {"another command byte",
       [](const TBytes& R) {
         return ReplyTo(R, {kReplyConfigBlock, 1});
       }},
      {"an empty body", [](const TBytes& R) { return ReplyTo(R, {}); }},
      {"another identifier",
       [](const TBytes& R) {
         return Packet(static_cast<std::uint16_t>(IdOf(R) + 1), {kReplyDeviceDescription},
                       kPhysicalIdMaster, kPhysicalIdUnit);
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    TUnitLine Line([&](const TBytes& R) { return std::vector<TBytes>{Case.Answer(R)}; });
    TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 50, 1);
    TFinishWait Done;
    Done.Attach(*Command);
    Line.Device->Execute(Command);
    Done.Wait();
    EXPECT_EQ(Command->State(), tsFailed);
    EXPECT_EQ(Command->RunCount(), 1);
    EXPECT_FALSE(Command->ReplyPacket());
    EXPECT_EQ(Command->Statistics()->FailCount(), 1u);
  }
}

TEST(DeviceCommand, ASilentUnitGetsEveryAttemptWithTheSameIdentifier) {
  TUnitLine Line;
  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone, 20, 3);
  std::atomic<int> Retries = 0;
  struct TRetryCount {
    std::atomic<int>* Count;
    void Retried(ITask&) { ++*Count; }
  } Counter{&Retries};
  Command->AttachRetryEvent(TTaskStateEvent::Of<&TRetryCount::Retried>(&Counter));
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();

  EXPECT_EQ(Command->State(), tsFailed);
  EXPECT_EQ(Command->RunCount(), 3);
  EXPECT_EQ(Retries.load(), 3);
  const auto Requests = Line.Unit.AwaitRequests(3);
  ASSERT_EQ(Requests.size(), 3u);
  EXPECT_EQ(Requests[1], Requests[0]);
  EXPECT_EQ(Requests[2], Requests[0]);
}

TEST(DeviceCommand, ANoReplyAttemptIsAnsweredByTheNext) {
  // The first attempt goes unanswered; the second is answered.
  std::atomic<int> Seen = 0;
  TUnitLine Line([&](const TBytes& R) {
    return ++Seen == 1 ? std::vector<TBytes>{} : std::vector<TBytes>{ReplyTo(R, {kReplyDone})};
  });
  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone, 20, 3);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  EXPECT_EQ(Command->RunCount(), 1);
}

TEST(DeviceCommand, WithoutPacketItSucceedsWithoutTrafficAndWithoutDeviceItFails) {
  TUnitLine Line;
  TRef<TDeviceCommand> Empty = TPMSObject::Create<TDeviceCommand>();
  TFinishWait EmptyDone;
  EmptyDone.Attach(*Empty);
  Line.Device->Execute(Empty);
  EmptyDone.Wait();
  EXPECT_EQ(Empty->State(), tsSucceeded);

  // Run by a plain queue, not on a device: nothing binds it.
  TTaskQueue Queue;
  TRef<TDeviceCommand> Unbound = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  TFinishWait UnboundDone;
  UnboundDone.Attach(*Unbound);
  Queue.AddTask(*Unbound);
  UnboundDone.Wait();
  EXPECT_EQ(Unbound->State(), tsFailed);
  EXPECT_TRUE(Line.Unit.Requests().empty());
}

TEST(DeviceCommand, ACancelledCommandTakesNoLateReply) {
  TUnitLine Line;
  TUnhandled Unhandled;
  Unhandled.Attach(*Line.Device);
  TRef<TDeviceCommand> Command = NewCommand(kCommandRegisterKey, kReplyKeyCode, 60000, 1);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  const TBytes Request = Line.Unit.AwaitRequests(1).at(0);
  Command->Cancel();
  Done.Wait();

  Line.Unit.Send(ReplyTo(Request, {kReplyKeyCode, 1}));
  // No registration and no performing request are left: the late reply is nobody's.
  EXPECT_EQ(Unhandled.AwaitId(IdOf(Request)), std::vector<std::uint16_t>{IdOf(Request)});
  EXPECT_EQ(Command->State(), tsCancelled);
  EXPECT_FALSE(Command->ReplyPacket());
}

TEST(DeviceCommand, AReplyAfterTheLastTimeOutIsNotTaken) {
  TUnitLine Line;
  TUnhandled Unhandled;
  Unhandled.Attach(*Line.Device);
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 10, 1);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();
  const TBytes Request = Line.Unit.AwaitRequests(1).at(0);
  Line.Unit.Send(ReplyTo(Request, {kReplyDeviceDescription}));
  Unhandled.AwaitId(IdOf(Request));
  EXPECT_EQ(Command->State(), tsFailed);
  EXPECT_FALSE(Command->ReplyPacket());
}

TEST(DeviceCommand, AFinishedCommandRunsAgainAfterAReset) {
  TUnitLine Line(Answer({kReplyDone}));
  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone);
  EXPECT_EQ(Command->Statistics()->AverageReplyReceived(), 0u);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Done.Wait();
  Done.Finished.Reset();
  Command->Reset();
  EXPECT_EQ(Command->RunCount(), 0);
  Line.Device->Execute(Command);
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  const auto Statistics = Command->Statistics();
  EXPECT_EQ(Statistics->SucceedCount(), 2u);
  EXPECT_LE(Statistics->MinReplyReceived(), Statistics->AverageReplyReceived());
  EXPECT_LE(Statistics->AverageReplyReceived(), Statistics->MaxReplyReceived());
  EXPECT_LE(Statistics->MinRequestSent(), Statistics->MaxRequestSent());
  EXPECT_EQ(Line.Unit.Requests().size(), 2u);
}

TEST(DeviceCommand, AnotherRequestTalkingToTheDeviceFailsTheConsistencyCheck) {
  TUnitLine Line;
  TRef<TDeviceCommand> Other = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  Line.DeviceObject().SetPerformingCommand(Other.Get());
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription);
  TFinishWait Done;
  Done.Attach(*Command);
  EXPECT_THROW(Line.Device->Execute(Command), TAssertionFailure);
  Done.Wait();
  EXPECT_EQ(Command->State(), tsFailed);
  EXPECT_EQ(Line.DeviceObject().PerformingCommand(), Other.Get()); // not cleared by the other
  EXPECT_TRUE(Line.Unit.Requests().empty());
  Line.DeviceObject().ClearPerformingCommand(Other.Get());
}

TEST(DeviceCommand, APausedCommandResumesWithTheSameRequest) {
  std::atomic<int> Seen = 0;
  TUnitLine Line([&](const TBytes& R) {
    return ++Seen == 1 ? std::vector<TBytes>{} : std::vector<TBytes>{ReplyTo(R, {kReplyDone})};
  });
  TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone, 60000, 1);
  TFinishWait Done;
  Done.Attach(*Command);
  Line.Device->Execute(Command);
  Line.Unit.AwaitRequests(1);
  Command->Pause();
  EXPECT_EQ(Command->State(), tsPaused);
  EXPECT_EQ(Command->Status(), dcsPending);
  EXPECT_EQ(Line.PortObject().RegisteredCount(), 0);
  Command->Resume();
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  const auto Requests = Line.Unit.AwaitRequests(2);
  EXPECT_EQ(Requests[1], Requests[0]);
}

// A reply that comes before the command has heard that its write is done still ends it: the
// line is kept full, so the write cannot complete until the test drains it.
TEST(DeviceCommand, AReplyBeforeTheWriteNoticeIsTaken) {
  TPty Line;
  auto Application = TPMSObject::Create<TPacketManagerApplication>();
  auto Port = Application->Host()->CommunicationPort(false, Line.Path);
  auto Device = Port->Device(kPhysicalIdUnit);
  // No write time-out: the write waits for the line for as long as the test keeps it full.
  auto& Timeouts = dynamic_cast<TCommunicationChannel&>(
                       dynamic_cast<TManagedLocalPort&>(*Port).ChannelParser().Channel())
                       .CommunicationTimeouts();
  Timeouts.SetWriteTotalTimeoutMultiplier(0);
  Timeouts.SetWriteTotalTimeoutConstant(0);
  // Full: the kernel moves bytes on to the master's side a little later, so fill until the
  // line has stayed full for a while.
  ::fcntl(Line.Slave, F_SETFL, ::fcntl(Line.Slave, F_GETFL) | O_NONBLOCK);
  const std::string Filler(4096, 'f');
  for (pollfd Room{Line.Slave, POLLOUT, 0}; ::poll(&Room, 1, 200) > 0;)
    while (::write(Line.Slave, Filler.data(), Filler.size()) > 0) {
    }
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 60000, 1);
  TFinishWait Done;
  Done.Attach(*Command);
  Device->Execute(Command);
  EXPECT_EQ(Command->Status(), dcsSendingRequest);
  const TBytes Reply =
      Packet(RequestId(*Command), {kReplyDeviceDescription}, kPhysicalIdMaster, kPhysicalIdUnit);
  Line.Send(std::string(Reply.begin(), Reply.end()));
  Done.Wait();
  EXPECT_EQ(Command->State(), tsSucceeded);
  // Drained, the line lets the write end; its late notice changes nothing.
  AwaitTrue(
      [&] {
        char Chunk[4096];
        const auto Read = ::read(Line.Master, Chunk, sizeof Chunk);
        return Read > 0 &&
               std::string(Chunk, static_cast<std::size_t>(Read)).find('*') != std::string::npos;
      },
      "the request on the line");
  EXPECT_EQ(Command->State(), tsSucceeded);
}

// Two devices on one line: one task at a time while the port is exclusive; with collision
// detection on, a request to one device may wait while the other is asked.
TEST(DeviceCommand, TwoDevicesOnAnExclusiveLineNeverOverlap) {
  TUnitLine Line([](const TBytes& R) { return std::vector<TBytes>{ReplyTo(R, {kReplyDone})}; });
  TRef<IManagedDevice> Second = Line.Port->Device(1);
  std::atomic<int> Running = 0;
  std::atomic<int> MostRunning = 0;
  struct TOverlap {
    std::atomic<int>* Running;
    std::atomic<int>* Most;
    // Counted as the state changes, before any finish handler can start the next task.
    void Changed(ITask& ATask) {
      if (ATask.State() != tsRunning) {
        if (IsFinalState(ATask.State())) --*Running;
        return;
      }
      const int Now = ++*Running;
      int Seen = Most->load();
      while (Now > Seen && !Most->compare_exchange_weak(Seen, Now)) {
      }
    }
  } Overlap{&Running, &MostRunning};

  constexpr int kPerDevice = 20;
  std::vector<TRef<TDeviceCommand>> Commands;
  TFinishWait AllDone;
  auto Submit = [&](IManagedDevice& ADevice, std::vector<TRef<TDeviceCommand>>& AOut) {
    for (int I = 0; I < kPerDevice; ++I) {
      TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone);
      Command->AttachStateEvent(TTaskStateEvent::Of<&TOverlap::Changed>(&Overlap));
      AllDone.Attach(*Command);
      AOut.push_back(Command);
      try {
        ADevice.Execute(Command);
      } catch (const TRuntimeError& E) {
        // Cancelled before it was executed: refused, and ended as cancelled.
        EXPECT_STREQ(E.what(), "Task must be in initialization state. Cannot execute task.");
        EXPECT_EQ(Command->State(), tsCancelled);
      }
    }
  };
  std::vector<TRef<TDeviceCommand>> FromOther;
  std::thread Other([&] { Submit(*Second, FromOther); });
  Submit(*Line.Device, Commands);
  Other.join();
  AwaitTrue([&] { return AllDone.Count.load() == 2 * kPerDevice; }, "every command");
  EXPECT_EQ(MostRunning.load(), 1);
  for (const auto* List : {&Commands, &FromOther})
    for (const auto& Command : *List)
      EXPECT_EQ(Command->State(), tsSucceeded);
  // Each request went to its own device and came back from it.
  int ToSecond = 0;
  for (const TBytes& Request : Line.Unit.Requests())
    ToSecond += Request[1] == 1;
  EXPECT_EQ(ToSecond, kPerDevice);
}

TEST(DeviceCommand, WithCollisionDetectionTasksOfTwoDevicesOverlap) {
  // The unit answers device 0 only once device 1 has been asked as well.
  std::mutex Guard;
  std::vector<TBytes> Held;
  TUnitLine Line([&](const TBytes& R) {
    std::lock_guard Lock(Guard);
    if (R[1] == 0) {
      Held.push_back(R);
      return std::vector<TBytes>{};
    }
    std::vector<TBytes> Replies{ReplyTo(R, {kReplyDone})};
    for (const TBytes& Waiting : Held)
      Replies.push_back(ReplyTo(Waiting, {kReplyDone}));
    return Replies;
  });
  Line.Port->SetCollisionDetection(true);
  TRef<IManagedDevice> Second = Line.Port->Device(1);
  TRef<TDeviceCommand> First = NewCommand(kCommandCheckEngine, kReplyDone, 60000, 1);
  TRef<TDeviceCommand> Next = NewCommand(kCommandCheckEngine, kReplyDone, 60000, 1);
  TFinishWait Done;
  Done.Attach(*First);
  Done.Attach(*Next);
  Line.Device->Execute(First);
  Line.Unit.AwaitRequests(1);
  Second->Execute(Next);
  AwaitTrue([&] { return Done.Count.load() == 2; }, "both commands");
  EXPECT_EQ(First->State(), tsSucceeded);
  EXPECT_EQ(Next->State(), tsSucceeded);
}

TEST(DeviceCommand, AHungUpLineFailsTheRunningCommandAtOnce) {
  TUnitLine Line;
  std::mutex Guard;
  std::string Failure;
  TEvent Told(true);
  dynamic_cast<ICritialErrorEvent&>(*Line.Port)
      .AttachCritialErrorEvent([&](IManagedLocalPort&, const std::string& AMessage) {
        std::lock_guard Lock(Guard);
        Failure = AMessage;
        Told.Set();
      });
  // Long enough that only the failure of the line can end it within the test's bound.
  TRef<TDeviceCommand> Command = NewCommand(kCommandIdentify, kReplyDeviceDescription, 40000, 3);
  TRef<TDeviceCommand> Queued = NewCommand(kCommandIdentify, kReplyDeviceDescription, 40000, 3);
  TFinishWait Done;
  Done.Attach(*Command);
  Done.Attach(*Queued);
  Line.Device->Execute(Command);
  Line.Device->Execute(Queued);
  Line.Unit.AwaitRequests(1);
  Line.Unit.HangUp();
  Await(Told, "the port's critical error");
  AwaitTrue([&] { return Done.Count.load() == 2; }, "both commands to end");
  EXPECT_EQ(Command->State(), tsFailed);
  EXPECT_EQ(Queued->State(), tsFailed); // its write cannot start on the closed line
  std::lock_guard Lock(Guard);
  EXPECT_FALSE(Failure.empty());
}

TEST(DeviceCommand, ACommandAddedToASubmittedBlockIsBoundAndEveryCommandIsUnboundAtTheEnd) {
  // The unit holds the first request until told, so the block waits in the queue meanwhile.
  TEvent Release(true);
  std::vector<TBytes> Held;
  std::mutex Guard;
  TUnitLine Line([&](const TBytes& R) {
    std::lock_guard Lock(Guard);
    Held.push_back(R);
    return std::vector<TBytes>{};
  });
  TRef<TDeviceCommand> Blocker = NewCommand(kCommandCheckEngine, kReplyDone, 60000, 1);
  TFinishWait BlockerDone;
  BlockerDone.Attach(*Blocker);
  Line.Device->Execute(Blocker);
  Line.Unit.AwaitRequests(1);

  TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
  TRef<TDeviceCommand> Early = NewCommand(kCommandCheckEngine, kReplyDone, 10, 1);
  Block->AddTask(Early);
  TFinishWait BlockDone; // attached first, so it is told last
  BlockDone.Attach(*Block);
  Line.Device->Execute(Block);
  EXPECT_EQ(Early->DeviceObject(), &Line.DeviceObject());
  TRef<TDeviceCommand> Late = NewCommand(kCommandCheckEngine, kReplyDone, 10, 1);
  Block->AddTask(Late); // the block is pending: it may still grow
  EXPECT_EQ(Late->DeviceObject(), &Line.DeviceObject());

  Blocker->Cancel();
  BlockerDone.Wait();
  BlockDone.Wait();
  EXPECT_EQ(Block->State(), tsFailed); // the silent unit lets Early time out
  EXPECT_EQ(Early->DeviceObject(), nullptr);
  EXPECT_EQ(Late->DeviceObject(), nullptr);
  EXPECT_THROW(Line.Device->Execute(Block), TRuntimeError); // finished: reset first
}

// Many commands on two devices against a unit that answers at once, twice, negatively, with
// the wrong command first, or not at all, while another thread cancels some of them and
// handlers throw. Every command must end in a final state that agrees with its reply, and the
// line must be left with nothing registered and nobody talking.
TEST(DeviceCommandStress, EveryCommandEndsConsistentlyAndNothingIsLeftWaiting) {
  std::atomic<unsigned> Turn = 0;
  TUnitLine Line([&](const TBytes& R) {
    switch (Turn++ % 6) {
    case 0:
      return std::vector<TBytes>{ReplyTo(R, {kReplyDone, 1})};
    case 1:
      return std::vector<TBytes>{ReplyTo(R, {kReplyDone, 2}), ReplyTo(R, {kReplyDone, 3})};
    case 2:
      return std::vector<TBytes>{ReplyTo(R, {kReplyNegative, 1})};
    case 3:
      return std::vector<TBytes>{ReplyTo(R, {kReplyConfigBlock}), ReplyTo(R, {kReplyDone})};
    case 4:
      return std::vector<TBytes>{ReplyTo(R, {})};
    default:
      return std::vector<TBytes>{};
    }
  });
  TRef<IManagedDevice> Second = Line.Port->Device(1);
  struct TThrowing {
    void Retried(ITask&) { throw TRuntimeError("retry handler failed"); }
    void Finished(ITask&, TTaskFinishAction&) { throw TRuntimeError("finish handler failed"); }
  } Throwing;

  constexpr int kPerDevice = 150;
  TFinishWait AllDone;
  std::vector<TRef<TDeviceCommand>> Commands[2];
  std::mutex Guard;
  std::vector<TRef<TDeviceCommand>> Submitted; // guarded
  auto Submit = [&](IManagedDevice& ADevice, std::vector<TRef<TDeviceCommand>>& AOut) {
    for (int I = 0; I < kPerDevice; ++I) {
      TRef<TDeviceCommand> Command = NewCommand(kCommandCheckEngine, kReplyDone, 3, 2);
      AllDone.Attach(*Command);
      if (I % 3 == 0)
        Command->AttachRetryEvent(TTaskStateEvent::Of<&TThrowing::Retried>(&Throwing));
      if (I % 4 == 0)
        Command->AttachFinishEvent(TTaskFinishEvent::Of<&TThrowing::Finished>(&Throwing));
      AOut.push_back(Command);
      {
        std::lock_guard Lock(Guard);
        Submitted.push_back(Command);
      }
      try {
        ADevice.Execute(Command);
      } catch (const TRuntimeError& E) {
        // Cancelled before it was executed: refused, and ended as cancelled.
        EXPECT_STREQ(E.what(), "Task must be in initialization state. Cannot execute task.");
        EXPECT_EQ(Command->State(), tsCancelled);
      }
    }
  };
  std::atomic<bool> Submitting = true;
  std::thread Canceller([&] {
    std::size_t Next = 0;
    for (unsigned Step = 0; Submitting.load() || Step % 7 != 0; ++Step) {
      TRef<TDeviceCommand> Victim;
      {
        std::lock_guard Lock(Guard);
        if (Next < Submitted.size()) Victim = Submitted[Next];
        Next += 5;
      }
      if (Victim) Victim->Cancel();
      std::this_thread::yield();
    }
  });
  std::thread Other([&] { Submit(*Second, Commands[1]); });
  Submit(*Line.Device, Commands[0]);
  Other.join();
  Submitting = false;
  Canceller.join();
  AwaitTrue([&] { return AllDone.Count.load() == 2 * kPerDevice; }, "every command to end");

  int Succeeded = 0, Negative = 0, TimedOut = 0, Cancelled = 0;
  for (int Device = 0; Device < 2; ++Device)
    for (const auto& Command : Commands[Device]) {
      const TRef<IPacket> Reply = Command->ReplyPacket();
      EXPECT_EQ(Command->DeviceObject(), nullptr);
      switch (Command->State()) {
      case tsSucceeded:
        ++Succeeded;
        ASSERT_TRUE(Reply);
        EXPECT_EQ(Reply->GetCommand(), kReplyDone);
        EXPECT_EQ(Reply->GetSourcePhysicalId(), Device);
        EXPECT_EQ(dynamic_cast<IIdentifiedPacket&>(*Reply).GetPacketId(), RequestId(*Command));
        break;
      case tsFailed:
        if (Reply) {
          ++Negative;
          EXPECT_TRUE(Reply->IsErrorReply());
        } else {
          ++TimedOut;
          EXPECT_EQ(Command->RunCount(), 2);
        }
        break;
      case tsCancelled:
        ++Cancelled;
        break;
      default:
        ADD_FAILURE() << "not finished";
      }
    }
  EXPECT_EQ(Succeeded + Negative + TimedOut + Cancelled, 2 * kPerDevice);
  EXPECT_GT(Succeeded, 0);
  EXPECT_GT(Negative, 0);
  EXPECT_GT(TimedOut + Cancelled, 0);
  EXPECT_EQ(Line.PortObject().RegisteredCount(), 0);
  EXPECT_EQ(Line.DeviceObject().PerformingCommand(), nullptr);
  EXPECT_EQ(dynamic_cast<TManagedDevice&>(*Second).PerformingCommand(), nullptr);
}

} // namespace
} // namespace Zelmar
