#pragma once
// TObjectArray: an array of object pointers with set semantics (an object is held at most once),
// optional sorting, optional ownership and change notifications.
// Not locked: its users hold their own locks while they use it.

#include "Hardware/Utils/Object.h"

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

namespace Zelmar {

enum class TContainerModifyAction : std::uint8_t { maAdd, maDelete };
using enum TContainerModifyAction;

class TObjectArray;

using TContainerModifyEvent =
    std::function<void(TObjectArray& ASender, TObject* AObject, TContainerModifyAction AAction)>;
using TContainerModifyingEvent = std::function<void(TObjectArray& ASender, TObject* AObject,
                                                    TContainerModifyAction AAction, bool& AAccept)>;
// Negative, 0 or positive as AObject1 orders before, with or after AObject2.
using TObjectCompareRoutine = std::function<int(TObject* AObject1, TObject* AObject2)>;

class TObjectArray : public TObject {
public:
  // AItemClass is informative only; it is never compared.
  explicit TObjectArray(const std::type_info* AItemClass = nullptr);
  ~TObjectArray() override;

  // Inserts AObject (at the end, or at its sorted place) unless it is already held. True when
  // it is held afterwards: false only when OnModifying refused it. In a sorted array an object
  // comparing equal to a held one counts as held.
  bool Add(TObject* AObject);
  void AddArray(const TObjectArray& AArray);
  // Inserts at AIndex (0..Count); an object already held is moved there instead.
  // Throws "Object cannot be null", "Invalid index" (or MoveTo's failures).
  void Insert(TObject* AObject, std::int32_t AIndex);
  // Removes AObject if held; nothing otherwise.
  void Delete(TObject* AObject);
  // Throws "Invalid index" unless 0 <= AIndex < Count.
  void Delete(std::int32_t AIndex);
  void Clear();

  TObject* Items(std::int32_t AIndex) const;
  std::int32_t IndexOf(TObject* AObject);
  bool IsContain(TObject* AObject);
  bool IsEqual(TObjectArray& ASet);
  // Moves the item at AIndex to ANewIndex, shifting the ones between. Throws "Cannot move
  // element in sorted array" when Sorted, "Invalid index" unless both are valid positions.
  void MoveTo(std::int32_t AIndex, std::int32_t ANewIndex);
  void Sort();

  std::int32_t Count() const { return FCount; }
  bool IsEmpty() const { return FCount == 0; }
  std::int32_t AllocCount() const { return static_cast<std::int32_t>(FItems.size()); }
  void SetAllocCount(std::int32_t AValue); // only ever grows
  bool Sorted() const { return FSorted; }
  void SetSorted(bool AValue); // true sorts at once
  bool SharedObjects() const { return FSharedObjects; }
  void SetSharedObjects(bool AValue) { FSharedObjects = AValue; } // false: removal frees items
  bool CacheDisabled() const { return FCacheDisabled; }
  void SetCacheDisabled(bool AValue);
  const std::type_info* ItemClass() const { return FItemClass; }

  void SetOnModify(TContainerModifyEvent AEvent) { FOnModify = std::move(AEvent); }
  void SetOnModifying(TContainerModifyingEvent AEvent) { FOnModifying = std::move(AEvent); }
  // An empty routine restores the default order (by address).
  void SetOnCompare(TObjectCompareRoutine ARoutine);

protected:
  virtual void DoModifying(TObject* AObject, TContainerModifyAction AAction, bool& AAccept);
  virtual void DoModify(TObject* AObject, TContainerModifyAction AAction);
  // The default order: by address, as a three-way compare.
  virtual int CompareObjects(TObject* AObject1, TObject* AObject2);

private:
  // Position of AObject (found) or where it belongs (absent: Count, or its sorted place).
  bool Lookup(TObject* AObject, std::int32_t& AIndex);
  bool InsertAt(TObject* AObject, std::int32_t AIndex);
  void RemoveAt(std::int32_t AIndex);
  void QuickSort(std::int32_t ALeft, std::int32_t ARight);
  void ForgetCache() { FLastSearchedObject = nullptr; }
  void CheckIndex(std::int32_t AIndex) const;

  std::vector<TObject*> FItems; // capacity = size(); the first FCount are the items
  bool FCacheDisabled = false;
  std::int32_t FCount = 0;
  bool FSharedObjects = true;
  const std::type_info* FItemClass;
  TContainerModifyEvent FOnModify;
  TContainerModifyingEvent FOnModifying;
  TObjectCompareRoutine FCompareRoutine;
  bool FSorted = false;
  // One-entry lookup cache: a find-then-add/delete of the same object costs one search. It
  // holds only exact facts: the real position on insert, dropped whenever items shift.
  TObject* FLastSearchedObject = nullptr;
  std::int32_t FLastSearchedIndex = 0;
  bool FLastSearchedResult = false;
};

} // namespace Zelmar
