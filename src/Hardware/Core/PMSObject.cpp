#include "Hardware/Core/PMSObject.h"

#include "Common/Check.h"

namespace Zelmar {

namespace {
// Held by an object being destroyed: far from 0 and from the forwarded mark.
constexpr std::int32_t kDestroyingCount = 0x10000000;
// Held on a target while references move onto it, so that releases forwarded before the
// moved count arrives cannot take it to 0.
constexpr std::int32_t kTransferBias = 0x01000000;
} // namespace

void TPMSObject::Construct(IInterface* AController) {
  FController = AController;
  FRefCount.store(1, std::memory_order_relaxed);
  try {
    Initialize();
  } catch (...) {
    FRefCount.store(kDestroyingCount, std::memory_order_relaxed);
    throw;
  }
  // The count of 1 stays: Create hands it to the caller's TRef.
}

std::int32_t TPMSObject::AddRef() { return FController ? FController->AddRef() : ObjAddRef(); }

std::int32_t TPMSObject::Release() { return FController ? FController->Release() : ObjRelease(); }

std::int32_t TPMSObject::ObjAddRef() { return ChangeCount(1); }

std::int32_t TPMSObject::ObjRelease() { return ChangeCount(-1); }

bool TPMSObject::TryAddRef() {
  ZCHECK(FController == nullptr);
  return 0 != ChangeCountIf(
                  1, [](std::int32_t ACount) { return ACount > 0 && ACount < kDestroyingCount; });
}

std::int32_t TPMSObject::ObjReleaseUnlessLast() {
  return ChangeCountIf(-1, [](std::int32_t ACount) { return ACount > 1; });
}

template <class TAllowed>
std::int32_t TPMSObject::ChangeCountIf(std::int32_t ADelta, TAllowed AAllowed) {
  std::int32_t Word = FRefCount.load(std::memory_order_acquire);
  for (;;) {
    if ((Word & kForwarded) != 0) {
      if (TPMSObject* Target = ForwardingTarget()) return Target->ChangeCountIf(ADelta, AAllowed);
      Word = FRefCount.load(std::memory_order_acquire);
      continue;
    }
    if (!AAllowed(Word)) return 0;
    if (FRefCount.compare_exchange_weak(Word, Word + ADelta, std::memory_order_acq_rel,
                                        std::memory_order_acquire))
      return Word + ADelta;
  }
}

std::int32_t TPMSObject::ChangeCount(std::int32_t ADelta) {
  std::int32_t Word = FRefCount.load(std::memory_order_acquire);
  for (;;) {
    if ((Word & kForwarded) != 0) {
      // The target was set before the mark; a mark being cleared may leave none for an instant.
      if (TPMSObject* Target = ForwardingTarget()) return Target->ChangeCount(ADelta);
      Word = FRefCount.load(std::memory_order_acquire);
      continue;
    }
    if (FRefCount.compare_exchange_weak(Word, Word + ADelta, std::memory_order_acq_rel,
                                        std::memory_order_acquire))
      break;
  }
  const std::int32_t Count = Word + ADelta;
  if (Count == 0) Destroy();
  return Count;
}

void TPMSObject::Destroy() {
  FRefCount.store(kDestroyingCount, std::memory_order_relaxed);
  delete this;
}

void TPMSObject::StartForwarding(TPMSObject& ATarget, std::int32_t AKeep) {
  ZCHECK(ForwardingTarget() == &ATarget);
  ATarget.ChangeCount(kTransferBias);
  const std::int32_t Held = FRefCount.exchange(kForwarded | AKeep, std::memory_order_acq_rel);
  ZCHECK((Held & kForwarded) == 0);
  ATarget.ChangeCount(Held - AKeep - kTransferBias);
}

void TPMSObject::StopForwarding() { FRefCount.fetch_and(~kForwarded, std::memory_order_acq_rel); }

} // namespace Zelmar
