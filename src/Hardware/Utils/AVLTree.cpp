#include "Hardware/Utils/AVLTree.h"

#include "Common/Check.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace Zelmar {

namespace {

int CompareIntegerKeys(const void* AKey1, const void* AKey2) {
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::memcpy(&A, AKey1, sizeof A);
  std::memcpy(&B, AKey2, sizeof B);
  // A three-way compare: a subtraction overflows for keys far apart.
  return A < B ? -1 : A > B ? 1 : 0;
}

// The rotations keep the balance factors right for both insertion and removal.
// Each link is moved out before it is overwritten, so no assignment frees a node.
void RotateLeft(TAVLTreeNodePtr& ANode) {
  TAVLTreeNodePtr Right = std::move(ANode->FRightNode);
  ANode->FRightNode = std::move(Right->FLeftNode);
  ANode->FBalanceFactor -= 1 + std::max(Right->FBalanceFactor, 0);
  Right->FBalanceFactor -= 1 - std::min(ANode->FBalanceFactor, 0);
  Right->FLeftNode = std::move(ANode);
  ANode = std::move(Right);
}

void RotateRight(TAVLTreeNodePtr& ANode) {
  TAVLTreeNodePtr Left = std::move(ANode->FLeftNode);
  ANode->FLeftNode = std::move(Left->FRightNode);
  ANode->FBalanceFactor += 1 - std::min(Left->FBalanceFactor, 0);
  Left->FBalanceFactor += 1 + std::max(ANode->FBalanceFactor, 0);
  Left->FRightNode = std::move(ANode);
  ANode = std::move(Left);
}

// Restores the balance of a node whose factor reached +-2, by a single or double rotation.
void Rebalance(TAVLTreeNodePtr& ANode) {
  if (ANode->FBalanceFactor > 1) {
    if (ANode->FRightNode->FBalanceFactor < 0) RotateRight(ANode->FRightNode);
    RotateLeft(ANode);
  } else if (ANode->FBalanceFactor < -1) {
    if (ANode->FLeftNode->FBalanceFactor > 0) RotateLeft(ANode->FLeftNode);
    RotateRight(ANode);
  }
}

int HeightOf(const TAVLTreeNode* ANode) {
  return ANode == nullptr
             ? 0
             : 1 + std::max(HeightOf(ANode->FLeftNode.get()), HeightOf(ANode->FRightNode.get()));
}

void Pass(TAVLTree& ATree, const TAVLTreeNode* ANode, bool AAscending,
          const TAVLIterationRoutine& ARoutine, void* AUserData, std::int32_t AKeySize) {
  if (ANode == nullptr) return;
  const auto Key = reinterpret_cast<const char*>(ANode + 1);
  Pass(ATree, (AAscending ? ANode->FLeftNode : ANode->FRightNode).get(), AAscending, ARoutine,
       AUserData, AKeySize);
  ARoutine(ATree, Key, Key + AKeySize, AUserData);
  Pass(ATree, (AAscending ? ANode->FRightNode : ANode->FLeftNode).get(), AAscending, ARoutine,
       AUserData, AKeySize);
}

} // namespace

TAVLTree::TAVLTree(std::int32_t AKeySize, std::int32_t ADataSize,
                   TAVLTreeCompareRoutine ACompareRoutine)
    : FKeySize(AKeySize), FDataSize(ADataSize), FCompareRoutine(std::move(ACompareRoutine)) {
  ZCHECK(AKeySize > 0 && ADataSize >= 0);
  ZCHECK(FCompareRoutine != nullptr);
}

std::unique_ptr<TAVLTree> TAVLTree::CreateForIntegerKey(std::int32_t ADataSize) {
  return std::make_unique<TAVLTree>(sizeof(std::int32_t), ADataSize, &CompareIntegerKeys);
}

TAVLTree::~TAVLTree() { Clear(); }

void* TAVLTree::KeyOf(TAVLTreeNode* ANode) const { return ANode + 1; }

void* TAVLTree::DataOf(TAVLTreeNode* ANode) const {
  return reinterpret_cast<char*>(ANode + 1) + FKeySize;
}

void TAVLTree::UpdateNode(TAVLTreeNode* ANode, const void* AData) { StoreData(ANode, AData); }

void TAVLTree::StoreData(TAVLTreeNode* ANode, const void* AData) {
  if (FDataSize > 0) std::memcpy(DataOf(ANode), AData, FDataSize);
}

void TAVLTree::FreeNodeData(TAVLTreeNode*) {}

TAVLTreeNodePtr TAVLTree::NewNode(const void* AKey, const void* AData) {
  // The record is placed at the start of a raw block that has room for the key and data too;
  // TNodeDeleter undoes exactly this.
  const std::size_t BytesSize = static_cast<std::size_t>(FKeySize) + FDataSize;
  void* Memory = ::operator new(sizeof(TAVLTreeNode) + BytesSize);
  TAVLTreeNodePtr Node(new (Memory) TAVLTreeNode());
  std::memset(KeyOf(Node.get()), 0, BytesSize);
  std::memcpy(KeyOf(Node.get()), AKey, FKeySize);
  StoreData(Node.get(), AData); // an override may throw: Node frees the block then
  return Node;
}

void TAVLTree::FreeNode(TAVLTreeNodePtr& ANode) {
  FreeNodeData(ANode.get());
  ANode.reset();
}

TAVLTreeNode* TAVLTree::Find(const void* AKey) const {
  TAVLTreeNode* Node = FRoot.get();
  while (Node != nullptr) {
    const int Order = FCompareRoutine(AKey, KeyOf(Node));
    if (Order == 0) return Node;
    Node = (Order < 0 ? Node->FLeftNode : Node->FRightNode).get();
  }
  return nullptr;
}

