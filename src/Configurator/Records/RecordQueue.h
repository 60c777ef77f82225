#pragma once
// What waits for the shared store while it is away: job records and backups kept in the local
// files meanwhile, in the order they were kept, to be sent when it can be reached again.
//
// <folder>/records-queue.log, one entry per line:
//
//   J <TAB> record id <TAB> workstation <TAB> user <TAB> the record's journal line
//   B <TAB> record id <TAB> workstation <TAB> IMEI in hex <TAB> seconds since 1970 <TAB> path
//
// A backup's entry names its file in the local backups; its image is read when it is sent. The
// file is only ever appended to, in one write, or replaced whole by what is still waiting (a
// rename), under a lock on <folder>/records-queue.lock that every process sharing the folder
// takes: an entry appended while another process sends the queue is never lost.

#include "Configurator/Records/Journal.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Zelmar {

struct TQueuedBackup {
  std::string RecordId;
  std::string Workstation;
  std::string Imei;
  std::chrono::system_clock::time_point Time;
  std::string Path;
  bool operator==(const TQueuedBackup&) const = default;
};

using TQueued = std::variant<TJobRecord, TQueuedBackup>;

class TRecordQueue {
public:
  explicit TRecordQueue(std::string AFolder);

  const std::string& Path() const { return FPath; }

  // Appends an entry. Throws std::system_error.
  void Add(const TQueued& AEntry) const;
  // How many entries wait; 0 without a queue.
  std::size_t Waiting() const;
  // Hands the entries to ASend in order until it returns false (or throws); what it has not
  // taken stays queued, in order. Entries no longer readable are dropped and counted in
  // ADropped. Returns how many were taken. Throws std::system_error (the queue then stays).
  std::size_t Send(const std::function<bool(const TQueued&)>& ASend, std::size_t& ADropped) const;

private:
  std::string FFolder;
  std::string FPath;
};

} // namespace Zelmar
