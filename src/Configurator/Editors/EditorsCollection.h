#pragma once
// An ordered set of editors that it owns, with a value-change event that relays the change
// events of all of them (the collection is the sender).

#include "Configurator/Editors/Editor.h"

namespace Zelmar {

class TEditorsCollection;
using TCollectionChangeEvent = TNotifyEvent<TEditorsCollection>;

class TEditorsCollection {
public:
  TEditorsCollection() = default;
  ~TEditorsCollection();
  TEditorsCollection(const TEditorsCollection&) = delete;
  TEditorsCollection& operator=(const TEditorsCollection&) = delete;

  int Count() const { return static_cast<int>(FList.size()); }
  TEditor& Item(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }
  // The editor added last, or none.
  TEditor* Editor() const { return FLastPutEditor; }
  // Takes the editor, makes it the last one and relays its change events.
  TEditor& Put(std::unique_ptr<TEditor> AEditor);

  void AttachValueChangeEvent(TCollectionChangeEvent AEvent) {
    FOnValueChangeEvents.Attach(AEvent);
  }
  void DetachValueChangeEvent(TCollectionChangeEvent AEvent) {
    FOnValueChangeEvents.Detach(AEvent);
  }

  // Updates every editor in the order they were added.
  void Update();

private:
  void Relay(TEditor& ASender);

  std::vector<std::unique_ptr<TEditor>> FList;
  TEditor* FLastPutEditor = nullptr;
  TNotifyEventList<TEditorsCollection> FOnValueChangeEvents;
};

} // namespace Zelmar
