#pragma once
// Everything about the stand-in unit that a test or the command line may choose: what it
// reports about itself, where it keeps its memory, how it answers and how it misbehaves.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Zelmar::Simulator {

struct TUnitOptions {
  // Identification.
  std::uint16_t DeviceType = 720;
  std::uint8_t FirmwareVersion[4] = {1, 5, 0, 12};
  std::string ModemVersion = "SIM800 R14.18";
  std::string Imei = "356938035643809";
  std::uint32_t FirmwareAddress = 0x08004000;
  std::uint32_t FirmwareSize = 0x0003C000;
  std::uint32_t ConfigAddress = 0x0801E000; // not 0, so that address arithmetic shows
  std::uint32_t ConfigSize = 8192;

  // Memory: the configuration image (made zero-filled when missing) and the firmware written.
  // Empty: kept in memory only.
  std::string ConfigFile;
  std::string FirmwareFile;
  int ReadBlockSize = 253; // bytes per configuration read reply, 1 to 253

  // Answers.
  bool Armed = false;
  std::vector<std::uint8_t> KeyCode = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB};
  int KeyDelay = -1;            // ms until a fob is read by itself; -1: only when presented
  int FirmwareCheckDelay = 500; // ms
  int FirmwareCheckError = -1;  // error code of the firmware check, -1: success
  int EngineDelay = 300;        // ms
  int EngineError = -1;         // error code of the engine check, -1: success
  int AccelDelay = 300;         // ms per orientation
  int AccelErrorStep = 0;       // orientation 1..6 answered with AccelError; 0: none
  int AccelError = 3;
  std::map<std::uint8_t, std::uint8_t> CommandErrors; // command byte -> error code always
  int DebugEvery = 0;                                 // ms between unasked debug texts; 0: none

  // Faults.
  int Baud = 0;           // each byte paced at this line speed (10 bits a byte); 0: none
  // Paced bytes handed over this many at a time, each group when its last byte is due, as a USB
  // adapter's latency timer groups them (1 ms at 115200 baud is 11 bytes); 1: byte by byte.
  int GroupBytes = 1;
  int ReplyDelay = 0;     // ms before every reply
  bool Silent = false;    // answers nothing
  double DropRate = 0;    // share of replies not sent
  double CorruptRate = 0; // share of reply bytes flipped
  bool Noise = false;     // noise bytes before every reply
  // The other way: a share of the whole request packets ignored as if never received, and a
  // share of the received bytes flipped before they are parsed.
  double RequestDropRate = 0;
  double RequestCorruptRate = 0;
  std::uint32_t Seed = 720; // for the drops, corruption and noise, both ways
  // The unit is unplugged in the middle of a configuration write: the line hangs up as soon as
  // the unit has received this configuration-write chunk of the session (counted from 1, every
  // chunk received, a repeat too), before it replies; 0: never. A chunk before the last leaves
  // the memory as it was; the last has been committed, but its answer is never sent.
  int CutAfterStoreChunk = 0;
  // A memory that does not keep what it is given, or answers unsteadily: the byte at this
  // offset into the configuration area is stored inverted by every configuration write, or
  // answered inverted by every other read of it (the first read as stored); -1: none.
  std::int64_t StoreFlipAddress = -1;
  std::int64_t ReadFlipAddress = -1;

  // Told what the unit did worth noting (the first request come, an orientation calibrated, a
  // write committed, a key registration begun or stopped); on the serving thread.
  std::function<void(const std::string&)> Log;
};

// Unit error codes (byte 1 of a negative reply).
constexpr std::uint8_t kErrorUnsupported = 0;
constexpr std::uint8_t kErrorBusy = 1;
constexpr std::uint8_t kErrorTimeOut = 2;
constexpr std::uint8_t kErrorFailed = 4;
constexpr std::uint8_t kErrorArmed = 5;

} // namespace Zelmar::Simulator
