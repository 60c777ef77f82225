// Request/reply round trips over a pseudo-terminal with a unit that answers at once: device
// commands through the whole framework (a new command and packet per exchange, executed on the
// device, matched by identifier, its end awaited), against a minimal blocking loop that writes
// the same request bytes and reads the same reply bytes. The difference per exchange is what
// the framework costs on top of the line. The framework hands each exchange from thread to
// thread four times more than the loop does (write start to the ChannelParser thread, then to
// the reactor thread; the reply from the reactor thread to the ChannelParser thread, then to
// the waiting caller), so the run also measures one such hand-over on this machine (an eventfd
// ping-pong between two threads) and the processor time per exchange, which shows what the
// framework costs apart from waking threads. Medians of alternating runs.
//
//   protocol-round-trip [exchanges per run] [runs]

#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedChannelPorts.h"
#include "Hardware/Protocol/PacketManagerApplication.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Zelmar;
using namespace Zelmar::Bench;
using TClock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kRequestSize = 9; // an identify request: Len 1
constexpr std::uint8_t kReplyLen = 75;  // an identification reply

std::uint8_t Crc(const std::uint8_t* ABytes, std::size_t ASize) {
  std::uint8_t Value = 0;
  for (std::size_t I = 0; I < ASize; ++I) {
    Value ^= ABytes[I];
    for (int Bit = 0; Bit < 8; ++Bit)
      Value = (Value & 1) != 0 ? static_cast<std::uint8_t>((Value >> 1) ^ 0x8C) : Value >> 1;
  }
  return Value;
}

// Processor time of the whole process (every thread), in seconds.
double ProcessorSeconds() {
  timespec Now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
  return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

struct TRun {
  double Wall = 0;      // seconds per exchange
  double Processor = 0; // seconds per exchange
};

bool ReadExactly(int AHandle, std::uint8_t* ABuffer, std::size_t ACount) {
  for (std::size_t Done = 0; Done < ACount;) {
    const auto Read = ::read(AHandle, ABuffer + Done, ACount - Done);
    if (Read <= 0) return false;
    Done += static_cast<std::size_t>(Read);
  }
  return true;
}

void WriteExactly(int AHandle, const std::uint8_t* ABuffer, std::size_t ACount) {
  for (std::size_t Done = 0; Done < ACount;) {
    const auto Written = ::write(AHandle, ABuffer + Done, ACount - Done);
    if (Written <= 0) std::abort();
    Done += static_cast<std::size_t>(Written);
  }
}

// Answers each request read from AMaster with an identification reply echoing its identifier,
// until the line closes.
void Unit(int AMaster) {
  std::uint8_t Request[kRequestSize];
  std::vector<std::uint8_t> Reply(8u + kReplyLen);
  while (ReadExactly(AMaster, Request, kRequestSize)) {
    Reply[0] = kPacket2AMagic;
    Reply[1] = Request[2];
    Reply[2] = Request[1];
    Reply[3] = Request[3];
    Reply[4] = Request[4];
    Reply[5] = kReplyLen;
    Reply[6] = Crc(Reply.data(), 6);
    Reply[7] = kReplyDeviceDescription;
    Reply[7u + kReplyLen] = Crc(Reply.data() + 7, kReplyLen);
    WriteExactly(AMaster, Reply.data(), Reply.size());
  }
}

TRef<TDeviceCommand> IdentifyCommand() {
  TRef<TDeviceCommand> Command = TPMSObject::Create<TDeviceCommand>();
  TRef<T2APacket> Request = TPMSObject::Create<T2APacket>(true, true);
  Request->SetCommand(kCommandIdentify);
  Command->SetRequestPacket(Request);
  Command->SetReplyCommandId(kReplyDeviceDescription);
  Command->SetReplyCommandMaxSize(kReplyLen);
  return Command;
}

// AChained: the exchanges are the steps of one task block, as the configurator's commands
// run them (each step starts from the delivery of the previous reply); otherwise each is a
// command of its own that the caller executes and waits for.
TRun FrameworkRun(int AExchanges, bool AChained) {
  TPty Line;
  std::thread Responder(Unit, Line.Master);
  TRun Result;
  {
    auto Application = TPMSObject::Create<TPacketManagerApplication>();
    auto Port = Application->Host()->CommunicationPort(false, Line.Path);
    Port->SetBaudRate(cbr115200);
    auto Device = Port->Device(kPhysicalIdUnit);
    TEvent Finished(false);
    struct TWaiter {
      TEvent* Event;
      void Done(ITask&, TTaskFinishAction&) { Event->Set(); }
    } Waiter{&Finished};
    const auto Start = TClock::now();
    const double Processor = ProcessorSeconds();
    if (AChained) {
      TRef<TTaskBlock> Block = TPMSObject::Create<TTaskBlock>();
      for (int I = 0; I < AExchanges; ++I)
        Block->AddTask(IdentifyCommand());
      Block->AttachFinishEvent(TTaskFinishEvent::Of<&TWaiter::Done>(&Waiter));
      Device->Execute(Block);
      WaitAlertable({&Finished});
      if (Block->State() != tsSucceeded) std::abort();
    } else {
      for (int I = 0; I < AExchanges; ++I) {
        TRef<TDeviceCommand> Command = IdentifyCommand();
        Command->AttachFinishEvent(TTaskFinishEvent::Of<&TWaiter::Done>(&Waiter));
        Device->Execute(Command);
        WaitAlertable({&Finished});
        if (Command->State() != tsSucceeded) std::abort();
      }
    }
    Result.Wall = std::chrono::duration<double>(TClock::now() - Start).count() / AExchanges;
    Result.Processor = (ProcessorSeconds() - Processor) / AExchanges;
  }
  ::close(Line.Slave); // the unit's reads end
  Line.Slave = -1;
  Responder.join();
  return Result;
}

// Plain blocking writes and reads of the same bytes.
TRun PlainRun(int AExchanges) {
  TPty Line;
  std::thread Responder(Unit, Line.Master);
  std::uint8_t Request[kRequestSize] = {kPacket2AMagic, 0, 127, 0, 0, 1, 0, kCommandIdentify, 0};
  std::vector<std::uint8_t> Reply(8u + kReplyLen);
  const auto Start = TClock::now();
  const double Processor = ProcessorSeconds();
  for (int I = 0; I < AExchanges; ++I) {
    Request[3] = static_cast<std::uint8_t>(I);
    Request[6] = Crc(Request, 6);
    Request[8] = Crc(Request + 7, 1);
    WriteExactly(Line.Slave, Request, kRequestSize);
    if (!ReadExactly(Line.Slave, Reply.data(), Reply.size())) std::abort();
  }
  TRun Result;
  Result.Wall = std::chrono::duration<double>(TClock::now() - Start).count() / AExchanges;
  Result.Processor = (ProcessorSeconds() - Processor) / AExchanges;
  ::close(Line.Slave);
  Line.Slave = -1;
  Responder.join();
  return Result;
}

// Seconds for one hand-over from a thread to another blocked in epoll_wait (half of a
// round trip).
double HandOver(int ARounds) {
  const int There = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  const int Back = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  const int Poll = ::epoll_create1(EPOLL_CLOEXEC);
  epoll_event Watched{};
  Watched.events = EPOLLIN;
  ::epoll_ctl(Poll, EPOLL_CTL_ADD, There, &Watched);
  std::thread Other([&] {
    std::uint64_t Value = 0;
    for (int I = 0; I < ARounds; ++I) {
      epoll_event Ready{};
      ::epoll_wait(Poll, &Ready, 1, -1);
      if (::read(There, &Value, sizeof Value) != sizeof Value) std::abort();
      if (::write(Back, &Value, sizeof Value) != sizeof Value) std::abort();
    }
  });
  const auto Start = TClock::now();
  for (int I = 0; I < ARounds; ++I) {
    std::uint64_t Value = 1;
    if (::write(There, &Value, sizeof Value) != sizeof Value) std::abort();
    pollfd Wait{Back, POLLIN, 0};
    ::poll(&Wait, 1, -1);
    if (::read(Back, &Value, sizeof Value) != sizeof Value) std::abort();
  }
  const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
  Other.join();
  ::close(Poll);
  ::close(Back);
  ::close(There);
  return Seconds / ARounds / 2;
}

} // namespace

