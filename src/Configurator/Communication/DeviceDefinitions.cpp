/*
 * Turns the unit's raw replies into what the configurator shows: an outcome code into its message
 * through a table indexed by the code, a negative reply's error byte into a code, and the 74-byte
 * identification record into fields. FromBytes parses the received bytes, and Identity then
 * formats that record into display texts.
 */
#include "Configurator/Communication/DeviceDefinitions.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Core/Windows1251.h"

#include <algorithm>
#include <cstdio>

namespace Zelmar::Communication {

namespace {

// Single-byte text of a fixed field, up to its first zero byte.
template <std::size_t N> std::string FieldText(const std::array<std::uint8_t, N>& AField) {
  // Stops at the first zero byte, or takes all N bytes when the field has none.
  std::size_t Size = 0;
  while (Size < N && AField[Size] != 0)
    ++Size;
  return Windows1251ToUtf8(std::string_view(reinterpret_cast<const char*>(AField.data()), Size));
}

} // namespace

const char* DeviceErrorText(TDeviceErrorCode ACode) {
  static const char* const Messages[] = {
      TrNoop("Device", "Команда выполнена успешно"),
      TrNoop("Device", "Нет связи с устройством: проверьте питание блока, кабель и выбранный "
                       "порт"),
      TrNoop("Device", "Команда не поддерживается"),
      TrNoop("Device", "Устройство занято"),
      TrNoop("Device", "Ошибка выполнения команды"),
      TrNoop("Device", "Истекло время выполнения команды"),
      TrNoop("Device", "Выполнение команды прервано"),
      TrNoop("Device",
             "Доступ к системе Zelmar под охраной ограничен из соображений безопасности.\r\n"
             "Чтение и изменение настроек, а также обновление ПО\r\n"
             "станет возможным после снятия системы с охраны."),
      TrNoop("Device",
             "Ошибка определения оборотов двигателя.\r\n"
             "Убедитесь, что вход тахометра подключен правильно, двигатель запущен и работает на "
             "холостых оборотах."),
      TrNoop("Device", "Неизвестная ошибка"),
      TrNoop("Device", "Проверка данных не пройдена")};
  // The table is indexed by the enum's value, so its entries must keep the enum's order: errorNo
  // (0) is the first message and errorVerify (10) the eleventh.
  return Messages[static_cast<std::size_t>(ACode)];
}

std::string DeviceErrorMessage(TDeviceErrorCode ACode) {
  return Tr("Device", DeviceErrorText(ACode));
}

TDeviceErrorCode UnitErrorCode(std::uint8_t AUnitCode) {
  // Unit bytes 3 and 4 both mean errorCommandComplete, and every byte above 5 maps to
  // errorUnknown: 5 gives errorDeviceArmed, 7 gives errorUnknown.
  switch (AUnitCode) {
  case 0:
    return errorRequestNotSupported;
  case 1:
    return errorDeviceBusy;
  case 2:
    return errorCommandTimeOut;
  case 3:
  case 4:
    return errorCommandComplete;
  case 5:
    return errorDeviceArmed;
  default:
    return errorUnknown;
  }
}

TPacketDeviceType TPacketDeviceType::FromBytes(const std::uint8_t* ABytes) {
  const auto Long = [&](int AAt) {
    // Little-endian. The top byte is widened before its shift by 24 because a byte of 0x80 or
    // more, shifted as int, would reach the sign bit. Bytes 10 00 02 00 give 0x00020010.
    return static_cast<std::uint32_t>(ABytes[AAt] | ABytes[AAt + 1] << 8 | ABytes[AAt + 2] << 16 |
                                      static_cast<std::uint32_t>(ABytes[AAt + 3]) << 24);
  };
  TPacketDeviceType Record;
  // The fields lie back to back: the type at 0, the version at 2, the modem text at 6, the IMEI at
  // 38, then the four 32-bit values at 58, 62, 66 and 70, ending at byte 74 (kSize).
  Record.DeviceType = static_cast<std::uint16_t>(ABytes[0] | ABytes[1] << 8);
  std::copy_n(ABytes + 2, 4, Record.FirmwareVersion.begin());
  std::copy_n(ABytes + 6, 32, Record.SubVersion.begin());
  std::copy_n(ABytes + 38, 20, Record.IMEI.begin());
  Record.FirmwareAddress = Long(58);
  Record.FirmwareSize = Long(62);
  Record.ConfigAddress = Long(66);
  Record.ConfigSize = Long(70);
  return Record;
}

TDeviceIdentity Identity(const TPacketDeviceType& ARecord) {
  char Version[32];
  std::snprintf(Version, sizeof Version, "%2.2u.%2.2u.%2.2u.%2.2u", ARecord.FirmwareVersion[0],
                ARecord.FirmwareVersion[1], ARecord.FirmwareVersion[2], ARecord.FirmwareVersion[3]);
  return {Version, FieldText(ARecord.SubVersion), FieldText(ARecord.IMEI)};
}

} // namespace Zelmar::Communication
