#include "Hardware/Core/PMSObject.h"

namespace Zelmar {

namespace {
// Held by an object being destroyed: far from 0 in both directions.
constexpr std::int32_t kDestroyingCount = 0x40000000;
} // namespace

void TPMSObject::Construct(IInterface* AController) {
  FController = AController;
  FRefCount.store(1, std::memory_order_relaxed);
  try {
    Initialize();
  } catch (...) {
    FRefCount.store(kDestroyingCount, std::memory_order_relaxed);
    delete this;
    throw;
  }
  // The count of 1 stays: Create hands it to the caller's TRef.
}

std::int32_t TPMSObject::AddRef() { return FController ? FController->AddRef() : ObjAddRef(); }

std::int32_t TPMSObject::Release() { return FController ? FController->Release() : ObjRelease(); }

std::int32_t TPMSObject::ObjAddRef() {
  return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::int32_t TPMSObject::ObjRelease() {
  const std::int32_t Count = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (Count == 0) {
    FRefCount.store(kDestroyingCount, std::memory_order_relaxed);
    delete this;
  }
  return Count;
}

} // namespace Zelmar
