#pragma once
// An editor binds one setting of the configuration image (an accessor at a fixed address) to
// the controls that show it.
//
// Value flow: GetValue always re-reads the image. SetValue converts the value into the
// accessor, stores it, raises the change event only when the image really changed, and then
// Update shows the stored value again. A control's change event runs VisualEditorChange, which
// calls SetValue only when the control differs from the image.

#include "Common/Check.h"
#include "Configurator/Controls/Controls.h"
#include "Configurator/Core/Accessors.h"
#include "Configurator/Editors/NotifyEvent.h"
#include "Configurator/Editors/Variant.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Zelmar {

using TEditorState = std::uint8_t;
inline constexpr TEditorState esHidden = 1 << 0;
inline constexpr TEditorState esDisabled = 1 << 1;
inline constexpr TEditorState esHighlighted = 1 << 2; // no editor sets or tests it

class TEditor;
using TEditorChangeEvent = TNotifyEvent<TEditor>;

// Shows an editor's state on one of its controls: hidden or shown, disabled or enabled.
inline void ApplyState(IControl& AControl, TEditorState AState) {
  AControl.SetVisible((AState & esHidden) == 0);
  AControl.SetEnabled((AState & esDisabled) == 0);
}

class TEditor {
public:
  TEditor(std::string ACaption, IControl* AVisualEditor, TAddress AAddress);
  virtual ~TEditor();
  TEditor(const TEditor&) = delete;
  TEditor& operator=(const TEditor&) = delete;

  int Id() const { return FId; }
  const std::string& Caption() const { return FCaption; }
  TAddress Address() const { return FAddress; }
  // Where the editor's value lies in the image; none for an editor without an accessor.
  TLocation Location() const { return FAccessor ? FAccessor->Location(FAddress) : TLocation{}; }
  TEditorState State() const { return FState; }
  IControl* VisualEditor() const { return FVisualEditor; }

  bool Enabled() const { return (FState & esDisabled) == 0; }
  void SetEnabled(bool AEnabled);

  virtual std::string GetHint();
  virtual TVariant GetValue();
  virtual void SetValue(const TVariant& AValue);
  virtual void SetState(TEditorState AState);
  virtual void VisualEditorChange(IControl& ASender);
  virtual void VisualEditorValidate(IControl& ASender, const std::string& ADisplayValue,
                                    std::string& AErrorText, bool& AError);
  virtual std::unique_ptr<TAccessor> CreateAccessor();
  virtual void Initialize(TConfigAccessor& AConfig);
  virtual void Update() = 0;

  void AttachOnChangeEvent(TEditorChangeEvent AOnChangeEvent) {
    FOnChangeEvents.Attach(AOnChangeEvent);
  }
  void DetachOnChangeEvent(TEditorChangeEvent AOnChangeEvent) {
    FOnChangeEvents.Detach(AOnChangeEvent);
  }

protected:
  // Stores the accessor's value; raises the change event when the image changed.
  void StoreValue();
  void NotifyChange() { FOnChangeEvents.Fire(*this); }

  // The accessor (asserted to exist) as the kind the editor created.
  template <class T> T& AccessorAs() {
    auto* Accessor = dynamic_cast<T*>(FAccessor.get());
    ZCHECK(Accessor != nullptr);
    return *Accessor;
  }
  // The control, asserted to be of the kind the editor needs.
  template <class T> T& ControlAs(IControl* AControl) {
    auto* Control = dynamic_cast<T*>(AControl);
    ZCHECK(Control != nullptr);
    return *Control;
  }
  // Routes a control's change event to AHandler; the editor detaches it when destroyed.
  void Subscribe(IControl& AControl, TControlEvent AHandler);
  // Routes a control's change event to VisualEditorChange.
  void SubscribeChange(IControl& AControl);

  TConfigAccessor& Config();

  int FId = 0;
  std::string FCaption;
  TConfigAccessor* FConfig = nullptr;
  TAddress FAddress;
  std::unique_ptr<TAccessor> FAccessor;
  TEditorState FState = 0;
  IControl* FVisualEditor;

private:
  friend class TEditorsList; // sets FId at registration

  TNotifyEventList<TEditor> FOnChangeEvents;
  std::vector<IControl*> FSubscribed;
};

// Runs a block with a flag set, clearing it however the block ends.
// Refreshes AOwner (a page or a composite editor) whenever one of AEditors changes the image,
// so that its enabling rules follow the values they depend on.
template <class TOwner>
void UpdateWhenChanged(TOwner* AOwner, std::initializer_list<TEditor*> AEditors) {
  for (TEditor* Editor : AEditors)
    Editor->AttachOnChangeEvent(TEditorChangeEvent::UpdateOf(AOwner));
}

class TFlagGuard {
public:
  explicit TFlagGuard(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TFlagGuard() { FFlag = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& FFlag;
};

// Runs a block with a control's change event detached, attaching it again however it ends.
class TChangeEventDetached {
public:
  explicit TChangeEventDetached(IControl& AControl)
      : FControl(AControl), FHandler(AControl.OnChange()) {
    FControl.SetOnChange({});
  }
  ~TChangeEventDetached() { FControl.SetOnChange(std::move(FHandler)); }
  TChangeEventDetached(const TChangeEventDetached&) = delete;
  TChangeEventDetached& operator=(const TChangeEventDetached&) = delete;

private:
  IControl& FControl;
  TControlEvent FHandler;
};

} // namespace Zelmar
