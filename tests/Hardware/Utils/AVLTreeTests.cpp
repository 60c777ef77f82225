/*
 * Tests the AVL tree against several references: order in both pass directions, its height bound,
 * and a std::map under random adds and removes. A subclass counts node releases to check that each
 * removed or cleared node is freed once. TAVLObjectTree is shown to store object pointers without
 * freeing them.
 */
#include "Hardware/Utils/AVLTree.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace Zelmar {
namespace {

using TPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

TPairs Walk(TAVLTree& ATree, bool AAscending) {
  TPairs Result;
  // The lambda captures nothing and reaches the result vector only through the user-data pointer
  // passed to the pass.
  const TAVLIterationRoutine Collect = [](TAVLTree&, const void* AKey, const void* AData,
                                          void* AUserData) {
    static_cast<TPairs*>(AUserData)->emplace_back(*static_cast<const std::int32_t*>(AKey),
                                                  *static_cast<const std::int32_t*>(AData));
  };
  if (AAscending)
    ATree.LeftPass(Collect, &Result);
  else
    ATree.RightPass(Collect, &Result);
  return Result;
}

// The AVL bound: height < 1.4405 log2(n + 2).
int MaxAVLHeight(std::size_t ACount) {
  // Truncated toward zero: for 1000 keys, 1.4405 × log2(1002) ≈ 14.36, giving 14.
  return static_cast<int>(1.4405 * std::log2(static_cast<double>(ACount) + 2));
}

TEST(AVLTree, AscendingInsertionsStayBalancedAndPassBothWays) {
  auto Tree = TAVLTree::CreateForIntegerKey(sizeof(std::int32_t));
  // Adding keys in ascending order would make an unbalanced binary tree 1000 deep, so the height
  // check shows the rotations work.
  for (std::int32_t Key = 1; Key <= 1000; ++Key) {
    const std::int32_t Data = Key * 3;
    Tree->Add(&Key, &Data);
  }
  EXPECT_LE(Tree->Height(), MaxAVLHeight(1000));
  for (std::int32_t Key = 1; Key <= 1000; ++Key) {
    std::int32_t Data = 0;
    ASSERT_TRUE(Tree->Search(&Key, &Data)) << Key;
    EXPECT_EQ(Data, Key * 3);
  }
  const TPairs Ascending = Walk(*Tree, true);
  const TPairs Descending = Walk(*Tree, false);
  ASSERT_EQ(Ascending.size(), 1000u);
  ASSERT_EQ(Descending.size(), 1000u);
  for (std::int32_t I = 0; I < 1000; ++I) {
    EXPECT_EQ(Ascending[I].first, I + 1);
    EXPECT_EQ(Descending[I].first, 1000 - I);
  }
}

TEST(AVLTree, AddReplacesDataOfExistingKey_RemoveOfMissingKeyIsFalse) {
  auto Tree = TAVLTree::CreateForIntegerKey(sizeof(std::int32_t));
  const std::int32_t Key = 5, First = 1, Second = 2, Missing = 6;
  Tree->Add(&Key, &First);
  Tree->Add(&Key, &Second);
  EXPECT_EQ(Walk(*Tree, true), (TPairs{{5, 2}}));
  EXPECT_FALSE(Tree->Remove(&Missing));
  EXPECT_TRUE(Tree->Remove(&Key));
  EXPECT_FALSE(Tree->KeyExists(&Key));
}

TEST(AVLTree, IntegerKeysFarApartOrderCorrectly) {
  auto Tree = TAVLTree::CreateForIntegerKey(sizeof(std::int32_t));
  // The extremes of the int32 range are added among keys around zero to check that ordering holds
  // across the full range.
  for (std::int32_t Key : {INT_MAX, INT_MIN, 0, -1, 1})
    Tree->Add(&Key, &Key);
  EXPECT_EQ(Walk(*Tree, true),
            (TPairs{{INT_MIN, INT_MIN}, {-1, -1}, {0, 0}, {1, 1}, {INT_MAX, INT_MAX}}));
}

// Random insertions and removals against std::map, checking balance and order along the way;
// counts FreeNodeData so that every removed or cleared node is released exactly once.
class TCountingTree : public TAVLTree {
public:
  TCountingTree()
      : TAVLTree(sizeof(std::int32_t), sizeof(std::int32_t), [](const void* A, const void* B) {
          const auto X = *static_cast<const std::int32_t*>(A);
          const auto Y = *static_cast<const std::int32_t*>(B);
          // The comparator uses comparisons only and returns -1, 0 or 1.
          return X < Y ? -1 : X > Y ? 1 : 0;
        }) {}
  // Clear here releases the remaining nodes through this class's FreeNodeData, where the count is
  // kept.
  ~TCountingTree() override { Clear(); }
  int Freed = 0;

protected:
  void FreeNodeData(TAVLTreeNode*) override { ++Freed; }
};

TEST(AVLTree, RandomChangesAgreeWithAnOrderedMap) {
  TCountingTree Tree;
  std::map<std::int32_t, std::int32_t> Model;
  std::mt19937 Random(11);
  int Removed = 0;
  for (int Step = 0; Step < 20000; ++Step) {
    // Keys are limited to 0 to 499, so removals often hit present keys and adds often replace
    // existing ones.
    const std::int32_t Key = static_cast<std::int32_t>(Random() % 500);
    if (Random() % 3 == 0) {
      const bool Present = Model.erase(Key) > 0;
      ASSERT_EQ(Tree.Remove(&Key), Present);
      Removed += Present;
    } else {
      const std::int32_t Data = Step;
      Tree.Add(&Key, &Data);
      Model[Key] = Data;
    }
    if (Step % 500 == 0) {
      ASSERT_EQ(Walk(Tree, true), TPairs(Model.begin(), Model.end())) << "step " << Step;
      ASSERT_LE(Tree.Height(), MaxAVLHeight(Model.size())) << "step " << Step;
    }
  }
  // Replacing the data of an existing key frees nothing, so only successful removals are counted
  // here.
  EXPECT_EQ(Tree.Freed, Removed);
  Tree.Clear();
  // Clear releases every remaining node exactly once, one for each key still in the model.
  EXPECT_EQ(Tree.Freed, Removed + static_cast<int>(Model.size()));
}

TEST(AVLObjectTree, HoldsObjectsWithoutOwningThem) {
  auto Tree = TAVLObjectTree::CreateForIntegerKey();
  TObject A, B;
  const std::int32_t KeyA = 1, KeyB = 2, Missing = 3;
  Tree->Add(&KeyA, &A);
  Tree->Add(&KeyB, &B);
  EXPECT_EQ(Tree->Search(&KeyA), &A);
  EXPECT_EQ(Tree->Search(&KeyB), &B);
  // A missing key yields nullptr rather than throwing.
  EXPECT_EQ(Tree->Search(&Missing), nullptr);
  Tree->Clear(); // A and B are stack objects: freeing them would crash
  EXPECT_FALSE(Tree->KeyExists(&KeyA));
}

} // namespace
} // namespace Zelmar
