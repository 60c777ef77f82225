// zelmar720-sim: a stand-in Zelmar720 unit on a pseudo-terminal, for tests, benchmarks and
// demonstrations without a unit. Prints the path of the line to open as its first line, then
// serves until told to quit, until its standard input closes, or until it is signalled.

#include "Simulator/Control.h"
#include "Simulator/UnitServer.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using namespace Zelmar::Simulator;

// Printed to standard output by --help, and to standard error after the message of any option
// error.
const char kUsage[] =
    "Usage: zelmar720-sim [OPTIONS]\n"
    "\n"
    "A stand-in Zelmar720 unit on a pseudo-terminal. The first line printed is the path of the\n"
    "line to open (at 115200 baud, as a unit's serial port).\n"
    "\n"
    "The unit:\n"
    "  --config FILE          its configuration image (made zero-filled when missing)\n"
    "  --firmware FILE        where firmware written to it is kept\n"
    "  --device-type N        device type reported (720)\n"
    "  --version A.B.C.D      firmware version reported (1.5.0.12)\n"
    "  --modem TEXT           modem version reported\n"
    "  --imei DIGITS          IMEI reported (15 digits)\n"
    "  --firmware-address N   --firmware-size N   --config-address N   --config-size N\n"
    "                         the areas reported (numbers in decimal or 0x hex)\n"
    "  --block N              bytes per configuration read reply, 1 to 253 (253)\n"
    "  --armed                start armed: everything but identification is refused (code 5)\n"
    "  --key HEX              the code a presented fob has (0123456789AB)\n"
    "  --key-delay MS         a fob is read by itself after MS; default: only on 'fob'\n"
    "  --check-delay MS       --check-error CODE     the firmware check's time and outcome\n"
    "  --engine-delay MS      --engine-error CODE    the engine check's time and outcome\n"
    "  --accel-delay MS       --accel-error-step N   --accel-error CODE\n"
    "                         calibration's time per orientation, and an orientation 1..6\n"
    "                         answered with an error\n"
    "  --error CMD=CODE       always answer command CMD (hex, e.g. 57) with error CODE\n"
    "  --debug-every MS       an unasked debug text every MS\n"
    "\n"
    "Faults:\n"
    "  --baud N               pace every byte at N baud (115200 matches a real line)\n"
    "  --group N              with --baud: hand paced bytes over N at a time, each group when\n"
    "                         its last byte is due, as a USB adapter does (11: 1 ms at 115200)\n"
    "  --reply-delay MS       wait MS before every reply\n"
    "  --silent               answer nothing\n"
    "  --drop-rate P          leave out a share P (0..1) of the replies\n"
    "  --corrupt-rate P       flip a share P of the bytes sent\n"
    "  --noise                noise bytes before every reply\n"
    "  --request-drop-rate P  ignore a share P (0..1) of the requests, as if never received\n"
    "  --request-corrupt-rate P\n"
    "                         flip a share P of the bytes received, before they are parsed\n"
    "  --seed N               seed of the drops, corruption and noise, both ways\n"
    "  --cut-after-chunk N    hang up the line as soon as the Nth configuration-write chunk\n"
    "                         has come (counted from 1), before answering it\n"
    "  --store-flip N         store the configuration byte at offset N inverted\n"
    "  --read-flip N          answer the configuration byte at offset N inverted at every\n"
    "                         other read of it\n"
    "\n"
    "The program:\n"
    "  --link PATH            also make PATH a symbolic link to the line\n"
    "  --no-control           ignore standard input; serve until signalled\n"
    "  --help                 show this text\n"
    "\n"
    "Control lines on standard input (one a line): arm, disarm, fob [HEX], debug TEXT,\n"
    "silent, talk, hangup, quit. Closing standard input ends the program too.\n";

// Set to 1 by the SIGINT and SIGTERM handlers and checked by both serving loops; a volatile
// sig_atomic_t is the type the language lets a signal handler write.
volatile std::sig_atomic_t Signalled = 0;

// A number read whole, in decimal, or in hexadecimal after "0x" (ABase 0), or in ABase: no
// sign, no space around it (which stoul would pass over).
std::uint32_t Number(const std::string& AText, int ABase = 0) {
  // Asking for a hex digit first refuses an empty text, a sign and a leading space, all of which
  // stoul would accept; with base 0, "0x10" starts with '0', passes, and is read as 16.
  if (AText.empty() || !std::isxdigit(static_cast<unsigned char>(AText.front())))
    throw std::invalid_argument(AText);
  std::size_t Used = 0;
  // stoul throws invalid_argument or out_of_range by itself on texts it cannot read at all; both
  // reach main as std::exception.
  const unsigned long Value = std::stoul(AText, &Used, ABase);
  // Used must cover the whole text, so "12ms" and "12 " fail; where unsigned long is wider than 32
  // bits, the upper bound keeps the cast below from cutting the value.
  if (Used != AText.size() || Value > 0xFFFFFFFFul) throw std::invalid_argument(AText);
  return static_cast<std::uint32_t>(Value);
}

