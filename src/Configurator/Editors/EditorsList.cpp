/*
 * Registers children with sequential Ids and initialises each over the list's image. State changes
 * are pushed down to every child.
 */
#include "Configurator/Editors/EditorsList.h"

namespace Zelmar {

void TEditorsList::PutEditor(std::unique_ptr<TEditor> AEditor) {
  ZCHECK(AEditor != nullptr);
  // Set before Put, so the first child gets Id 0 and the second Id 1.
  AEditor->FId = FEditors.Count();
  TEditor& Editor = FEditors.Put(std::move(AEditor));
  Editor.Initialize(Config());
}

void TEditorsList::SetState(TEditorState AState) {
  TEditor::SetState(AState);
  for (int i = 0; i < FEditors.Count(); ++i)
    FEditors.Item(i).SetState(AState);
}

void TEditorsList::Update() { FEditors.Update(); }

} // namespace Zelmar
