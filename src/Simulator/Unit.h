#pragma once
// TUnit: what the stand-in unit does with each request, without any I/O: it answers the
// identification, reads and writes its configuration area, collects firmware, checks it,
// registers key fobs, checks the engine and calibrates the accelerometer, and refuses what it
// must (armed, busy, unknown). A configuration write is staged and committed (to the file, if
// any) only when its last chunk arrives, so an interrupted write leaves the previous image.
// A chunk sent again after its answer was lost (the same packet identifier and the same body as
// the chunk just handled in its area) gets the same answer and changes nothing.
//
// Not locked: its owner calls it from one thread at a time.

#include "Simulator/UnitOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelmar::Simulator {

using TBody = std::vector<std::uint8_t>;

// A reply body and how long after the request it goes out. A key registration's reply is
// sent only if the registration still waits when it is due (see TakeRegistration).
struct TUnitReply {
  TBody Body;
  int DelayMs = 0;
  std::uint32_t Registration = 0; // the registration it answers, 0 for other replies
};

class TUnit {
public:
  // Loads the configuration image from its file, making the file zero-filled if missing.
  // Throws std::runtime_error when the file cannot be read or made.
  explicit TUnit(const TUnitOptions& AOptions);

  // The replies to a request body (the command byte first). AId is the request's packet
  // identifier, by which a write chunk sent again is known; 0 (none) is never a repeat.
  std::vector<TUnitReply> Handle(const TBody& ARequest, std::uint16_t AId = 0);

  // Ends the waiting registration ARegistration, if it still waits: true then.
  bool TakeRegistration(std::uint32_t ARegistration);
  // A fob presented: the reply to the waiting registration (with ACode, else the options'
  // code), or none when nothing waits.
  std::optional<TBody> PresentFob(const std::optional<TBody>& ACode);
  bool RegistrationWaiting() const { return FRegistration != 0; }

  void SetArmed(bool AValue) { FArmed = AValue; }
  bool Armed() const { return FArmed; }

  // The identification record (74 bytes).
  TBody IdentificationRecord() const;
  // An unasked debug text.
  static TBody DebugText(std::uint8_t AIndication, const std::string& AText);

  const TBody& Config() const { return FConfig; }
  const TBody& Firmware() const { return FFirmware; }
  const std::vector<int>& Orientations() const { return FOrientations; }

private:
  // A chunked write into an area: staged until its last chunk.
  struct TWrite {
    bool Active = false;
    std::uint32_t Next = 0; // the address the next chunk must have
    TBody Staged;
    // The chunk handled last and its answer, for a repeat whose first answer was lost.
    std::uint16_t LastId = 0; // 0: none
    TBody LastChunk;
    TUnitReply LastReply;
  };

  TUnitReply Negative(std::uint8_t ACode, int ADelayMs = 0) const;
  TUnitReply ReadConfig(const TBody& ARequest);
  // Answers a chunk: a repeat of the chunk handled last as before, else by TakeChunk.
  template <class TCommit>
  TUnitReply WriteChunk(const TBody& ARequest, std::uint16_t AId, std::uint32_t ABase,
                        std::uint32_t ASize, const TBody& ACurrent, TWrite& AWrite,
                        TCommit ACommit);
  // Stores a chunk; ACommit runs with the staged area when the last chunk arrives.
  template <class TCommit>
  TUnitReply TakeChunk(const TBody& ARequest, std::uint32_t ABase, std::uint32_t ASize,
                       const TBody& ACurrent, TWrite& AWrite, TCommit ACommit);
  // None while it waits for a fob to be presented.
  std::vector<TUnitReply> RegisterKey(const TBody& ARequest);
  // The registration's reply: slot, count and code (ACode, else the options' code).
  TBody KeyReply(const std::optional<TBody>& ACode) const;
  TUnitReply Calibrate(const TBody& ARequest);
  void CommitConfig(TBody AImage);
  void CommitFirmware(TBody AImage);

  TUnitOptions FOptions;
  bool FArmed;
  TBody FConfig;   // ConfigSize bytes: the committed image
  TBody FFirmware; // the last firmware committed
  TWrite FConfigWrite;
  TWrite FFirmwareWrite;
  std::uint32_t FRegistration = 0; // the waiting registration, 0: none
  std::uint32_t FLastRegistration = 0;
  std::uint8_t FRegistrationSlot = 0;
  std::vector<int> FOrientations;
  std::uint64_t FFlipReads = 0; // reads of the ReadFlipAddress byte so far
};

} // namespace Zelmar::Simulator
