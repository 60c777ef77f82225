#include "Hardware/Protocol/ManagedObject.h"

#include "Hardware/Utils/LockWaits.h"

namespace Zelmar {

std::recursive_mutex& TManagedObject::TreeLock() {
  static std::recursive_mutex* const Lock = new std::recursive_mutex(); // outlives every object
  return *Lock;
}

void TManagedObject::Initialize() {
  TPMSObject::Initialize();
  if (TManagedObject* Parent = ParentObject()) Parent->AddRef();
}

std::int32_t TManagedObject::ObjAddRef() {
  const std::int32_t Count = TPMSObject::ObjAddRef();
  if (TManagedObject* Parent = ParentObject()) Parent->AddRef();
  return Count;
}

bool TManagedObject::TryAddRef() {
  if (!TPMSObject::TryAddRef()) return false;
  // Alive now: the virtual call is safe.
  if (TManagedObject* Parent = ParentObject(); Parent && !Parent->TryAddRef()) {
    TPMSObject::ObjRelease();
    return false;
  }
  return true;
}

std::int32_t TManagedObject::ObjRelease() {
  // Noted first: the object may be gone after its own release.
  TManagedObject* const Parent = ParentObject();
  std::int32_t Count = ObjReleaseUnlessLast();
  if (Count == 0) {
    if (HoldsNotedLock()) {
      // The whole release (this one and the parents') waits; the reference stays held.
      RunWhenUnlocked([this] { Release(); });
      return 1;
    }
    Count = TPMSObject::ObjRelease();
  }
  if (Parent) Parent->Release();
  return Count;
}

} // namespace Zelmar
