/*
 * Implements the set-like object array. Additions go through Lookup, which scans linearly when
 * unsorted or binary-searches with the compare routine when sorted, and then through InsertAt.
 * Removals go through RemoveAt. Both ask OnModifying first, which may refuse, and report through
 * OnModify afterwards. The one-entry lookup cache is filled by Lookup and InsertAt and dropped by
 * every step that shifts or reorders items.
 */
#include "Hardware/Utils/ObjectArray.h"

#include "Hardware/Utils/RuntimeError.h"

#include <algorithm>
#include <compare>
#include <functional>

namespace Zelmar {

TObjectArray::TObjectArray(const std::type_info* AItemClass) : FItemClass(AItemClass) {}

TObjectArray::~TObjectArray() { Clear(); }

void TObjectArray::CheckIndex(std::int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= FCount) throw TRuntimeError("Invalid index");
}

void TObjectArray::DoModifying(TObject* AObject, TContainerModifyAction AAction, bool& AAccept) {
  if (FOnModifying) FOnModifying(*this, AObject, AAction, AAccept);
}

void TObjectArray::DoModify(TObject* AObject, TContainerModifyAction AAction) {
  if (FOnModify) FOnModify(*this, AObject, AAction);
}

int TObjectArray::CompareObjects(TObject* AObject1, TObject* AObject2) {
  // Addresses are 64-bit: a difference narrowed to 32 bits could have any sign.
  const auto Order = std::compare_three_way()(AObject1, AObject2);
  return Order < 0 ? -1 : Order > 0 ? 1 : 0;
}

void TObjectArray::SetOnCompare(TObjectCompareRoutine ARoutine) {
  FCompareRoutine = std::move(ARoutine);
  ForgetCache();
}

void TObjectArray::SetCacheDisabled(bool AValue) {
  FCacheDisabled = AValue;
  ForgetCache();
}

bool TObjectArray::Lookup(TObject* AObject, std::int32_t& AIndex) {
  // A null object never hits the cache, which is how ForgetCache empties it.
  if (!FCacheDisabled && FLastSearchedObject != nullptr && FLastSearchedObject == AObject) {
    AIndex = FLastSearchedIndex;
    return FLastSearchedResult;
  }
  bool Found = false;
  if (!FSorted) {
    AIndex = 0;
    while (AIndex < FCount && FItems[AIndex] != AObject)
      ++AIndex;
    // On a miss AIndex is left at FCount, the append position.
    Found = AIndex < FCount;
  } else {
    std::int32_t Low = 0;
    std::int32_t High = FCount - 1;
    while (Low <= High) {
      const std::int32_t Middle = Low + (High - Low) / 2;
      const int Order = FCompareRoutine ? FCompareRoutine(AObject, FItems[Middle])
                                        : CompareObjects(AObject, FItems[Middle]);
      // A match is by comparison, not identity: an object the compare routine rates equal to a
      // held one counts as held. On a miss Low ends at the insertion point. For held addresses 10,
      // 20, 30 and a search for 25, Middle 1 moves Low to 2, Middle 2 moves High to 1, and 25
      // belongs at 2.
      if (Order == 0) {
        Low = Middle;
        Found = true;
        break;
      }
      if (Order < 0)
        High = Middle - 1;
      else
        Low = Middle + 1;
    }
    AIndex = Low;
  }
  FLastSearchedObject = AObject;
  FLastSearchedIndex = AIndex;
  FLastSearchedResult = Found;
  return Found;
}

bool TObjectArray::InsertAt(TObject* AObject, std::int32_t AIndex) {
  bool Accept = true;
  DoModifying(AObject, maAdd, Accept);
  if (!Accept) return false;
  // Capacity is FItems.size() and grows by about a tenth plus ten slots: 0 grows to 10, and 100
  // grows to 120.
  if (FCount == AllocCount()) FItems.resize(FCount * 11 / 10 + 10);
  std::move_backward(FItems.begin() + AIndex, FItems.begin() + FCount, FItems.begin() + FCount + 1);
  FItems[AIndex] = AObject;
  ++FCount;
  // The other items shifted; only the new one's position is known for sure.
  FLastSearchedObject = AObject;
  FLastSearchedIndex = AIndex;
  FLastSearchedResult = true;
  DoModify(AObject, maAdd);
  return true;
}

void TObjectArray::RemoveAt(std::int32_t AIndex) {
  TObject* Item = FItems[AIndex];
  bool Accept = true;
  DoModifying(Item, maDelete, Accept);
  // A refused removal leaves the array and the cache as they were.
  if (!Accept) return;
  std::move(FItems.begin() + AIndex + 1, FItems.begin() + FCount, FItems.begin() + AIndex);
  --FCount;
  // Slots past FCount are kept null.
  FItems[FCount] = nullptr;
  ForgetCache();
  DoModify(Item, maDelete);
  // An owned item is freed only after OnModify has seen it.
  if (!FSharedObjects) delete Item;
}

bool TObjectArray::Add(TObject* AObject) {
  std::int32_t Index = 0;
  if (Lookup(AObject, Index)) return true;
  // An unsorted array always appends; a sorted one inserts at the place Lookup found.
  return InsertAt(AObject, FSorted ? Index : FCount);
}