int main(int argc, char** argv) {
  const int Exchanges = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::vector<double> Framework, Plain, FrameworkProcessor, PlainProcessor, HandOvers;
  std::vector<double> Chained, ChainedProcessor;
  for (int Run = 0; Run < Runs; ++Run) {
    const TRun F = FrameworkRun(Exchanges, false);
    const TRun C = FrameworkRun(Exchanges, true);
    const TRun P = PlainRun(Exchanges);
    Framework.push_back(F.Wall);
    FrameworkProcessor.push_back(F.Processor);
    Chained.push_back(C.Wall);
    ChainedProcessor.push_back(C.Processor);
    Plain.push_back(P.Wall);
    PlainProcessor.push_back(P.Processor);
    HandOvers.push_back(HandOver(Exchanges));
  }
  const double F = Median(Framework) * 1e6, P = Median(Plain) * 1e6;
  const double FC = Median(FrameworkProcessor) * 1e6, PC = Median(PlainProcessor) * 1e6;
  const double H = Median(HandOvers) * 1e6;
  const double C = Median(Chained) * 1e6, CC = Median(ChainedProcessor) * 1e6;
  std::printf("%d exchanges per run, median of %d runs\n", Exchanges, Runs);
  std::printf("device commands:     %8.1f us per exchange (%6.0f per second), processor %6.1f us\n",
              F, 1e6 / F, FC);
  std::printf(
      "steps of one block:   %8.1f us per exchange (%6.0f per second), processor %6.1f us\n", C,
      1e6 / C, CC);
  std::printf("plain blocking loop: %8.1f us per exchange (%6.0f per second), processor %6.1f us\n",
              P, 1e6 / P, PC);
  std::printf("extra cost, commands: %.1f us per exchange (ratio %.2f), processor %.1f us\n", F - P,
              F / P, FC - PC);
  std::printf("extra cost, steps:    %.1f us per exchange (ratio %.2f), processor %.1f us\n", C - P,
              C / P, CC - PC);
  std::printf("one thread hand-over on this machine: %.1f us (commands make 4 more than the loop, "
              "steps 2)\n",
              H);
  std::printf("wire time of this exchange at 115200 baud: %.0f us\n",
              (kRequestSize + 8.0 + kReplyLen) * 10 / 115200 * 1e6);
  return 0;
}
