/*
 * Keeps one TRecords for the process behind GChoiceLock and hands out shared pointers to it, so a
 * TRecords handed out earlier keeps its store after a new choice. Records() and UseRecords both
 * pass the previous notice on to the replacement; CheckRecordsStore tries the URL on a throwaway
 * connection, whose opening also makes or upgrades the tables.
 */
#include "Configurator/Records/DataFolder.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/SharedRecords.h"

#include <mutex>
#include <stdexcept>

namespace Zelmar {

namespace {

std::mutex GChoiceLock;
std::shared_ptr<TRecords> GRecords;

} // namespace

std::shared_ptr<TRecords> Records() {
  const std::lock_guard Lock(GChoiceLock);
  // The local files follow the data folder, as the environment names it now.
  const std::string Folder = DataFolder();
  // A shared store stays chosen whatever the folder; a local one is rebuilt when the data folder
  // moves.
  if (!GRecords || (!GRecords->Shared() && GRecords->Folder() != Folder)) {
    auto Local = std::make_shared<TRecords>(nullptr, std::string(), Folder);
    if (GRecords) Local->SetNotice(GRecords->Notice());
    GRecords = std::move(Local);
  }
  return GRecords;
}

void UseRecords(const std::optional<std::string>& AUrl) {
  std::shared_ptr<TRecords> Chosen;
  if (AUrl && !AUrl->empty()) {
    if (const auto Why = RecordsUrlError(*AUrl)) throw std::invalid_argument(*Why);
    Chosen = std::make_shared<TRecords>(std::make_unique<TSharedRecords>(*AUrl), MaskedUrl(*AUrl),
                                        DataFolder());
  } else {
    Chosen = std::make_shared<TRecords>(nullptr, std::string(), DataFolder());
  }
  // The URL is checked and the new instance built before the lock is taken.
  const std::lock_guard Lock(GChoiceLock);
  if (GRecords) Chosen->SetNotice(GRecords->Notice());
  GRecords = std::move(Chosen);
}

std::optional<std::string> CheckRecordsStore(const std::string& AUrl) {
  if (auto Why = RecordsUrlError(AUrl)) return Why;
  try {
    TSharedRecords(AUrl).Connect();
  } catch (const TRecordStoreError& E) {
    return E.what();
  }
  return std::nullopt;
}

} // namespace Zelmar
