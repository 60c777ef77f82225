#pragma once
// Application commands of one request after the identification: the engine check, the
// accelerometer calibration of one orientation, key registration. TCommandOneStep builds the
// step afresh each time it starts (a fresh packet identifier) and turns a failure into the
// command's error code; a subclass may read the reply.

#include "Configurator/Communication/Command.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmar::Communication {

class TCommandOneStep : public TCommand {
public:
  ~TCommandOneStep() override;

protected:
  // ARequest: the request body; AReply: the expected reply's command byte; ATimeout: ms after
  // the write; ADefault: the code of a failure without a negative reply. One attempt.
  TCommandOneStep(std::vector<std::uint8_t> ARequest, std::uint8_t AReply, std::int32_t ATimeout,
                  TDeviceErrorCode ADefault);
  // The step succeeded with AReply; nothing here.
  virtual void Succeeded(const IPacket& AReply);

private:
  void PrepareStep(ITask& ASender, TTaskStartAction& AAction);
  void StepFinished(ITask& ASender, TTaskFinishAction& AAction);

  const std::vector<std::uint8_t> FRequest;
  const std::uint8_t FReply;
  const std::int32_t FTimeout;
  const TDeviceErrorCode FDefault;
  TRef<TDeviceCommand> FStep;
};

// "Холостые обороты двигателя": the unit determines the engine's idle speed.
class TCommandCheckEngine : public TCommandOneStep {
public:
  TCommandCheckEngine();
};

enum class TCommandAcceleratorTuneMode : std::uint8_t {
  tmUnknown,
  tmTop,
  tmBottom,
  tmRight,
  tmLeft,
  tmFront,
  tmBack
};
using enum TCommandAcceleratorTuneMode;

// One orientation of the accelerometer calibration (the side up: its ordinal is sent).
class TCommandAcceleratorTune : public TCommandOneStep {
public:
  // tmUnknown is a programming error.
  explicit TCommandAcceleratorTune(TCommandAcceleratorTuneMode AMode);
  TCommandAcceleratorTuneMode Mode() const { return FMode; }

private:
  const TCommandAcceleratorTuneMode FMode;
};

// Reads the next fob presented to the unit's reader into key slot AKeyId (0..9).
class TCommandRegisterKey : public TCommandOneStep {
public:
  explicit TCommandRegisterKey(std::uint8_t AKeyId);

  std::uint8_t KeyId() const { return FKeyId; }
  // The fob's code as upper-case hexadecimal (12 digits for 6 bytes); empty until read.
  std::string Key() const;
  // Also tells the unit to stop reading (a stop request queued behind the command).
  void Cancel() override;

protected:
  void Succeeded(const IPacket& AReply) override;

private:
  const std::uint8_t FKeyId;
  mutable std::mutex FKeyGuard;
  std::string FKey; // guarded
};

} // namespace Zelmar::Communication
