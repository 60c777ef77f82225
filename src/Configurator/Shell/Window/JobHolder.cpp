/*
 * Keeps jobs and frees the ended ones: SweepLater queues Sweep for after the current notification,
 * and Sweep drops finished freeing tasks, then moves the inactive jobs out and destroys them on a
 * thread of their own, keeping its future.
 */
#include "Configurator/Shell/Window/JobHolder.h"

#include <QMetaObject>

#include <algorithm>

namespace Zelmar::Shell {

TJobHolder::~TJobHolder() = default; // the futures wait for their threads

void TJobHolder::SweepLater() {
  QMetaObject::invokeMethod(
      this, [this] { Sweep(); }, Qt::QueuedConnection);
}

void TJobHolder::Sweep() {
  // A zero wait polls without blocking; only the futures whose freeing has finished are dropped.
  std::erase_if(FFreeing, [](const std::future<void>& AFreeing) {
    return AFreeing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  // Active jobs stay in front in their order; ended ones move to the tail.
  const auto Ended = std::stable_partition(FJobs.begin(), FJobs.end(),
                                           [](const auto& AJob) { return AJob->Active(); });
  if (Ended == FJobs.end()) return;
  std::vector<std::unique_ptr<Jobs::TUnitJob>> Freed(std::make_move_iterator(Ended),
                                                     std::make_move_iterator(FJobs.end()));
  FJobs.erase(Ended, FJobs.end());
  FFreeing.push_back(
      std::async(std::launch::async, [Jobs = std::move(Freed)]() mutable { Jobs.clear(); }));
}

} // namespace Zelmar::Shell
