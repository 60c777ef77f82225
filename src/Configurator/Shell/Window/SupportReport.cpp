#include "Configurator/Shell/Window/SupportReport.h"

#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Report.h"
#include "Configurator/Records/TrafficMask.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Utils/ModuleInfo.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/TrafficRing.h"

#include <QDate>
#include <QDir>

#include <chrono>
#include <system_error>

namespace Zelmar::Shell {

namespace {

// "zelmar720-report-<IMEI>-<date>.zip", without the IMEI when no unit was identified.
QString ReportFileName(const std::string& AImei, const QDate& ADate) {
  // Only what is safe in a file name: a unit without a sound IMEI is still reported on.
  QString Imei;
  for (const QChar Char : QString::fromStdString(AImei))
    if (Char.isLetterOrNumber() && Char.unicode() < 128) Imei += Char;
  return QString("zelmar720-report-%1%2.zip")
      .arg(Imei.isEmpty() ? QString() : Imei + "-", ADate.toString("yyyy-MM-dd"));
}

} // namespace

void SaveSupportReport(TWindowUser& AUser, const TConfigDocument& ADocument,
                       const TConfigAccessor& AConfig, const std::string& AImei) {
  // Proposed by the unit last identified and the day, so that reports of several units do not
  // overwrite each other.
  const QString Proposed = QDir(QString::fromStdString(ADocument.ConfigurationsFolder()))
                               .filePath(ReportFileName(AImei, QDate::currentDate()));
  const auto Chosen = AUser.ChooseFileToSave(TrQ("Window", "Отчёт для поддержки").toStdString(),
                                             Proposed.toStdString(), "zip|*.zip", "zip");
  if (!Chosen) return;
  const QString Path = QString::fromStdString(*Chosen);
  try {
    const auto& Image = AConfig.Data();
    TReportInputs Inputs{
        ProgramDescription(TModuleInfo::GetInstance().ModulePath(),
                           std::chrono::system_clock::now()),
        TTracer::GetInstance().FileName(),
        FormatTraffic(MaskPrivateTraffic(TChannelParser::Traffic().Snapshot())),
        TJobJournal::DefaultPath(), std::vector<std::uint8_t>(Image.begin(), Image.end())};
    TakeChosenRecords(Inputs);
    TDiagnosticReport(Inputs).Save(*Chosen);
  } catch (const std::system_error& E) {
    AUser.ShowMessage(mkError, QString(TrQ("Window", "Не удалось сохранить отчёт \"%1\": %2"))
                                   .arg(Path, QString::fromStdString(E.code().message())));
    return;
  } catch (const std::exception& E) {
    AUser.ShowMessage(mkError, QString::fromStdString(E.what()));
    return;
  }
  AUser.ShowMessage(mkSuccess, TrQ("Window", "Отчёт сохранён: ") + Path);
}

} // namespace Zelmar::Shell
