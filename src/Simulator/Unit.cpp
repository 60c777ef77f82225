#include "Simulator/Unit.h"

#include "Hardware/Protocol/PacketDefinitions.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Zelmar::Simulator {

namespace {

// Values of a chunk's sequence byte (request byte 1); any other value marks a chunk in the middle.
constexpr std::uint8_t kSequenceFirst = 1;
constexpr std::uint8_t kSequenceLast = 2;
// Most data bytes one write chunk may carry after its 6-byte header (command, sequence, 32-bit
// address).
constexpr std::size_t kMaximalChunk = 64;

void PutWord(TBody& ABody, std::uint16_t AValue) {
  ABody.push_back(static_cast<std::uint8_t>(AValue));
  ABody.push_back(static_cast<std::uint8_t>(AValue >> 8));
}

void PutLong(TBody& ABody, std::uint32_t AValue) {
  for (int Shift = 0; Shift < 32; Shift += 8)
    ABody.push_back(static_cast<std::uint8_t>(AValue >> Shift));
}

// Bytes 01 02 03 04 at AAt give 0x04030201; the caller makes sure four bytes are there.
std::uint32_t GetLong(const TBody& ABody, std::size_t AAt) {
  std::uint32_t Value = 0;
  for (int I = 3; I >= 0; --I)
    Value = Value << 8 | ABody[AAt + static_cast<std::size_t>(I)];
  return Value;
}

// Text in a fixed field, zero-filled, cut to the field.
void PutText(TBody& ABody, const std::string& AText, std::size_t ASize) {
  for (std::size_t I = 0; I < ASize; ++I)
    ABody.push_back(I < AText.size() ? static_cast<std::uint8_t>(AText[I]) : 0);
}

TBody ReadFile(const std::string& APath, bool& AExists) {
  std::ifstream File(APath, std::ios::binary);
  // A file that cannot be opened counts as missing, and the constructor then makes it anew.
  AExists = static_cast<bool>(File);
  if (!AExists) return {};
  return TBody(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// Replaces APath with ABytes as a whole: written beside it, then renamed over it.
void WriteFileWhole(const std::string& APath, const TBody& ABytes) {
  const std::string Temporary = APath + ".part";
  {
    std::ofstream File(Temporary, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(ABytes.data()),
               static_cast<std::streamsize>(ABytes.size()));
    File.flush();
    if (!File) throw std::runtime_error("cannot write " + Temporary);
  }
  // The rename comes only after a successful write, so a failed write leaves the old file whole.
  if (std::rename(Temporary.c_str(), APath.c_str()) != 0)
    throw std::runtime_error("cannot replace " + APath);
}

} // namespace

TUnit::TUnit(const TUnitOptions& AOptions) : FOptions(AOptions), FArmed(AOptions.Armed) {
  // The count goes out in one reply byte; 0 becomes 1, and 300 becomes 253.
  FOptions.ReadBlockSize = std::clamp(FOptions.ReadBlockSize, 1, 253);
  FConfig.assign(FOptions.ConfigSize, 0);
  if (FOptions.ConfigFile.empty()) return;
  bool Exists = false;
  const TBody Stored = ReadFile(FOptions.ConfigFile, Exists);
  if (!Exists) {
    WriteFileWhole(FOptions.ConfigFile, FConfig);
    return;
  }
  // A stored image longer than ConfigSize is cut; a shorter one leaves the rest zero.
  std::copy_n(Stored.begin(), std::min(Stored.size(), FConfig.size()), FConfig.begin());
}

TUnitReply TUnit::Negative(std::uint8_t ACode, int ADelayMs) const {
  return {{kReplyNegative, ACode}, ADelayMs};
}

TBody TUnit::IdentificationRecord() const {
  // The fields add up to 2 + 4 + 32 + 20 + 16 = 74 bytes; texts are cut or zero-padded to their
  // fields.
  TBody Record;
  PutWord(Record, FOptions.DeviceType);
  std::copy_n(FOptions.FirmwareVersion, 4, std::back_inserter(Record));
  PutText(Record, FOptions.ModemVersion, 32);
  PutText(Record, FOptions.Imei, 20);
  PutLong(Record, FOptions.FirmwareAddress);
  PutLong(Record, FOptions.FirmwareSize);
  PutLong(Record, FOptions.ConfigAddress);
  PutLong(Record, FOptions.ConfigSize);
  return Record;
}

TBody TUnit::DebugText(std::uint8_t AIndication, const std::string& AText) {
  // Three header bytes share the body limit with the text, so the text is cut to what is left.
  const std::size_t Size = std::min<std::size_t>(AText.size(), kPacket2AMaximalBodySize - 3);
  TBody Body{kReplyDebugText, AIndication, static_cast<std::uint8_t>(Size)};
  std::copy_n(AText.begin(), Size, std::back_inserter(Body));
  return Body;
}

std::vector<TUnitReply> TUnit::Handle(const TBody& ARequest, std::uint16_t AId) {
  if (ARequest.empty()) return {};
  const std::uint8_t Command = ARequest[0];
  // A forced error answers every request with that command, identification too, before the armed
  // check.
  if (const auto Forced = FOptions.CommandErrors.find(Command);
      Forced != FOptions.CommandErrors.end())
    return {Negative(Forced->second)};
  if (Command == kCommandIdentify) {
    TBody Body{kReplyDeviceDescription};
    const TBody Record = IdentificationRecord();
    std::copy(Record.begin(), Record.end(), std::back_inserter(Body));
    return {{Body}};
  }
  // While armed, a registration stop is refused as well.
  if (FArmed) return {Negative(kErrorArmed)};
  if (Command == kCommandStopKeyRegistration) {
    // The waiting registration ends without a reply; the stop itself is answered with
    // command 0, which ends the configurator's stop step at once.
    FRegistration = 0;
    if (FOptions.Log) FOptions.Log("key registration stopped");
    return {Negative(kErrorUnsupported)};
  }
  // While a registration waits, only identification and a stop get through.
  if (FRegistration != 0) return {Negative(kErrorBusy)}; // the reader is busy
  switch (Command) {
  case kCommandReadConfig:
    return {ReadConfig(ARequest)};
  case kCommandWriteConfig:
    return {WriteChunk(ARequest, AId, FOptions.ConfigAddress, FOptions.ConfigSize, FConfig,
                       FConfigWrite, [this](TBody AImage) { CommitConfig(std::move(AImage)); })};
  case kCommandWriteFirmware:
    return {WriteChunk(ARequest, AId, FOptions.FirmwareAddress, FOptions.FirmwareSize, FFirmware,
                       FFirmwareWrite,
                       [this](TBody AImage) { CommitFirmware(std::move(AImage)); })};
  case kCommandCheckFirmware:
    return {FOptions.FirmwareCheckError < 0
                ? TUnitReply{{kReplyDone}, FOptions.FirmwareCheckDelay}
                : Negative(static_cast<std::uint8_t>(FOptions.FirmwareCheckError),
                           FOptions.FirmwareCheckDelay)};
  case kCommandRegisterKey:
    return RegisterKey(ARequest);
  case kCommandCheckEngine:
    return {FOptions.EngineError < 0
                ? TUnitReply{{kReplyDone}, FOptions.EngineDelay}
                : Negative(static_cast<std::uint8_t>(FOptions.EngineError), FOptions.EngineDelay)};
  case kCommandCalibrateAccelerometer:
    return {Calibrate(ARequest)};
  default:
    return {Negative(kErrorUnsupported)};
  }
}

TUnitReply TUnit::ReadConfig(const TBody& ARequest) {
  // The command byte and a 32-bit address make at least 5 bytes.
  if (ARequest.size() < 5) return Negative(kErrorFailed);
  const std::uint32_t Address = GetLong(ARequest, 1);
  const std::uint32_t End = FOptions.ConfigAddress + FOptions.ConfigSize;
  if (Address < FOptions.ConfigAddress || Address >= End) return Negative(kErrorFailed);
  // With the defaults, address ConfigAddress + 8100 gives min(253, 8192 - 8100) = 92 bytes.
  const auto Count =
      std::min<std::uint32_t>(static_cast<std::uint32_t>(FOptions.ReadBlockSize), End - Address);
  TBody Body{kReplyConfigBlock, static_cast<std::uint8_t>(Count)};
  const auto From = FConfig.begin() + (Address - FOptions.ConfigAddress);
  std::copy_n(From, Count, std::back_inserter(Body));
  const std::int64_t Offset = Address - FOptions.ConfigAddress;
  // Short-circuiting counts only reads that cover the flip byte: the 1st such read (count 0) is
  // plain, the 2nd is inverted, and so on.
  if (FOptions.ReadFlipAddress >= Offset && FOptions.ReadFlipAddress < Offset + Count &&
      FFlipReads++ % 2 == 1)
    Body[static_cast<std::size_t>(2 + FOptions.ReadFlipAddress - Offset)] ^= 0xFF;
  return {Body};
}

template <class TCommit>
TUnitReply TUnit::WriteChunk(const TBody& ARequest, std::uint16_t AId, std::uint32_t ABase,
                             std::uint32_t ASize, const TBody& ACurrent, TWrite& AWrite,
                             TCommit ACommit) {
  // The configurator sends the same packet again when it heard no answer, so a repeat has the
  // identifier and the whole body of the chunk before it. The body counts too: a configurator
  // started anew numbers its packets from the start again, and its chunk with an old identifier
  // and address but other data is a new one.
  if (AId != 0 && AId == AWrite.LastId && ARequest == AWrite.LastChunk) {
    if (FOptions.Log) {
      char Text[80];
      std::snprintf(Text, sizeof Text, "chunk %02X at %08X sent again: answered as before",
                    ARequest[0], ARequest.size() >= 6 ? GetLong(ARequest, 2) : 0u);
      FOptions.Log(Text);
    }
    return AWrite.LastReply;
  }
  // Every answer is recorded, refusals too, so a repeated refused chunk gets the same refusal
  // without changing any state.
  TUnitReply Reply = TakeChunk(ARequest, ABase, ASize, ACurrent, AWrite, ACommit);
  AWrite.LastId = AId;
  AWrite.LastChunk = ARequest;
  AWrite.LastReply = Reply;
  return Reply;
}

template <class TCommit>
TUnitReply TUnit::TakeChunk(const TBody& ARequest, std::uint32_t ABase, std::uint32_t ASize,
                            const TBody& ACurrent, TWrite& AWrite, TCommit ACommit) {
  // At least 1 and at most 64 data bytes: 7 to 70 bytes in all.
  if (ARequest.size() < 7 || ARequest.size() > 6 + kMaximalChunk) return Negative(kErrorFailed);
  const std::uint8_t Sequence = ARequest[1];
  const std::uint32_t Address = GetLong(ARequest, 2);
  const auto Size = static_cast<std::uint32_t>(ARequest.size() - 6);
  // A write begins with its first chunk (flagged so, or the only one, at the area's start).
  if (Sequence == kSequenceFirst || (Address == ABase && !AWrite.Active)) {
    AWrite.Active = true;
    AWrite.Next = ABase;
    AWrite.Staged = ACurrent;
    // Unwritten bytes keep their old values; an empty firmware image is zero-filled to the area's
    // size.
    AWrite.Staged.resize(std::max<std::size_t>(ACurrent.size(), ASize), 0);
  }
  // Base 0x0801E000 with size 8192: a 64-byte chunk at offset 8160 ends at 8224, past 8192, and
  // breaks the write off.
  if (!AWrite.Active || Address != AWrite.Next || Address - ABase + Size > ASize) {
    AWrite.Active = false; // the write is broken off: the memory keeps what it had
    return Negative(kErrorFailed);
  }
  std::copy(ARequest.begin() + 6, ARequest.end(), AWrite.Staged.begin() + (Address - ABase));
  AWrite.Next += Size;
  if (Sequence == kSequenceLast) {
    AWrite.Active = false;
    // Staged is moved out; the next first chunk rebuilds it.
    ACommit(std::move(AWrite.Staged));
  }
  return {{kReplyDone}};
}

void TUnit::CommitConfig(TBody AImage) {
  // Keeps the image at exactly ConfigSize bytes.
  AImage.resize(FOptions.ConfigSize, 0);
  if (FOptions.StoreFlipAddress >= 0 &&
      static_cast<std::uint64_t>(FOptions.StoreFlipAddress) < AImage.size())
    AImage[static_cast<std::size_t>(FOptions.StoreFlipAddress)] ^= 0xFF;
  // The file is replaced before FConfig changes, so a failed write throws and leaves the memory
  // image as it was.
  if (!FOptions.ConfigFile.empty()) WriteFileWhole(FOptions.ConfigFile, AImage);
  FConfig = std::move(AImage);
  if (FOptions.Log) FOptions.Log("configuration written");
}

void TUnit::CommitFirmware(TBody AImage) {
  // The firmware is what was written, from the area's start to the last chunk.
  AImage.resize(FFirmwareWrite.Next - FOptions.FirmwareAddress);
  if (!FOptions.FirmwareFile.empty()) WriteFileWhole(FOptions.FirmwareFile, AImage);
  FFirmware = std::move(AImage);
  if (FOptions.Log)
    FOptions.Log("firmware written: " + std::to_string(FFirmware.size()) + " bytes");
}

std::vector<TUnitReply> TUnit::RegisterKey(const TBody& ARequest) {
  // Byte 1 is the slot, 0 to 9.
  if (ARequest.size() < 2 || ARequest[1] > 9) return {Negative(kErrorFailed)};
  FRegistrationSlot = ARequest[1];
  // Numbers only grow, so a timed reply made for an earlier registration no longer matches in
  // TakeRegistration.
  FRegistration = ++FLastRegistration;
  if (FOptions.Log) FOptions.Log("key registration waits for a fob");
  if (FOptions.KeyDelay < 0) return {}; // waits for a fob to be presented
  // The reply carries its registration, so whoever sends it when it is due can first check that it
  // still waits.
  return {{KeyReply(std::nullopt), FOptions.KeyDelay, FRegistration}};
}

TUnitReply TUnit::Calibrate(const TBody& ARequest) {
  if (ARequest.size() < 2) return Negative(kErrorFailed);
  const int Orientation = ARequest[1];
  // Every orientation is recorded, out-of-range ones too, before it is judged.
  FOrientations.push_back(Orientation);
  if (FOptions.Log) FOptions.Log("calibration: orientation " + std::to_string(Orientation));
  if (Orientation < 1 || Orientation > 6) return Negative(kErrorFailed, FOptions.AccelDelay);
  // AccelErrorStep 0 never matches, since only 1 to 6 get this far.
  if (Orientation == FOptions.AccelErrorStep)
    return Negative(static_cast<std::uint8_t>(FOptions.AccelError), FOptions.AccelDelay);
  return {{kReplyDone}, FOptions.AccelDelay};
}

bool TUnit::TakeRegistration(std::uint32_t ARegistration) {
  // 0 never stands for a waiting registration, so it never matches.
  if (ARegistration == 0 || ARegistration != FRegistration) return false;
  FRegistration = 0;
  return true;
}

std::optional<TBody> TUnit::PresentFob(const std::optional<TBody>& ACode) {
  if (FRegistration == 0) return std::nullopt;
  FRegistration = 0;
  return KeyReply(ACode);
}

TBody TUnit::KeyReply(const std::optional<TBody>& ACode) const {
  const TBody& Code = ACode ? *ACode : FOptions.KeyCode;
  // The slot comes from the last RegisterKey, and the count byte is the code's length.
  TBody Body{kReplyKeyCode, FRegistrationSlot, static_cast<std::uint8_t>(Code.size())};
  std::copy(Code.begin(), Code.end(), std::back_inserter(Body));
  return Body;
}

} // namespace Zelmar::Simulator
