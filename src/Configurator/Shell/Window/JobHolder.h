#pragma once
// Keeps the jobs the window runs until their commands have ended, then frees them off the
// window's thread: a command's destructor waits for its framework thread to leave it, and that
// thread may at that very moment wait for the window to handle the command's last notification.

#include "Configurator/Jobs/Job.h"

#include <QObject>

#include <future>
#include <memory>
#include <vector>

namespace Zelmar::Shell {

class TJobHolder : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // Waits until the ended jobs are freed (the window's notifications must be closed by then, so
  // that no command waits for the window).
  ~TJobHolder() override;

  // Keeps AJob; returns it for starting.
  template <class T> T& Hold(std::unique_ptr<T> AJob) {
    T& Job = *AJob;
    FJobs.push_back(std::move(AJob));
    return Job;
  }
  // Frees the jobs whose commands have ended once the current notification is over.
  void SweepLater();
  // Hands those jobs to a thread of their own to be freed.
  void Sweep();
  // Jobs kept, ended or not.
  std::size_t Count() const { return FJobs.size(); }

private:
  std::vector<std::unique_ptr<Jobs::TUnitJob>> FJobs;
  std::vector<std::future<void>> FFreeing;
};

} // namespace Zelmar::Shell
