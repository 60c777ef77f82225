#pragma once
// The traffic with the unit made fit for a support bundle: the configuration's bytes (read
// replies, write requests) and registered fob codes replaced by zeros, everything else as it
// went over the line.

#include "Hardware/Utils/TrafficRing.h"

#include <vector>

namespace Zelmar {

// Each link's bytes, one way at a time, are searched for packets. In the packets that carry
// private data the data bytes become 00; header, command, fixed fields and CRCs stay. Bytes
// that belong to no packet found with confidence (a packet cut off at the ring's start, one
// damaged on the line, noise) become 00 as well, up to the next packet that can be trusted: a
// valid one that is followed by the end of the traffic or by another valid header. The chunks
// keep their order, times, directions, links and sizes.
std::vector<TTrafficChunk> MaskPrivateTraffic(std::vector<TTrafficChunk> AChunks);

} // namespace Zelmar
