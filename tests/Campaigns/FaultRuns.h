#pragma once
// Runs of the configurator's connection against the stand-in unit on a faulty line, each judged
// by what the program said and what the unit keeps in its memory afterwards.
//
// A lossy line: packets dropped and bytes damaged each way. The program reads (twice, compared)
// and then writes another image (read back, compared). A read is right when it ends well with the
// unit's image or fails with a message; a write when it ends well and the unit holds the new
// image, or fails with a message and the unit holds the old or the new one (or, when the line's
// checksum let a damaged chunk through, a damaged one: counted apart). Anything else is wrong: an
// image passed off as the unit's, a write passed off as done, a silent failure.
//
// A cut line: the unit is unplugged right after it has received a chosen chunk of a write. The
// program must fail the write with a message, the unit keep the old image (it commits only with
// the last chunk, which it then holds instead), and after it is plugged back in (a new session on
// the same memory) the same connection must write the new image with its read-back.

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmar::Campaigns {

using TImage = std::vector<std::uint8_t>;

// 8192 random bytes drawn from ASeed: ASalt 0 gives the image the unit holds, 1 the one written.
TImage RandomImage(std::uint32_t ASeed, std::uint32_t ASalt);

struct TLossyLine {
  double DropRate = 0.05;    // of the packets, each way
  double CorruptRate = 0.01; // of the bytes, each way
};

struct TLossyRun {
  bool ReadIdentical = false;            // ended well with the unit's image
  bool WriteIdentical = false;           // ended well, and the unit holds the new image
  std::string ReadMessage, WriteMessage; // the program's, when it failed
  // The write failed, told so, and the unit holds neither image: a chunk damaged in a way the
  // line's checksum missed was taken and committed. Not the program's doing, but counted.
  std::string Damage;
  std::string Wrong; // what was wrong; empty: nothing
};

// One run, seeded with ASeed (the images and the line's faults); the unit's memory is a file
// in ADirectory.
TLossyRun RunLossy(std::uint32_t ASeed, const TLossyLine& ALine, const std::string& ADirectory);

// How many chunks a configuration write of the whole area sends on a clean line.
int ConfigWriteChunks(const std::string& ADirectory);

struct TCutRun {
  std::string Message;    // the program's for the cut write
  bool Rewritten = false; // the write after the cut ended well, and the unit holds its image
  std::string Wrong;      // what was wrong; empty: nothing
};

// The write cut after its chunk AChunk (from 1), then the unit plugged back in and written again.
TCutRun RunCut(int AChunk, int AChunks, const std::string& ADirectory);

} // namespace Zelmar::Campaigns
