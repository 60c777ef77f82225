/*
 * Wraps POSIX shared-memory objects, a robust process-shared mutex in an object of its own, and
 * FIFO events, all named through ObjectName, which puts "/zelmar-" before every name. The master
 * side creates, replaces and removes each memory object, and the other side only opens it, so a
 * client must come after its server. A constructor that fails closes what it opened and, on the
 * master side, removes the name; it keeps errno before these cleanup calls.
 */
#include "Hardware/Utils/SharedMemory.h"

#include "Hardware/Utils/RuntimeError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zelmar {

namespace {

std::string ObjectName(const std::string& AName) {
  // Rejects empty names, names that would add a path level and overlong names before any system
  // call, with EINVAL like the system's own errors.
  if (AName.empty() || AName.find('/') != std::string::npos || AName.size() > 200)
    RaiseOSError(EINVAL);
  return "/zelmar-" + AName;
}

} // namespace

TSharedBlock::TSharedBlock(const std::string& AName, bool AMaster, std::int32_t ASize)
    : FName(ObjectName(AName)), FMaster(AMaster) {
  if (AMaster) {
    if (ASize <= 0) RaiseOSError(EINVAL);
    ::shm_unlink(FName.c_str()); // a block left by a program that died
    // O_EXCL after the unlink ensures the object is new, and mode 0600 limits it to the same user.
    FHandle = ::shm_open(FName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (FHandle < 0) RaiseLastOSError();
    // On failure the half-made object is removed, so no other side can open it at size 0.
    if (::ftruncate(FHandle, ASize) < 0) {
      const int Error = errno;
      ::close(FHandle);
      ::shm_unlink(FName.c_str());
      RaiseOSError(Error);
    }
    FSize = ASize;
  } else {
    FHandle = ::shm_open(FName.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (FHandle < 0) RaiseLastOSError();
    struct stat Status {};
    // A size of 0, as of an object the master has not sized yet, or a size too large for FSize is
    // refused.
    if (::fstat(FHandle, &Status) < 0 || Status.st_size <= 0 || Status.st_size > INT32_MAX) {
      const int Error = errno != 0 ? errno : EINVAL;
      ::close(FHandle);
      RaiseOSError(Error);
    }
    FSize = static_cast<std::int32_t>(Status.st_size);
  }
  FAddress = ::mmap(nullptr, static_cast<std::size_t>(FSize), PROT_READ | PROT_WRITE, MAP_SHARED,
                    FHandle, 0);
  if (FAddress == MAP_FAILED) {
    const int Error = errno;
    ::close(FHandle);
    if (FMaster) ::shm_unlink(FName.c_str());
    RaiseOSError(Error);
  }
}

TSharedBlock::~TSharedBlock() {
  ::munmap(FAddress, static_cast<std::size_t>(FSize));
  ::close(FHandle);
  if (FMaster) ::shm_unlink(FName.c_str());
}

TSharedMutex::TSharedMutex(const std::string& AName, bool AMaster)
    : FBlock(AName, AMaster, sizeof(pthread_mutex_t)),
      FMutex(static_cast<pthread_mutex_t*>(FBlock.Address())) {
  // The other side takes its size from the system, and a smaller object would leave the mutex
  // partly outside the mapping.
  if (FBlock.Size() < static_cast<std::int32_t>(sizeof(pthread_mutex_t))) RaiseOSError(EINVAL);
  // Only the master initialises the mutex; the other side uses the one it finds.
  if (!AMaster) return;
  pthread_mutexattr_t Attributes;
  ::pthread_mutexattr_init(&Attributes);
  ::pthread_mutexattr_setpshared(&Attributes, PTHREAD_PROCESS_SHARED);
  ::pthread_mutexattr_setrobust(&Attributes, PTHREAD_MUTEX_ROBUST);
  const int Error = ::pthread_mutex_init(FMutex, &Attributes);
  ::pthread_mutexattr_destroy(&Attributes);
  if (Error != 0) RaiseOSError(Error);
}

TSharedMutex::~TSharedMutex() = default; // the block goes with the name; the other side's stays

void TSharedMutex::Lock() {
  const int Error = ::pthread_mutex_lock(FMutex);
  // A holder that died: the ring's bytes are what they are; take the lock over.
  if (Error == EOWNERDEAD)
    ::pthread_mutex_consistent(FMutex);
  else if (Error != 0)
    RaiseOSError(Error);
}

void TSharedMutex::Unlock() { ::pthread_mutex_unlock(FMutex); }

TNamedEvent::TNamedEvent(const std::string& AName, bool AOwner)
    : FPath("/dev/shm" + ObjectName(AName) + ".event"), FOwner(AOwner) {
  // EEXIST is accepted, so whichever side comes first creates the FIFO and the other reuses it.
  if (::mkfifo(FPath.c_str(), 0600) < 0 && errno != EEXIST) RaiseLastOSError();
  // Opened for both ends, so it never reports an end of file and never blocks.
  FHandle = ::open(FPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (FHandle < 0) RaiseLastOSError();
}

TNamedEvent::~TNamedEvent() {
  ::close(FHandle);
  if (FOwner) ::unlink(FPath.c_str());
}

void TNamedEvent::Set() {
  const char Signal = 1;
  [[maybe_unused]] const auto Written = ::write(FHandle, &Signal, 1); // full: signalled anyway
}

bool TNamedEvent::Acquire() {
  char Drain[64];
  bool Taken = false;
  // Reads until the non-blocking FIFO is empty, 64 bytes at a time, so the bytes of several Set
  // calls are taken in one go.
  while (::read(FHandle, Drain, sizeof Drain) > 0)
    Taken = true;
  return Taken;
}

} // namespace Zelmar
