#pragma once
// TCommand: the base of every application command. A command is a small program of device
// commands in three blocks run one after another on the unit: the pre-block holds the
// identification (so every command knows the unit's areas first), the main block the command's
// own steps, the post-block what a subclass adds after them. A command runs once.
//
// Threads: Start and Cancel come from the connection's caller; every step handler, the end and
// OnSuccessful run on the framework's threads.

#include "Configurator/Communication/DeviceDefinitions.h"
#include "Hardware/Core/TaskBlock.h"
#include "Hardware/Protocol/DeviceCommand.h"
#include "Hardware/Protocol/ManagedDevice.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

namespace Zelmar::Communication {

class TDevice;

class TCommand {
public:
  TCommand();
  // Waits for a handler of the command running on a framework thread to end (none starts
  // afterwards), so a command may go once it has ended or its port has failed; never from
  // inside one of its own notifications.
  virtual ~TCommand();
  TCommand(const TCommand&) = delete;
  TCommand& operator=(const TCommand&) = delete;

  // Marks the command cancelled and has its main block cancelled on the packet thread; returns
  // at once (the caller may be a window that a step's handler is waiting for).
  virtual void Cancel();

  bool Active() const { return FActive.load(); }
  bool HasErrors() const { return ErrorCode() != errorNo; }
  TDeviceErrorCode ErrorCode() const { return FErrorCode.load(); }
  // The outcome's message: the command's own, when it gave one with its code, else the
  // connection's message for the code.
  std::string ErrorMessage() const;
  // Valid once the identification has succeeded.
  TPacketDeviceType DeviceInfo() const;

  // Raised once when the command ends without error, on a framework thread.
  std::function<void()> OnSuccessful;

protected:
  friend class TDevice;
  friend class TConfigRead; // a step of a command's own

  // By the connection only: queues the blocks on the unit.
  void Start(TDevice& ADevice);

  // The outcome of a step that did not succeed: the unit's error from a negative reply (an
  // unknown error when it carries no code), else cancelled, else the code set before, else
  // ADefault.
  void EvaluateError(const TRef<IPacket>& AReply, TDeviceErrorCode ADefault);
  void SetErrorCode(TDeviceErrorCode ACode) { FErrorCode.store(ACode); }
  // A code with a message of the command's own (which says more than the code's).
  void SetError(TDeviceErrorCode ACode, std::string AMessage);
  bool Canceled() const { return FCanceled.load(); }
  // The unit's endpoint, held by the caller: the line may fail and the connection let go of it
  // at any moment. Throws TDeviceError("Ошибка инициализации порта") when there is none.
  TRef<IManagedDevice> HardwareDevice() const;

  const TRef<TTaskBlock> FPreTasks;
  const TRef<TTaskBlock> FMainTask;
  const TRef<TTaskBlock> FPostTasks;

private:
  void MainBlockStarting(ITask& ASender, TTaskStartAction& AAction);
  void IdentificationFinished(ITask& ASender, TTaskFinishAction& AAction);
  void LastBlockFinished(ITask& ASender, TTaskFinishAction& AAction);

  std::atomic<bool> FActive{false};
  std::atomic<bool> FCanceled{false};
  TDevice* FDevice = nullptr;
  TRef<TDeviceCommand> FGetTypeCommand;
  std::atomic<TDeviceErrorCode> FErrorCode{errorNo};
  mutable std::mutex FInfoGuard;
  TPacketDeviceType FDeviceInfo;  // guarded
  std::string FErrorMessage;      // guarded by FInfoGuard; empty: the code's
  ITask* FStartWatched = nullptr; // the block MainBlockStarting is attached to
  ITask* FEndWatched = nullptr;   // the block LastBlockFinished is attached to
};

} // namespace Zelmar::Communication
