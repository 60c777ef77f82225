#pragma once
// TPMSObject: the base of the runtime's reference-counted objects (tasks, packets, devices),
// with an atomic intrusive count, and TRef, the smart reference the code holds them by.
//
// Life: TPMSObject::Create<T>(...) constructs the object, runs Initialize with the count held
// at 1 and hands that count to the returned TRef. A new object thus always has an owner, and a
// temporary reference taken before the owner's (inside Initialize or by a Lock) cannot free it.
// Releasing the last reference destroys the object. An aggregated object (CreateAggregated)
// forwards its count to its controller, whose lifetime it follows.
//
// Forwarding: a member of a composite (a task in a block) counts its references on the
// composite. The count word then carries a forwarded mark, and every add-reference and release
// is one compare-and-swap loop: unmarked, it changes the word; marked, it goes to the
// composite. Moving the references over is one exchange that sets the mark, so a reference
// taken or dropped by another thread meanwhile is counted exactly once, here or there.

#include "Hardware/Utils/Object.h"

#include <atomic>
#include <cstdint>
#include <memory>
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
    std::unique_ptr<T> Object(new T(std::forward<TArgs>(AArgs)...));
    Object->Construct(nullptr); // a failed Initialize leaves it to the unique_ptr
    return TRef<T>::Adopt(Object.release());
  }
  // The object's count is its controller's; the caller keeps the returned pointer and frees it
  // when the controller goes (the inner object never frees itself).
  template <class T, class... TArgs>
  static T* CreateAggregated(IInterface* AController, TArgs&&... AArgs) {
    std::unique_ptr<T> Object(new T(std::forward<TArgs>(AArgs)...));
    Object->Construct(AController);
    return Object.release();
  }

  // To the controller when aggregated, else to ObjAddRef / ObjRelease.
  std::int32_t AddRef() final;
  std::int32_t Release() final;
  // Adds a reference unless the object is already being destroyed (its count reached 0): for
  // a lookup that finds the object in a container without holding one of its references, under
  // the lock its destruction takes to leave that container. Not for aggregated objects. Makes
  // no virtual call on the object itself (its destructors may be running on another thread).
  bool TryAddRef();

  // The object's own references (while forwarded: the ones its composite holds on it).
  std::int32_t RefCount() const { return FRefCount.load(std::memory_order_acquire) & ~kForwarded; }
  TRef<IInterface> Controller() const { return TRef<IInterface>(FController); }

protected:
  TPMSObject() = default;

  virtual void Initialize() {}
  virtual std::int32_t ObjAddRef();
  // At 0 the object is destroyed, once: during destruction the count is held far from 0, so
  // references taken and dropped by the tear-down itself cannot destroy it again.
  virtual std::int32_t ObjRelease();
  // Releases one reference unless it is the last: the new count, or 0 (nothing changed).
  std::int32_t ObjReleaseUnlessLast();

  // Where the references go while forwarded; must be set before forwarding starts and stay
  // set until it stops.
  virtual TPMSObject* ForwardingTarget() const { return nullptr; }
  // Moves every reference counted here onto ATarget (which must be ForwardingTarget()) and
  // marks the count forwarded, keeping AKeep own references (those ATarget holds on us).
  void StartForwarding(TPMSObject& ATarget, std::int32_t AKeep);
  // Clears the mark: the own references count here again.
  void StopForwarding();

private:
  static constexpr std::int32_t kForwarded = 0x40000000;

  void Construct(IInterface* AController);
  // Adds ADelta (+1 or -1, or a transfer) to the count, or to the forwarding target's; the
  // new count, and the object destroyed when it reached 0.
  std::int32_t ChangeCount(std::int32_t ADelta);
  // Adds ADelta if the present count (here or at the forwarding target) passes AAllowed: the
  // new count, or 0 when refused.
  template <class TAllowed> std::int32_t ChangeCountIf(std::int32_t ADelta, TAllowed AAllowed);
  void Destroy();

  IInterface* FController = nullptr; // not counted
  std::atomic<std::int32_t> FRefCount{0};
};

} // namespace Zelmar
