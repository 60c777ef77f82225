// Throughput and latency of the serial channel over a pseudo-terminal pair, against plain
// blocking read/write loops over the same kind of pair in the same run. Each figure is the
// median of several runs, the channel's and the plain loop's runs alternating so that a
// disturbance of a shared machine falls on both alike.
//
//   serial-throughput [runs]

#include "Hardware/Utils/CommunicationChannel.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Support.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Zelmar;
using namespace Zelmar::Bench;
using TClock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kTotal = 1 << 20; // bytes per throughput run
constexpr int kLatencyRounds = 2000;

void WriteAll(int AHandle, const std::vector<char>& AData) {
  for (std::size_t Done = 0; Done < AData.size();) {
    const auto Written =
        ::write(AHandle, AData.data() + Done, std::min<std::size_t>(4096, AData.size() - Done));
    if (Written > 0) Done += static_cast<std::size_t>(Written);
  }
}

void ReadAll(int AHandle, std::size_t ACount) {
  std::vector<char> Buffer(4096);
  for (std::size_t Done = 0; Done < ACount;) {
    const auto Read = ::read(AHandle, Buffer.data(), Buffer.size());
    if (Read > 0) Done += static_cast<std::size_t>(Read);
  }
}

double MiBPerSecond(TClock::duration ADuration) {
  return static_cast<double>(kTotal) / (1 << 20) / std::chrono::duration<double>(ADuration).count();
}

const std::vector<char>& Data() {
  static const std::vector<char> Bytes = [] {
    std::vector<char> Result(kTotal);
    for (std::size_t I = 0; I < kTotal; ++I)
      Result[I] = static_cast<char>(I * 31 + 7);
    return Result;
  }();
  return Bytes;
}

// Plain loops: the device side writes (or reads) on the master, the program side reads (or
// writes) on the slave with blocking calls.
double PlainRead() {
  TPty Pty;
  const auto Start = TClock::now();
  std::thread Device([&] { WriteAll(Pty.Master, Data()); });
  ReadAll(Pty.Slave, kTotal);
  const auto End = TClock::now();
  Device.join();
  return MiBPerSecond(End - Start);
}

double PlainWrite() {
  TPty Pty;
  const auto Start = TClock::now();
  std::thread Device([&] { ReadAll(Pty.Master, kTotal); });
  WriteAll(Pty.Slave, Data());
  Device.join();
  return MiBPerSecond(TClock::now() - Start);
}

// A serial channel on a fresh pair, with the packet layer's endless read operation (10240
// bytes, started over after each chunk), whose notices go to AOnChunk.
struct TReadingChannel {
  TPty Pty;
  TCommunicationChannel Channel;
  std::unique_ptr<TTransferOperation> Reader;
  explicit TReadingChannel(std::function<void(std::int32_t AChunk)> AOnChunk) {
    Channel.SetDevicePath(Pty.Path);
    Channel.SetActive(true);
    Reader = Channel.CreateOperation();
    Reader->SetSelfAllocated(true);
    Reader->SetSize(10240);
    Reader->SetOnTransferred([OnChunk = std::move(AOnChunk)](TTransferOperation& A, bool& AReset) {
      AReset = true;
      OnChunk(A.TransferredSize());
    });
    Reader->SetActive(true);
  }
};

double ChannelRead() {
  std::atomic<std::size_t> Received = 0;
  TEvent Done(true);
  TReadingChannel Reading([&](std::int32_t AChunk) {
    if ((Received += static_cast<std::size_t>(AChunk)) >= kTotal) Done.Set();
  });
  const auto Start = TClock::now();
  std::thread Device([&] { WriteAll(Reading.Pty.Master, Data()); });
  WaitAlertable({&Done});
  const auto End = TClock::now();
  Device.join();
  return MiBPerSecond(End - Start);
}

double ChannelWrite() {
  TPty Pty;
  TCommunicationChannel Channel;
  Channel.SetDevicePath(Pty.Path);
  Channel.SetActive(true);
  // Nothing bounds the writes by time here: the pseudo-terminal takes bytes at memory speed.
  Channel.CommunicationTimeouts().SetWriteTotalTimeoutMultiplier(0);
  auto Writer = Channel.CreateOperation();
  Writer->SetKind(okWrite);
  Writer->SetBuffer(reinterpret_cast<std::uint8_t*>(const_cast<char*>(Data().data())));
  Writer->SetSize(static_cast<std::int32_t>(kTotal));
  TEvent Done(true);
  Writer->SetOnComplete([&](TTransferOperation&) { Done.Set(); });
  const auto Start = TClock::now();
  std::thread Device([&] { ReadAll(Pty.Master, kTotal); });
  Writer->SetActive(true);
  Device.join();
  WaitAlertable({&Done});
  return MiBPerSecond(TClock::now() - Start);
}

// Latency from a byte written on the device side to the program side having it, microseconds.
double PlainLatency() {
  TPty Pty;
  std::vector<double> Samples;
  char Byte = 'x';
  for (int I = 0; I < kLatencyRounds; ++I) {
    const auto Start = TClock::now();
    if (::write(Pty.Master, &Byte, 1) != 1) std::abort();
    if (::read(Pty.Slave, &Byte, 1) != 1) std::abort();
    Samples.push_back(std::chrono::duration<double, std::micro>(TClock::now() - Start).count());
  }
  return Median(Samples);
}

double ChannelLatency() {
  std::atomic<TClock::rep> Noticed = 0;
  TEvent Got(false);
  TReadingChannel Reading([&](std::int32_t) {
    Noticed = TClock::now().time_since_epoch().count();
    Got.Set();
  });
  std::vector<double> Samples;
  const char Byte = 'x';
  for (int I = 0; I < kLatencyRounds; ++I) {
    const auto Start = TClock::now();
    if (::write(Reading.Pty.Master, &Byte, 1) != 1) std::abort();
    WaitAlertable({&Got});
    const TClock::time_point At{TClock::duration(Noticed.load())};
    Samples.push_back(std::chrono::duration<double, std::micro>(At - Start).count());
  }
  return Median(Samples);
}

} // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  std::vector<double> PR, PW, CR, CW;
  for (int Run = 0; Run < Runs; ++Run) {
    PR.push_back(PlainRead());
    CR.push_back(ChannelRead());
    PW.push_back(PlainWrite());
    CW.push_back(ChannelWrite());
  }
  const double PL = PlainLatency(), CL = ChannelLatency();
  std::printf("serial-throughput: 1 MiB through a pseudo-terminal pair, medians of %d runs\n\n",
              Runs);
  std::printf("%-34s %12s %12s %8s\n", "", "plain loop", "channel", "ratio");
  std::printf("%-34s %9.1f MiB/s %6.1f MiB/s %7.2fx\n", "read (device -> program)", Median(PR),
              Median(CR), Median(CR) / Median(PR));
  std::printf("%-34s %9.1f MiB/s %6.1f MiB/s %7.2fx\n", "write (program -> device)", Median(PW),
              Median(CW), Median(CW) / Median(PW));
  std::printf("%-34s %10.1f us %9.1f us %7.2fx\n", "latency, byte to read notice", PL, CL, CL / PL);
}
