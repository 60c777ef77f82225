#pragma once
// A file descriptor closed when its holder goes; -1 holds none.

#include <unistd.h>

namespace Zelmar {

class TFileHandle {
public:
  explicit TFileHandle(int AHandle = -1) : FHandle(AHandle) {}
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  ~TFileHandle() {
    if (FHandle >= 0) ::close(FHandle);
  }
  int Handle() const { return FHandle; }

private:
  int FHandle;
};

} // namespace Zelmar
