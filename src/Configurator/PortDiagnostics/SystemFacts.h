#pragma once
// What the port assistant reads of the system, each below a root given to it: the groups, the
// processes and their open files, the udev rules and database. No judgement here.

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace Zelmar::Communication::Facts {

// A line of /etc/group.
struct TGroup {
  std::string Name;
  gid_t Id = 0;
  std::vector<std::string> Members;
};

// AFile's groups; none when it cannot be read.
std::vector<TGroup> ReadGroups(const std::string& AFile);

// "crw-rw----".
std::string ModeText(mode_t AMode);

// APath's access ACL as the kernel gives it (the system.posix_acl_access attribute); empty when
// the file has none beyond its mode bits.
std::string AccessAcl(const std::string& APath);

// Whether the user (AUid, in the groups AGroups) has every access of AWanted (the "other"
// bits: 06 read and write, 02 write): by AAcl (AccessAcl's form) where there is one, checked
// in the kernel's order, else by AStatus's owner, group and mode bits.
bool Permits(const struct stat& AStatus, const std::string& AAcl, uid_t AUid,
             const std::vector<gid_t>& AGroups, mode_t AWanted);

// Whether two stats are of the one device or file: a character device by its number.
bool SameFile(const struct stat& A, const struct stat& B);

struct TProcess {
  pid_t Pid;
  std::string Name; // its comm
};

struct TOpeners {
  std::vector<TProcess> Visible;
  int Hidden = 0; // processes whose open files could not be looked into
};

// A descriptor's target: the text of its /proc link, and the file's stat where it is a
// device (under the devices' folder), the only targets worth a stat.
struct TOpenFile {
  std::string Target;
  bool Device = false;
  struct stat Status {};
};

struct TProcessFiles {
  TProcess Process;
  std::vector<TOpenFile> Files;
};

// Every process's open files, read once for all the ports looked at.
struct TOpenFiles {
  std::vector<TProcessFiles> Processes;
  int Hidden = 0; // processes whose open files could not be looked into
};

// The processes under AProc but ASelf, with their descriptors; ADev: the devices' folder.
TOpenFiles ReadOpenFiles(const std::string& AProc, const std::string& ADev, pid_t ASelf);

// The processes of AFiles with a descriptor on the device at APaths (as asked, canonical):
// by the link's text first, by ADevice's numbers for other names of a device.
TOpeners Openers(const TOpenFiles& AFiles, const std::vector<std::string>& APaths,
                 const struct stat& ADevice);

// Whether a process named AName runs.
bool Running(const std::string& AProc, const std::string& AName);

// "vid:pid" as AdapterKey gives it: lower case, no leading zeros ("403:6001").
std::string AdapterKey(const std::string& AVendor, const std::string& AProduct);

// The adapters (AdapterKey) that lines of a udev rules file match, by ENV{PRODUCT}=="vid/pid/…"
// or by ATTRS{idVendor} with ATTRS{idProduct}.
std::vector<std::string> ClaimedAdapters(const std::string& ARulesFile);

// The rules files under AFolders whose names contain AWord, as udev takes them: a later
// folder's file replaces an earlier one's of the same name, a link to /dev/null masks it.
std::vector<std::string> RulesFiles(const std::vector<std::string>& AFolders,
                                    const std::string& AWord);

// Whether the udev database entry AEntry (…/c188:0) has the property line "E:AProperty".
bool UdevHas(const std::string& AEntry, const std::string& AProperty);

} // namespace Zelmar::Communication::Facts
