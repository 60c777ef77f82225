#pragma once
// A composite editor: an editor made of child editors, with no control and no accessor of its
// own. A child's Id is its position in the list, so composites register their children in a
// fixed order and pick each child's control and address by it.

#include "Configurator/Editors/EditorsCollection.h"

namespace Zelmar {

class TEditorsList : public TEditor {
public:
  explicit TEditorsList(std::string ACaption = {}) : TEditor(std::move(ACaption), nullptr, 0) {}

  TEditorsCollection& Editors() { return FEditors; }
  // The child registered last, or none.
  TEditor* Editor() const { return FEditors.Editor(); }

  // Registers a child: its Id becomes the current count, the collection takes it, and it is
  // initialised over this list's image. The list must be initialised itself.
  virtual void PutEditor(std::unique_ptr<TEditor> AEditor);
  template <class T> T* Put(std::unique_ptr<T> AEditor) {
    T* Editor = AEditor.get();
    PutEditor(std::move(AEditor));
    return Editor;
  }
  // Creates a child from its arguments and registers it.
  template <class T, class... TArgs> T* Add(TArgs&&... AArgs) {
    return Put(std::make_unique<T>(std::forward<TArgs>(AArgs)...));
  }

  // Applies the state to the list and to every child.
  void SetState(TEditorState AState) override;
  void Update() override;

private:
  TEditorsCollection FEditors;
};

} // namespace Zelmar
