/*
 * Reads facts about ports, processes and udev from files and folders under roots the caller
 * passes. Each function reads on its own and shares no state with the others. Processes lists the
 * numeric entries of a proc tree, Openers then looks into each process's fd folder, and Running
 * matches each comm name. Group, rules and database files are parsed line by line, and a file that
 * cannot be opened yields an empty result.
 */
#include "Configurator/Communication/SystemFacts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace Zelmar::Communication::Facts {

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Split(const std::string& AText, char ASeparator) {
  std::vector<std::string> Parts;
  std::istringstream Stream(AText);
  for (std::string Part; std::getline(Stream, Part, ASeparator);)
    Parts.push_back(Part);
  // std::getline drops a trailing empty field, so it is added back. "dialout:x:20:" then splits
  // into four fields and still passes ReadGroups' size check.
  if (!AText.empty() && AText.back() == ASeparator) Parts.emplace_back();
  return Parts;
}

std::string Lower(std::string AText) {
  // Each char goes through unsigned char because std::tolower takes only values an unsigned char
  // can hold.
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return AText;
}

// The numeric entries of AProc, in no particular order.
std::vector<pid_t> Processes(const std::string& AProc) {
  std::vector<pid_t> Pids;
  DIR* Folder = ::opendir(AProc.c_str());
  if (!Folder) return Pids;
  while (const dirent* Entry = ::readdir(Folder)) {
    const std::string Name = Entry->d_name;
    if (!Name.empty() && std::all_of(Name.begin(), Name.end(), ::isdigit))
      Pids.push_back(static_cast<pid_t>(std::stol(Name)));
  }
  ::closedir(Folder);
  // Sorted ascending, so both callers visit processes by increasing pid.
  std::sort(Pids.begin(), Pids.end());
  return Pids;
}

std::string Comm(const std::string& AProc, pid_t APid) {
  std::ifstream File(AProc + "/" + std::to_string(APid) + "/comm");
  std::string Name;
  // Leaves the name empty when the process has ended and its comm file cannot be read.
  std::getline(File, Name);
  return Name;
}

} // namespace

std::vector<TGroup> ReadGroups(const std::string& AFile) {
  std::vector<TGroup> Groups;
  std::ifstream File(AFile);
  for (std::string Line; std::getline(File, Line);) {
    const std::vector<std::string> Fields = Split(Line, ':');
    // Fields are name, password, id and members. A line without a numeric id is skipped.
    if (Fields.size() < 4 || Fields[2].empty() ||
        !std::all_of(Fields[2].begin(), Fields[2].end(), ::isdigit))
      continue;
    // "dialout:x:20:alice,bob" gives {"dialout", 20, {"alice", "bob"}}. Empty members from ",,"
    // are dropped.
    TGroup Group{Fields[0], static_cast<gid_t>(std::stoul(Fields[2])), {}};
    for (const std::string& Member : Split(Fields[3], ','))
      if (!Member.empty()) Group.Members.push_back(Member);
    Groups.push_back(std::move(Group));
  }
  return Groups;
}

std::string ModeText(mode_t AMode) {
  // Any type other than a character device, FIFO or directory shows as "-". For S_IFCHR | 0660 the
  // result is "crw-rw----".
  std::string Text = S_ISCHR(AMode) ? "c" : S_ISFIFO(AMode) ? "p" : S_ISDIR(AMode) ? "d" : "-";
  for (int Shift = 6; Shift >= 0; Shift -= 3) {
    Text += AMode & (04 << Shift) ? 'r' : '-';
    Text += AMode & (02 << Shift) ? 'w' : '-';
    Text += AMode & (01 << Shift) ? 'x' : '-';
  }
  return Text;
}

bool Permits(const struct stat& AStatus, uid_t AUid, const std::vector<gid_t>& AGroups,
             mode_t AWanted) {
  // Root passes whatever the bits say.
  if (AUid == 0) return true;
  // The owner's bits alone apply to the owner, the group's to its members, whatever the rest.
  mode_t Bits = AStatus.st_mode & 07;
  if (AStatus.st_uid == AUid)
    Bits = (AStatus.st_mode >> 6) & 07;
  else if (std::find(AGroups.begin(), AGroups.end(), AStatus.st_gid) != AGroups.end())
    Bits = (AStatus.st_mode >> 3) & 07;
  // AWanted is in the lowest bits, so 06 on a 0660 file for a group member gives 06 & 06 == 06,
  // which is true.
  return (Bits & AWanted) == AWanted;
}

