#pragma once
// Keeps the commands the window starts until they have ended, then frees them off the window's
// thread: a command's destructor waits for its framework thread to leave it, and that thread may
// at that very moment wait for the window to handle the command's last notification.

#include "Configurator/Communication/Command.h"

#include <QObject>

#include <future>
#include <memory>
#include <vector>

namespace Zelmar::Shell {

class TCommandHolder : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // Waits until the ended commands are freed (the window's notifications must be closed by
  // then, so that no command waits for the window).
  ~TCommandHolder() override;

  // Keeps ACommand; returns it for binding and starting.
  template <class T> T& Hold(std::unique_ptr<T> ACommand) {
    T& Command = *ACommand;
    FCommands.push_back(std::move(ACommand));
    return Command;
  }
  // Frees the ended commands once the current notification is over.
  void SweepLater();
  // Hands the ended commands to a thread of their own to be freed.
  void Sweep();
  // Commands kept, ended or not.
  std::size_t Count() const { return FCommands.size(); }

private:
  std::vector<std::unique_ptr<Communication::TCommand>> FCommands;
  std::vector<std::future<void>> FFreeing;
};

} // namespace Zelmar::Shell
