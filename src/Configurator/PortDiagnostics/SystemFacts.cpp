/*
 * Reads the facts the port assistant weighs: groups from a group file, a file's POSIX access ACL
 * and whether it grants the wanted bits, the open descriptors of every other process, running
 * programs' names, and the USB ids that brltty's udev rules claim. Each function reads only below
 * the paths it is given. ReadOpenFiles gathers all processes' descriptors in one pass, and Openers
 * filters that result for one device, so several ports can share a pass. AccessAcl returns the raw
 * attribute, which only Permits decodes.
 */
#include "Configurator/PortDiagnostics/SystemFacts.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <sys/xattr.h>
#include <unistd.h>

namespace Zelmar::Communication::Facts {

namespace {

namespace fs = std::filesystem;

// getline drops a trailing empty field, so one is added back: "a:b:" gives a, b and "". An empty
// text gives no parts.
std::vector<std::string> Split(const std::string& AText, char ASeparator) {
  std::vector<std::string> Parts;
  std::istringstream Stream(AText);
  for (std::string Part; std::getline(Stream, Part, ASeparator);)
    Parts.push_back(Part);
  if (!AText.empty() && AText.back() == ASeparator) Parts.emplace_back();
  return Parts;
}

// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string Lower(std::string AText) {
  std::transform(AText.begin(), AText.end(), AText.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return AText;
}

// The numeric entries of AProc, in no particular order.
std::vector<pid_t> Processes(const std::string& AProc) {
  // Every entry whose name is all digits counts as a process; the result is sorted.
  std::vector<pid_t> Pids;
  DIR* Folder = ::opendir(AProc.c_str());
  if (!Folder) return Pids;
  while (const dirent* Entry = ::readdir(Folder)) {
    const std::string Name = Entry->d_name;
    if (!Name.empty() && std::all_of(Name.begin(), Name.end(), ::isdigit))
      Pids.push_back(static_cast<pid_t>(std::stol(Name)));
  }
  ::closedir(Folder);
  std::sort(Pids.begin(), Pids.end());
  return Pids;
}

// Empty when the file cannot be read, e.g. when the process has ended.
std::string Comm(const std::string& AProc, pid_t APid) {
  std::ifstream File(AProc + "/" + std::to_string(APid) + "/comm");
  std::string Name;
  std::getline(File, Name);
  return Name;
}

} // namespace

// Lines with fewer than four fields or a gid that is not a plain number are skipped.
// "dialout:x:20:u1,u2" gives dialout, 20 and two members; an empty member list gives none.
std::vector<TGroup> ReadGroups(const std::string& AFile) {
  std::vector<TGroup> Groups;
  std::ifstream File(AFile);
  for (std::string Line; std::getline(File, Line);) {
    const std::vector<std::string> Fields = Split(Line, ':');
    if (Fields.size() < 4 || Fields[2].empty() ||
        !std::all_of(Fields[2].begin(), Fields[2].end(), ::isdigit))
      continue;
    TGroup Group{Fields[0], static_cast<gid_t>(std::stoul(Fields[2])), {}};
    for (const std::string& Member : Split(Fields[3], ','))
      if (!Member.empty()) Group.Members.push_back(Member);
    Groups.push_back(std::move(Group));
  }
  return Groups;
}

// Gives ls's form, e.g. a character device with mode 0660 gives "crw-rw----"; other file types
// show as "-".
std::string ModeText(mode_t AMode) {
  std::string Text = S_ISCHR(AMode) ? "c" : S_ISFIFO(AMode) ? "p" : S_ISDIR(AMode) ? "d" : "-";
  for (int Shift = 6; Shift >= 0; Shift -= 3) {
    Text += AMode & (04 << Shift) ? 'r' : '-';
    Text += AMode & (02 << Shift) ? 'w' : '-';
    Text += AMode & (01 << Shift) ? 'x' : '-';
  }
  return Text;
}

// The first call only asks the size; no ACL, or any error, gives an empty string, which Permits
// treats as mode bits only.
std::string AccessAcl(const std::string& APath) {
  const char* const Name = "system.posix_acl_access";
  const ssize_t Size = ::getxattr(APath.c_str(), Name, nullptr, 0);
  if (Size <= 0) return {};
  std::string Acl(static_cast<std::size_t>(Size), '\0');
  const ssize_t Read = ::getxattr(APath.c_str(), Name, Acl.data(), Acl.size());
  Acl.resize(static_cast<std::size_t>(std::max<ssize_t>(Read, 0)));
  return Acl;
}

namespace {

// The kernel's xattr form: a little-endian header (version 2), then entries of a 16-bit tag,
// 16-bit permission and 32-bit id.
struct TAclEntry {
  unsigned Tag;
  // Only read, write and execute are kept.
  mode_t Perm;
  // Names the user or group for the named entries.
  std::uint32_t Id;
};

enum : unsigned { kUserObj = 1, kUser = 2, kGroupObj = 4, kGroup = 8, kMask = 0x10, kOther = 0x20 };

// Bytes are read least significant first: 02 00 00 00 gives 2.
std::uint32_t Little(const std::string& AText, std::size_t AAt, int ABytes) {
  std::uint32_t Value = 0;
  for (int I = ABytes - 1; I >= 0; --I)
    Value = Value << 8 | static_cast<unsigned char>(AText[AAt + static_cast<std::size_t>(I)]);
  return Value;
}

// None when AAcl is not of that form.
std::vector<TAclEntry> AclEntries(const std::string& AAcl) {
  std::vector<TAclEntry> Entries;
  // A 4-byte header, then 8 bytes per entry: four entries make 36 bytes. Any other size or version
  // gives no entries.
  if (AAcl.size() < 4 || (AAcl.size() - 4) % 8 != 0 || Little(AAcl, 0, 4) != 2) return Entries;
  for (std::size_t At = 4; At < AAcl.size(); At += 8)
    Entries.push_back({Little(AAcl, At, 2), static_cast<mode_t>(Little(AAcl, At + 2, 2) & 07),
                       Little(AAcl, At + 4, 4)});
  return Entries;
}

} // namespace

bool Permits(const struct stat& AStatus, const std::string& AAcl, uid_t AUid,
             const std::vector<gid_t>& AGroups, mode_t AWanted) {
  // uid 0 is granted everything, whatever the bits.
  if (AUid == 0) return true;
  const auto Grants = [&](mode_t ABits) { return (ABits & AWanted) == AWanted; };
  const auto Member = [&](gid_t AGroup) {
    return std::find(AGroups.begin(), AGroups.end(), AGroup) != AGroups.end();
  };
  const std::vector<TAclEntry> Entries = AclEntries(AAcl);
  // Without an ACL, an owner is judged by the owner's bits even when the group's or others' bits
  // would grant more.
  if (Entries.empty()) {
    // The owner's bits alone apply to the owner, the group's to its members, whatever the rest.
    if (AStatus.st_uid == AUid) return Grants((AStatus.st_mode >> 6) & 07);
    if (Member(AStatus.st_gid)) return Grants((AStatus.st_mode >> 3) & 07);
    return Grants(AStatus.st_mode & 07);
  }
  // The first class that names the user decides: owner, named user, groups, other; the mask
  // limits all but the owner and other.
  mode_t Mask = 07, Other = 0;
  for (const TAclEntry& Entry : Entries) {
    if (Entry.Tag == kMask) Mask = Entry.Perm;
    if (Entry.Tag == kOther) Other = Entry.Perm;
  }
  // An owner whose ACL lacks an owner entry falls through to the named-user and group checks.
  if (AStatus.st_uid == AUid)
    for (const TAclEntry& Entry : Entries)
      if (Entry.Tag == kUserObj) return Grants(Entry.Perm);
  for (const TAclEntry& Entry : Entries)
    if (Entry.Tag == kUser && Entry.Id == AUid) return Grants(Entry.Perm & Mask);
  // Any matching group entry that grants is enough; if groups match but none grants, the user is
  // refused rather than judged by Other.
  bool InAGroup = false;
  for (const TAclEntry& Entry : Entries) {
    const bool Matches = (Entry.Tag == kGroupObj && Member(AStatus.st_gid)) ||
                         (Entry.Tag == kGroup && Member(static_cast<gid_t>(Entry.Id)));
    if (!Matches) continue;
    if (Grants(Entry.Perm & Mask)) return true;
    InAGroup = true;
  }
  return !InAGroup && Grants(Other);
}

bool SameFile(const struct stat& A, const struct stat& B) {
  // Two character device nodes are the same port when their device numbers match, whichever folder
  // they are in.
  if (S_ISCHR(A.st_mode) && S_ISCHR(B.st_mode)) return A.st_rdev == B.st_rdev;
  return A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

TOpenFiles ReadOpenFiles(const std::string& AProc, const std::string& ADev, pid_t ASelf) {
  TOpenFiles Result;
  for (const pid_t Pid : Processes(AProc)) {
    if (Pid == ASelf) continue;
    const std::string Folder = AProc + "/" + std::to_string(Pid) + "/fd";
    DIR* Descriptors = ::opendir(Folder.c_str());
    // A folder that vanished (ENOENT) means the process has ended; any other failure, usually
    // permission, counts as hidden.
    if (!Descriptors) {
      if (errno != ENOENT) ++Result.Hidden; // another user's; one that has ended is no matter
      continue;
    }
    TProcessFiles Process{{Pid, Comm(AProc, Pid)}, {}};
    while (const dirent* Descriptor = ::readdir(Descriptors)) {
      if (Descriptor->d_name[0] == '.') continue;
      char Target[4096];
      const ssize_t Size =
          ::readlink((Folder + "/" + Descriptor->d_name).c_str(), Target, sizeof Target);
      // readlink does not terminate the text, so its size bounds the string; a failed read skips
      // the descriptor.
      if (Size <= 0) continue;
      TOpenFile File{std::string(Target, static_cast<std::size_t>(Size))};
      // Another file's stat may wait on a slow or hung file system; a device's does not.
      File.Device =
          File.Target.rfind(ADev + "/", 0) == 0 && ::stat(File.Target.c_str(), &File.Status) == 0;
      Process.Files.push_back(std::move(File));
    }
    ::closedir(Descriptors);
    Result.Processes.push_back(std::move(Process));
  }
  return Result;
}

TOpeners Openers(const TOpenFiles& AFiles, const std::vector<std::string>& APaths,
                 const struct stat& ADevice) {
  TOpeners Result;
  // Hidden is passed through unchanged, since those processes cannot be checked against the
  // device.
  Result.Hidden = AFiles.Hidden;
  for (const TProcessFiles& Process : AFiles.Processes)
    if (std::any_of(Process.Files.begin(), Process.Files.end(), [&](const TOpenFile& AFile) {
          return std::find(APaths.begin(), APaths.end(), AFile.Target) != APaths.end() ||
                 (AFile.Device && SameFile(AFile.Status, ADevice));
        }))
      Result.Visible.push_back(Process.Process);
  return Result;
}

bool Running(const std::string& AProc, const std::string& AName) {
  const std::vector<pid_t> Pids = Processes(AProc);
  return std::any_of(Pids.begin(), Pids.end(),
                     [&](pid_t APid) { return Comm(AProc, APid) == AName; });
}

// Leading zeros are stripped and hex is lowered, so "0403" and "067B" give "403" and "67b"; an id
// of all zeros gives "0".
std::string AdapterKey(const std::string& AVendor, const std::string& AProduct) {
  const auto Trimmed = [](const std::string& AId) {
    const std::size_t First = AId.find_first_not_of('0');
    return Lower(First == std::string::npos ? "0" : AId.substr(First));
  };
  return Trimmed(AVendor) + ":" + Trimmed(AProduct);
}

std::vector<std::string> ClaimedAdapters(const std::string& ARulesFile) {
  // Either the PRODUCT property's "vendor/product/" form, or idVendor and idProduct attributes on
  // the same line, names an adapter.
  static const std::regex Product(R"re(ENV\{PRODUCT\}=="([0-9A-Fa-f]{1,4})/([0-9A-Fa-f]{1,4})/)re");
  static const std::regex VendorAttr(R"re(ATTRS\{idVendor\}=="([0-9A-Fa-f]{1,4})")re");
  static const std::regex ProductAttr(R"re(ATTRS\{idProduct\}=="([0-9A-Fa-f]{1,4})")re");
  std::vector<std::string> Pairs;
  std::ifstream File(ARulesFile);
  for (std::string Line; std::getline(File, Line);) {
    // Skips a line whose first non-blank character is '#'; an empty or blank line is skipped too,
    // both finds being npos.
    if (Line.find('#') == Line.find_first_not_of(" \t")) continue; // a comment
    std::smatch P, V, A;
    if (std::regex_search(Line, P, Product))
      Pairs.push_back(AdapterKey(P[1].str(), P[2].str()));
    else if (std::regex_search(Line, V, VendorAttr) && std::regex_search(Line, A, ProductAttr))
      Pairs.push_back(AdapterKey(V[1].str(), A[1].str()));
  }
  return Pairs;
}

// The map is keyed by file name, so the result is in name order and holds each name once.
std::vector<std::string> RulesFiles(const std::vector<std::string>& AFolders,
                                    const std::string& AWord) {
  // A later folder's file of the same name replaces an earlier one's; a link to /dev/null
  // there masks it.
  std::map<std::string, std::string> Files;
  for (const std::string& Folder : AFolders) {
    std::error_code Error;
    for (fs::directory_iterator Entry(Folder, Error), End; !Error && Entry != End;
         Entry.increment(Error)) {
      const std::string Name = Entry->path().filename().string();
      if (Name.find(AWord) == std::string::npos || Entry->path().extension() != ".rules") continue;
      // is_regular_file follows links, so a link to /dev/null is not regular and removes the
      // earlier folder's file of that name.
      if (std::error_code Kind; Entry->is_regular_file(Kind))
        Files[Name] = Entry->path().string();
      else
        Files.erase(Name);
    }
  }
  std::vector<std::string> Paths;
  for (const auto& [Name, Path] : Files)
    Paths.push_back(Path);
  return Paths;
}

// udev's data lines hold properties as "E:KEY=VALUE"; only a whole-line match counts, and a
// missing entry gives false.
bool UdevHas(const std::string& AEntry, const std::string& AProperty) {
  std::ifstream File(AEntry);
  for (std::string Line; std::getline(File, Line);)
    if (Line == "E:" + AProperty) return true;
  return false;
}

} // namespace Zelmar::Communication::Facts
