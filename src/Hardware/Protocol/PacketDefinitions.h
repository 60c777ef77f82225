#pragma once
// The 2A packet on the wire: a 7-byte header, a body of 0 to 255 bytes (byte 0 the command) and
// a 1-byte footer, sent with no gaps; multi-byte values little-endian.
//
//   offset  size  field
//   0       1     Magic    0x2A
//   1       1     Dst      receiver's physical id
//   2       1     Src      sender's physical id
//   3       2     PacketId 0: none
//   5       1     Len      body bytes, 0..255
//   6       1     Crc8     of bytes 0..5
//   7       Len   body
//   7+Len   1     Crc8     of the body (0x00 for an empty one)

#include <array>
#include <cstdint>

namespace Zelmar {

constexpr std::uint8_t kPacket2AMagic = 0x2A;
constexpr int kPacket2AHeaderSize = 7;
constexpr int kPacket2AFooterSize = 1;
constexpr int kPacket2AMaximalBodySize = 255;
constexpr int kPacket2AMaximalSize =
    kPacket2AHeaderSize + kPacket2AMaximalBodySize + kPacket2AFooterSize; // 263

// Header field offsets.
constexpr int kOffsetMagic = 0;
constexpr int kOffsetDst = 1;
constexpr int kOffsetSrc = 2;
constexpr int kOffsetPacketId = 3;
constexpr int kOffsetLen = 5;
constexpr int kOffsetHeaderCrc = 6;
constexpr int kOffsetBody = 7;
// In storage the footer sits after the full body; on the wire it follows the used body bytes.
constexpr int kOffsetStoredFooter = kOffsetBody + kPacket2AMaximalBodySize;

// A packet's storage (TPacket2AData): header, the full body, footer.
using TPacket2AData = std::array<std::uint8_t, kPacket2AMaximalSize>;

// The stream parser's receive buffer.
constexpr int kPacketBufferSize = 1024;

// Physical identifiers of this system.
constexpr std::uint8_t kPhysicalIdUnit = 0;
constexpr std::uint8_t kPhysicalIdMaster = 127;
constexpr std::uint8_t kPhysicalIdBroadcast = 128;

// Command codes: what this system sends, and what the unit answers.
constexpr std::uint8_t kCommandIdentify = 0x54;
constexpr std::uint8_t kCommandReadConfig = 0x57;
constexpr std::uint8_t kCommandWriteConfig = 0x58;
constexpr std::uint8_t kCommandWriteFirmware = 0x59;
constexpr std::uint8_t kCommandCheckFirmware = 0x60;
constexpr std::uint8_t kCommandRegisterKey = 0x61;
constexpr std::uint8_t kCommandStopKeyRegistration = 0x62;
constexpr std::uint8_t kCommandCalibrateAccelerometer = 0x71;
constexpr std::uint8_t kCommandCheckEngine = 0x81;
constexpr std::uint8_t kReplyNegative = 0x00;
constexpr std::uint8_t kReplyDone = 0x01;
constexpr std::uint8_t kReplyDebugText = 0x02;
constexpr std::uint8_t kReplyDeviceDescription = 0x04;
constexpr std::uint8_t kReplyConfigBlock = 0x07;
constexpr std::uint8_t kReplyKeyCode = 0x0A;

} // namespace Zelmar
