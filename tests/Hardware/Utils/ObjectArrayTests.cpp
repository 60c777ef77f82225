/*
 * Tests TObjectArray, an array of TObject pointers that holds each object once: Add and Insert on
 * a held object do not duplicate it, a compare callback with SetSorted keeps it ordered and
 * forbids moves, and SetSharedObjects(false) makes it own and free the items it removes.
 * OnModifying can refuse a change and OnModify reports each accepted one. A randomized test drives
 * the array and a plain vector with the same operations and requires identical contents and
 * IndexOf results after every step, both unsorted and sorted.
 */
#include "Hardware/Utils/ObjectArray.h"
#include "Hardware/Utils/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Zelmar {
namespace {

// An item with a sort value that counts its destructions.
struct TItem : TObject {
  // ADestroyed is optional; when given, each destruction adds one to it, which lets the
  // owning-array test count frees.
  explicit TItem(int AValue = 0, int* ADestroyed = nullptr)
      : Value(AValue), Destroyed(ADestroyed) {}
  ~TItem() override {
    if (Destroyed) ++*Destroyed;
  }
  int Value;
  int* Destroyed;
};

// Three-way compare on Value, in the form SetOnCompare takes; it casts unchecked, so it must only
// see TItem objects.
int ByValue(TObject* A, TObject* B) {
  const int X = static_cast<TItem*>(A)->Value;
  const int Y = static_cast<TItem*>(B)->Value;
  return X < Y ? -1 : X > Y ? 1 : 0;
}

// Snapshot through Count and Items, for comparing whole contents at once.
std::vector<TObject*> Contents(const TObjectArray& AArray) {
  std::vector<TObject*> Result;
  for (int I = 0; I < AArray.Count(); ++I)
    Result.push_back(AArray.Items(I));
  return Result;
}

// Fails the test if the action does not throw; otherwise the TRuntimeError message must match
// exactly.
void ExpectError(const std::function<void()>& AAction, const char* AMessage) {
  try {
    AAction();
    ADD_FAILURE() << "no error, expected " << AMessage;
  } catch (const TRuntimeError& E) {
    EXPECT_STREQ(E.what(), AMessage);
  }
}

TEST(ObjectArray, AddIsASetOperation_SortedArrayTreatsEqualItemsAsPresent) {
  TItem A(1), B(2), EqualToA(1);
  TObjectArray Array;
  EXPECT_TRUE(Array.Add(&A));
  EXPECT_TRUE(Array.Add(&B));
  // Adding a held object again still returns true and adds nothing.
  EXPECT_TRUE(Array.Add(&A));
  EXPECT_EQ(Contents(Array), (std::vector<TObject*>{&A, &B}));

  TObjectArray Sorted;
  Sorted.SetOnCompare(&ByValue);
  Sorted.SetSorted(true);
  Sorted.Add(&B);
  Sorted.Add(&A);
  // In a sorted array presence is judged by the compare callback: EqualToA compares equal to A, so
  // it counts as held and is not stored.
  EXPECT_TRUE(Sorted.Add(&EqualToA));
  EXPECT_EQ(Contents(Sorted), (std::vector<TObject*>{&A, &B}));
  EXPECT_TRUE(Sorted.IsContain(&EqualToA));
}

TEST(ObjectArray, IndexAndArgumentChecks) {
  TItem A, B, C;
  TObjectArray Array;
  Array.Add(&A);
  // Index Count is allowed and appends; Count + 1 and -1 are refused.
  Array.Insert(&B, Array.Count()); // appends
  EXPECT_EQ(Contents(Array), (std::vector<TObject*>{&A, &B}));
  ExpectError([&] { Array.Insert(&C, Array.Count() + 1); }, "Invalid index");
  ExpectError([&] { Array.Insert(&C, -1); }, "Invalid index");
  ExpectError([&] { Array.Insert(nullptr, 0); }, "Object cannot be null");
  ExpectError([&] { Array.Items(2); }, "Invalid index");
  ExpectError([&] { Array.Delete(-1); }, "Invalid index");
  ExpectError([&] { Array.MoveTo(0, 2); }, "Invalid index");
  // Inserting a held object moves it to the index instead of doubling it.
  Array.Insert(&B, 0); // held already: moved, not doubled
  EXPECT_EQ(Contents(Array), (std::vector<TObject*>{&B, &A}));
  Array.Delete(&C); // absent: nothing
  EXPECT_EQ(Array.Count(), 2);
}

TEST(ObjectArray, OwningArrayFreesOnRemovalNotOnMove) {
  int Destroyed = 0;
  auto* A = new TItem(1, &Destroyed);
  auto* B = new TItem(2, &Destroyed);
  {
    TObjectArray Array;
    // Not shared: the array owns its items and deletes what it removes.
    Array.SetSharedObjects(false);
    Array.Add(A);
    Array.Add(B);
    Array.Add(new TItem(3, &Destroyed));
    // Moving keeps ownership, so nothing is destroyed.
    Array.MoveTo(0, 2);
    EXPECT_EQ(Destroyed, 0);
    Array.Delete(B);
    EXPECT_EQ(Destroyed, 1);
  }
  // Leaving the scope destroys the array, which frees the other two items: 1 + 2 = 3.
  EXPECT_EQ(Destroyed, 3);
}

TEST(ObjectArray, SortingOrdersAtOnceAndForbidsMoves) {
  std::vector<std::unique_ptr<TItem>> Items;
  TObjectArray Array;
  // Items are added unsorted, so both 3s stay; SetSorted then orders all nine at once.
  for (int Value : {5, 3, 9, 1, 7, 3, 8, 2, 6}) {
    Items.push_back(std::make_unique<TItem>(Value));
    Array.Add(Items.back().get());
  }
  Array.SetOnCompare(&ByValue);
  Array.SetSorted(true);
  std::vector<int> Values;
  for (TObject* Item : Contents(Array))
    Values.push_back(static_cast<TItem*>(Item)->Value);
  EXPECT_TRUE(std::is_sorted(Values.begin(), Values.end()));
  EXPECT_EQ(Values.size(), 9u);
  // A sorted array refuses MoveTo.
  ExpectError([&] { Array.MoveTo(0, 1); }, "Cannot move element in sorted array");
}

TEST(ObjectArray, DefaultOrderComparesFullAddresses) {
  // Addresses 4 GiB apart: their difference narrowed to 32 bits is 0 ("equal"). Never
  // dereferenced.
  auto* Low = reinterpret_cast<TObject*>(std::uintptr_t{0x10});
  auto* High = reinterpret_cast<TObject*>(std::uintptr_t{0x1'0000'0010});
  TObjectArray Array;
  // No compare callback is set, so sorting falls back on the objects' addresses.
  Array.SetSorted(true);
  EXPECT_TRUE(Array.Add(High));
  EXPECT_TRUE(Array.Add(Low));
  EXPECT_EQ(Contents(Array), (std::vector<TObject*>{Low, High}));
}

TEST(ObjectArray, ClearEndsWhenARemovalIsRefused) {
  TItem A(1), B(2), C(3);
  std::vector<TObject*> Removed; // outlives the array, whose destructor still fires events
  TObjectArray Array;
  for (TItem* Item : {&A, &B, &C})
    Array.Add(Item);
  Array.SetOnModifying([&](TObjectArray&, TObject* AObject, TContainerModifyAction, bool& AAccept) {
    AAccept = AObject != &B;
  });
  Array.SetOnModify([&](TObjectArray&, TObject* AObject, TContainerModifyAction AAction) {
    if (AAction == maDelete) Removed.push_back(AObject);
  });
  // Removal runs from the last item back: C goes, B is refused and stays, and A is still removed
  // after it.
  Array.Clear();
  EXPECT_EQ(Removed, (std::vector<TObject*>{&C, &A}));
  EXPECT_EQ(Contents(Array), (std::vector<TObject*>{&B}));
}

TEST(ObjectArray, RefusedAddReportsFalseAndEventsSeeEachChange) {
  TItem A, B;
  std::vector<std::pair<TObject*, TContainerModifyAction>> Events;
  TObjectArray Array;
  Array.SetOnModifying([&](TObjectArray&, TObject* AObject, TContainerModifyAction, bool& AAccept) {
    AAccept = AObject != &B;
  });
  Array.SetOnModify([&](TObjectArray&, TObject* AObject, TContainerModifyAction AAction) {
    Events.emplace_back(AObject, AAction);
  });
  EXPECT_TRUE(Array.Add(&A));
  // A refused Add returns false, leaves the array unchanged and fires no OnModify.
  EXPECT_FALSE(Array.Add(&B));
  Array.Delete(&A);
  using TEvents = std::vector<std::pair<TObject*, TContainerModifyAction>>;
  EXPECT_EQ(Events, (TEvents{{&A, maAdd}, {&A, maDelete}}));
  EXPECT_FALSE(Array.IsContain(&B));
}

TEST(ObjectArray, AllocCountOnlyGrows) {
  std::vector<TItem> Items(12);
  TObjectArray Array;
  for (auto& Item : Items)
    Array.Add(&Item);
  const std::int32_t Grown = Array.AllocCount();
  EXPECT_GE(Grown, 12);
  // A smaller request is ignored; a larger one takes effect exactly and leaves Count alone.
  Array.SetAllocCount(5);
  EXPECT_EQ(Array.AllocCount(), Grown);
  Array.SetAllocCount(Grown + 30);
  EXPECT_EQ(Array.AllocCount(), Grown + 30);
  EXPECT_EQ(Array.Count(), 12);
}

TEST(ObjectArray, IsEqualComparesMembersWhateverTheOrder) {
  std::vector<std::unique_ptr<TItem>> Items;
  for (int I = 0; I < 4; ++I)
    Items.push_back(std::make_unique<TItem>(I));
  TObjectArray Forward, Backward, SortedA, SortedB, Other;
  // Same three members in opposite orders; two of the arrays are then sorted by address.
  for (int I = 0; I < 3; ++I) {
    Forward.Add(Items[I].get());
    Backward.Add(Items[2 - I].get());
    SortedA.Add(Items[I].get());
    SortedB.Add(Items[2 - I].get());
  }
  SortedA.SetSorted(true);
  SortedB.SetSorted(true);
  Other.Add(Items[0].get());
  Other.Add(Items[1].get());
  Other.Add(Items[3].get());
  // IsEqual compares membership, whatever the order or sortedness of either side.
  EXPECT_TRUE(Forward.IsEqual(Backward));
  EXPECT_TRUE(SortedA.IsEqual(SortedB));
  EXPECT_TRUE(SortedA.IsEqual(Backward));
  EXPECT_TRUE(Backward.IsEqual(SortedA));
  // Same size but one different member: not equal.
  EXPECT_FALSE(Forward.IsEqual(Other));
  EXPECT_FALSE(SortedA.IsEqual(Other));
}

// Random operations against a plain vector: every lookup must agree with the model after every
// step, which the one-entry cache must never spoil.
class ObjectArrayModel : public testing::TestWithParam<bool> {};

TEST_P(ObjectArrayModel, LookupsAgreeWithAPlainVector) {
  const bool Sorted = GetParam();
  std::vector<std::unique_ptr<TItem>> Pool;
  // Values 0 to 23 are distinct, so the sorted model never meets items that compare equal.
  for (int I = 0; I < 24; ++I)
    Pool.push_back(std::make_unique<TItem>(I));
  TObjectArray Array;
  Array.SetOnCompare(&ByValue);
  Array.SetSorted(Sorted);
  std::vector<TObject*> Model;
  std::mt19937 Random(7);
  for (int Step = 0; Step < 4000; ++Step) {
    // Objects are picked whether held or not, so operations on both held and absent objects are
    // exercised.
    TObject* Object = Pool[Random() % Pool.size()].get();
    const auto Found = std::find(Model.begin(), Model.end(), Object);
    switch (Random() % 5) {
    case 0:
      Array.Add(Object);
      if (Found == Model.end()) {
        // The model places a sorted Add at the first position not less than the object in ByValue
        // order.
        auto Place =
            Sorted ? std::lower_bound(Model.begin(), Model.end(), Object,
                                      [](TObject* A, TObject* B) { return ByValue(A, B) < 0; })
                   : Model.end();
        Model.insert(Place, Object);
      }
      break;
    case 1:
      Array.Delete(Object);
      if (Found != Model.end()) Model.erase(Found);
      break;
    case 2:
      // Sorted arrays take no explicit Insert or MoveTo, so those cases do nothing when Sorted.
      if (!Sorted && Found == Model.end()) {
        // The index may equal Model.size(), the append position.
        const auto Index = static_cast<std::int32_t>(Random() % (Model.size() + 1));
        Array.Insert(Object, Index);
        Model.insert(Model.begin() + Index, Object);
      }
      break;
    case 3:
      if (!Model.empty()) {
        const auto Index = static_cast<std::int32_t>(Random() % Model.size());
        Array.Delete(Index);
        Model.erase(Model.begin() + Index);
      }
      break;
    case 4:
      if (!Sorted && Model.size() > 1) {
        const auto From = static_cast<std::int32_t>(Random() % Model.size());
        const auto To = static_cast<std::int32_t>(Random() % Model.size());
        Array.MoveTo(From, To);
        // The model moves by erasing at From and then inserting at To, which MoveTo must match.
        TObject* Moved = Model[From];
        Model.erase(Model.begin() + From);
        Model.insert(Model.begin() + To, Moved);
      }
      break;
    }
    ASSERT_EQ(Contents(Array), Model) << "step " << Step;
    // A random probe, held or not, checks IndexOf after every change, so a stale cached lookup
    // shows at once.
    TObject* Probe = Pool[Random() % Pool.size()].get();
    const auto Expected = std::find(Model.begin(), Model.end(), Probe);
    ASSERT_EQ(Array.IndexOf(Probe), Expected == Model.end() ? -1 : Expected - Model.begin())
        << "step " << Step;
  }
}

// Runs the model test once unsorted and once sorted.
INSTANTIATE_TEST_SUITE_P(UnsortedAndSorted, ObjectArrayModel, testing::Bool());

} // namespace
} // namespace Zelmar
