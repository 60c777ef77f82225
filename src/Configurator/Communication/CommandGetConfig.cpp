/*
 * Reads the configuration with two TConfigRead passes in the main block; the second, a
 * verification, runs only when it was asked for and nothing has failed or been cancelled. Both
 * passes report progress through the same handler, and when their bytes differ the command gets
 * errorVerify with a message of its own.
 */
#include "Configurator/Communication/CommandGetConfig.h"

#include "Configurator/Core/Tr.h"
namespace Zelmar::Communication {

TCommandGetConfig::TCommandGetConfig(bool AVerify) : FVerify(AVerify), FRead(*this), FCheck(*this) {
  FRead.OnPersentComplete = [this](int APercent) {
    if (OnPersentComplete) OnPersentComplete(APercent);
  };
  FCheck.OnStarting = [this] {
    if (!FVerify || HasErrors() || Canceled()) return false;
    if (OnVerifyStarting) OnVerifyStarting();
    return true;
  };
  FCheck.OnPersentComplete = FRead.OnPersentComplete;
  FCheck.OnComplete = [this] {
    const std::vector<std::uint8_t> First = FRead.Bytes(), Second = FCheck.Bytes();
    if (std::string Message =
            DifferenceMessage(Tr("Device", "Проверка чтения не пройдена"), First, Second);
        !Message.empty())
      SetError(errorVerify, std::move(Message));
  };
  FMainTask->AddTask(FRead.Task());
  FMainTask->AddTask(FCheck.Task());
}

// The passes let go of their handlers as they go, each under its tree's lock.
TCommandGetConfig::~TCommandGetConfig() = default;

} // namespace Zelmar::Communication
