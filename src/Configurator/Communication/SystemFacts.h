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

// Whether AStatus's owner, group and mode bits let the user (AUid, in the groups AGroups) have
// every access of AWanted (the "other" bits: 06 read and write, 02 write).
bool Permits(const struct stat& AStatus, uid_t AUid, const std::vector<gid_t>& AGroups,
             mode_t AWanted);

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

// The processes under AProc with a descriptor on the file ADevice describes, but ASelf.
TOpeners Openers(const std::string& AProc, const struct stat& ADevice, pid_t ASelf);

// Whether a process named AName runs.
bool Running(const std::string& AProc, const std::string& AName);

// The "vid:pid" pairs (lower case) that ATTRS{idVendor}/ATTRS{idProduct} match on one line
// of a udev rules file.
std::vector<std::string> ClaimedAdapters(const std::string& ARulesFile);

// The rules files under AFolders whose names contain AWord, as udev takes them: a later
// folder's file replaces an earlier one's of the same name, a link to /dev/null masks it.
std::vector<std::string> RulesFiles(const std::vector<std::string>& AFolders,
                                    const std::string& AWord);

// Whether the udev database entry AEntry (…/c188:0) has the property line "E:AProperty".
bool UdevHas(const std::string& AEntry, const std::string& AProperty);

} // namespace Zelmar::Communication::Facts
