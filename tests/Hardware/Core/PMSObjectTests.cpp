#include "Hardware/Core/PMSObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

class TCounted : public TPMSObject {
public:
  explicit TCounted(std::atomic<int>& ADestroyed) : FDestroyed(ADestroyed) {}
  ~TCounted() override {
    // Tear-down that takes and drops a reference to the object itself, as a block removing
    // its children does: it must not destroy the object a second time.
    TRef<TCounted> Self(this);
    Self.Reset();
    ++FDestroyed;
  }
  int CountSeenInInitialize = -1;

protected:
  void Initialize() override {
    // A reference taken and dropped during construction must not free the new object.
    TRef<TCounted> Temporary(this);
    Temporary.Reset();
    CountSeenInInitialize = RefCount();
  }

private:
  std::atomic<int>& FDestroyed;
};

TEST(PMSObject, CreateHandsTheOnlyReferenceToTheCaller) {
  std::atomic<int> Destroyed = 0;
  TRef<TCounted> Object = TPMSObject::Create<TCounted>(Destroyed);
  EXPECT_EQ(Object->CountSeenInInitialize, 1);
  EXPECT_EQ(Object->RefCount(), 1);
  TRef<TCounted> Copy = Object;
  EXPECT_EQ(Object->RefCount(), 2);
  TRef<IInterface> AsInterface = Copy;
  Copy.Reset();
  Object.Reset();
  EXPECT_EQ(Destroyed, 0);
  AsInterface.Reset();
  EXPECT_EQ(Destroyed, 1);
}

TEST(PMSObject, TearDownThatTouchesTheCountDestroysOnce) {
  std::atomic<int> Destroyed = 0;
  TPMSObject::Create<TCounted>(Destroyed); // the temporary reference is the last one
  EXPECT_EQ(Destroyed, 1);
}

TEST(PMSObject, CountsFromManyThreadsDestroyOnceAtTheEnd) {
  std::atomic<int> Destroyed = 0;
  TRef<TCounted> Object = TPMSObject::Create<TCounted>(Destroyed);
  std::vector<std::thread> Threads;
  for (int T = 0; T < 4; ++T)
    Threads.emplace_back([Copy = Object] {
      for (int I = 0; I < 20000; ++I)
        TRef<TCounted> Local(Copy);
    });
  Object.Reset(); // the threads now hold the object
  for (auto& Thread : Threads)
    Thread.join();
  EXPECT_EQ(Destroyed, 1);
}

class TOuter : public TPMSObject {
public:
  ~TOuter() override { delete Inner; }
  TPMSObject* Inner = nullptr;

protected:
  void Initialize() override { Inner = TPMSObject::CreateAggregated<TPMSObject>(this); }
};

TEST(PMSObject, AggregatedObjectCountsOnItsController) {
  TRef<TOuter> Outer = TPMSObject::Create<TOuter>();
  {
    TRef<IInterface> InnerRef(Outer->Inner);
    EXPECT_EQ(Outer->RefCount(), 2);
    EXPECT_EQ(Outer->Inner->Controller().Get(), static_cast<IInterface*>(Outer.Get()));
  }
  EXPECT_EQ(Outer->RefCount(), 1);
}

} // namespace
} // namespace Zelmar
