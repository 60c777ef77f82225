#pragma once
// TMethod: a routine bound to an object, like a method pointer: two bound routines are "the
// same routine" when their code is the same, whatever object each is bound to.
// THandlerList: a list of such routines that other threads may attach to and detach from
// while it is fired.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace Zelmar {

template <class... TArgs> class TMethod {
public:
  using TCode = void (*)(void* AObject, TArgs... AArgs);

  TMethod() = default;
  TMethod(TCode ACode, void* AObject) : FCode(ACode), FObject(AObject) {}
  // Binds the member function AMethod of TObject to AObject:
  // TMethod<ITask&>::Of<&TView::TaskChanged>(this).
  template <auto AMethod, class TObject> static TMethod Of(TObject* AObject) {
    return TMethod(
        [](void* AObj, TArgs... AArgs) { (static_cast<TObject*>(AObj)->*AMethod)(AArgs...); },
        AObject);
  }

  explicit operator bool() const { return FCode != nullptr; }
  void operator()(TArgs... AArgs) const { FCode(FObject, AArgs...); }
  bool SameRoutine(const TMethod& AOther) const { return FCode == AOther.FCode; }
  void* Object() const { return FObject; }

private:
  TCode FCode = nullptr;
  void* FObject = nullptr;
};

template <class... TArgs> class THandlerList {
public:
  using THandler = TMethod<TArgs...>;

  // Appends AHandler; an unassigned one is ignored. The same handler may be attached twice.
  void Attach(const THandler& AHandler) {
    if (!AHandler) return;
    std::lock_guard Lock(FGuard);
    FItems.push_back({AHandler, ++FLastSerial});
  }
  // Removes the first entry with the same routine (the bound object is not compared).
  void Detach(const THandler& AHandler) {
    std::lock_guard Lock(FGuard);
    for (auto Item = FItems.begin(); Item != FItems.end(); ++Item)
      if (Item->Handler.SameRoutine(AHandler)) {
        FItems.erase(Item);
        return;
      }
  }
  std::size_t Count() const {
    std::lock_guard Lock(FGuard);
    return FItems.size();
  }
  // Calls ACall(handler) from the last entry to the first. Each entry is looked up afresh and
  // called outside the lock, so handlers may attach and detach (themselves or others) while
  // the list fires: every entry attached when the firing began runs at most once, one
  // detached before its turn does not run, and one attached meanwhile waits for the next.
  template <class TCall> void FireBackward(TCall&& ACall) const {
    std::uint64_t Below = Serial() + 1;
    for (THandler Handler; NextBelow(Below, Handler);)
      ACall(Handler);
  }
  // The same from the first entry to the last.
  template <class TCall> void FireForward(TCall&& ACall) const {
    const std::uint64_t Last = Serial();
    std::uint64_t Above = 0;
    for (THandler Handler; NextAbove(Above, Last, Handler);)
      ACall(Handler);
  }

private:
  // Entries keep the order attached, and so do their serial numbers, which are never reused:
  // a firing walks by serial number, immune to entries shifting under it.
  struct TEntry {
    THandler Handler;
    std::uint64_t Serial;
  };

  std::uint64_t Serial() const {
    std::lock_guard Lock(FGuard);
    return FLastSerial;
  }
  // The last entry with a serial below ABelow; ABelow becomes its serial.
  bool NextBelow(std::uint64_t& ABelow, THandler& AHandler) const {
    std::lock_guard Lock(FGuard);
    for (auto Item = FItems.rbegin(); Item != FItems.rend(); ++Item)
      if (Item->Serial < ABelow) {
        ABelow = Item->Serial;
        AHandler = Item->Handler;
        return true;
      }
    return false;
  }
  // The first entry with a serial above AAbove, up to ALast; AAbove becomes its serial.
  bool NextAbove(std::uint64_t& AAbove, std::uint64_t ALast, THandler& AHandler) const {
    std::lock_guard Lock(FGuard);
    for (const TEntry& Item : FItems)
      if (Item.Serial > AAbove && Item.Serial <= ALast) {
        AAbove = Item.Serial;
        AHandler = Item.Handler;
        return true;
      }
    return false;
  }

  mutable std::mutex FGuard; // the list's own; never held while a handler runs
  std::vector<TEntry> FItems;
  std::uint64_t FLastSerial = 0;
};

} // namespace Zelmar
