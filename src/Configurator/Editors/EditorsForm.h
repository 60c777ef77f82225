#pragma once
// The base of every configuration page: the page's editors in one list, its defaults and the
// enabling rules it recomputes after each refresh. A page is built by TConfigurator::GetForm,
// which constructs it and then runs Initialize, where the page creates and registers its editors.

#include "Configurator/Controls/ControlSource.h"
#include "Configurator/Editors/EditorsList.h"

#include <cstdint>

namespace Zelmar {

class TConfigurator;

class TEditorsForm {
public:
  explicit TEditorsForm(TConfigurator& AConfigurator);
  virtual ~TEditorsForm() = default;
  TEditorsForm(const TEditorsForm&) = delete;
  TEditorsForm& operator=(const TEditorsForm&) = delete;

  virtual void Initialize() = 0;
  // The text under a screen point, for pages that show tables; none by default.
  virtual bool GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText);
  // Refreshes every editor in registration order; pages then recompute their enabled states.
  virtual void Update();
  // Writes the page's factory defaults through its editors.
  virtual void MakeAsDefault() = 0;

  TConfigurator& Configurator() const { return FConfigurator; }
  TEditorsList& Editors() const { return *FEditors; }
  // The editor registered last, or none.
  TEditor* Editor() const { return FEditors->Editor(); }

protected:
  // Registers an editor on the page; returns it for the page's named member.
  template <class T> T* Put(std::unique_ptr<T> AEditor) {
    return FEditors->Put(std::move(AEditor));
  }
  // Creates an editor from its arguments and registers it.
  template <class T, class... TArgs> T* Add(TArgs&&... AArgs) {
    return Put(std::make_unique<T>(std::forward<TArgs>(AArgs)...));
  }
  IControlSource& Controls() const;

private:
  TConfigurator& FConfigurator;
  std::unique_ptr<TEditorsList> FEditors;
};

} // namespace Zelmar
