#pragma once
// The last bytes a link carried, both ways, with the time each chunk passed: for the diagnostic
// bundle, which shows what the unit and the program last said to each other. Bounded: past its
// capacity the oldest bytes go first, so it holds exactly the newest ACapacity bytes. Any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Zelmar {

enum class TTrafficDirection : std::uint8_t { tdSent, tdReceived };
using enum TTrafficDirection;

struct TTrafficChunk {
  std::chrono::system_clock::time_point Time;
  TTrafficDirection Direction;
  std::int32_t Link; // which link carried it, as the link numbers itself
  std::vector<std::uint8_t> Bytes;
};

class TTrafficRing {
public:
  static constexpr std::size_t kDefaultCapacity = 64 * 1024;

  explicit TTrafficRing(std::size_t ACapacity = kDefaultCapacity) : FCapacity(ACapacity) {}

  void Record(TTrafficDirection ADirection, std::int32_t ALink, const std::uint8_t* AData,
              std::size_t ASize,
              std::chrono::system_clock::time_point ATime = std::chrono::system_clock::now());
  // Oldest first.
  std::vector<TTrafficChunk> Snapshot() const;
  // The bytes held, at most the capacity.
  std::size_t Size() const;
  void Clear();

private:
  mutable std::mutex FLock;
  std::deque<TTrafficChunk> FChunks;
  std::size_t FBytes = 0;
  const std::size_t FCapacity;
};

// One line per chunk: local time with milliseconds, "->" sent or "<-" received, the link, the
// bytes in hexadecimal.
std::string FormatTraffic(const std::vector<TTrafficChunk>& AChunks);
// The chunks FormatTraffic wrote (times to the millisecond), for masking a kept text again. A
// line that is no chunk's is left out and counted in ASkipped.
std::vector<TTrafficChunk> ParseTraffic(const std::string& AText, std::size_t* ASkipped = nullptr);

} // namespace Zelmar
