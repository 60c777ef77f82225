// The window's diagnostic bundle for support: what the command line's report gathers, with this
// process's own traffic with the unit and the open document.

#include "Configurator/Communication/TrafficMask.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Report.h"
#include "Configurator/Shell/MainForm.h"
#include "Configurator/Shell/QtTranslations.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Utils/ModuleInfo.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/TrafficRing.h"

#include <chrono>
#include <system_error>

namespace Zelmar::Shell {

void TMainForm::SaveReport() {
  CommitEdits(); // the document as the user sees it, with what is still being typed
  const auto Chosen = FUser.ChooseFileToSave(TrQ("Window", "Отчёт для поддержки").toStdString(),
                                             FDocument.ConfigurationsFolder(), "zip|*.zip", "zip");
  if (!Chosen) return;
  const QString Path = QString::fromStdString(*Chosen);
  try {
    const auto& Image = FConfig.Data();
    const TReportInputs Inputs{
        ProgramDescription(TModuleInfo::GetInstance().ModulePath(),
                           std::chrono::system_clock::now()),
        TTracer::GetInstance().FileName(),
        FormatTraffic(Communication::MaskPrivateTraffic(TChannelParser::Traffic().Snapshot())),
        TJobJournal::DefaultPath(), std::vector<std::uint8_t>(Image.begin(), Image.end())};
    TDiagnosticReport(Inputs).Save(*Chosen);
  } catch (const std::system_error& E) {
    ShowMessageBox(mkError, QString(TrQ("Window", "Не удалось сохранить отчёт \"%1\": %2"))
                                .arg(Path, QString::fromStdString(E.code().message())));
    return;
  } catch (const std::exception& E) {
    ShowMessageBox(mkError, QString::fromStdString(E.what()));
    return;
  }
  ShowMessageBox(mkSuccess, TrQ("Window", "Отчёт сохранён: ") + Path);
}

} // namespace Zelmar::Shell
