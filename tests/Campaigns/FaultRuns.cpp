#include "FaultRuns.h"

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Communication/ConfigRead.h"
#include "Configurator/Communication/Device.h"
#include "Hardware/Utils/ThreadContext.h"
#include "Simulator/UnitServer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace Zelmar::Campaigns {

using namespace Communication;
using Simulator::TUnitOptions;
using Simulator::TUnitServer;

namespace {

constexpr std::uint32_t kImageSize = 8192;
// What the command-line tool says when the line goes in the middle of a command.
constexpr const char* kLineLost = "Канал связи более недоступен";

// The program's side: one connection, as the window and the command-line tool hold it.
class TProgram {
public:
  TProgram() {
    FDevice.SwapEvents({{}, [this] { FEnded.Set(); }, {}, [this] { FLost.Set(); }});
  }

  void Plug(const std::string& APath) {
    FLost.Reset();
    FDevice.SetPort(std::make_shared<TCommPort>(APath, APath, 0));
  }

  // Runs ACommand to its end or to the loss of the line: none on success, else the message
  // the program gives.
  std::optional<std::string> Run(TCommand& ACommand) {
    FEnded.Reset();
    try {
      FDevice.Execute(ACommand);
    } catch (const TDeviceError& E) {
      return FLost.IsSet() ? kLineLost : E.what();
    }
    if (WaitAlertable({&FEnded, &FLost}) == 1) return kLineLost;
    if (!FDevice.HasErrors() && ACommand.ErrorCode() == errorNo) return std::nullopt;
    return FDevice.ErrorMessage();
  }

private:
  TEvent FEnded{true};
  TEvent FLost{true};
  TDevice FDevice; // last: it goes first, while the events it may still raise are alive
};

// A file of its own for each unit, also for runs of the same seed at once.
std::string MemoryFile(const std::string& ADirectory, const std::string& AName) {
  static std::atomic<unsigned> Made{0};
  return ADirectory + "/" + AName + "-" + std::to_string(++Made) + ".img";
}

void Store(const std::string& APath, const TImage& AImage) {
  std::ofstream File(APath, std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char*>(AImage.data()),
             static_cast<std::streamsize>(AImage.size()));
}

TImage Load(const std::string& APath) {
  std::ifstream File(APath, std::ios::binary);
  return TImage(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// What the unit holds, said for a report: how it differs from the new image when it is neither.
std::string Holding(const TImage& AKept, const TImage& AOld, const TImage& ANew) {
  if (AKept == AOld) return "the old image";
  if (AKept == ANew) return "the new image";
  return "neither image (" + DifferenceMessage("against the new one", ANew, AKept) + ")";
}

void Note(std::string& AWrong, const std::string& AWhat) {
  if (!AWrong.empty()) AWrong += "; ";
  AWrong += AWhat;
}

} // namespace

TImage RandomImage(std::uint32_t ASeed, std::uint32_t ASalt) {
  std::seed_seq Seeds{ASeed, ASalt};
  std::mt19937 Random(Seeds);
  TImage Image(kImageSize);
  for (std::uint8_t& Byte : Image)
    Byte = static_cast<std::uint8_t>(Random());
  return Image;
}

TLossyRun RunLossy(std::uint32_t ASeed, const TLossyLine& ALine, const std::string& ADirectory) {
  const TImage Old = RandomImage(ASeed, 0), New = RandomImage(ASeed, 1);
  TUnitOptions Options;
  Options.ConfigFile = MemoryFile(ADirectory, "lossy-" + std::to_string(ASeed));
  Store(Options.ConfigFile, Old);
  Options.DropRate = Options.RequestDropRate = ALine.DropRate;
  Options.CorruptRate = Options.RequestCorruptRate = ALine.CorruptRate;
  Options.Seed = ASeed;
  TLossyRun Run;
  bool WriteEnded = false; // well
  {
    // The program goes first: nothing reaches the unit after its memory is looked at.
    TUnitServer Unit(Options);
    TProgram Program;
    Program.Plug(Unit.Path());
    TCommandGetConfig Read(true);
    if (const auto Message = Program.Run(Read)) {
      Run.ReadMessage = *Message;
      if (Message->empty()) Note(Run.Wrong, "the read failed without a message");
    } else if (Read.Config() == Old) {
      Run.ReadIdentical = true;
    } else {
      Note(Run.Wrong, "the read ended well with another image than the unit's");
    }
    TCommandStoreConfig Write(New);
    if (const auto Message = Program.Run(Write)) {
      Run.WriteMessage = *Message;
      if (Message->empty()) Note(Run.Wrong, "the write failed without a message");
    } else {
      WriteEnded = true;
    }
  }
  const TImage Kept = Load(Options.ConfigFile);
  std::remove(Options.ConfigFile.c_str());
  if (WriteEnded) {
    if (Kept == New)
      Run.WriteIdentical = true;
    else
      Note(Run.Wrong, "the write ended well, the unit holds " + Holding(Kept, Old, New));
  } else if (Kept != Old && Kept != New) {
    Run.Damage = Holding(Kept, Old, New);
  }
  return Run;
}

int ConfigWriteChunks(const std::string& ADirectory) {
  TUnitOptions Options;
  Options.ConfigFile = MemoryFile(ADirectory, "chunks");
  int Chunks = -1;
  {
    TUnitServer Unit(Options);
    TProgram Program;
    Program.Plug(Unit.Path());
    TCommandStoreConfig Write(RandomImage(0, 1));
    Write.Verify = false;
    if (!Program.Run(Write)) {
      const auto Requests = Unit.Requests();
      Chunks = static_cast<int>(std::ranges::count_if(
          Requests, [](const auto& ABody) { return ABody[0] == kCommandWriteConfig; }));
    }
  }
  std::remove(Options.ConfigFile.c_str());
  return Chunks;
}

TCutRun RunCut(int AChunk, int AChunks, const std::string& ADirectory) {
  const auto Seed = static_cast<std::uint32_t>(AChunk);
  const TImage Old = RandomImage(Seed, 0), New = RandomImage(Seed, 1);
  TUnitOptions Options;
  Options.ConfigFile = MemoryFile(ADirectory, "cut-" + std::to_string(AChunk));
  Store(Options.ConfigFile, Old);
  TCutRun Run;
  TProgram Program;
  {
    TUnitOptions Cut = Options;
    Cut.CutAfterStoreChunk = AChunk;
    TUnitServer Unit(Cut);
    Program.Plug(Unit.Path());
    TCommandStoreConfig Write(New);
    if (const auto Message = Program.Run(Write))
      Run.Message = *Message;
    else
      Note(Run.Wrong, "the cut write ended well");
    const auto Requests = Unit.Requests();
    if (std::ranges::count_if(
            Requests, [](const auto& ABody) { return ABody[0] == kCommandWriteConfig; }) != AChunk)
      Note(Run.Wrong, "the line was not cut at that chunk");
  }
  // The unit commits with the last chunk only.
  const TImage& Expected = AChunk < AChunks ? Old : New;
  if (const TImage Kept = Load(Options.ConfigFile); Kept != Expected)
    Note(Run.Wrong, "after the cut the unit holds " + Holding(Kept, Old, New));
  {
    // Plugged back in: the memory as it was left, a new session.
    TUnitServer Unit(Options);
    Program.Plug(Unit.Path());
    TCommandStoreConfig Write(New);
    if (const auto Message = Program.Run(Write))
      Note(Run.Wrong, "the second write failed: " + *Message);
    else
      Run.Rewritten = true;
  }
  if (const TImage Kept = Load(Options.ConfigFile); Kept != New) {
    Note(Run.Wrong, "after the second write the unit holds " + Holding(Kept, Old, New));
    Run.Rewritten = false;
  }
  std::remove(Options.ConfigFile.c_str());
  return Run;
}

} // namespace Zelmar::Campaigns
