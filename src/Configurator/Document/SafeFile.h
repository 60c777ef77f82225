#pragma once
// Writing a whole file so that a failure never leaves it cut short or empty.
//
// WriteFileSafely(AFileName, ABytes) makes ABytes the content of the file, or throws
// std::system_error (generic category; code().message() is the system's own text) and leaves the
// file as it was, with no temporary file behind. How the file is written depends on what it is:
//
//   regular file with one name                     new content in ".z720-<pid>-XXXXXX" beside it,
//                                                   fsync, rename over it; the replacement keeps
//                                                   the permission bits, owner and group
//   missing file                                    the same; permissions 0600 (the owner's only)
//   regular file with several names (hard links),   new content in the temporary file first, then
//   or whose owner a replacement could not carry    copied into the file itself, so that every
//                                                   name, the owner and the group stay
//   symbolic link, also one to a missing file       the file it points to, by the rules above;
//                                                   the link stays a link
//   directory, FIFO, device, socket                 refused (EISDIR, ENOTSUP, named as what it
//                                                   is), never opened
//   a file the user may not write                   refused (EACCES, EROFS, ...)
//
// The temporary file needs a folder the user may write: where it cannot be made (a missing
// folder, a read-only one), the save is refused with the system's reason.
//
// A process killed in the middle of a save leaves its temporary file behind, never in the file's
// place. The next save into that folder removes such leftovers: regular files named
// ".z720-<pid>-XXXXXX" whose process is gone and that have lain untouched for a minute. Any other
// name, and a temporary file of a live process (another save under way), stays.
//
// Called from any thread.

#include <cstdint>
#include <span>
#include <string>
#include <system_error>

namespace Zelmar {

// A save's failure that says, in the user's language, what was tried and why it failed ("in the
// folder "/proc/" no temporary file could be made: ..."), or what the target is when it is no
// regular file: the system's reason alone misleads there ("Operation not supported" for a FIFO).
// code() is the system's error as before.
class TSaveError : public std::system_error {
public:
  TSaveError(std::error_code ACode, std::string AText);
  const char* what() const noexcept override { return FText.c_str(); }

private:
  std::string FText;
};

// The text to show for a failed save: a TSaveError's own, else the system's reason.
std::string SaveFailureText(const std::system_error& AError);

void WriteFileSafely(const std::string& AFileName, std::span<const std::uint8_t> ABytes);

// As WriteFileSafely, but the file gets mode 0600 whatever mode it had: for files that hold
// what only the user should read (traffic with a unit, diagnostic bundles).
void WritePrivateFileSafely(const std::string& AFileName, std::span<const std::uint8_t> ABytes);

// Throws as WriteFileSafely would for a file it cannot write (a missing or read-only folder, a
// folder or device in its place, a file the user may not write), and changes nothing: for a
// caller that should refuse before it gathers the content (from a unit, say).
void CheckFileWritable(const std::string& AFileName);

} // namespace Zelmar
