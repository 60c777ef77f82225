// libFuzzer harness for the unit's identification record: whatever the 74 bytes, the record
// decodes to exactly the bytes it came from, and its texts are well-formed UTF-8 that encodes
// back to the field's bytes up to their first zero.
//
//   identification-fuzz [corpus folder] -max_total_time=60

#include "Configurator/Communication/DeviceDefinitions.h"
#include "Configurator/Core/Windows1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Zelmar;
using namespace Zelmar::Communication;

namespace {

void Require(bool ACondition) {
  if (!ACondition) std::abort();
}

template <std::size_t N>
void RequireText(const std::string& AText, const std::array<std::uint8_t, N>& AField) {
  const auto End = std::find(AField.begin(), AField.end(), std::uint8_t{0});
  Require(AText.find('\0') == std::string::npos);
  Require(Utf8ToWindows1251(AText) == std::string(AField.begin(), End));
}

std::uint32_t Long(const std::uint8_t* ABytes) {
  return std::uint32_t{ABytes[0]} | std::uint32_t{ABytes[1]} << 8 | std::uint32_t{ABytes[2]} << 16 |
         std::uint32_t{ABytes[3]} << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  // The reply's body after the command byte; a short one is padded as the wire never would, so
  // that every input reaches the decoder.
  std::vector<std::uint8_t> Bytes(AData, AData + std::min<std::size_t>(ASize, 74));
  Bytes.resize(TPacketDeviceType::kSize, 0);
  const TPacketDeviceType Record = TPacketDeviceType::FromBytes(Bytes.data());
  Require(Record.DeviceType == (Bytes[0] | Bytes[1] << 8));
  Require(std::equal(Record.FirmwareVersion.begin(), Record.FirmwareVersion.end(), &Bytes[2]));
  Require(std::equal(Record.SubVersion.begin(), Record.SubVersion.end(), &Bytes[6]));
  Require(std::equal(Record.IMEI.begin(), Record.IMEI.end(), &Bytes[38]));
  Require(Record.FirmwareAddress == Long(&Bytes[58]) && Record.FirmwareSize == Long(&Bytes[62]));
  Require(Record.ConfigAddress == Long(&Bytes[66]) && Record.ConfigSize == Long(&Bytes[70]));

  const TDeviceIdentity Shown = Identity(Record);
  std::string Expected;
  for (std::uint8_t Part : Record.FirmwareVersion)
    Expected +=
        (Expected.empty() ? "" : ".") + std::string(Part < 10 ? "0" : "") + std::to_string(Part);
  Require(Shown.Version == Expected);
  RequireText(Shown.ModemVersion, Record.SubVersion);
  RequireText(Shown.IMEI, Record.IMEI);
  return 0;
}
