#include "Configurator/Records/DataFolder.h"

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace {

constexpr char kProgramFolder[] = "/Zelmar720";

bool IsAbsolute(const char* APath) { return APath != nullptr && APath[0] == '/'; }

std::string HomeFolder() {
  if (const char* Home = ::getenv("HOME"); Home != nullptr && Home[0] != '\0') return Home;
  std::vector<char> Buffer(16384);
  struct passwd Entry {};
  struct passwd* Found = nullptr;
  if (::getpwuid_r(::getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found &&
      Found->pw_dir != nullptr)
    return Found->pw_dir;
  return {};
}

} // namespace

std::string DataFolderFrom(const char* AXdgDataHome, const char* AHome) {
  if (IsAbsolute(AXdgDataHome)) return std::string(AXdgDataHome) + kProgramFolder;
  return std::string(AHome != nullptr ? AHome : "") + "/.local/share" + kProgramFolder;
}

std::string DataFolder() {
  const std::string Home = HomeFolder();
  return DataFolderFrom(::getenv("XDG_DATA_HOME"), Home.c_str());
}

void MakeFolders(const std::string& AFolder) {
  if (AFolder.empty()) return;
  // Top down, so that each folder is made inside one that exists.
  for (std::size_t End = AFolder.find('/', 1);; End = AFolder.find('/', End + 1)) {
    const std::string Part = AFolder.substr(0, End);
    if (::mkdir(Part.c_str(), 0700) != 0 && errno != EEXIST)
      throw std::system_error(errno, std::generic_category(), Part);
    if (End == std::string::npos) break;
  }
  struct stat Status {};
  if (::stat(AFolder.c_str(), &Status) != 0)
    throw std::system_error(errno, std::generic_category(), AFolder);
  if (!S_ISDIR(Status.st_mode)) throw std::system_error(ENOTDIR, std::generic_category(), AFolder);
}

} // namespace Zelmar
