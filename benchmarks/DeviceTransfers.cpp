// The configurator's transfers against the stand-in unit pacing its bytes at 115200 baud:
// reading and writing the 8192-byte configuration and writing a 64 KiB firmware, each against
// the time its bytes alone need on the wire (the requests' and the replies', 10 bits a byte).
// The stand-in counts a request as arrived when its last byte would have, so a transfer can at
// best take its wire time; what it takes beyond is the program's cost per exchange.
//
//   device-transfers [runs]

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Communication/Device.h"
#include "Hardware/Utils/Event.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Simulator/UnitServer.h"
#include "Support.h"

#include "Hardware/Protocol/PacketHelpers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace Zelmar;
using namespace Zelmar::Bench;
using namespace Zelmar::Communication;
using TClock = std::chrono::steady_clock;

namespace {

constexpr int kBaud = 115200;
constexpr int kOverhead = 8; // header, its CRC and the body's CRC around every body

double WireSeconds(double ABytes) { return ABytes * 10 / kBaud; }

// The identification every command begins with: a 1-byte request, a 75-byte reply.
double IdentificationBytes() { return (kOverhead + 1) + (kOverhead + 75); }

double ReadBytes(int ASize, int ABlock) {
  double Bytes = IdentificationBytes();
  for (int Done = 0; Done < ASize; Done += ABlock) {
    const int Block = std::min(ABlock, ASize - Done);
    Bytes += (kOverhead + 5) + (kOverhead + 2 + Block);
  }
  return Bytes;
}

double WriteBytes(int ASize) {
  double Bytes = IdentificationBytes();
  for (int Done = 0; Done < ASize; Done += 64)
    Bytes += (kOverhead + 6 + std::min(64, ASize - Done)) + (kOverhead + 1);
  return Bytes;
}

// Seconds for ACommand to run to its end on the connection.
double Timed(TDevice& ADevice, TEvent& AEnded, TCommand& ACommand) {
  AEnded.Reset();
  const auto Start = TClock::now();
  ADevice.Execute(ACommand);
  WaitAlertable({&AEnded});
  const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
  if (ACommand.HasErrors()) {
    std::fprintf(stderr, "the transfer failed: %s\n",
                 DeviceErrorMessage(ACommand.ErrorCode()).c_str());
    std::exit(1);
  }
  return Seconds;
}

// The same chunked write by a plain blocking loop on the line (its own identification
// included): what the stand-in and the line take without the program.
double PlainWrite(const std::string& APath, int ASize, std::uint32_t ABase) {
  const int Line = ::open(APath.c_str(), O_RDWR | O_NOCTTY);
  termios Raw{};
  ::tcgetattr(Line, &Raw);
  ::cfmakeraw(&Raw);
  ::tcsetattr(Line, TCSANOW, &Raw);
  const auto Exchange = [&](std::vector<std::uint8_t> ABody, std::size_t AReplyBody) {
    static std::uint16_t Id = 0;
    ++Id;
    std::vector<std::uint8_t> Wire{kPacket2AMagic,
                                   0,
                                   127,
                                   static_cast<std::uint8_t>(Id),
                                   static_cast<std::uint8_t>(Id >> 8),
                                   static_cast<std::uint8_t>(ABody.size()),
                                   0};
    Wire.insert(Wire.end(), ABody.begin(), ABody.end());
    Wire.push_back(0);
    TPacket2AHelper::Instance().PreparePacket(Wire.data());
    if (::write(Line, Wire.data(), Wire.size()) != static_cast<ssize_t>(Wire.size())) std::abort();
    std::vector<std::uint8_t> Reply(kOverhead + AReplyBody);
    for (std::size_t Got = 0; Got < Reply.size();) {
      const auto Read = ::read(Line, Reply.data() + Got, Reply.size() - Got);
      if (Read <= 0) std::abort();
      Got += static_cast<std::size_t>(Read);
    }
  };
  const auto Start = TClock::now();
  Exchange({kCommandIdentify}, 75);
  for (int Done = 0; Done < ASize; Done += 64) {
    const std::uint32_t Address = ABase + static_cast<std::uint32_t>(Done);
    std::vector<std::uint8_t> Body{kCommandWriteConfig,
                                   static_cast<std::uint8_t>(Done == 0            ? 1
                                                             : Done + 64 >= ASize ? 2
                                                                                  : 0),
                                   static_cast<std::uint8_t>(Address),
                                   static_cast<std::uint8_t>(Address >> 8),
                                   static_cast<std::uint8_t>(Address >> 16),
                                   static_cast<std::uint8_t>(Address >> 24)};
    Body.resize(Body.size() + static_cast<std::size_t>(std::min(64, ASize - Done)), 0x5A);
    Exchange(Body, 1);
  }
  const double Seconds = std::chrono::duration<double>(TClock::now() - Start).count();
  ::close(Line);
  return Seconds;
}

} // namespace

int main(int argc, char** argv) {
  const int Runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  Simulator::TUnitOptions Options;
  Options.Baud = kBaud;
  Options.FirmwareCheckDelay = 0;
  Simulator::TUnitServer Unit(Options);
  TDevice Device;
  TEvent Ended(true);
  Device.SwapEvents({{}, [&] { Ended.Set(); }, {}, {}});
  Device.SetPort(std::make_shared<TCommPort>(Unit.Path(), Unit.Path(), 0));
  std::vector<double> Read, Write, Firmware, Plain;
  const std::vector<std::uint8_t> Image(8192, 0x5A), Code(65536, 0xA5);
  for (int Run = 0; Run < Runs; ++Run) {
    TCommandGetConfig GetConfig;
    Read.push_back(Timed(Device, Ended, GetConfig));
    TCommandStoreConfig StoreConfig(Image);
    Write.push_back(Timed(Device, Ended, StoreConfig));
    TCommandStoreFirmware StoreFirmware(Code);
    Firmware.push_back(Timed(Device, Ended, StoreFirmware));
  }
  // The plain loop needs the line to itself.
  Device.SetPort(nullptr);
  for (int Run = 0; Run < Runs; ++Run)
    Plain.push_back(PlainWrite(Unit.Path(), 8192, Options.ConfigAddress));
  const double ReadWire = WireSeconds(ReadBytes(8192, Options.ReadBlockSize));
  const double WriteWire = WireSeconds(WriteBytes(8192));
  const double FirmwareWire =
      WireSeconds(WriteBytes(65536) + (kOverhead + 2) + (kOverhead + 1)); // and the check
  std::printf("at %d baud, median of %d runs       measured    on the wire    ratio\n", kBaud,
              Runs);
  std::printf("read the configuration (8192 B)   %8.3f s   %8.3f s   %6.3fx\n", Median(Read),
              ReadWire, Median(Read) / ReadWire);
  std::printf("write the configuration (8192 B) %8.3f s   %8.3f s   %6.3fx\n", Median(Write),
              WriteWire, Median(Write) / WriteWire);
  std::printf("write a firmware (64 KiB)        %8.3f s   %8.3f s   %6.3fx\n", Median(Firmware),
              FirmwareWire, Median(Firmware) / FirmwareWire);
  std::printf("the same write by a blocking loop %8.3f s   %8.3f s   %6.3fx   (the stand-in's "
              "own share)\n",
              Median(Plain), WriteWire, Median(Plain) / WriteWire);
  return 0;
}
