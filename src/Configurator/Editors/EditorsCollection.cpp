/*
 * Owns editors in the order they were put. Each editor's change event is hooked to Relay, so a
 * change in any editor fires the collection's event with the collection as sender. The destructor
 * unhooks each editor before freeing it.
 */
#include "Configurator/Editors/EditorsCollection.h"

namespace Zelmar {

TEditorsCollection::~TEditorsCollection() {
  // Last created, first freed.
  while (!FList.empty()) {
    // Detach matches by routine only, so it removes one Relay entry from this editor.
    FList.back()->DetachOnChangeEvent(TEditorChangeEvent::Of<&TEditorsCollection::Relay>(this));
    FList.pop_back();
  }
}

TEditor& TEditorsCollection::Put(std::unique_ptr<TEditor> AEditor) {
  ZCHECK(AEditor != nullptr);
  FList.push_back(std::move(AEditor));
  FLastPutEditor = FList.back().get();
  FLastPutEditor->AttachOnChangeEvent(TEditorChangeEvent::Of<&TEditorsCollection::Relay>(this));
  return *FLastPutEditor;
}

void TEditorsCollection::Update() {
  for (std::size_t i = 0; i < FList.size(); ++i)
    FList[i]->Update();
}

void TEditorsCollection::Relay(TEditor&) { FOnValueChangeEvents.Fire(*this); }

} // namespace Zelmar
