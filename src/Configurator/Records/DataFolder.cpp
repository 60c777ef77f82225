/*
 * Works out the per-user data folder and makes folders that only their owner can open. HomeFolder
 * takes HOME and falls back to the password database entry of the real user id. DataFolder passes
 * that and XDG_DATA_HOME to DataFolderFrom. MakeFolders notes which folders are missing before
 * creating any, so that only those get mode 0700.
 */
#include "Configurator/Records/DataFolder.h"

#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Zelmar {

namespace fs = std::filesystem;

namespace {

constexpr char kProgramFolder[] = "/Zelmar720";

// A null (unset), empty or relative value fails, so DataFolderFrom falls back to the home folder.
bool IsAbsolute(const char* APath) { return APath != nullptr && APath[0] == '/'; }

std::string HomeFolder() {
  if (const char* Home = ::getenv("HOME"); Home != nullptr && Home[0] != '\0') return Home;
  // The entry's strings are stored in this buffer; if it is too small, getpwuid_r fails and the
  // home is empty.
  std::vector<char> Buffer(16384);
  struct passwd Entry {};
  struct passwd* Found = nullptr;
  if (::getpwuid_r(::getuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found &&
      Found->pw_dir != nullptr)
    return Found->pw_dir;
  // With no home at all, DataFolderFrom yields "/.local/share/Zelmar720".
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
  // The folders still missing, the deepest first: only these are made, and made private.
  std::vector<fs::path> Missing;
  std::error_code Error;
  for (fs::path Part = AFolder; !Part.empty() && !fs::exists(Part, Error);
       Part = Part.parent_path()) {
    Missing.push_back(Part);
    // The root is its own parent, so without this break a missing root would loop forever.
    if (Part == Part.parent_path()) break;
  }
  // A failure is named after the folder it stopped at: the highest one missing, as a rule.
  const std::string Named = Missing.empty() ? AFolder : Missing.back().string();
  fs::create_directories(AFolder, Error);
  if (Error) throw std::system_error(Error, Named);
  for (const fs::path& Made : Missing) {
    // The replace option sets exactly rwx for the owner, whatever the umask gave each new folder.
    fs::permissions(Made, fs::perms::owner_all, fs::perm_options::replace, Error);
    if (Error) throw std::system_error(Error, Made.string());
  }
}

} // namespace Zelmar
