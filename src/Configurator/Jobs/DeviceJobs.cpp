#include "Configurator/Jobs/DeviceJobs.h"

#include "Configurator/Communication/ConfigRead.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Jobs/UnitConnection.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/Sha256.h"

#include <chrono>
#include <utility>

namespace Zelmar::Jobs {

using namespace Communication;

namespace {

// The unit's configuration as it is now (AArea), kept as a backup of the unit's IMEI before
// anything overwrites it (where, as the user reads it, into AKept), or why it could not be kept.
// The backup of key ASpared is never pruned for it.
std::optional<TJournalMessage> KeepBackup(const TDevice& ADevice, IJobObserver& AObserver,
                                          const std::vector<std::uint8_t>& AArea,
                                          const std::string& ASpared = {},
                                          std::string* AKept = nullptr) {
  try {
    const TBackup Kept = Records()->KeepUnitConfiguration(
        ADevice.IMEI(), AArea, std::chrono::system_clock::now(), ASpared);
    if (AKept) *AKept = ShownBackup(Kept);
    AObserver.BackupKept(ShownBackup(Kept));
    return std::nullopt;
  } catch (const TBackupFailed& E) {
    return TJournalMessage(E.what());
  }
}

// The read of the unit's configuration that a backup keeps, its progress shown; AHeld keeps it.
TCommand* BackupRead(std::unique_ptr<TCommandGetConfig>& AHeld, IJobObserver& AObserver) {
  AHeld = std::make_unique<TCommandGetConfig>();
  AHeld->OnPersentComplete = [&AObserver](int APercent) { AObserver.Progress(APercent); };
  return AHeld.get();
}

} // namespace

// ---------------------------------------------------------------------------------------------

TCommand* TOneCommandJob::Next() {
  if (Over() || FStarted) return nullptr;
  FStarted = true;
  return &Command();
}

void TOneCommandJob::Ended(const TStepEnd& AEnd) {
  if (!AEnd.Ok) return FailStep(AEnd);
  Succeeded();
}

TIdentifyJob::TIdentifyJob() : TOneCommandJob(Zelmar::TJob::Read) { NotJournalled(); }

void TIdentifyJob::Succeeded() { Succeed({}); }

TReadJob::TReadJob(IJobObserver& AObserver, bool ACheck)
    : TOneCommandJob(Zelmar::TJob::Read), FRead(ACheck) {
  FRead.OnPersentComplete = [&AObserver](int APercent) { AObserver.Progress(APercent); };
  FRead.OnVerifyStarting = [&AObserver] { AObserver.Phase(TJobPhase::ReadCheck); };
}

void TReadJob::Succeeded() {
  FArea = FRead.Config();
  SetImage(Sha256Hex(FArea), TImageState::Read);
  Succeed({"Jobs", kReadDone});
}

// ---------------------------------------------------------------------------------------------

TWriteJob::TWriteJob(TDevice& ADevice, IJobObserver& AObserver, std::vector<std::uint8_t> AImage,
                     TWriteOptions AOptions)
    : TUnitJob(AOptions.DryRun ? Zelmar::TJob::Read : Zelmar::TJob::Write), FDevice(ADevice),
      FObserver(AObserver), FImage(std::move(AImage)), FOptions(std::move(AOptions)) {
  // The unit would take what a load of the same image corrects: such an image is never sent.
  FCorrections = FindCorrections(FImage);
  std::erase_if(FCorrections, [](const TCorrection& A) { return !A.Changes(); });
  if (!FCorrections.empty()) Fail({"Jobs", kUncorrectedImage});
  // The journal names the image the job was for, however far it came.
  if (!FOptions.DryRun) SetImage(Sha256Hex(FImage), TImageState::None);
}

TCommand* TWriteJob::Next() {
  if (Over()) return nullptr;
  switch (FStage) {
  case TStage::Backup:
    return BackupRead(FRead, FObserver);
  case TStage::Store:
    // What the write changes is put to the user before anything is sent; a no ends the job as a
    // cancel before the store, the unit as it was.
    if (!FChangesText.empty() && !std::exchange(FAsked, true) &&
        !FObserver.ConfirmWrite(FChanges, FChangesText)) {
      FStage = TStage::Done;
      FailStep(Cancelled());
      return nullptr;
    }
    FStore = std::make_unique<TCommandStoreConfig>(FImage);
    FStore->Verify = FOptions.Check;
    FStore->OnPersentComplete = [this](int APercent) { FObserver.Progress(APercent); };
    // The read-back begins once the unit has taken the last chunk: it holds the image now, and
    // the check says whether every byte arrived as sent.
    FStore->OnVerifyStarting = [this] {
      FChecking = true;
      FObserver.Phase(TJobPhase::WriteCheck);
    };
    // From the first chunk on, the unit may hold part of it: recorded as sent, unconfirmed.
    SetImage(Sha256Hex(FImage), TImageState::Unconfirmed);
    return FStore.get();
  case TStage::Done:
    break;
  }
  return nullptr;
}

void TWriteJob::Ended(const TStepEnd& AEnd) {
  if (FStage == TStage::Backup) {
    if (!AEnd.Ok) return FailStep(AEnd);
    if (FOptions.Imei && *FOptions.Imei != FDevice.IMEI())
      // Another unit was plugged in since its backups were listed.
      return Fail({"Jobs", kOtherUnit, {*FOptions.Imei, FDevice.IMEI()}});
    const std::vector<std::uint8_t> Area = FRead->Config();
    if (auto Why = KeepBackup(FDevice, FObserver, Area, FOptions.Spared)) return Fail(*Why);
    FStage = TStage::Store;
    FChanges = FindDifferences(Area, FImage);
    if (FOptions.DryRun) {
      FStage = TStage::Done;
      SetImage(Sha256Hex(Area), TImageState::Read);
      Succeed({"Jobs", kChangesFound, {std::to_string(FChanges.size())}});
      return;
    }
    if (Area == FImage) {
      // Nothing would change: the image read is the one the job was for, and none is sent.
      if (FOptions.SkipUnchanged) {
        FStage = TStage::Done;
        SetImage(Sha256Hex(Area), TImageState::Read);
        Succeed({"Jobs", kNothingToWrite});
      }
      return;
    }
    // Bytes that no setting shows would not be told by the settings: their count is.
    FChangesText = FChanges.empty()
                       ? DifferenceMessage(Tr("Jobs", kOnlyBytesDiffer), Area, FImage) + "\n"
                       : DiffText(FChanges);
    return;
  }
  FStage = TStage::Done;
  // Past the last chunk the unit has taken the whole image; only its check may be missing.
  if (AEnd.Ok || FChecking) SetImageState(TImageState::Confirmed);
  if (!AEnd.Ok) return FailStep(AEnd);
  Succeed({"Jobs", kWriteDone});
}

// ---------------------------------------------------------------------------------------------

TFirmwareJob::TFirmwareJob(TDevice& ADevice, IJobObserver& AObserver, TFirmwareFile AFirmware)
    : TUnitJob(Zelmar::TJob::Firmware), FDevice(ADevice), FObserver(AObserver),
      FFirmware(std::move(AFirmware)) {
  if (FFirmware.Bytes.empty()) Fail({"Device", kFirmwareEmpty});
  // The journal names the firmware the job was for, however far it came.
  SetImage(FFirmware.Sha256, TImageState::None);
}

TCommand* TFirmwareJob::Next() {
  if (Over()) return nullptr;
  switch (FStage) {
  case TStage::Identify:
    // The unit refuses a chunk beyond its firmware area only once all before it are written: a
    // file too large is refused before the first.
    FIdentify = std::make_unique<TCommand>();
    return FIdentify.get();
  case TStage::Backup:
    if (!FObserver.ConfirmFirmware(GatherFirmwareFacts(FFirmware, FDevice.IMEI(), FDevice.Version(),
                                                       FIdentify->DeviceInfo().FirmwareSize))) {
      NotJournalled();
      Stop(Cancelled());
      return nullptr;
    }
    return BackupRead(FRead, FObserver);
  case TStage::Store:
    FStore = std::make_unique<TCommandStoreFirmware>(FFirmware.Bytes);
    FStore->OnPersentComplete = [this](int APercent) { FObserver.Progress(APercent); };
    FStore->OnBeforeChecking = [this] {
      RefuseCancel(kFirmwareChecking);
      FObserver.Phase(TJobPhase::FirmwareCheck);
    };
    // From the first chunk on, the unit may hold part of it.
    FStoreBegan = true;
    SetImage(FFirmware.Sha256, TImageState::Unconfirmed);
    return FStore.get();
  case TStage::Done:
    break;
  }
  return nullptr;
}

void TFirmwareJob::Ended(const TStepEnd& AEnd) {
  if (!AEnd.Ok) {
    FStage = TStage::Done;
    return FailStep(AEnd);
  }
  switch (FStage) {
  case TStage::Identify: {
    // A unit that reports no size is not judged.
    const std::uint32_t Area = FIdentify->DeviceInfo().FirmwareSize;
    if (Area != 0 && FFirmware.Bytes.size() > Area)
      return Fail({"Jobs",
                   kFirmwareTooLarge,
                   {std::to_string(FFirmware.Bytes.size()), std::to_string(Area)}});
    FStage = TStage::Backup;
    return;
  }
  case TStage::Backup:
    if (auto Why = KeepBackup(FDevice, FObserver, FRead->Config(), {}, &FBackup)) return Fail(*Why);
    FStage = TStage::Store;
    return;
  case TStage::Store: {
    FStage = TStage::Done;
    // The unit has checked the whole firmware.
    SetImageState(TImageState::Confirmed);
    return Succeed({"Jobs", kFirmwareDone, {FFirmware.Name()}});
  }
  case TStage::Done:
    return;
  }
}

std::optional<TJournalMessage> TFirmwareJob::Aftermath() const {
  if (!FStoreBegan || !Over() || Outcome().Ok) return std::nullopt;
  return TJournalMessage("Jobs", kFirmwareInterrupted, {FBackup});
}

// ---------------------------------------------------------------------------------------------

TKeyJob::TKeyJob(int ASlot)
    : TOneCommandJob(Zelmar::TJob::Key), FSlot(ASlot),
      FRegister(static_cast<std::uint8_t>(ASlot - 1)) {}

void TKeyJob::Succeeded() { Succeed(KeyRegistered(FSlot)); } // its slot: the code is no record's

TEngineCheckJob::TEngineCheckJob() : TOneCommandJob(Zelmar::TJob::Engine) {}

void TEngineCheckJob::Succeeded() { Succeed({"Jobs", kEngineDone}); }

// ---------------------------------------------------------------------------------------------

namespace {

constexpr TCommandAcceleratorTuneMode kOrientations[TCalibrationJob::kSteps] = {
    tmTop, tmBottom, tmRight, tmLeft, tmFront, tmBack};

} // namespace

TCalibrationJob::TCalibrationJob() : TUnitJob(Zelmar::TJob::Calibration) {}

TCommandAcceleratorTuneMode TCalibrationJob::Mode() const {
  return FStep < kSteps ? kOrientations[FStep] : tmUnknown;
}

TCommand* TCalibrationJob::Next() {
  if (Over() || FStep >= kSteps) return nullptr;
  FTune = std::make_unique<TCommandAcceleratorTune>(Mode());
  return FTune.get();
}

void TCalibrationJob::Ended(const TStepEnd& AEnd) {
  if (!AEnd.Ok) return FailStep(AEnd);
  if (++FStep == kSteps) Succeed({"Jobs", kCalibrationDone});
}

} // namespace Zelmar::Jobs
