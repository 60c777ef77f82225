/*
 * Builds the paths under the data folder where traffic text is kept, and writes that text to a
 * path after creating its parent folders.
 */
#include "Configurator/Records/Traffic.h"

#include "Configurator/Document/SafeFile.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/DataFolder.h"

#include <cstdint>
#include <span>

namespace Zelmar {

std::string DefaultTrafficPath() { return DataFolder() + "/traffic.txt"; }

std::string UnitTrafficPath(const std::string& AImei) {
  return DataFolder() + "/traffic/" + UnitFolderName(AImei) + ".txt";
}

void SaveTraffic(const std::string& ATraffic, const std::string& APath) {
  // A path without a slash, or with its only slash at the start, gets no folders made and is
  // written as given.
  if (const auto Slash = APath.rfind('/'); Slash != std::string::npos && Slash > 0)
    MakeFolders(APath.substr(0, Slash));
  WritePrivateFileSafely(
      APath, std::span(reinterpret_cast<const std::uint8_t*>(ATraffic.data()), ATraffic.size()));
}

} // namespace Zelmar
