#pragma once
// TMethod: a routine bound to an object, like a method pointer: two bound routines are "the
// same routine" when their code is the same, whatever object each is bound to.
// THandlerList: a list of such routines that other threads may attach to and detach from
// while it is fired.

#include <cstddef>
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
    FItems.push_back(AHandler);
  }
  // Removes the first entry with the same routine (the bound object is not compared).
  void Detach(const THandler& AHandler) {
    std::lock_guard Lock(FGuard);
    for (auto Item = FItems.begin(); Item != FItems.end(); ++Item)
      if (Item->SameRoutine(AHandler)) {
        FItems.erase(Item);
        return;
      }
  }
  std::size_t Count() const {
    std::lock_guard Lock(FGuard);
    return FItems.size();
  }
  // Calls ACall(handler) from the last entry to the first, reading each entry afresh and
  // outside the lock, so that a handler may detach itself (or attach) while it runs.
  template <class TCall> void FireBackward(TCall&& ACall) const {
    for (std::size_t Index = Count(); Index-- > 0;) {
      THandler Handler;
      if (!Read(Index, Handler)) continue;
      ACall(Handler);
    }
  }
  // The same from the first entry to the last.
  template <class TCall> void FireForward(TCall&& ACall) const {
    THandler Handler;
    for (std::size_t Index = 0; Read(Index, Handler); ++Index)
      ACall(Handler);
  }

private:
  bool Read(std::size_t AIndex, THandler& AHandler) const {
    std::lock_guard Lock(FGuard);
    if (AIndex >= FItems.size()) return false;
    AHandler = FItems[AIndex];
    return true;
  }

  mutable std::mutex FGuard; // the list's own; never held while a handler runs
  std::vector<THandler> FItems;
};

} // namespace Zelmar
