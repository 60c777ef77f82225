/*
 * Appends lines to a record file and reads such a file back whole, both over raw descriptors, with
 * each file-system error thrown as std::system_error carrying the path. AppendLine creates the
 * parent folders first. It opens with O_APPEND and checks the current last byte, so a line left
 * torn by an earlier short write gets terminated before the new one. It then issues a single
 * write, retrying only on EINTR. ReadLineFile reads in 64 KiB chunks until end of file and reports
 * absence only for a missing file.
 */
#include "Configurator/Records/LineFile.h"

#include "Configurator/Document/FileHandle.h"
#include "Configurator/Records/DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Zelmar {

namespace {

[[noreturn]] void Fail(int AErrno, const std::string& APath) {
  throw std::system_error(AErrno, std::generic_category(), APath);
}

// Everything before the last slash: "a/b/c" gives "a/b", while a bare name or a path right under
// the root ("/x") gives an empty string.
std::string FolderOf(const std::string& APath) {
  const auto Separator = APath.rfind('/');
  return Separator == std::string::npos || Separator == 0 ? std::string()
                                                          : APath.substr(0, Separator);
}

} // namespace

void AppendLine(const std::string& APath, std::string ALine) {
  MakeFolders(FolderOf(APath));
  // Readable too, to look at the last byte; writes go to the end whatever the offset.
  const TFileHandle File(::open(APath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  if (File.Handle() < 0) Fail(errno, APath);
  struct stat Status {};
  if (::fstat(File.Handle(), &Status) != 0) Fail(errno, APath);
  // An empty or new file has no last byte; pread at offset st_size - 1 would then ask for offset
  // -1.
  if (Status.st_size > 0) {
    char Last = '\n';
    if (::pread(File.Handle(), &Last, 1, Status.st_size - 1) != 1) Fail(errno, APath);
    // For example a file ending in "abc" from a torn write gets "\nNEW\n", so NEW starts on a line
    // of its own and "abc" stays a separate, unparsable line.
    if (Last != '\n') ALine.insert(ALine.begin(), '\n');
  }
  for (;;) {
    const ssize_t Written = ::write(File.Handle(), ALine.data(), ALine.size());
    // An interrupted write wrote nothing, so it is issued again whole.
    if (Written < 0 && errno == EINTR) continue;
    if (Written < 0) Fail(errno, APath);
    // A short write (a full disk) leaves a torn line, which reading skips and the next line
    // steps over.
    if (static_cast<std::size_t>(Written) != ALine.size()) Fail(ENOSPC, APath);
    return;
  }
}

std::optional<std::string> ReadLineFile(const std::string& APath) {
  const TFileHandle File(::open(APath.c_str(), O_RDONLY | O_CLOEXEC));
  if (File.Handle() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(errno, APath);
  }
  std::string Text;
  char Buffer[65536];
  for (;;) {
    const ssize_t Result = ::read(File.Handle(), Buffer, sizeof Buffer);
    if (Result < 0 && errno == EINTR) continue;
    if (Result < 0) Fail(errno, APath);
    // End of file; an existing empty file yields an empty string, which is distinct from nullopt.
    if (Result == 0) return Text;
    Text.append(Buffer, static_cast<std::size_t>(Result));
  }
}

} // namespace Zelmar
