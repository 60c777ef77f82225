#pragma once
// Change events of editors and collections: lists of (routine, bound object) pairs.
// Attach appends; detach removes the first entry with the same routine (the object is not
// compared); firing runs from the last attached to the first, over a copy of the list, since
// a handler may refresh its page and attach or detach handlers meanwhile.

#include <vector>

namespace Zelmar {

template <class TSender> struct TNotifyEvent {
  using TCode = void (*)(void* AData, TSender& ASender);

  TCode Code = nullptr; // the routine; one per method, so it identifies the method
  void* Data = nullptr; // the bound object

  // The event that calls AObject->*AMethod(sender).
  template <auto AMethod, class TObject> static TNotifyEvent Of(TObject* AObject) {
    return {&Trampoline<AMethod, TObject>, AObject};
  }

  // The event that calls AObject->Update(), whoever the sender.
  template <class TObject> static TNotifyEvent UpdateOf(TObject* AObject) {
    return {&UpdateTrampoline<TObject>, AObject};
  }

  void operator()(TSender& ASender) const { Code(Data, ASender); }

private:
  template <auto AMethod, class TObject> static void Trampoline(void* AData, TSender& ASender) {
    (static_cast<TObject*>(AData)->*AMethod)(ASender);
  }
  template <class TObject> static void UpdateTrampoline(void* AData, TSender&) {
    static_cast<TObject*>(AData)->Update();
  }
};

template <class TSender> class TNotifyEventList {
public:
  // A handler without code is ignored.
  void Attach(TNotifyEvent<TSender> AEvent) {
    if (AEvent.Code) FEvents.push_back(AEvent);
  }

  void Detach(TNotifyEvent<TSender> AEvent) {
    for (auto It = FEvents.begin(); It != FEvents.end(); ++It)
      if (It->Code == AEvent.Code) {
        FEvents.erase(It);
        return;
      }
  }

  void Fire(TSender& ASender) const {
    const std::vector<TNotifyEvent<TSender>> Events = FEvents;
    for (auto It = Events.rbegin(); It != Events.rend(); ++It)
      (*It)(ASender);
  }

  std::size_t Count() const { return FEvents.size(); }

private:
  std::vector<TNotifyEvent<TSender>> FEvents;
};

} // namespace Zelmar
