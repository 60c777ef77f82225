// The unit against the document: the unit's configuration read as any read is (progress,

#include "Configurator/Shell/Controls/QtTranslations.h"
// cancel, its journal line), then the settings that differ, of which the user takes some into
// the document.

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Shell/Window/MainForm.h"
#include "Configurator/Shell/Dialogs/UnitDiffDialog.h"

#include <memory>

namespace Zelmar::Shell {

using namespace Communication;

void TMainForm::CompareWithUnit() {
  BeginJob(TJob::Read);
  auto& Read = FCommands.Hold(std::make_unique<TCommandGetConfig>());
  BindProgress(Read.OnPersentComplete);
  auto Unit = std::make_shared<std::vector<std::uint8_t>>();
  Read.OnSuccessful = [this, &Read, Unit] {
    std::vector<std::uint8_t> Bytes = Read.Config();
    Send([this, &Bytes, Unit] {
      if (FJob) FJob->Sha256 = Sha256Hex(Bytes);
      // The journal's line, as a read's; the dialog, not a box, follows.
      JobSucceeded({"Window", TrNoop("Window", "Конфигурация успешно вычитана")}, true);
      *Unit = std::move(Bytes);
    });
  };
  // Shown once the read has ended and is journalled: a dialog held open must not hold the job.
  StartCommand(Read, [this, Unit] {
    EndJob(true);
    CommandEnded();
    ShowUnitDifferences(*Unit);
  });
}

void TMainForm::ShowUnitDifferences(const std::vector<std::uint8_t>& AUnit) {
  CommitEdits();
  const std::vector<std::uint8_t> Document = FDocument.ImageForUnit();
  TUnitDiffDialog Dialog(this, CompareImages(Document, AUnit), Document);
  if (Dialog.exec() != QDialog::Accepted || !Dialog.AnyTaken()) return;
  // One change of the document, the pages refreshed: what the mixture makes unsound (a value
  // its new neighbour forbids) is corrected, and the notice says so.
  DocumentAction([this, &Dialog] { FDocument.LoadImage(Dialog.Result()); });
}

} // namespace Zelmar::Shell
