// The identification record's decoding and its texts as the unit is shown.

#include "Configurator/Communication/DeviceDefinitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Zelmar::Communication {
namespace {

// Byte i holds i+1, so each decoded number shows its offset. For example, DeviceType from bytes 1
// and 2 reads little-endian as 0x0201.
std::vector<std::uint8_t> Record() {
  std::vector<std::uint8_t> Bytes(TPacketDeviceType::kSize, 0);
  for (std::size_t i = 0; i < Bytes.size(); ++i)
    Bytes[i] = static_cast<std::uint8_t>(i + 1);
  return Bytes;
}

std::string Repeated(const std::string& AText, int ACount) {
  std::string Result;
  for (int i = 0; i < ACount; ++i)
    Result += AText;
  return Result;
}

TEST(DeviceDefinitions, TheRecordsNumbersAreLittleEndianAtTheirOffsets) {
  const TPacketDeviceType Info = TPacketDeviceType::FromBytes(Record().data());
  // From these values: FirmwareVersion sits at offsets 2 to 5 and SubVersion starts at 6. IMEI
  // starts at 38 (value 39) and the four 32-bit fields at 58, 62, 66 and 70; 0x3B is 59, the byte
  // at offset 58.
  EXPECT_EQ(Info.DeviceType, 0x0201);
  EXPECT_EQ(Info.FirmwareVersion, (std::array<std::uint8_t, 4>{3, 4, 5, 6}));
  EXPECT_EQ(Info.SubVersion[0], 7);
  EXPECT_EQ(Info.IMEI[0], 39);
  EXPECT_EQ(Info.FirmwareAddress, 0x3E3D3C3Bu);
  EXPECT_EQ(Info.FirmwareSize, 0x4241403Fu);
  EXPECT_EQ(Info.ConfigAddress, 0x46454443u);
  EXPECT_EQ(Info.ConfigSize, 0x4A494847u);
}

TEST(DeviceDefinitions, TheTextsEndAtTheFirstZeroOrTheFieldsEndAndAreDecoded) {
  struct TCase {
    std::array<std::uint8_t, 4> Version;
    std::string Modem; // bytes as sent
    std::string Imei;
    TDeviceIdentity Shown;
  };
  // Version fields print as at least two digits, so 0 shows as 00 while 255 and 100 stay whole.
  // The modem text stops at the first zero ("A\0B" gives "A") or at the field's end when 32 bytes
  // fill it. Bytes above 127 become the shown text.
  const TCase Cases[] = {
      {{1, 5, 0, 12}, "SIM800", "356938035643809", {"01.05.00.12", "SIM800", "356938035643809"}},
      {{255, 99, 100, 0}, std::string("A\0B", 3), "", {"255.99.100.00", "A", ""}},
      {{0, 0, 0, 0},
       "\xCC\xEE\xE4\xE5\xEC",
       std::string(20, '7'),
       {"00.00.00.00", "Модем", std::string(20, '7')}},
      {{9, 9, 9, 9}, std::string(32, '\xC0'), "", {"09.09.09.09", Repeated("А", 32), ""}},
  };
  for (const TCase& Case : Cases) {
    TPacketDeviceType Info;
    Info.FirmwareVersion = Case.Version;
    // No case's strings are longer than their field (32 bytes of modem text, 20 of IMEI), so the
    // copies stay inside the fixed arrays.
    std::copy(Case.Modem.begin(), Case.Modem.end(), Info.SubVersion.begin());
    std::copy(Case.Imei.begin(), Case.Imei.end(), Info.IMEI.begin());
    const TDeviceIdentity Shown = Identity(Info);
    EXPECT_EQ(Shown.Version, Case.Shown.Version);
    EXPECT_EQ(Shown.ModemVersion, Case.Shown.ModemVersion) << Case.Shown.Version;
    EXPECT_EQ(Shown.IMEI, Case.Shown.IMEI) << Case.Shown.Version;
  }
}

} // namespace
} // namespace Zelmar::Communication