// Everything the command line sets: the unit's options, handed whole to TUnitServer, plus the link
// path (empty for none) and whether standard input carries control lines.
struct TProgram {
  TUnitOptions Unit;
  std::string Link;
  bool Control = true;
};

// Reads the options left to right, a later one overwriting an earlier one of the same name; any
// bad or unknown option throws, which main turns into the usage text and exit code 2.
TProgram Parse(int argc, char** argv) {
  TProgram Program;
  TUnitOptions& U = Program.Unit;
  for (int I = 1; I < argc; ++I) {
    const std::string Option = argv[I];
    const auto Value = [&]() -> std::string {
      if (I + 1 >= argc) throw std::invalid_argument(Option + " needs a value");
      return argv[++I];
    };
    // Help ends the program at once, before any later option is looked at.
    if (Option == "--help") {
      std::cout << kUsage;
      std::exit(0);
    } else if (Option == "--config") {
      U.ConfigFile = Value();
    } else if (Option == "--firmware") {
      U.FirmwareFile = Value();
    } else if (Option == "--device-type") {
      U.DeviceType = static_cast<std::uint16_t>(Number(Value()));
    } else if (Option == "--version") {
      const std::string Text = Value();
      unsigned Parts[4];
      if (std::sscanf(Text.c_str(), "%u.%u.%u.%u", &Parts[0], &Parts[1], &Parts[2], &Parts[3]) != 4)
        throw std::invalid_argument("--version wants A.B.C.D");
      for (int P = 0; P < 4; ++P)
        U.FirmwareVersion[P] = static_cast<std::uint8_t>(Parts[P]);
    } else if (Option == "--modem") {
      U.ModemVersion = Value();
    } else if (Option == "--imei") {
      U.Imei = Value();
    } else if (Option == "--firmware-address") {
      U.FirmwareAddress = Number(Value());
    } else if (Option == "--firmware-size") {
      U.FirmwareSize = Number(Value());
    } else if (Option == "--config-address") {
      U.ConfigAddress = Number(Value());
    } else if (Option == "--config-size") {
      U.ConfigSize = Number(Value());
    } else if (Option == "--block") {
      // The range is checked after the cast to int, so a value such as 0xFFFFFFFF, which becomes
      // -1, is refused by the lower bound.
      U.ReadBlockSize = static_cast<int>(Number(Value()));
      if (U.ReadBlockSize < 1 || U.ReadBlockSize > 253)
        throw std::invalid_argument("--block wants 1 to 253");
    } else if (Option == "--armed") {
      U.Armed = true;
    } else if (Option == "--key") {
      const auto Code = ParseHex(Value());
      if (!Code) throw std::invalid_argument("--key wants hex bytes");
      U.KeyCode = *Code;
    } else if (Option == "--key-delay") {
      U.KeyDelay = static_cast<int>(Number(Value()));
    } else if (Option == "--check-delay") {
      U.FirmwareCheckDelay = static_cast<int>(Number(Value()));
    } else if (Option == "--check-error") {
      U.FirmwareCheckError = static_cast<int>(Number(Value()));
    } else if (Option == "--engine-delay") {
      U.EngineDelay = static_cast<int>(Number(Value()));
    } else if (Option == "--engine-error") {
      U.EngineError = static_cast<int>(Number(Value()));
    } else if (Option == "--accel-delay") {
      U.AccelDelay = static_cast<int>(Number(Value()));
    } else if (Option == "--accel-error-step") {
      U.AccelErrorStep = static_cast<int>(Number(Value()));
    } else if (Option == "--accel-error") {
      U.AccelError = static_cast<int>(Number(Value()));
    } else if (Option == "--error") {
      const std::string Text = Value();
      const auto Equals = Text.find('=');
      if (Equals == std::string::npos) throw std::invalid_argument("--error wants CMD=CODE");
      // CMD is read in base 16, so "57=3" and "0x57=3" name the same command; CODE is read with
      // base 0. Both keep their low byte, and a repeated --error for one command replaces its
      // earlier code.
      U.CommandErrors[static_cast<std::uint8_t>(Number(Text.substr(0, Equals), 16))] =
          static_cast<std::uint8_t>(Number(Text.substr(Equals + 1)));
    } else if (Option == "--debug-every") {
      U.DebugEvery = static_cast<int>(Number(Value()));
    } else if (Option == "--baud") {
      U.Baud = static_cast<int>(Number(Value()));
    } else if (Option == "--group") {
      // Zero is raised to one, so a group never holds fewer than one byte.
      U.GroupBytes = std::max(1, static_cast<int>(Number(Value())));
    } else if (Option == "--reply-delay") {
      U.ReplyDelay = static_cast<int>(Number(Value()));
    } else if (Option == "--silent") {
      U.Silent = true;
    } else if (Option == "--drop-rate") {
      // Rates go through stod, so fractions such as 0.25 and exponents are taken; a text stod
      // cannot read at all throws invalid_argument.
      U.DropRate = std::stod(Value());
    } else if (Option == "--corrupt-rate") {
      U.CorruptRate = std::stod(Value());
    } else if (Option == "--request-drop-rate") {
      U.RequestDropRate = std::stod(Value());
    } else if (Option == "--request-corrupt-rate") {
      U.RequestCorruptRate = std::stod(Value());
    } else if (Option == "--cut-after-chunk") {
      U.CutAfterStoreChunk = static_cast<int>(Number(Value()));
    } else if (Option == "--store-flip") {
      U.StoreFlipAddress = Number(Value());
    } else if (Option == "--read-flip") {
      U.ReadFlipAddress = Number(Value());
    } else if (Option == "--noise") {
      U.Noise = true;
    } else if (Option == "--seed") {
      // The seed is read like any other number, so "0x2A" and "42" give the same seed.
      U.Seed = Number(Value());
    } else if (Option == "--link") {
      Program.Link = Value();
    } else if (Option == "--no-control") {
      Program.Control = false;
    } else {
      throw std::invalid_argument("unknown option " + Option);
    }
  }
  return Program;
}

