// zelmar720-cli: the configurator's jobs from the command line.

#include "Configurator/Core/ConfigAccessor.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char kUsage[] =
    "Usage: zelmar720-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  dump FILE     print the configuration image held in FILE (.720) as a hex dump\n"
    "  help          show this text\n";

int Dump(const std::string& AFileName) {
  std::ifstream File(AFileName, std::ios::binary);
  if (!File) {
    std::cerr << "zelmar720-cli: cannot open \"" << AFileName << "\": " << std::strerror(errno)
              << "\n";
    return 1;
  }
  File.seekg(0, std::ios::end);
  const auto Size = static_cast<std::size_t>(File.tellg());
  if (Size < Zelmar::kConfigSize) {
    std::cerr << "zelmar720-cli: \"" << AFileName << "\" holds " << Size << " bytes, not "
              << Zelmar::kConfigSize << ": not a configuration file\n";
    return 1;
  }
  Zelmar::TConfigAccessor Config;
  Config.Read(File);
  const auto& Data = Config.Data();
  for (std::size_t Row = 0; Row < Data.size(); Row += 16) {
    std::printf("%04zu ", Row);
    for (std::size_t i = Row; i < Row + 16; ++i)
      std::printf(" %02X", Data[i]);
    std::printf("\n");
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  const std::string Command = argc > 1 ? argv[1] : "help";
  if (Command == "dump" && argc == 3)
    return Dump(argv[2]);
  if (Command == "help" || Command == "--help" || Command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}
