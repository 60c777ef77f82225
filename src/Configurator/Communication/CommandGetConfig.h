#pragma once
// TCommandGetConfig: reads the unit's configuration area block by block (the unit decides how
// many bytes a block holds), reporting progress. After the identification, which gives the
// area's address and size.

#include "Configurator/Communication/Command.h"
#include "Hardware/Core/WhileTask.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zelmar::Communication {

class TCommandGetConfig : public TCommand {
public:
  TCommandGetConfig();
  ~TCommandGetConfig() override;

  // The bytes received, in address order; complete once the command has succeeded. Read it
  // from OnSuccessful or after the end.
  std::vector<std::uint8_t> Config() const;
  std::uint32_t ReceivedRecordsCount() const { return FReceivedBytes.load(); }

  // Percent of the area received, after every block (on a framework thread).
  std::function<void(int APercent)> OnPersentComplete;

private:
  void ReadStarting(ITask& ASender, TTaskStartAction& AAction);
  void ReadCondition(ITask& ASender, bool& AResult);
  void PrepareRead(ITask& ASender, TTaskStartAction& AAction);
  void ReadFinished(ITask& ASender, TTaskFinishAction& AAction);

  mutable std::mutex FConfigGuard;
  std::vector<std::uint8_t> FConfig; // guarded
  std::atomic<std::uint32_t> FReceivedBytes{0};
  std::uint32_t FRemaindedBytes = 0; // the loop's own
  TRef<TWhileTask> FReadTask;
  TRef<TDeviceCommand> FReadCommand;
};

} // namespace Zelmar::Communication