// Waits for a control line, a signal or the end of standard input; false when it is over.
bool NextLine(std::string& ALine) {
  // Polling with a 200 ms timeout lets the loop see Signalled within about that time, where
  // getline alone would block; a poll broken by a signal returns -1 and likewise goes back to the
  // check.
  while (Signalled == 0) {
    pollfd Input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&Input, 1, 200) <= 0) continue;
    // Reached once input is readable, which includes its end: getline then fails, and false ends
    // the control loop.
    return static_cast<bool>(std::getline(std::cin, ALine));
  }
  return false;
}

} // namespace

int main(int argc, char** argv) {
  TProgram Program;
  try {
    // Parsing comes before the server exists, so an option error leaves nothing to undo.
    Program = Parse(argc, argv);
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-sim: " << E.what() << "\n\n" << kUsage;
    return 2;
  }
  // The unit's log goes to standard error, leaving standard output to the line's path and the
  // control replies.
  Program.Unit.Log = [](const std::string& AText) { std::cerr << AText << std::endl; };
  // Lambdas without captures convert to the plain function pointers std::signal takes; they only
  // set the flag.
  std::signal(SIGINT, [](int) { Signalled = 1; });
  std::signal(SIGTERM, [](int) { Signalled = 1; });
  try {
    // Built inside the try, so anything its construction throws is printed and ends the program
    // with exit code 1.
    TUnitServer Server(Program.Unit);
    if (!Program.Link.empty()) {
      ::unlink(Program.Link.c_str());
      if (::symlink(Server.Path().c_str(), Program.Link.c_str()) != 0)
        throw std::runtime_error("cannot make the link " + Program.Link);
    }
    // The path is the first line printed, and endl flushes it, so a program reading this one
    // through a pipe gets it at once.
    std::cout << Server.Path() << std::endl;
    if (!Program.Control) {
      // pause returns when a signal arrives; the loop then checks the flag and whether the server
      // is still serving.
      while (Signalled == 0 && Server.Serving())
        ::pause();
    } else {
      // Ends when the server stops serving, on a signal or at the end of input; each line read
      // goes to ApplyControl.
      for (std::string Line; Server.Serving() && NextLine(Line);) {
        const TControlResult Result = ApplyControl(Server, Line);
        // Accepted lines answer on standard output and refused ones on standard error; an empty
        // text prints nothing.
        if (!Result.Text.empty()) (Result.Ok ? std::cout : std::cerr) << Result.Text << std::endl;
        if (Result.Quit) break;
      }
    }
    // The link is removed only on this normal way out; when something throws, the jump to the
    // catch passes over it.
    if (!Program.Link.empty()) ::unlink(Program.Link.c_str());
  } catch (const std::exception& E) {
    std::cerr << "zelmar720-sim: " << E.what() << "\n";
    return 1;
  }
  return 0;
}
