#pragma once
// TManagedObject: the base of the device tree's objects (the application, its hosts, their
// ports, the devices on them). A reference to any of them also counts on its parent, so any
// reference keeps every ancestor alive up to the application.
//
// The device-tree lock (process-wide, recursive) guards every change of the tree: construction
// and destruction of devices and ports and the find-or-create lookups. It comes before the
// channel-parser registry lock. Destroying a device or port takes it and may take the registry
// lock (a port stops its channel parser), so the last release of one never runs while the
// thread holds a task tree's lock or the registry lock: it waits until the thread has let them
// go (see LockWaits.h).

#include "Hardware/Core/PMSObject.h"

#include <mutex>

namespace Zelmar {

class TManagedObject : public TPMSObject {
public:
  static std::recursive_mutex& TreeLock();

  // TPMSObject::TryAddRef, also counted on the parents; fails too when a parent is being
  // destroyed (the application of a host it is letting go).
  bool TryAddRef();

  // Gives up the reference Create handed out, for an owner whose hold was never counted on
  // the parent (the application's on its host and settings); the parent must be unset.
  void ReleaseUncounted() { TPMSObject::ObjRelease(); }

protected:
  // The object its references also count on; none for the application.
  virtual TManagedObject* ParentObject() const = 0;

  // The reference Create hands out counts on the parent from here on.
  void Initialize() override;
  std::int32_t ObjAddRef() override;
  std::int32_t ObjRelease() override;
};

} // namespace Zelmar
