// zelmar720-cli: the configurator's jobs from the command line, for scripts and for
// technicians who configure many cars.

#include "Apps/Cli/CliSession.h"
#include "Apps/Cli/ControlValues.h"
#include "Apps/Cli/DeviceJobs.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace Zelmar;
using namespace Zelmar::Cli;

constexpr int kExitOk = 0;
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCorrected = 3;

const char kUsage[] =
    "Usage: zelmar720-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  new FILE                  write the factory-default configuration to FILE (.720)\n"
    "  show FILE                 list every setting of FILE by name with its value\n"
    "  set FILE NAME=VALUE...    change settings as at the window, then save FILE; values out\n"
    "                            of range are refused and the file is left as it was\n"
    "  check FILE                list the addresses whose values are out of range (exit code 3\n"
    "                            when there are any); the file is not changed\n"
    "  dump FILE                 print the configuration image of FILE as a hex dump\n"
    "  help                      show this text\n"
    "\n"
    "A setting is named as on the pages (InputMode1, BoardVoltageFault, ...); see 'show'.\n";

int New(TCliSession& ASession, const std::string& AFileName) {
  ASession.User.SetChosenFile(AFileName);
  ASession.Document.SaveAs();
  return kExitOk;
}

int Show(TCliSession& ASession, const std::string& AFileName) {
  ASession.Document.LoadConfig(AFileName);
  for (const std::string& Name : ASession.Controls.Names())
    std::cout << Name << " = " << ShowValue(*ASession.Controls.Find(Name)) << "\n";
  return kExitOk;
}

int Set(TCliSession& ASession, const std::string& AFileName,
        const std::vector<std::string>& AAssignments) {
  ASession.Document.LoadConfig(AFileName);
  for (const std::string& Assignment : AAssignments) {
    const auto Equals = Assignment.find('=');
    if (Equals == std::string::npos) {
      std::cerr << "zelmar720-cli: \"" << Assignment << "\" is no NAME=VALUE\n";
      return kExitUsage;
    }
    const std::string Name = Assignment.substr(0, Equals);
    IControl* Control = ASession.Controls.Find(Name);
    if (!Control) {
      std::cerr << "zelmar720-cli: there is no setting \"" << Name << "\"\n";
      return kExitError;
    }
    try {
      EnterValue(*Control, Assignment.substr(Equals + 1));
    } catch (const TValueError& E) {
      std::cerr << "zelmar720-cli: " << Name << ": " << E.what() << "; nothing was saved\n";
      return kExitError;
    }
  }
  ASession.Document.Save();
  return kExitOk;
}

int Check(TCliSession& ASession, const std::string& AFileName) {
  ASession.Document.LoadConfig(AFileName);
  std::ifstream File(AFileName, std::ios::binary);
  std::vector<char> Original(kConfigSize);
  File.read(Original.data(), static_cast<std::streamsize>(Original.size()));
  int Corrected = 0;
  for (std::size_t Address = 0; Address < kConfigSize; ++Address) {
    const auto Was = static_cast<std::uint8_t>(Original[Address]);
    const auto Now = ASession.Config.Data()[Address];
    if (Was != Now) {
      std::printf("%zu: %u would become %u\n", Address, Was, Now);
      ++Corrected;
    }
  }
  return Corrected == 0 ? kExitOk : kExitCorrected;
}

int Dump(TCliSession& ASession, const std::string& AFileName) {
  ASession.Document.LoadConfig(AFileName);
  std::ifstream File(AFileName, std::ios::binary); // the bytes as stored, before any correction
  ASession.Config.Read(File);
  const auto& Data = ASession.Config.Data();
  for (std::size_t Row = 0; Row < Data.size(); Row += 16) {
    std::printf("%04zu ", Row);
    for (std::size_t i = Row; i < Row + 16; ++i)
      std::printf(" %02X", Data[i]);
    std::printf("\n");
  }
  return kExitOk;
}

int Run(const std::vector<std::string>& AArguments) {
  const std::string Command = AArguments.empty() ? "help" : AArguments[0];
  if (Command == "help" || Command == "--help" || Command == "-h") {
    std::cout << kUsage << "\n" << kDeviceUsage;
    return kExitOk;
  }
  if (IsDeviceJob(Command)) return RunDeviceJob(AArguments);
  const std::size_t Count = AArguments.size();
  const bool OneFile = Count == 2;
  if (!(Command == "set" ? Count >= 2 : OneFile) ||
      (Command != "new" && Command != "show" && Command != "set" && Command != "check" &&
       Command != "dump")) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  const std::string& FileName = AArguments[1];
  // "check" reports what it finds itself; the others tell of corrections on the error stream.
  std::ofstream Discard;
  TCliSession Session(Command == "check" || Command == "dump" ? static_cast<std::ostream&>(Discard)
                                                              : std::cerr);
  try {
    if (Command == "new") return New(Session, FileName);
    if (Command == "show") return Show(Session, FileName);
    if (Command == "set") return Set(Session, FileName, {AArguments.begin() + 2, AArguments.end()});
    if (Command == "check") return Check(Session, FileName);
    return Dump(Session, FileName);
  } catch (const TDocumentError& E) {
    std::cerr << "zelmar720-cli: " << E.what() << "\n";
    return kExitError;
  }
}

} // namespace

int main(int argc, char** argv) { return Run({argv + 1, argv + argc}); }
