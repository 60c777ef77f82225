#include "Hardware/Utils/AVLTree.h"

#include "Common/Check.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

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
void RotateLeft(TAVLTreeNode*& ANode) {
  TAVLTreeNode* Right = ANode->FRightNode;
  ANode->FRightNode = Right->FLeftNode;
  Right->FLeftNode = ANode;
  ANode->FBalanceFactor -= 1 + std::max(Right->FBalanceFactor, 0);
  Right->FBalanceFactor -= 1 - std::min(ANode->FBalanceFactor, 0);
  ANode = Right;
}

void RotateRight(TAVLTreeNode*& ANode) {
  TAVLTreeNode* Left = ANode->FLeftNode;
  ANode->FLeftNode = Left->FRightNode;
  Left->FRightNode = ANode;
  ANode->FBalanceFactor += 1 - std::min(Left->FBalanceFactor, 0);
  Left->FBalanceFactor += 1 + std::max(ANode->FBalanceFactor, 0);
  ANode = Left;
}

// Restores the balance of a node whose factor reached +-2, by a single or double rotation.
void Rebalance(TAVLTreeNode*& ANode) {
  if (ANode->FBalanceFactor > 1) {
    if (ANode->FRightNode->FBalanceFactor < 0) RotateRight(ANode->FRightNode);
    RotateLeft(ANode);
  } else if (ANode->FBalanceFactor < -1) {
    if (ANode->FLeftNode->FBalanceFactor > 0) RotateLeft(ANode->FLeftNode);
    RotateRight(ANode);
  }
}

int HeightOf(const TAVLTreeNode* ANode) {
  return ANode == nullptr ? 0
                          : 1 + std::max(HeightOf(ANode->FLeftNode), HeightOf(ANode->FRightNode));
}

void Pass(TAVLTree& ATree, TAVLTreeNode* ANode, bool AAscending,
          const TAVLIterationRoutine& ARoutine, void* AUserData, std::int32_t AKeySize) {
  if (ANode == nullptr) return;
  const auto Key = reinterpret_cast<const char*>(ANode + 1);
  Pass(ATree, AAscending ? ANode->FLeftNode : ANode->FRightNode, AAscending, ARoutine, AUserData,
       AKeySize);
  ARoutine(ATree, Key, Key + AKeySize, AUserData);
  Pass(ATree, AAscending ? ANode->FRightNode : ANode->FLeftNode, AAscending, ARoutine, AUserData,
       AKeySize);
}

} // namespace

TAVLTree::TAVLTree(std::int32_t AKeySize, std::int32_t ADataSize,
                   TAVLTreeCompareRoutine ACompareRoutine)
    : FKeySize(AKeySize), FDataSize(ADataSize), FCompareRoutine(std::move(ACompareRoutine)) {
  ZCHECK(AKeySize > 0 && ADataSize >= 0);
  ZCHECK(FCompareRoutine != nullptr);
}

TAVLTree* TAVLTree::CreateForIntegerKey(std::int32_t ADataSize) {
  return new TAVLTree(sizeof(std::int32_t), ADataSize, &CompareIntegerKeys);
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

TAVLTreeNode* TAVLTree::NewNode(const void* AKey, const void* AData) {
  void* Memory = std::calloc(1, sizeof(TAVLTreeNode) + FKeySize + FDataSize);
  if (Memory == nullptr) throw std::bad_alloc();
  auto* Node = static_cast<TAVLTreeNode*>(Memory);
  std::memcpy(KeyOf(Node), AKey, FKeySize);
  StoreData(Node, AData);
  return Node;
}

void TAVLTree::FreeNode(TAVLTreeNode* ANode) {
  FreeNodeData(ANode);
  std::free(ANode);
}

TAVLTreeNode* TAVLTree::Find(const void* AKey) const {
  TAVLTreeNode* Node = FRoot;
  while (Node != nullptr) {
    const int Order = FCompareRoutine(AKey, KeyOf(Node));
    if (Order == 0) return Node;
    Node = Order < 0 ? Node->FLeftNode : Node->FRightNode;
  }
  return nullptr;
}

bool TAVLTree::Insert(TAVLTreeNode*& ANode, const void* AKey, const void* AData) {
  if (ANode == nullptr) {
    ANode = NewNode(AKey, AData);
    return true;
  }
  const int Order = FCompareRoutine(AKey, KeyOf(ANode));
  if (Order == 0) {
    UpdateNode(ANode, AData);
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
static bool ChildShrank(TAVLTreeNode*& ANode, bool ALeft) {
  ANode->FBalanceFactor += ALeft ? 1 : -1;
  if (ANode->FBalanceFactor == 1 || ANode->FBalanceFactor == -1) return false;
  if (ANode->FBalanceFactor == 0) return true;
  Rebalance(ANode);
  return ANode->FBalanceFactor == 0;
}

bool TAVLTree::DeleteLeftmost(TAVLTreeNode*& ANode, TAVLTreeNode*& ALeftmost) {
  if (ANode->FLeftNode == nullptr) {
    ALeftmost = ANode;
    ANode = ANode->FRightNode;
    return true;
  }
  if (!DeleteLeftmost(ANode->FLeftNode, ALeftmost)) return false;
  return ChildShrank(ANode, true);
}

bool TAVLTree::Delete(TAVLTreeNode*& ANode, const void* AKey, bool& AFound) {
  if (ANode == nullptr) return false;
  const int Order = FCompareRoutine(AKey, KeyOf(ANode));
  if (Order != 0) {
    const bool Left = Order < 0;
    if (!Delete(Left ? ANode->FLeftNode : ANode->FRightNode, AKey, AFound)) return false;
    return ChildShrank(ANode, Left);
  }
  AFound = true;
  TAVLTreeNode* Removed = ANode;
  if (ANode->FLeftNode == nullptr || ANode->FRightNode == nullptr) {
    ANode = ANode->FLeftNode != nullptr ? ANode->FLeftNode : ANode->FRightNode;
    FreeNode(Removed);
    return true;
  }
  // Two children: the in-order successor's key and data take this node's place.
  TAVLTreeNode* Successor = nullptr;
  const bool Shrank = DeleteLeftmost(ANode->FRightNode, Successor);
  FreeNodeData(ANode);
  std::memcpy(KeyOf(ANode), KeyOf(Successor), FKeySize + FDataSize);
  std::free(Successor);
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

void TAVLTree::FreeAll(TAVLTreeNode* ANode) {
  if (ANode == nullptr) return;
  FreeAll(ANode->FLeftNode);
  FreeAll(ANode->FRightNode);
  FreeNode(ANode);
}

void TAVLTree::Clear() {
  FreeAll(FRoot);
  FRoot = nullptr;
}

void TAVLTree::LeftPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  Pass(*this, FRoot, true, ARoutine, AUserData, FKeySize);
}

void TAVLTree::RightPass(const TAVLIterationRoutine& ARoutine, void* AUserData) {
  Pass(*this, FRoot, false, ARoutine, AUserData, FKeySize);
}

int TAVLTree::Height() const { return HeightOf(FRoot); }

TAVLObjectTree::TAVLObjectTree(std::int32_t AKeySize, TAVLTreeCompareRoutine ACompareRoutine)
    : FTree(new TAVLTree(AKeySize, sizeof(TObject*), std::move(ACompareRoutine))) {}

TAVLObjectTree* TAVLObjectTree::CreateForIntegerKey() {
  return new TAVLObjectTree(TAVLTree::CreateForIntegerKey(sizeof(TObject*)));
}

TAVLObjectTree::~TAVLObjectTree() { delete FTree; }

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
