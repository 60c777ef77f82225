/*
 * Holds started commands until they report inactive, then has them destroyed by an async task
 * instead of by the caller. Sweep also drops the futures whose frees have finished. The destructor
 * leaves the remaining futures to block until their tasks end.
 */
#include "Configurator/Shell/Window/CommandHolder.h"

#include <QMetaObject>

#include <algorithm>

namespace Zelmar::Shell {

TCommandHolder::~TCommandHolder() = default; // the futures wait for their threads

void TCommandHolder::SweepLater() {
  // Queued, so the sweep runs after the current call has returned to the event loop.
  QMetaObject::invokeMethod(
      this, [this] { Sweep(); }, Qt::QueuedConnection);
}

void TCommandHolder::Sweep() {
  std::erase_if(FFreeing, [](const std::future<void>& AFreeing) {
    return AFreeing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // The partition keeps the active commands at the front in their order, and the ended ones
  // follow.
  const auto Ended = std::stable_partition(FCommands.begin(), FCommands.end(),
                                           [](const auto& ACommand) { return ACommand->Active(); });
  if (Ended == FCommands.end()) return;
  std::vector<std::unique_ptr<Communication::TCommand>> Freed(
      std::make_move_iterator(Ended), std::make_move_iterator(FCommands.end()));
  FCommands.erase(Ended, FCommands.end());
  // The ended commands are moved into the task, so their destructors run on its thread.
  FFreeing.push_back(std::async(std::launch::async,
                                [Commands = std::move(Freed)]() mutable { Commands.clear(); }));
}

} // namespace Zelmar::Shell
