/*
 * Turns a finished job into a journal record and keeps the traffic of its exchange with the unit.
 * Opened remembers the channel id of a local port. The Record overloads append to Records() and
 * then call KeepTraffic. KeepTraffic snapshots the parser's traffic, filters it to that link in
 * Unit mode, masks it and saves it.
 */
#include "Configurator/Jobs/JobRecorder.h"

#include "Configurator/Records/Records.h"
#include "Configurator/Records/Traffic.h"
#include "Configurator/Records/TrafficMask.h"
#include "Hardware/Protocol/ChannelParser.h"
#include "Hardware/Protocol/ManagedLocalPort.h"
#include "Hardware/Utils/Tracer.h"
#include "Hardware/Utils/TrafficRing.h"

#include <chrono>

namespace Zelmar::Jobs {

using namespace Communication;

TJobRecord JobRecord(const TUnitJob& AJob, const std::string& AImei, const std::string& AFirmware) {
  const TJobOutcome& Outcome = AJob.Outcome();
  // Stamped with the time of recording, not with the time the job ended.
  return {std::chrono::system_clock::now(),
          AImei,
          AFirmware,
          AJob.Kind(),
          Outcome.Ok,
          Outcome.Message,
          Outcome.Sha256,
          Outcome.Image};
}

void TJobRecorder::Opened(const TDevice& ADevice) {
  const TRef<IManagedDevice> Device = ADevice.HardwareDevice();
  if (!Device) return;
  const TRef<IManagedPort> Port = Device->ParentPort();
  // Only a local port yields a link id; otherwise FLink stays unset and Unit-mode traffic is not
  // saved.
  if (const auto* Local = dynamic_cast<const TManagedLocalPort*>(Port.Get()))
    FLink = Local->ChannelParser().Id();
}

std::optional<std::string> TJobRecorder::Record(const TUnitJob& AJob, const std::string& AImei,
                                                const std::string& AFirmware) const {
  // A job the journal skips, or one that never started a command, still has its traffic kept.
  if (AJob.Journalled() && AJob.Outcome().ReachedUnit)
    return Record(JobRecord(AJob, AImei, AFirmware));
  KeepTraffic(AImei);
  return std::nullopt;
}

std::optional<std::string> TJobRecorder::Record(const TJobRecord& ARecord) const {
  std::optional<std::string> Failure;
  try {
    Records()->Append(ARecord);
  } catch (const std::exception& E) {
    // A failed append becomes the returned text instead of an exception, and the traffic is kept
    // either way.
    Failure = E.what();
  }
  KeepTraffic(ARecord.Imei);
  return Failure;
}

void TJobRecorder::KeepTraffic(const std::string& AImei) const {
  if (FTraffic == TTraffic::None) return;
  try {
    std::vector<TTrafficChunk> Chunks = TChannelParser::Traffic().Snapshot();
    if (FTraffic == TTraffic::Unit) {
      if (!FLink || AImei.empty()) return;
      // Chunks from other links, such as other units provisioned at the same time, are dropped.
      std::erase_if(Chunks, [this](const TTrafficChunk& AChunk) { return AChunk.Link != *FLink; });
    }
    // A job that never reached a unit leaves the last job's traffic in place.
    if (Chunks.empty()) return;
    const std::string Text = FormatTraffic(MaskPrivateTraffic(std::move(Chunks)));
    if (FTraffic == TTraffic::Unit)
      SaveTraffic(Text, UnitTrafficPath(AImei));
    else
      SaveTraffic(Text);
  } catch (const std::exception& E) {
    TTracer::GetInstance().Trace(std::string("[TJobRecorder] traffic not kept: ") + E.what(),
                                 ttError);
  }
}

} // namespace Zelmar::Jobs
