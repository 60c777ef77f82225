/*
 * Keeps a bounded, lock-guarded history of byte chunks passed in either direction on a link, and
 * converts chunk lists to and from text. Record appends a chunk and trims the oldest bytes until
 * the total fits the capacity. Snapshot and Size read under the same lock. FormatTraffic writes
 * one line per chunk, and ParseTraffic reads those lines back, counting the ones it cannot use.
 */
#include "Hardware/Utils/TrafficRing.h"

#include <cstdio>
#include <ctime>

namespace Zelmar {

void TTrafficRing::Record(TTrafficDirection ADirection, std::int32_t ALink,
                          const std::uint8_t* AData, std::size_t ASize,
                          std::chrono::system_clock::time_point ATime) {
  // An empty chunk, or a ring with zero capacity, records nothing.
  if (ASize == 0 || FCapacity == 0) return;
  // With capacity 4 and a 10-byte chunk, the first 6 bytes are skipped and the last 4 are kept.
  if (ASize > FCapacity) { // only its newest bytes can stay
    AData += ASize - FCapacity;
    ASize = FCapacity;
  }
  const std::lock_guard Guard(FLock);
  FChunks.push_back({ATime, ADirection, ALink, {AData, AData + ASize}});
  FBytes += ASize;
  // The oldest chunk is dropped when the excess covers it, and cut at its front otherwise.
  // Capacity 10 holding chunks of 6 and 4, plus a new 3, gives an excess of 3, so the 6-byte chunk
  // loses its first 3 bytes. The new chunk is at most the capacity, so the loop ends before
  // reaching it.
  while (FBytes > FCapacity) {
    TTrafficChunk& Oldest = FChunks.front();
    const std::size_t Excess = FBytes - FCapacity;
    if (Oldest.Bytes.size() <= Excess) {
      FBytes -= Oldest.Bytes.size();
      FChunks.pop_front();
    } else {
      Oldest.Bytes.erase(Oldest.Bytes.begin(),
                         Oldest.Bytes.begin() + static_cast<std::ptrdiff_t>(Excess));
      FBytes -= Excess;
    }
  }
}

std::vector<TTrafficChunk> TTrafficRing::Snapshot() const {
  const std::lock_guard Guard(FLock);
  // The chunks are copied under the lock, so the caller reads them without holding it.
  return {FChunks.begin(), FChunks.end()};
}

std::size_t TTrafficRing::Size() const {
  const std::lock_guard Guard(FLock);
  return FBytes;
}

void TTrafficRing::Clear() {
  const std::lock_guard Guard(FLock);
  FChunks.clear();
  FBytes = 0;
}

std::string FormatTraffic(const std::vector<TTrafficChunk>& AChunks) {
  std::string Text;
  for (const TTrafficChunk& Chunk : AChunks) {
    const std::time_t Seconds = std::chrono::system_clock::to_time_t(Chunk.Time);
    const auto Milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(Chunk.Time.time_since_epoch())
            .count() %
        1000;
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    char Head[64];
    std::strftime(Head, sizeof Head, "%Y-%m-%d %H:%M:%S", &Local);
    char Tail[48];
    std::snprintf(Tail, sizeof Tail, ".%03lld %s %d ", static_cast<long long>(Milliseconds),
                  Chunk.Direction == tdSent ? "->" : "<-", Chunk.Link);
    Text += Head;
    Text += Tail;
    for (std::size_t I = 0; I < Chunk.Bytes.size(); ++I) {
      char Byte[4];
      // The first byte has no leading space, giving a tail such as "-> 3 0A FF".
      std::snprintf(Byte, sizeof Byte, I == 0 ? "%02X" : " %02X", Chunk.Bytes[I]);
      Text += Byte;
    }
    Text += '\n';
  }
  return Text;
}

std::vector<TTrafficChunk> ParseTraffic(const std::string& AText, std::size_t* ASkipped) {
  std::vector<TTrafficChunk> Chunks;
  std::size_t Skipped = 0;
  std::size_t Start = 0;
  while (Start < AText.size()) {
    std::size_t End = AText.find('\n', Start);
    if (End == std::string::npos) End = AText.size();
    const std::string Line = AText.substr(Start, End - Start);
    Start = End + 1;
    if (Line.empty()) continue;
    std::tm Local{};
    int Milliseconds = 0, Link = 0, Used = 0;
    char Arrow[3] = {};
    // All nine fields must match. %n records how far the header reached, which is where the byte
    // parse starts, and the arrow must be exactly "->" or "<-".
    if (std::sscanf(Line.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d %2s %d%n", &Local.tm_year,
                    &Local.tm_mon, &Local.tm_mday, &Local.tm_hour, &Local.tm_min, &Local.tm_sec,
                    &Milliseconds, Arrow, &Link, &Used) != 9 ||
        (std::string(Arrow) != "->" && std::string(Arrow) != "<-")) {
      ++Skipped;
      continue;
    }
    Local.tm_year -= 1900;
    Local.tm_mon -= 1;
    // An isdst of -1 lets mktime decide daylight saving, matching the local time that
    // FormatTraffic wrote.
    Local.tm_isdst = -1;
    TTrafficChunk Chunk{std::chrono::system_clock::from_time_t(std::mktime(&Local)) +
                            std::chrono::milliseconds(Milliseconds),
                        std::string(Arrow) == "->" ? tdSent : tdReceived,
                        Link,
                        {}};
    bool Whole = true;
    // Each byte must be exactly one space and two hex digits (Read 3). A single digit, extra
    // spaces or stray text marks the line as broken.
    for (std::size_t At = static_cast<std::size_t>(Used); At < Line.size();) {
      unsigned Byte = 0;
      int Read = 0;
      if (Line[At] != ' ' || std::sscanf(Line.c_str() + At, " %2X%n", &Byte, &Read) != 1 ||
          Read != 3) {
        Whole = false;
        break;
      }
      Chunk.Bytes.push_back(static_cast<std::uint8_t>(Byte));
      At += static_cast<std::size_t>(Read);
    }
    // A broken line and a line without bytes are both counted as skipped.
    if (!Whole || Chunk.Bytes.empty()) {
      ++Skipped;
      continue;
    }
    Chunks.push_back(std::move(Chunk));
  }
  if (ASkipped) *ASkipped = Skipped;
  return Chunks;
}

} // namespace Zelmar