bool TAVLTree::Insert(TAVLTreeNodePtr& ANode, const void* AKey, const void* AData) {
  if (ANode == nullptr) {
    ANode = NewNode(AKey, AData);
    return true;
  }
  const int Order = FCompareRoutine(AKey, KeyOf(ANode.get()));
  if (Order == 0) {
    UpdateNode(ANode.get(), AData);
    return false;
  }
  const bool Left = Order < 0;
  if (!Insert(Left ? ANode->FLeftNode : ANode->FRightNode, AKey, AData)) return false;
  ANode->FBalanceFactor += Left ? -1 : 1;
  if (ANode->FBalanceFactor == 0) return false;
  if (ANode->FBalanceFactor == 1 || ANode->FBalanceFactor == -1) return true;
  Rebalance(ANode); // an insertion's rotation restores the subtree's former height
  return false;
}

// Height of ANode's subtree after one of its children lost a level; true if it shrank too.
static bool ChildShrank(TAVLTreeNodePtr& ANode, bool ALeft) {
  ANode->FBalanceFactor += ALeft ? 1 : -1;
  if (ANode->FBalanceFactor == 1 || ANode->FBalanceFactor == -1) return false;
  if (ANode->FBalanceFactor == 0) return true;
  Rebalance(ANode);
  return ANode->FBalanceFactor == 0;
}

bool TAVLTree::DeleteLeftmost(TAVLTreeNodePtr& ANode, TAVLTreeNodePtr& ALeftmost) {
  if (ANode->FLeftNode == nullptr) {
    ALeftmost = std::move(ANode);
    ANode = std::move(ALeftmost->FRightNode);
    return true;
  }
  if (!DeleteLeftmost(ANode->FLeftNode, ALeftmost)) return false;
  return ChildShrank(ANode, true);
}

bool TAVLTree::Delete(TAVLTreeNodePtr& ANode, const void* AKey, bool& AFound) {
  if (ANode == nullptr) return false;
  const int Order = FCompareRoutine(AKey, KeyOf(ANode.get()));
  if (Order != 0) {
    const bool Left = Order < 0;
    if (!Delete(Left ? ANode->FLeftNode : ANode->FRightNode, AKey, AFound)) return false;
    return ChildShrank(ANode, Left);
  }
  AFound = true;
  if (ANode->FLeftNode == nullptr || ANode->FRightNode == nullptr) {
    // Detach the node before lifting its child, so freeing it cannot take the child along.
    TAVLTreeNodePtr Removed = std::move(ANode);
    ANode = std::move(Removed->FLeftNode != nullptr ? Removed->FLeftNode : Removed->FRightNode);
    FreeNode(Removed);
    return true;
  }
  // Two children: the in-order successor's key and data take this node's place.
  TAVLTreeNodePtr Successor;
  const bool Shrank = DeleteLeftmost(ANode->FRightNode, Successor);
  FreeNodeData(ANode.get());
  std::memcpy(KeyOf(ANode.get()), KeyOf(Successor.get()), FKeySize + FDataSize);
  Successor.reset(); // its data lives on in ANode, so no FreeNodeData for it
  return Shrank && ChildShrank(ANode, false);
}

void TAVLTree::Add(const void* AKey, const void* AData) { Insert(FRoot, AKey, AData); }

bool TAVLTree::Remove(const void* AKey) {
  bool Found = false;
  Delete(FRoot, AKey, Found);
  return Found;
}

bool TAVLTree::Search(const void* AKey, void* AData) const {
  TAVLTreeNode* Node = Find(AKey);
  if (Node == nullptr) return false;
  if (FDataSize > 0) std::memcpy(AData, DataOf(Node), FDataSize);
  return true;
}

bool TAVLTree::KeyExists(const void* AKey) const { return Find(AKey) != nullptr; }

// Children first, so that every node still gets its own FreeNodeData before it goes.
void TAVLTree::FreeAll(TAVLTreeNodePtr& ANode) {
  if (ANode == nullptr) return;
  FreeAll(ANode->FLeftNode);
  FreeAll(ANode->FRightNode);
  FreeNode(ANode);
}

void TAVLTree::Clear() { FreeAll(FRoot); }

void TAVLTree::LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  Pass(*this, FRoot.get(), true, ARoutine, AUserData, FKeySize);
}

void TAVLTree::RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  Pass(*this, FRoot.get(), false, ARoutine, AUserData, FKeySize);
}

int TAVLTree::Height() const { return HeightOf(FRoot.get()); }

TAVLObjectTree::TAVLObjectTree(std::int32_t AKeySize, TAVLTreeCompareRoutine ACompareRoutine)
    : FTree(std::make_unique<TAVLTree>(AKeySize, sizeof(TObject*), std::move(ACompareRoutine))) {}

std::unique_ptr<TAVLObjectTree> TAVLObjectTree::CreateForIntegerKey() {
  // Not make_unique: the constructor taking the tree is private.
  return std::unique_ptr<TAVLObjectTree>(
      new TAVLObjectTree(TAVLTree::CreateForIntegerKey(sizeof(TObject*))));
}

TAVLObjectTree::~TAVLObjectTree() = default;

void TAVLObjectTree::Add(const void* AKey, TObject* AObject) { FTree->Add(AKey, &AObject); }

TObject* TAVLObjectTree::Search(const void* AKey) const {
  TObject* Object = nullptr;
  return FTree->Search(AKey, &Object) ? Object : nullptr;
}

void TAVLObjectTree::LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  FTree->LeftPass(ARoutine, AUserData);
}

void TAVLObjectTree::RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  FTree->RightPass(ARoutine, AUserData);
}

} // namespace Zelmar
