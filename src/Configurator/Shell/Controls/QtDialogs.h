#pragma once
// The window's modal dialogs as IDialog: a QDialog with controls of its own, found by name like
// the window's.

#include "Configurator/Shell/Controls/QtControls.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Zelmar {

class TQtDialog : public IDialog {
public:
  TQtDialog();
  ~TQtDialog() override;

  IControlSource& Controls() override { return *FControls; }
  TQtControls& QtControls() { return *FControls; }
  QDialog& Dialog() { return *FDialog; }

  // Centred on the active window, with ACaption, until the user accepts or cancels.
  bool Execute(const std::string& ACaption) override;

  // Runs each time Execute starts.
  void SetOnExecute(std::function<void()> AHandler) { FOnExecute = std::move(AHandler); }
  // Acts in place of the user once the dialog shows; whatever it leaves open is cancelled.
  void SetScript(TQtDialogScript AScript) { FScript = std::move(AScript); }

private:
  void CentreOnActiveWindow();

  // Declared first, destroyed last: the dialog takes its widgets along, the adapters go quiet.
  std::unique_ptr<TQtControls> FControls;
  std::unique_ptr<QDialog> FDialog;
  std::function<void()> FOnExecute;
  TQtDialogScript FScript;
};

// The editor of an output action: the push button "Type" in the symbol font "Pulse", the spin
// edits "TurnOnDelay", "PulseTime", "FrontTime" (seconds, shown with " с.") and "PulseCount",
// the buttons "Применить" (default; object name "Apply") and "Отмена" ("Cancel").
std::unique_ptr<TQtDialog> CreateOutputActionDialog();

} // namespace Zelmar
