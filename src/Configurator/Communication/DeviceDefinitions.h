#pragma once
// What the device link shares: the outcome codes of a command with the connection's messages,
// the unit's identification record, the chunk marks of a write.

#include "Configurator/Core/Tr.h"
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Zelmar::Communication {

enum class TDeviceErrorCode : std::uint8_t {
  errorNo,
  errorConnection,
  errorRequestNotSupported,
  errorDeviceBusy,
  errorCommandComplete,
  errorCommandTimeOut,
  errorTerminateByUser,
  errorDeviceArmed,
  errorCheckEngine,
  errorUnknown,
  errorVerify // the unit's memory differs from what was written, or between two reads
};
using enum TDeviceErrorCode;

// The connection's message for a code.
std::string DeviceErrorMessage(TDeviceErrorCode ACode);
// The same untranslated (Russian, context "Device"): for records kept apart from any language.
const char* DeviceErrorText(TDeviceErrorCode ACode);
// The code for the unit's error byte of a negative reply.
TDeviceErrorCode UnitErrorCode(std::uint8_t AUnitCode);

// The connection's own refusals.
inline constexpr const char* kChannelBusy = TrNoop("Device", "Канал связи занят");
inline constexpr const char* kPortInitFailed = TrNoop("Device", "Ошибка инициализации порта");

// A refusal of the connection ("Канал связи занят", "Ошибка инициализации порта").
class TDeviceError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The unit's identification record, 74 bytes on the wire, little-endian.
struct TPacketDeviceType {
  static constexpr int kSize = 74;
  std::uint16_t DeviceType = 0;
  std::array<std::uint8_t, 4> FirmwareVersion{}; // major, minor, release, build
  std::array<std::uint8_t, 32> SubVersion{};     // the modem version, single-byte text
  std::array<std::uint8_t, 20> IMEI{};
  std::uint32_t FirmwareAddress = 0;
  std::uint32_t FirmwareSize = 0;
  std::uint32_t ConfigAddress = 0;
  std::uint32_t ConfigSize = 0;

  // From the record's bytes (kSize of them).
  static TPacketDeviceType FromBytes(const std::uint8_t* ABytes);
};

// The record's texts as the unit is shown: firmware "MM.mm.rr.bb", and the modem version and
// IMEI in UTF-8, each up to its field's first zero byte.
struct TDeviceIdentity {
  std::string Version;
  std::string ModemVersion;
  std::string IMEI;
};
TDeviceIdentity Identity(const TPacketDeviceType& ARecord);

enum class TPacketSequence : std::uint8_t { psNormal = 0, psFirst = 1, psLast = 2 };
using enum TPacketSequence;

} // namespace Zelmar::Communication
