#pragma once
// TConfigRead: one pass over the unit's configuration area, block by block (the unit decides how
// many bytes a block holds), as a step of a command's main block: it runs, is cancelled and
// fails with the command. The reading command runs one; a command that checks what the unit
// keeps runs another after its own steps.
//
// DifferenceMessage: the text telling how two images differ.

#include "Configurator/Communication/Command.h"
#include "Hardware/Core/WhileTask.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Zelmar::Communication {

class TConfigRead {
public:
  // AOwner: the command whose identification gives the area and whose outcome the pass's
  // failures set; it outlives the pass.
  explicit TConfigRead(TCommand& AOwner);
  ~TConfigRead();
  TConfigRead(const TConfigRead&) = delete;
  TConfigRead& operator=(const TConfigRead&) = delete;

  // The step, for the owner's main block.
  const TRef<TWhileTask>& Task() const { return FReadTask; }

  // The bytes received, in address order; complete once the pass has ended well.
  std::vector<std::uint8_t> Bytes() const;
  std::uint32_t ReceivedBytes() const { return FReceivedBytes.load(); }

  // Set before the command starts; all on a framework thread.
  // Asked as the pass is about to start: false skips it.
  std::function<bool()> OnStarting;
  // Percent of the area received, after every block.
  std::function<void(int APercent)> OnPersentComplete;
  // The whole area has arrived, without error.
  std::function<void()> OnComplete;

private:
  void ReadStarting(ITask& ASender, TTaskStartAction& AAction);
  void ReadCondition(ITask& ASender, bool& AResult);
  void PrepareRead(ITask& ASender, TTaskStartAction& AAction);
  void ReadFinished(ITask& ASender, TTaskFinishAction& AAction);
  void PassFinished(ITask& ASender, TTaskFinishAction& AAction);

  TCommand& FOwner;
  mutable std::mutex FBytesGuard;
  std::vector<std::uint8_t> FBytes; // guarded
  std::atomic<std::uint32_t> FReceivedBytes{0};
  std::uint32_t FRemaindedBytes = 0; // the loop's own
  TRef<TWhileTask> FReadTask;
  TRef<TDeviceCommand> FReadCommand;
};

// Empty when AExpected and AActual hold the same bytes, else AWhat, then from which address
// (the offset into the configuration area) and how many bytes differ, e.g. "Проверка записи не
// пройдена: с адреса 1234 отличаются 17 байт". Bytes beyond the shorter one count as differing.
std::string DifferenceMessage(const std::string& AWhat, std::span<const std::uint8_t> AExpected,
                              std::span<const std::uint8_t> AActual);

} // namespace Zelmar::Communication
