#pragma once
// TPMSObject: the base of the runtime's reference-counted objects (tasks, packets, devices),
// with an atomic intrusive count, and TRef, the smart reference the code holds them by.
//
// Life: TPMSObject::Create<T>(...) constructs the object, runs Initialize with the count held
// at 1 and hands that count to the returned TRef. A new object thus always has an owner, and a
// temporary reference taken before the owner's (inside Initialize or by a Lock) cannot free it.
// Releasing the last reference destroys the object. An aggregated object (CreateAggregated)
// forwards its count to its controller, whose lifetime it follows.

#include "Hardware/Utils/Object.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace Zelmar {

// What every interface of a reference-counted object offers. Returns the new count.
class IInterface {
public:
  virtual std::int32_t AddRef() = 0;
  virtual std::int32_t Release() = 0;

protected:
  ~IInterface() = default;
};

// A counted reference to T (an object or an interface of one).
template <class T> class TRef {
public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  // Takes a new reference on AObject.
  explicit TRef(T* AObject) : FObject(AObject) {
    if (FObject) FObject->AddRef();
  }
  TRef(const TRef& AOther) : TRef(AOther.FObject) {}
  TRef(TRef&& AOther) noexcept : FObject(std::exchange(AOther.FObject, nullptr)) {}
  template <class U> TRef(const TRef<U>& AOther) : TRef(AOther.Get()) {}
  template <class U> TRef(TRef<U>&& AOther) noexcept : FObject(AOther.Detach()) {}
  ~TRef() { Reset(); }

  TRef& operator=(TRef AOther) noexcept {
    std::swap(FObject, AOther.FObject);
    return *this;
  }

  // Wraps a reference the caller already holds, without counting it again.
  static TRef Adopt(T* AObject) {
    TRef Result;
    Result.FObject = AObject;
    return Result;
  }
  // Gives up the reference without releasing it.
  T* Detach() { return std::exchange(FObject, nullptr); }
  void Reset() {
    if (T* Object = std::exchange(FObject, nullptr)) Object->Release();
  }

  T* Get() const { return FObject; }
  T* operator->() const { return FObject; }
  T& operator*() const { return *FObject; }
  explicit operator bool() const { return FObject != nullptr; }
  friend bool operator==(const TRef& A, const TRef& B) { return A.FObject == B.FObject; }

private:
  T* FObject = nullptr;
};

// A counted reference to AObject's interface I, or none if AObject does not implement it.
template <class I, class T> TRef<I> QueryInterface(T* AObject) {
  return TRef<I>(dynamic_cast<I*>(AObject));
}

class TPMSObject : public TObject, public virtual IInterface {
public:
  template <class T, class... TArgs> static TRef<T> Create(TArgs&&... AArgs) {
    T* Object = new T(std::forward<TArgs>(AArgs)...);
    Object->Construct(nullptr);
    return TRef<T>::Adopt(Object);
  }
  // The object's count is its controller's; the caller keeps the returned pointer and frees it
  // when the controller goes (the inner object never frees itself).
  template <class T, class... TArgs>
  static T* CreateAggregated(IInterface* AController, TArgs&&... AArgs) {
    T* Object = new T(std::forward<TArgs>(AArgs)...);
    Object->Construct(AController);
    return Object;
  }

  // To the controller when aggregated, else to ObjAddRef / ObjRelease.
  std::int32_t AddRef() final;
  std::int32_t Release() final;

  std::int32_t RefCount() const { return FRefCount.load(std::memory_order_acquire); }
  TRef<IInterface> Controller() const { return TRef<IInterface>(FController); }

protected:
  TPMSObject() = default;

  virtual void Initialize() {}
  virtual std::int32_t ObjAddRef();
  // At 0 the object is destroyed, once: during destruction the count is held far from 0, so
  // references taken and dropped by the tear-down itself cannot destroy it again.
  virtual std::int32_t ObjRelease();

  // Moves ADelta references onto (or off) this object's own count; for composites that take
  // over a member's references.
  void AdjustRefCount(std::int32_t ADelta) {
    FRefCount.fetch_add(ADelta, std::memory_order_acq_rel);
  }
  // Replaces the object's own count, returning what it was.
  std::int32_t ExchangeRefCount(std::int32_t AValue) {
    return FRefCount.exchange(AValue, std::memory_order_acq_rel);
  }

private:
  void Construct(IInterface* AController);

  IInterface* FController = nullptr; // not counted
  std::atomic<std::int32_t> FRefCount{0};
};

} // namespace Zelmar
