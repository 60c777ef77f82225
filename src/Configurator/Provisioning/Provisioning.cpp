#include "Configurator/Provisioning/Provisioning.h"

#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Records/TrafficMask.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Provisioning/UnitConnection.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Records/Sha256.h"
#include "Configurator/Records/Traffic.h"
#include "Configurator/Catalogue/ControlValues.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Protocol/ManagedLocalPort.h"
#include "Hardware/Utils/Tracer.h"

#include <atomic>
#include <iomanip>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace Zelmar {

using namespace Communication;

namespace {

// The number of the link the unit's port talks over; none when its port is gone.
std::optional<std::int32_t> LinkOf(const TDevice& ADevice) {
  const TRef<IManagedDevice> Device = ADevice.HardwareDevice();
  if (!Device) return std::nullopt;
  const TRef<IManagedPort> Port = Device->ParentPort();
  const auto* Local = dynamic_cast<const TManagedLocalPort*>(Port.Get());
  if (!Local) return std::nullopt;
  return Local->ChannelParser().Id();
}

// The unit's own traffic, as much of it as the process's record still holds, masked, kept for
// the support report, as every job with a unit keeps its own. A failure is traced: the unit's
// result stands.
void KeepUnitTraffic(const std::string& AImei, std::int32_t ALink) {
  try {
    std::vector<TTrafficChunk> Chunks = TChannelParser::Traffic().Snapshot();
    std::erase_if(Chunks, [ALink](const TTrafficChunk& AChunk) { return AChunk.Link != ALink; });
    if (Chunks.empty()) return;
    SaveTraffic(FormatTraffic(MaskPrivateTraffic(std::move(Chunks))), UnitTrafficPath(AImei));
  } catch (const std::exception& E) {
    TTracer::GetInstance().Trace(std::string("[Provisioning] traffic not kept: ") + E.what(),
                                 ttError);
  }
}

} // namespace

TProvisioning::TProvisioning(TProvisionPlan APlan, TEvents AEvents)
    : FPlan(std::move(APlan)), FEvents(std::move(AEvents)) {}

TProvisioning::~TProvisioning() {
  Cancel();
  Wait();
}

std::optional<std::size_t> TProvisioning::Add(const TCommPortRef& APort) {
  if (Cancelled()) return std::nullopt;
  std::size_t Unit = 0;
  {
    std::lock_guard Lock(FGuard);
    Unit = FOutcomes.size();
    FOutcomes.emplace_back();
  }
  try {
    FThreads.emplace_back([this, Unit, APort] { RunUnit(Unit, APort); });
  } catch (const std::system_error& E) {
    // No thread for it: the unit is told as failed, never silently left out.
    TUnitOutcome Outcome;
    Outcome.Unit = Unit;
    Outcome.Port = APort->Name();
    Outcome.Message = E.what();
    Finish(Outcome);
  }
  return Unit;
}

std::optional<TUnitOutcome> TProvisioning::Outcome(std::size_t AUnit) const {
  std::lock_guard Lock(FGuard);
  return AUnit < FOutcomes.size() ? FOutcomes[AUnit] : std::nullopt;
}

void TProvisioning::Finish(const TUnitOutcome& AOutcome) {
  {
    std::lock_guard Lock(FGuard);
    FOutcomes[AOutcome.Unit] = AOutcome;
  }
  try {
    if (FEvents.OnFinished) FEvents.OnFinished(AOutcome);
  } catch (const std::exception& E) {
    TTracer::GetInstance().Trace(std::string("[Provisioning] OnFinished: ") + E.what(), ttError);
  }
}

void TProvisioning::Cancel() { FCancel.Set(); }

std::vector<TUnitOutcome> TProvisioning::Wait() {
  for (std::thread& Thread : FThreads)
    if (Thread.joinable()) Thread.join();
  std::lock_guard Lock(FGuard);
  std::vector<TUnitOutcome> Result;
  for (const auto& Outcome : FOutcomes)
    if (Outcome) Result.push_back(*Outcome);
  return Result;
}

void TProvisioning::RunUnit(std::size_t AUnit, TCommPortRef APort) {
  TUnitOutcome Outcome;
  Outcome.Unit = AUnit;
  Outcome.Port = APort->Name();
  // Whatever goes wrong stays this unit's: nothing may leave its thread and end the others.
  try {
    Provision(Outcome, APort);
  } catch (const std::exception& E) {
    Outcome.Ok = false;
    Outcome.Message = E.what();
  } catch (...) {
    Outcome.Ok = false;
    Outcome.Message = Tr("Provisioning", "непредвиденная ошибка");
  }
  Finish(Outcome);
}

