// Preloaded into a program under test: kills it at a chosen call that changes a file, as a power
// cut or a kill -9 would, so that a test can look at what the disk holds at that moment.
//
//   ZELMAR_KILL_MATCH  fnmatch pattern (no FNM_PATHNAME) for the paths whose calls count
//   ZELMAR_KILL_AT     the number of the counted call at which the process dies, before the call
//
// Counted: write, pwrite, fsync, fdatasync, rename, renameat, renameat2, link, linkat, unlink,
// unlinkat. Calls on a descriptor count by the path the descriptor has now.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <unistd.h>

namespace {

bool Matches(const char* APath) {
  const char* Pattern = std::getenv("ZELMAR_KILL_MATCH");
  return Pattern && APath && ::fnmatch(Pattern, APath, 0) == 0;
}

std::string PathOfDescriptor(int AFile) {
  char Link[64];
  std::snprintf(Link, sizeof Link, "/proc/self/fd/%d", AFile);
  char Path[4096];
  const ssize_t Length = ::readlink(Link, Path, sizeof Path - 1);
  return Length < 0 ? std::string() : std::string(Path, static_cast<std::size_t>(Length));
}

// A path relative to ADirectory made whole, as far as it matters for matching.
std::string PathAt(int ADirectory, const char* APath) {
  if (!APath || APath[0] == '/' || ADirectory == AT_FDCWD) return APath ? APath : "";
  return PathOfDescriptor(ADirectory) + "/" + APath;
}

void Count(bool AMatches) {
  static long Calls = 0;
  if (!AMatches) return;
  const char* At = std::getenv("ZELMAR_KILL_AT");
  if (At && ++Calls == std::atol(At)) ::raise(SIGKILL);
}

void CountDescriptor(int AFile) {
  const int Saved = errno;
  Count(Matches(PathOfDescriptor(AFile).c_str()));
  errno = Saved;
}

template <typename TFunction> TFunction Next(const char* AName) {
  return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, AName));
}

} // namespace

extern "C" {

ssize_t write(int AFile, const void* ABuffer, size_t ASize) {
  CountDescriptor(AFile);
  static const auto Real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return Real(AFile, ABuffer, ASize);
}

ssize_t pwrite(int AFile, const void* ABuffer, size_t ASize, off_t AOffset) {
  CountDescriptor(AFile);
  static const auto Real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return Real(AFile, ABuffer, ASize, AOffset);
}

ssize_t pwrite64(int AFile, const void* ABuffer, size_t ASize, off64_t AOffset) {
  CountDescriptor(AFile);
  static const auto Real = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
  return Real(AFile, ABuffer, ASize, AOffset);
}

int fsync(int AFile) {
  CountDescriptor(AFile);
  static const auto Real = Next<int (*)(int)>("fsync");
  return Real(AFile);
}

int fdatasync(int AFile) {
  CountDescriptor(AFile);
  static const auto Real = Next<int (*)(int)>("fdatasync");
  return Real(AFile);
}

int rename(const char* AFrom, const char* ATo) {
  Count(Matches(AFrom) || Matches(ATo));
  static const auto Real = Next<int (*)(const char*, const char*)>("rename");
  return Real(AFrom, ATo);
}

int renameat(int AFromFolder, const char* AFrom, int AToFolder, const char* ATo) {
  Count(Matches(PathAt(AFromFolder, AFrom).c_str()) || Matches(PathAt(AToFolder, ATo).c_str()));
  static const auto Real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  return Real(AFromFolder, AFrom, AToFolder, ATo);
}

int renameat2(int AFromFolder, const char* AFrom, int AToFolder, const char* ATo, unsigned AFlags) {
  Count(Matches(PathAt(AFromFolder, AFrom).c_str()) || Matches(PathAt(AToFolder, ATo).c_str()));
  static const auto Real = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  return Real(AFromFolder, AFrom, AToFolder, ATo, AFlags);
}

int link(const char* AFrom, const char* ATo) {
  Count(Matches(AFrom) || Matches(ATo));
  static const auto Real = Next<int (*)(const char*, const char*)>("link");
  return Real(AFrom, ATo);
}

int linkat(int AFromFolder, const char* AFrom, int AToFolder, const char* ATo, int AFlags) {
  Count(Matches(PathAt(AFromFolder, AFrom).c_str()) || Matches(PathAt(AToFolder, ATo).c_str()));
  static const auto Real = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  return Real(AFromFolder, AFrom, AToFolder, ATo, AFlags);
}

int unlink(const char* APath) {
  Count(Matches(APath));
  static const auto Real = Next<int (*)(const char*)>("unlink");
  return Real(APath);
}

int unlinkat(int AFolder, const char* APath, int AFlags) {
  Count(Matches(PathAt(AFolder, APath).c_str()));
  static const auto Real = Next<int (*)(int, const char*, int)>("unlinkat");
  return Real(AFolder, APath, AFlags);
}

} // extern "C"
