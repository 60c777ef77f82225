// Many units from the open document: the provisioning dialog, with the window's own connection
// let go meanwhile, so that its port can be one of the units'.

#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Dialogs/ProvisioningDialog.h"

namespace Zelmar::Shell {

using namespace Communication;

void TMainForm::ShowProvisioningDialog() {
  if (Busy()) return;
  CommitEdits();
  FAvailableCommPorts.Refresh();
  std::vector<TCommPortRef> Ports;
  for (int I = 0; I < FAvailableCommPorts.Count(); ++I)
    Ports.push_back(FAvailableCommPorts.Items(I));
  const TCommPortRef Held = FDevice.Port();
  FDevice.SetPort(nullptr);
  {
    TProvisioningDialog Dialog(this, std::move(Ports), FDocument.ImageForUnit(),
                               [this](const QString& AText) { return AgreesToStop(AText); });
    Dialog.exec();
  }
  if (Held) SelectCommPort(); // the port box still names it
  UpdateActions();
}

} // namespace Zelmar::Shell
