#pragma once
// What a job leaves behind, kept in one place for every front end: its record in the journal of
// jobs and the traffic with the unit, masked, where the support report takes it.

#include "Configurator/Communication/Device.h"
#include "Configurator/Jobs/Job.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zelmar::Jobs {

class TJobRecorder {
public:
  enum class TTraffic {
    None,    // the process's own report takes it (the window)
    Process, // everything this process exchanged, for the next run's report (the command line)
    Unit     // the unit's own link only, in a file of its IMEI (provisioning: many at once)
  };
  explicit TJobRecorder(TTraffic ATraffic) : FTraffic(ATraffic) {}

  // While the unit's port is open: notes the link its traffic went over.
  void Opened(const Communication::TDevice& ADevice);
  // Keeps AJob's record, when the journal keeps it and it reached the unit, for unit AImei with
  // firmware AFirmware; then its traffic. Returns why the journal was not written, if it was
  // not: the job's own result stands. A failure to keep the traffic is traced only.
  std::optional<std::string> Record(const TUnitJob& AJob, const std::string& AImei,
                                    const std::string& AFirmware) const;
  // ARecord (a job's end that no job object holds: one refused before it began), then the
  // traffic; as above.
  std::optional<std::string> Record(const TJobRecord& ARecord) const;
  // The traffic alone, for a job the journal does not keep.
  void KeepTraffic(const std::string& AImei) const;

private:
  const TTraffic FTraffic;
  std::optional<std::int32_t> FLink;
};

// The journal's record of a job that has ended.
TJobRecord JobRecord(const TUnitJob& AJob, const std::string& AImei, const std::string& AFirmware);

} // namespace Zelmar::Jobs
