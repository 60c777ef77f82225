#pragma once
// TCommandStore: writes a block of bytes into the unit's memory in chunks of at most 64 bytes,
// each marked first, middle or last, one after the unit has acknowledged the one before,
// reporting progress. A subclass names the command byte, the unit address where the block
// starts and how many bytes to write. TCommandStoreConfig writes the configuration image into
// the configuration area and reads it back; TCommandStoreFirmware (below) writes firmware and
// has it checked.

#include "Configurator/Communication/Command.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Communication/ConfigRead.h"
#include "Hardware/Core/WhileTask.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Zelmar::Communication {

class TCommandStore : public TCommand {
public:
  // Keeps a copy of ASource.
  explicit TCommandStore(std::vector<std::uint8_t> ASource);
  ~TCommandStore() override;

  // Percent of the bytes to write acknowledged, after every chunk (on a framework thread).
  std::function<void(int APercent)> OnPersentComplete;

protected:
  // After the identification.
  virtual std::uint8_t GetStoreCommandId() const = 0;
  virtual std::uint32_t GetBaseAddress() const = 0;
  virtual std::uint32_t GetTotalSize() const = 0;
  std::uint32_t SourceSize() const { return static_cast<std::uint32_t>(FSource.size()); }
  const std::vector<std::uint8_t>& Source() const { return FSource; }

private:
  void StoreStarting(ITask& ASender, TTaskStartAction& AAction);
  void NextChunk(ITask& ASender, bool& AResult);
  void PrepareStore(ITask& ASender, TTaskStartAction& AAction);
  void StoreFinished(ITask& ASender, TTaskFinishAction& AAction);

  const std::vector<std::uint8_t> FSource;
  // The loop's own.
  std::size_t FPosition = 0;
  std::vector<std::uint8_t> FBuffer;
  TPacketSequence FSequenceIndicator = psNormal;
  std::uint32_t FSentBytes = 0;
  std::uint32_t FRemindedBytes = 0;
  std::uint32_t FToSend = 0; // what will really go out: the total, or less when the source ends
  TRef<TDeviceCommand> FStoreCommand;
  TRef<TWhileTask> FStoreTask;
};

// The line's checksum lets a damaged chunk through now and then, so after the write the area is
// read back (unless Verify is off) and compared with what was written, byte for byte. A
// difference fails the write with errorVerify and a message such as "Проверка записи не
// пройдена: с адреса 1234 отличаются 17 байт" (the address an offset into the area, see
// DifferenceMessage). Progress runs from 0 to 100 % for the write, then OnVerifyStarting tells
// that the read-back begins, and progress runs from 0 to 100 % again for it.
class TCommandStoreConfig : public TCommandStore {
public:
  explicit TCommandStoreConfig(std::vector<std::uint8_t> ASource);
  ~TCommandStoreConfig() override;

  // Set before the command starts.
  bool Verify = true;
  // The read-back is about to start (on a framework thread).
  std::function<void()> OnVerifyStarting;

protected:
  std::uint8_t GetStoreCommandId() const override;
  std::uint32_t GetBaseAddress() const override;
  std::uint32_t GetTotalSize() const override;

private:
  TConfigRead FReadBack;
};

// Writes a firmware file and then asks the unit to check it (a step of up to a minute per
// attempt, announced by OnBeforeChecking).
inline constexpr const char* kFirmwareEmpty = TrNoop("Device", "Файл прошивки пуст");

class TCommandStoreFirmware : public TCommandStore {
public:
  // An empty file is refused: std::invalid_argument("Файл прошивки пуст").
  explicit TCommandStoreFirmware(std::vector<std::uint8_t> ASource);
  ~TCommandStoreFirmware() override;

  // The check is about to start (on a framework thread).
  std::function<void()> OnBeforeChecking;

  // Once the check has started it runs to its end: a firmware written is always checked, and
  // its outcome told. Before that, as any command.
  void Cancel() override;

protected:
  std::uint8_t GetStoreCommandId() const override;
  std::uint32_t GetBaseAddress() const override;
  std::uint32_t GetTotalSize() const override;

private:
  void CheckStarting(ITask& ASender, TTaskStartAction& AAction);
  void CheckFinished(ITask& ASender, TTaskFinishAction& AAction);

  TRef<TDeviceCommand> FCheckCommand;
  std::mutex FCheckGuard;
  bool FChecking = false; // guarded
};

} // namespace Zelmar::Communication
