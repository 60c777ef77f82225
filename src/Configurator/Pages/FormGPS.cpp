/*
 * Builds the GPS page. Initialize binds the receiver mode and coordinate format to byte 4949 and
 * the speeds to 0..255 track bars, and MakeAsDefault writes the factory values through the
 * pointers it set.
 */
#include "Configurator/Pages/FormGPS.h"

#include "Configurator/Pages/PageControls.h"

namespace Zelmar {

namespace {

constexpr TAddress kGpsOptions = 4949;
constexpr int kSpeedTrackMax = 255; // a byte

} // namespace

void TFormGPS::Initialize() {
  const TPageControls C{Controls()};
  FРежимРаботыGPS = Add<TEditorEnumerationRadio>(
      "Режим работы GPS",
      C.Radios({"GpsModeOff", "GpsModeSleep", "GpsModePulse", "GpsModeContinuous"}), kGpsOptions,
      TBitNumbers{0x0F},
      std::vector<std::string>{"Выключен", "Спящий", "Импульсный", "Непрерывный"});
  FФорматКоординат = Add<TEditorEnumerationRadio>(
      "Формат Координат", C.Radios({"CoordinatesNmea", "CoordinatesDecimal"}), kGpsOptions,
      TBitNumbers{0xF0}, std::vector<std::string>{"NMEA (WGS-84)", "Decimal"});
  FБезопаснаяСкорость =
      Add<TEditorTrack>("Безопасная скорость", C.Track("SafeSpeed", 0, kSpeedTrackMax), 5030);
  // Pair 1 starts at 5026 and pair 2 at 5028, two addresses apart, with the safe speed at 5030.
  FСкорость1 = Add<TEditorSpeed>("Скорость1", C.Track("Speed1Excess", 0, kSpeedTrackMax),
                                 C.Track("Speed1Restore", 0, kSpeedTrackMax), 5026);
  FСкорость2 = Add<TEditorSpeed>("Скорость2", C.Track("Speed2Excess", 0, kSpeedTrackMax),
                                 C.Track("Speed2Restore", 0, kSpeedTrackMax), 5028);
}

void TFormGPS::MakeAsDefault() {
  FРежимРаботыGPS->SetValue(std::int64_t{0});
  FФорматКоординат->SetValue(std::int64_t{0});
  FБезопаснаяСкорость->SetValue(std::int64_t{10});
  // Each restore default sits 10 below its excess default: 130/120 and 150/140.
  FСкорость1->SetValue1(std::int64_t{130});
  FСкорость1->SetValue2(std::int64_t{120});
  FСкорость2->SetValue1(std::int64_t{150});
  FСкорость2->SetValue2(std::int64_t{140});
}

} // namespace Zelmar