void TProvisioning::Provision(TUnitOutcome& AOutcome, const TCommPortRef& APort) {
  TUnitOutcome& Outcome = AOutcome;
  const std::size_t AUnit = Outcome.Unit;
  const auto Started = std::chrono::steady_clock::now();
  const auto Progress = [&](TUnitPhase APhase, int APercent) {
    if (!FEvents.OnProgress) return;
    try {
      FEvents.OnProgress(AUnit, APhase, APercent);
    } catch (const std::exception& E) {
      TTracer::GetInstance().Trace(std::string("[Provisioning] OnProgress: ") + E.what(), ttError);
    }
  };
  // The journal's record, once the unit is known: its image written, or read on a dry run.
  std::string Firmware, Sha256;
  TImageState ImageState = TImageState::None;
  // The outcome as the journal keeps it: apart from the language, and without the table's values.
  TJournalMessage Journalled;
  bool Known = false;
  std::optional<std::int32_t> Link; // the unit's own, in the traffic the process recorded
  {
    TUnitConnection Connection(FCancel);
    const auto Say = [&](bool AOk, const TJournalMessage& AMessage) {
      Outcome.Ok = AOk;
      Outcome.Message = ShownMessage(AMessage);
      Journalled = AMessage;
    };
    const auto Fail = [&](const std::string& AWhy) { Say(false, TJournalMessage(AWhy)); };
    [&] {
      Progress(TUnitPhase::upConnecting, 0);
      try {
        Connection.Device().SetPort(APort);
      } catch (const TDeviceError& E) {
        return Fail(E.what());
      }
      Progress(TUnitPhase::upIdentifying, 0);
      TCommand Identify;
      if (!Connection.Run(Identify)) return Fail(Connection.Error());
      Outcome.Imei = Connection.Device().IMEI();
      if (FPlan.IdentifyOnly) {
        Outcome.Ok = true;
        return;
      }
      Firmware = Connection.Device().Version();
      Known = true;
      Link = LinkOf(Connection.Device());
      const TCarRow* Row = nullptr;
      if (FPlan.Cars) {
        Row = FPlan.Cars->Find(Outcome.Imei);
        if (!Row)
          return Say(
              false,
              {"Provisioning", TrNoop("Provisioning", "IMEI %1 нет в таблице"), {Outcome.Imei}});
      }
      // Before anything is written, or even read: a refused value fails the unit here.
      TImage Image;
      try {
        Image = UnitImage(FPlan.Template, Row);
      } catch (const TRowValueError& E) {
        Fail(std::string(E.what()) + Tr("Provisioning", "; устройство не изменено"));
        // The value may be a phone number or a code: the journal, which support receives, names
        // the setting only.
        Journalled = {"Provisioning",
                      TrNoop("Provisioning", "%1: значение из таблицы не принято (в журнал оно "
                                             "не пишется); устройство не изменено"),
                      {E.Setting}};
        return;
      }
      Progress(TUnitPhase::upReading, 0);
      TCommandGetConfig Read;
      Read.OnPersentComplete = [&](int APercent) { Progress(TUnitPhase::upReading, APercent); };
      if (!Connection.Run(Read)) return Fail(Connection.Error());
      const TImage Area = Read.Config();
      try {
        TBackupStore Store;
        Outcome.Backup =
            KeepUnitConfiguration(Store, Outcome.Imei, Area, std::chrono::system_clock::now()).Path;
      } catch (const TBackupFailed& E) {
        return Fail(E.what());
      }
      if (FPlan.DryRun) {
        Sha256 = Sha256Hex(Area);
        ImageState = TImageState::Read;
        Outcome.Changes = FindDifferences(Area, Image); // the unit's area first
        return Say(true, {"Provisioning",
                          TrNoop("Provisioning", "Изменится настроек: %1"),
                          {std::to_string(Outcome.Changes.size())}});
      }
      // From the first chunk on the unit may hold part of it: sent, not confirmed.
      Sha256 = Sha256Hex(Image);
      ImageState = TImageState::Unconfirmed;
      TCommandStoreConfig Store(Image);
      Store.Verify = FPlan.Verify;
      std::atomic<bool> Verifying{false};
      Store.OnVerifyStarting = [&] { Verifying = true; };
      Store.OnPersentComplete = [&](int APercent) {
        Progress(Verifying ? TUnitPhase::upVerifying : TUnitPhase::upWriting, APercent);
      };
      Progress(TUnitPhase::upWriting, 0);
      const bool Written = Connection.Run(Store);
      // Past the last chunk the unit has taken the whole image; only its check may be missing.
      if (Verifying || Written) ImageState = TImageState::Confirmed;
      if (!Written)
        return Verifying
                   ? Say(false,
                         {"Provisioning",
                          TrNoop("Provisioning", "Конфигурация записана, но не проверена: %1"),
                          {Connection.Error()}})
                   : Fail(Connection.Error());
      Say(true, {"Cli", TrNoop("Cli", "Конфигурация успешно записана")});
    }();
  } // the port is given back before the unit counts as ended
  Outcome.Time = std::chrono::steady_clock::now() - Started;
  if (Known) {
    try {
      TJobJournal().Append({std::chrono::system_clock::now(), Outcome.Imei, Firmware,
                            FPlan.DryRun ? TJob::Read : TJob::Write, Outcome.Ok, Journalled, Sha256,
                            ImageState});
    } catch (const std::exception& E) {
      TTracer::GetInstance().Trace(std::string("[Provisioning] journal: ") + E.what(), ttError);
    }
    if (Link) KeepUnitTraffic(Outcome.Imei, *Link);
  }
  Progress(TUnitPhase::upDone, 100);
}

namespace {

std::string CsvField(const std::string& AText) {
  if (AText.find_first_of(",\"\n\r") == std::string::npos) return AText;
  std::string Result = "\"";
  for (char C : AText) {
    if (C == '"') Result += '"';
    Result += C;
  }
  return Result + "\"";
}

} // namespace

std::string ProvisionReport(const std::vector<TUnitOutcome>& AOutcomes) {
  std::ostringstream Text;
  Text << "port,IMEI,result,seconds,message,backup\n";
  for (const TUnitOutcome& O : AOutcomes)
    Text << CsvField(O.Port) << ',' << O.Imei << ',' << (O.Ok ? "ok" : "failed") << ','
         << std::fixed << std::setprecision(1) << O.Time.count() << ',' << CsvField(O.Message)
         << ',' << CsvField(O.Backup) << '\n';
  return Text.str();
}

} // namespace Zelmar
