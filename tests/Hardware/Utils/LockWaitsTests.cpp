#include "Hardware/Utils/LockWaits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Zelmar {
namespace {

// Work deferred while noted locks are held runs once the last is let go, in order, and work
// deferred by it (while it holds a lock again) runs in the same drain.
TEST(LockWaits, DeferredWorkRunsWhenTheLastNotedLockIsLetGo) {
  int Outer = 0, Inner = 0;
  std::vector<int> Ran;
  EXPECT_FALSE(HoldsNotedLock());
  RunWhenUnlocked([&] { Ran.push_back(0); }); // nothing held: at once
  EXPECT_EQ(Ran, std::vector<int>{0});

  NoteLockTaken(&Outer);
  NoteLockTaken(&Inner);
  RunWhenUnlocked([&] { Ran.push_back(1); });
  RunWhenUnlocked([&] { throw std::runtime_error("traced and dropped"); });
  RunWhenUnlocked([&] {
    Ran.push_back(2);
    NoteLockTaken(&Inner);
    RunWhenUnlocked([&] { Ran.push_back(3); });
    NoteLockReleased(&Inner);
    RunDeferredIfUnlocked(); // runs the new work at once: nothing is held here
  });
  NoteLockReleased(&Inner);
  RunDeferredIfUnlocked();
  EXPECT_EQ(Ran, std::vector<int>{0}); // the outer lock is still held
  NoteLockReleased(&Outer);
  RunDeferredIfUnlocked();
  EXPECT_EQ(Ran, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(HoldsNotedLock());
}

} // namespace
} // namespace Zelmar