bool SameFile(const struct stat& A, const struct stat& B) {
  // A character device compares by device number, so two different nodes, or an fd link that stat
  // follows, for the one device match.
  if (S_ISCHR(A.st_mode) && S_ISCHR(B.st_mode)) return A.st_rdev == B.st_rdev;
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

TOpeners Openers(const std::string& AProc, const struct stat& ADevice, pid_t ASelf) {
  TOpeners Result;
  for (const pid_t Pid : Processes(AProc)) {
    if (Pid == ASelf) continue;
    const std::string Folder = AProc + "/" + std::to_string(Pid) + "/fd";
    DIR* Descriptors = ::opendir(Folder.c_str());
    if (!Descriptors) {
      // An fd folder that cannot be opened for any reason other than ENOENT is counted as hidden.
      if (errno != ENOENT) ++Result.Hidden; // another user's; one that has ended is no matter
      continue;
    }
    bool Holds = false;
    while (const dirent* Descriptor = ::readdir(Descriptors)) {
      struct stat Status {};
      // stat follows each fd link to the file it names. The first match ends the scan, so a
      // process appears once however many descriptors it holds.
      if (Descriptor->d_name[0] != '.' &&
          ::stat((Folder + "/" + Descriptor->d_name).c_str(), &Status) == 0 &&
          SameFile(Status, ADevice)) {
        Holds = true;
        break;
      }
    }
    ::closedir(Descriptors);
    if (Holds) Result.Visible.push_back({Pid, Comm(AProc, Pid)});
  }
  return Result;
}

bool Running(const std::string& AProc, const std::string& AName) {
  const std::vector<pid_t> Pids = Processes(AProc);
  return std::any_of(Pids.begin(), Pids.end(),
                     [&](pid_t APid) { return Comm(AProc, APid) == AName; });
}

std::vector<std::string> ClaimedAdapters(const std::string& ARulesFile) {
  static const std::regex Vendor(R"re(ATTRS\{idVendor\}=="([0-9A-Fa-f]{4})")re");
  static const std::regex Product(R"re(ATTRS\{idProduct\}=="([0-9A-Fa-f]{4})")re");
  std::vector<std::string> Pairs;
  std::ifstream File(ARulesFile);
  for (std::string Line; std::getline(File, Line);) {
    // Skips lines whose first non-blank character is '#'. Blank lines are skipped too, because
    // both finds give npos.
    if (Line.find('#') == Line.find_first_not_of(" \t")) continue; // a comment
    std::smatch V, P;
    // Each line yields at most one pair, from the first vendor and the first product match. "1A2B"
    // with "3C4D" gives "1a2b:3c4d".
    if (std::regex_search(Line, V, Vendor) && std::regex_search(Line, P, Product))
      Pairs.push_back(Lower(V[1].str() + ":" + P[1].str()));
  }
  return Pairs;
}

std::vector<std::string> RulesFiles(const std::vector<std::string>& AFolders,
                                    const std::string& AWord) {
  // A later folder's file of the same name replaces an earlier one's; a link to /dev/null
  // there masks it.
  std::map<std::string, std::string> Files;
  for (const std::string& Folder : AFolders) {
    std::error_code Error;
    // A missing folder sets Error and is passed over, and an error while iterating ends that
    // folder only.
    for (fs::directory_iterator Entry(Folder, Error), End; !Error && Entry != End;
         Entry.increment(Error)) {
      const std::string Name = Entry->path().filename().string();
      if (Name.find(AWord) == std::string::npos || Entry->path().extension() != ".rules") continue;
      // Anything that is not a regular file, including a link to /dev/null (a character device),
      // removes an earlier folder's file of the same name.
      if (std::error_code Kind; Entry->is_regular_file(Kind))
        Files[Name] = Entry->path().string();
      else
        Files.erase(Name);
    }
  }
  std::vector<std::string> Paths;
  // The map returns paths sorted by file name, not by folder.
  for (const auto& [Name, Path] : Files)
    Paths.push_back(Path);
  return Paths;
}

bool UdevHas(const std::string& AEntry, const std::string& AProperty) {
  std::ifstream File(AEntry);
  // Only an exact whole line "E:" followed by AProperty counts.
  for (std::string Line; std::getline(File, Line);)
    if (Line == "E:" + AProperty) return true;
  return false;
}

} // namespace Zelmar::Communication::Facts
