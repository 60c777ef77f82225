#pragma once
// TAVLTree: a balanced search tree with fixed-size keys and data, both copied in and out.
// TAVLObjectTree: the same with an object pointer as the data (objects not owned).
// Not locked: its users hold their own locks while they use it.

#include "Hardware/Utils/Object.h"

#include <cstdint>
#include <functional>

namespace Zelmar {

class TAVLTree;

// Negative, 0 or positive as the key at AKey1 orders before, with or after the one at AKey2.
using TAVLTreeCompareRoutine = std::function<int(const void* AKey1, const void* AKey2)>;
// Called per node by the passes.
using TAVLIterationRoutine =
    std::function<void(TAVLTree& ASender, const void* AKey, const void* AData, void* AUserData)>;

struct TAVLTreeNode {
  TAVLTreeNode* FLeftNode;
  TAVLTreeNode* FRightNode;
  std::int32_t FBalanceFactor; // height(right) - height(left): -1, 0 or +1
  // followed in the same allocation by the key bytes, then the data bytes
};

class TAVLTree : public TObject {
public:
  TAVLTree(std::int32_t AKeySize, std::int32_t ADataSize, TAVLTreeCompareRoutine ACompareRoutine);
  // 4-byte signed integer keys in ascending order.
  static TAVLTree* CreateForIntegerKey(std::int32_t ADataSize);
  ~TAVLTree() override;

  // Inserts the key, or replaces the data of the key already there.
  void Add(const void* AKey, const void* AData);
  bool Remove(const void* AKey);
  // Copies the data to AData when the key is there.
  bool Search(const void* AKey, void* AData) const;
  bool KeyExists(const void* AKey) const;
  void Clear();
  void LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData);  // ascending keys
  void RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData); // descending keys

  std::int32_t KeySize() const { return FKeySize; }
  std::int32_t DataSize() const { return FDataSize; }
  // Levels on the longest path from the root (0 when empty); what the balancing bounds.
  int Height() const;

protected:
  virtual void UpdateNode(TAVLTreeNode* ANode, const void* AData); // Add found the key
  virtual void StoreData(TAVLTreeNode* ANode, const void* AData);
  virtual void FreeNodeData(TAVLTreeNode* ANode); // ANode is about to be freed

  void* KeyOf(TAVLTreeNode* ANode) const;
  void* DataOf(TAVLTreeNode* ANode) const;

private:
  TAVLTreeNode* NewNode(const void* AKey, const void* AData);
  void FreeNode(TAVLTreeNode* ANode);
  TAVLTreeNode* Find(const void* AKey) const;
  // Recursive steps; the Boolean says whether the subtree's height changed.
  bool Insert(TAVLTreeNode*& ANode, const void* AKey, const void* AData);
  bool Delete(TAVLTreeNode*& ANode, const void* AKey, bool& AFound);
  bool DeleteLeftmost(TAVLTreeNode*& ANode, TAVLTreeNode*& ALeftmost);
  void FreeAll(TAVLTreeNode* ANode);

  TAVLTreeNode* FRoot = nullptr;
  std::int32_t FKeySize;
  std::int32_t FDataSize;
  TAVLTreeCompareRoutine FCompareRoutine;
};

class TAVLObjectTree : public TObject {
public:
  TAVLObjectTree(std::int32_t AKeySize, TAVLTreeCompareRoutine ACompareRoutine);
  static TAVLObjectTree* CreateForIntegerKey();
  ~TAVLObjectTree() override;

  void Add(const void* AKey, TObject* AObject);
  bool Remove(const void* AKey) { return FTree->Remove(AKey); }
  TObject* Search(const void* AKey) const; // nullptr when absent
  bool KeyExists(const void* AKey) const { return FTree->KeyExists(AKey); }
  void Clear() { FTree->Clear(); }
  void LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData);
  void RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData);

private:
  explicit TAVLObjectTree(TAVLTree* ATree) : FTree(ATree) {}
  TAVLTree* FTree;
};

} // namespace Zelmar
