/*
 * A page base that holds a configurator reference and a root editor list. Refresh is delegated to
 * that list.
 */
#include "Configurator/Editors/EditorsForm.h"

#include "Configurator/Editors/Configurator.h"

namespace Zelmar {

TEditorsForm::TEditorsForm(TConfigurator& AConfigurator)
    : FConfigurator(AConfigurator), FEditors(std::make_unique<TEditorsList>()) {
  // The list is initialised here, before a page's Initialize registers editors, as PutEditor
  // requires.
  FEditors->Initialize(AConfigurator.Config());
}

bool TEditorsForm::GetTextFromPoint(std::uint32_t, TPoint, std::string& AText) {
  AText.clear();
  return false;
}

void TEditorsForm::Update() { FEditors->Update(); }

IControlSource& TEditorsForm::Controls() const { return FConfigurator.Controls(); }

} // namespace Zelmar
