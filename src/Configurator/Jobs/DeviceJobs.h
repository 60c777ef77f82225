#pragma once
// The jobs with a unit. Each keeps its commands and the rules between them; see Job.h for how
// a front end drives one. A job's observer and device outlive it.

#include "Configurator/Catalogue/Corrections.h"
#include "Configurator/Catalogue/Differences.h"
#include "Configurator/Communication/CommandGetConfig.h"
#include "Configurator/Communication/CommandOneStep.h"
#include "Configurator/Communication/CommandStore.h"
#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/FirmwareFile.h"
#include "Configurator/Jobs/Job.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar::Jobs {

// A job of one command, which ends with it.
class TOneCommandJob : public TUnitJob {
protected:
  using TUnitJob::TUnitJob;
  Communication::TCommand* Next() override;
  void Ended(const TStepEnd& AEnd) override;
  // The command, which runs once; Succeeded takes its result.
  virtual Communication::TCommand& Command() = 0;
  virtual void Succeeded() = 0;

private:
  bool FStarted = false;
};

// Who the unit is: its firmware, modem and IMEI, then kept by the connection, and the size of
// its firmware area. Not journalled.
class TIdentifyJob : public TOneCommandJob {
public:
  TIdentifyJob();
  // The unit's firmware area in bytes; 0 when the unit does not tell.
  std::uint32_t FirmwareArea() const { return FIdentify.DeviceInfo().FirmwareSize; }

private:
  Communication::TCommand& Command() override { return FIdentify; }
  void Succeeded() override;
  Communication::TCommand FIdentify;
};

// The unit's configuration area; with ACheck read twice and compared.
class TReadJob : public TOneCommandJob {
public:
  TReadJob(IJobObserver& AObserver, bool ACheck = false);
  // The area as the unit gave it, once the job has succeeded.
  const std::vector<std::uint8_t>& Area() const { return FArea; }

private:
  Communication::TCommand& Command() override { return FRead; }
  void Succeeded() override;
  Communication::TCommandGetConfig FRead;
  std::vector<std::uint8_t> FArea;
};

struct TWriteOptions {
  bool Check = true; // read the image back and compare
  // A backup written back: spared when the unit's configuration is kept before the write, and
  // written only to the unit of Imei.
  std::string Spared;
  std::optional<std::string> Imei;
  // Everything but the store: the unit's configuration is read and kept, and the job tells what
  // the write would change (a read, for the journal).
  bool DryRun = false;
  // A unit that already holds the image byte for byte is not written: the job succeeds without
  // the store. Else the same image is stored again, as a script or a fleet's run expects.
  bool SkipUnchanged = false;
};

// An image into the unit: refused as a whole when a load would correct it; else the unit's
// configuration is read and kept as a backup, what the write changes is put to the observer, and
// the image stored and read back.
class TWriteJob : public TUnitJob {
public:
  TWriteJob(Communication::TDevice& ADevice, IJobObserver& AObserver,
            std::vector<std::uint8_t> AImage, TWriteOptions AOptions = {});
  Communication::TCommand* Next() override;
  void Ended(const TStepEnd& AEnd) override;
  const std::vector<std::uint8_t>& Image() const { return FImage; }
  // What a load would correct, when the job refused the image for it.
  const std::vector<TCorrection>& Corrections() const { return FCorrections; }
  // What the write changes (would change, in a dry run), the unit's area first; known once the
  // unit's configuration is read.
  const std::vector<TDifference>& Changes() const { return FChanges; }

private:
  enum class TStage { Backup, Store, Done };
  Communication::TDevice& FDevice;
  IJobObserver& FObserver;
  const std::vector<std::uint8_t> FImage;
  const TWriteOptions FOptions;
  std::vector<TCorrection> FCorrections;
  std::vector<TDifference> FChanges;
  std::string FChangesText; // empty when the unit holds the image byte for byte
  bool FAsked = false;      // the changes were put to the observer
  TStage FStage = TStage::Backup;
  std::unique_ptr<Communication::TCommandGetConfig> FRead;
  std::unique_ptr<Communication::TCommandStoreConfig> FStore;
  std::atomic<bool> FChecking{false};
};

// New firmware: refused when empty or larger than the unit's area; else the user confirms its
// facts, the unit's configuration is kept as a backup, the firmware stored and checked by the
// unit (which no cancel stops). A "no" ends the job cancelled, unjournalled: the unit was only
// asked who it is, which the journal does not keep either.
class TFirmwareJob : public TUnitJob {
public:
  TFirmwareJob(Communication::TDevice& ADevice, IJobObserver& AObserver, TFirmwareFile AFirmware);
  Communication::TCommand* Next() override;
  void Ended(const TStepEnd& AEnd) override;
  // Once chunks may have gone and the job did not succeed: the unit may lack working firmware.
  std::optional<TJournalMessage> Aftermath() const override;

private:
  enum class TStage { Identify, Backup, Store, Done };
  Communication::TDevice& FDevice;
  IJobObserver& FObserver;
  const TFirmwareFile FFirmware;
  TStage FStage = TStage::Identify;
  bool FStoreBegan = false;
  std::string FBackup; // the path of the configuration kept
  std::unique_ptr<Communication::TCommand> FIdentify;
  std::unique_ptr<Communication::TCommandGetConfig> FRead;
  std::unique_ptr<Communication::TCommandStoreFirmware> FStore;
};

// The code of the fob held to the reader, for key ASlot (1 to 10). The journal names the slot,
// never the code.
class TKeyJob : public TOneCommandJob {
public:
  explicit TKeyJob(int ASlot);
  int Slot() const { return FSlot; }
  std::string Key() const { return FRegister.Key(); }

private:
  Communication::TCommand& Command() override { return FRegister; }
  void Succeeded() override;
  const int FSlot;
  Communication::TCommandRegisterKey FRegister;
};

// The engine's idle speed, determined by the unit.
class TEngineCheckJob : public TOneCommandJob {
public:
  TEngineCheckJob();

private:
  Communication::TCommand& Command() override { return FCheck; }
  void Succeeded() override;
  Communication::TCommandCheckEngine FCheck;
};

// The accelerometer's six orientations, one request each; the user turns the board before each.
class TCalibrationJob : public TUnitJob {
public:
  static constexpr int kSteps = 6;
  TCalibrationJob();
  Communication::TCommand* Next() override;
  void Ended(const TStepEnd& AEnd) override;
  // The orientation the next (or running) request is for, and its number from 0.
  Communication::TCommandAcceleratorTuneMode Mode() const;
  int Step() const { return FStep; }

private:
  int FStep = 0;
  std::unique_ptr<Communication::TCommandAcceleratorTune> FTune;
};

} // namespace Zelmar::Jobs