void TObjectArray::AddArray(const TObjectArray& AArray) {
  for (std::int32_t I = 0; I < AArray.Count(); ++I)
    Add(AArray.FItems[I]);
}

void TObjectArray::Insert(TObject* AObject, std::int32_t AIndex) {
  if (AObject == nullptr) throw TRuntimeError("Object cannot be null");
  if (AIndex < 0 || AIndex > FCount) throw TRuntimeError("Invalid index");
  std::int32_t Current = 0;
  if (Lookup(AObject, Current) && (FSorted || FItems[Current] == AObject)) {
    // Already held: moving it "before the end" puts it last.
    MoveTo(Current, AIndex == FCount ? FCount - 1 : AIndex);
    return;
  }
  InsertAt(AObject, AIndex);
}

void TObjectArray::Delete(TObject* AObject) {
  std::int32_t Index = 0;
  if (Lookup(AObject, Index)) RemoveAt(Index);
}

void TObjectArray::Delete(std::int32_t AIndex) {
  CheckIndex(AIndex);
  RemoveAt(AIndex);
}

void TObjectArray::Clear() {
  ForgetCache();
  // One pass from the last item to the first: an item whose removal is refused stays, and
  // Clear still ends.
  for (std::int32_t I = FCount - 1; I >= 0; --I) {
    if (I < FCount) RemoveAt(I);
  }
}

TObject* TObjectArray::Items(std::int32_t AIndex) const {
  CheckIndex(AIndex);
  return FItems[AIndex];
}

std::int32_t TObjectArray::IndexOf(TObject* AObject) {
  std::int32_t Index = 0;
  return Lookup(AObject, Index) ? Index : -1;
}

bool TObjectArray::IsContain(TObject* AObject) {
  std::int32_t Index = 0;
  return Lookup(AObject, Index);
}

bool TObjectArray::IsEqual(TObjectArray& ASet) {
  if (FCount != ASet.FCount) return false;
  if (FSorted && ASet.FSorted) {
    // Comparing position by position holds only when both arrays sort by the same order.
    for (std::int32_t I = 0; I < FCount; ++I)
      if (FItems[I] != ASet.FItems[I]) return false;
    return true;
  }
  // Walk the unsorted side and look each item up in the other (the sorted one if any).
  TObjectArray& Walked = FSorted ? ASet : *this;
  TObjectArray& Searched = FSorted ? *this : ASet;
  // Equal counts, with each item held at most once, make this a set comparison: if every walked
  // item is found, both arrays hold the same items.
  for (std::int32_t I = 0; I < Walked.FCount; ++I)
    if (!Searched.IsContain(Walked.FItems[I])) return false;
  return true;
}

void TObjectArray::MoveTo(std::int32_t AIndex, std::int32_t ANewIndex) {
  if (AIndex == ANewIndex) return;
  if (FSorted) throw TRuntimeError("Cannot move element in sorted array");
  CheckIndex(AIndex);
  CheckIndex(ANewIndex);
  ForgetCache();
  TObject* Item = FItems[AIndex];
  // For [a, b, c, d], MoveTo(1, 3) shifts c and d down and gives [a, c, d, b].
  if (AIndex < ANewIndex)
    std::move(FItems.begin() + AIndex + 1, FItems.begin() + ANewIndex + 1, FItems.begin() + AIndex);
  else
    std::move_backward(FItems.begin() + ANewIndex, FItems.begin() + AIndex,
                       FItems.begin() + AIndex + 1);
  FItems[ANewIndex] = Item;
}

void TObjectArray::QuickSort(std::int32_t ALeft, std::int32_t ARight) {
  const auto Compare = [this](TObject* A, TObject* B) {
    return FCompareRoutine ? FCompareRoutine(A, B) : CompareObjects(A, B);
  };
  // Hoare partitioning around the middle item; recursion on the left part, iteration on the
  // right one.
  while (ALeft < ARight) {
    std::int32_t I = ALeft;
    std::int32_t J = ARight;
    TObject* Pivot = FItems[ALeft + (ARight - ALeft) / 2];
    while (I <= J) {
      while (Compare(FItems[I], Pivot) < 0)
        ++I;
      while (Compare(FItems[J], Pivot) > 0)
        --J;
      if (I <= J) {
        std::swap(FItems[I], FItems[J]);
        ++I;
        --J;
      }
    }
    // Only the left part recurses; the loop continues with the right part starting from I.
    if (ALeft < J) QuickSort(ALeft, J);
    ALeft = I;
  }
}

void TObjectArray::Sort() {
  ForgetCache();
  if (FCount > 1) QuickSort(0, FCount - 1);
}

void TObjectArray::SetSorted(bool AValue) {
  if (FSorted == AValue) return;
  FSorted = AValue;
  if (AValue) Sort();
  ForgetCache();
}

void TObjectArray::SetAllocCount(std::int32_t AValue) {
  // The array never shrinks, and new slots are null.
  if (AValue > AllocCount()) FItems.resize(AValue);
}

} // namespace Zelmar
