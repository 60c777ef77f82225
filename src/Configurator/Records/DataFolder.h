#pragma once
// Where the program keeps its per-user records (backups, the journal), by the XDG rule:
// $XDG_DATA_HOME/Zelmar720, or ~/.local/share/Zelmar720 when XDG_DATA_HOME is unset, empty or
// not absolute.

#include <string>

namespace Zelmar {

// The folder for the given environment values (null when unset); AHome is used as it is.
std::string DataFolderFrom(const char* AXdgDataHome, const char* AHome);
// The folder for this process's environment; the home folder comes from the password database
// when HOME is unset.
std::string DataFolder();

// Creates AFolder and any missing folder above it, each with mode 0700 whatever the umask (they
// hold access codes); folders that exist stay as they are. Throws std::system_error naming the
// folder that could not be made (or AFolder when it is no folder).
void MakeFolders(const std::string& AFolder);

} // namespace Zelmar
