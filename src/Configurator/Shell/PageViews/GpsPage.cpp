/*
 * Builds the GPS page from two groups placed side by side: the GPS mode with the coordinate
 * format, and the speed thresholds shown as track bars. The page holds no window buttons.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

namespace Zelmar::Shell {

QWidget* GpsPage(TBuilder& B, TPageButtons& /*AButtons*/) {
  auto* Modes = B.Group(
      "GPS", {{B.CaptionOf("GpsModeOff"),
               B.Radios({"GpsModeOff", "GpsModeSleep", "GpsModePulse", "GpsModeContinuous"}, true)},
              {B.Label(TrNoop("Captions", "Формат координат")),
               B.Radios({"CoordinatesNmea", "CoordinatesDecimal"}, true)}});
  // SafeSpeed gets its caption through CaptionOf. The four thresholds have static labels, so each
  // track is given the same text as its hint key.
  auto* Speeds =
      B.Group(TrNoop("Captions", "Скорость"),
              {{B.CaptionOf("SafeSpeed"), B.Track("SafeSpeed")},
               {B.Label(TrNoop("Captions", "Порог превышения скорости 1")),
                B.Track("Speed1Excess", TrNoop("Captions", "Порог превышения скорости 1"))},
               {B.Label(TrNoop("Captions", "Порог восстановления скорости 1")),
                B.Track("Speed1Restore", TrNoop("Captions", "Порог восстановления скорости 1"))},
               {B.Label(TrNoop("Captions", "Порог превышения скорости 2")),
                B.Track("Speed2Excess", TrNoop("Captions", "Порог превышения скорости 2"))},
               {B.Label(TrNoop("Captions", "Порог восстановления скорости 2")),
                B.Track("Speed2Restore", TrNoop("Captions", "Порог восстановления скорости 2"))}});
  // The page has the room for every mark of the speed scale, 0, 20 … 240, 255.
  for (const char* Speed :
       {"SafeSpeed", "Speed1Excess", "Speed1Restore", "Speed2Excess", "Speed2Restore"})
    B.C.Widget(Speed)->setMinimumWidth(kSpeedTrackWidth);
  // Group kept only kTrackWidth for each track's column. The loop above widens each speed track to
  // kSpeedTrackWidth.
  return B.Side({Modes, Speeds});
}

} // namespace Zelmar::Shell
