#pragma once
// TAVLTree: a balanced search tree with fixed-size keys and data, both copied in and out.
// TAVLObjectTree: the same with an object pointer as the data (objects not owned).
// Not locked: its users hold their own locks while they use it.

#include "Hardware/Utils/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Zelmar {

class TAVLTree;

// Negative, 0 or positive as the key at AKey1 orders before, with or after the one at AKey2.
using TAVLTreeCompareRoutine = std::function<int(const void* AKey1, const void* AKey2)>;
// Called per node by the passes.
using TAVLIterationRoutine =
    std::function<void(TAVLTree& ASender, const void* AKey, const void* AData, void* AUserData)>;

struct TAVLTreeNode;

// A node and its key and data bytes are one raw allocation: destroy the record, then free it.
struct TNodeDeleter {
  void operator()(TAVLTreeNode* ANode) const noexcept;
};

using TAVLTreeNodePtr = std::unique_ptr<TAVLTreeNode, TNodeDeleter>;

struct TAVLTreeNode {
  TAVLTreeNodePtr FLeftNode;
  TAVLTreeNodePtr FRightNode;
  std::int32_t FBalanceFactor = 0; // height(right) - height(left): -1, 0 or +1
  // followed in the same allocation by the key bytes, then the data bytes
};

// Freeing a node frees its subtree too, recursing only as deep as the tree is high.
inline void TNodeDeleter::operator()(TAVLTreeNode* ANode) const noexcept {
  ANode->~TAVLTreeNode();
  ::operator delete(ANode);
}

class TAVLTree : public TObject {
public:
  TAVLTree(std::int32_t AKeySize, std::int32_t ADataSize, TAVLTreeCompareRoutine ACompareRoutine);
  // 4-byte signed integer keys in ascending order.
  static std::unique_ptr<TAVLTree> CreateForIntegerKey(std::int32_t ADataSize);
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
  TAVLTreeNodePtr NewNode(const void* AKey, const void* AData);
  // FreeNodeData, then frees the node; ANode must have no children left.
  void FreeNode(TAVLTreeNodePtr& ANode);
  TAVLTreeNode* Find(const void* AKey) const;
  // Recursive steps; the Boolean says whether the subtree's height changed.
  bool Insert(TAVLTreeNodePtr& ANode, const void* AKey, const void* AData);
  bool Delete(TAVLTreeNodePtr& ANode, const void* AKey, bool& AFound);
  bool DeleteLeftmost(TAVLTreeNodePtr& ANode, TAVLTreeNodePtr& ALeftmost);
  void FreeAll(TAVLTreeNodePtr& ANode);

  TAVLTreeNodePtr FRoot;
  std::int32_t FKeySize;
  std::int32_t FDataSize;
  TAVLTreeCompareRoutine FCompareRoutine;
};

class TAVLObjectTree : public TObject {
public:
  TAVLObjectTree(std::int32_t AKeySize, TAVLTreeCompareRoutine ACompareRoutine);
  static std::unique_ptr<TAVLObjectTree> CreateForIntegerKey();
  ~TAVLObjectTree() override;

  void Add(const void* AKey, TObject* AObject);
  bool Remove(const void* AKey) { return FTree->Remove(AKey); }
  TObject* Search(const void* AKey) const; // nullptr when absent
  bool KeyExists(const void* AKey) const { return FTree->KeyExists(AKey); }
  void Clear() { FTree->Clear(); }
  void LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData);
  void RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData);

private:
  explicit TAVLObjectTree(std::unique_ptr<TAVLTree> ATree) : FTree(std::move(ATree)) {}
  std::unique_ptr<TAVLTree> FTree;
};

} // namespace Zelmar
