#include "Configurator/Shell/PageViews/TrackScales.h"

#include "Configurator/Core/Tr.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Shell/Controls/QtControls.h"

#include <QChar>

#include <cmath>
#include <map>

namespace Zelmar {

namespace {

// A tilt threshold position is 4 raw units, 0,4 degree each. The page titles the scale
// "Градусы наклона" under its two tracks.
TTrackScale TiltScale() { return {0.4, 1, "°", 1, {0, 3, 6, 9, 12, 15}}; }
TTrackScale LevelScale() { return {1, 0, {}, 1, {0, 5, 10, 15}}; }
TTrackScale HeaterScale() { return {1, 0, " °C", 4, {-32, -24, -16, -8, 0}}; }
TTrackScale SpeedScale() {
  std::vector<int> Marks;
  for (int Speed = 0; Speed <= 240; Speed += 20)
    Marks.push_back(Speed);
  Marks.push_back(255); // a byte's end
  // Translated where shown: the table is made once, the language may be chosen again (tests).
  return {1, 0, QString(" ") + TrNoop("Captions", "км/ч"), 20, Marks};
}

const std::map<std::string, TTrackScale>& Scales() {
  static const std::map<std::string, TTrackScale> Table = {
      {"AccelerometerWarning", TiltScale()}, {"AccelerometerAlarm", TiltScale()},
      {"BuiltInShockWarning", LevelScale()}, {"BuiltInShockAlarm", LevelScale()},
      {"MicrophoneLevel", LevelScale()},     {"SpeakerLevel", LevelScale()},
      {"SimHeaterHalfPower", HeaterScale()}, {"SimHeaterFullPower", HeaterScale()},
      {"SafeSpeed", SpeedScale()},           {"Speed1Excess", SpeedScale()},
      {"Speed1Restore", SpeedScale()},       {"Speed2Excess", SpeedScale()},
      {"Speed2Restore", SpeedScale()},
  };
  return Table;
}

// The decimal separator of the window's edits and tables, and a true minus sign.
QString Written(double AValue, int ADecimals) {
  QString Text = QString::number(std::abs(AValue), 'f', ADecimals);
  Text.replace(QChar('.'), NumberLocale().decimalPoint());
  return AValue < 0 ? QChar(0x2212) + Text : Text;
}

} // namespace

const TTrackScale& TrackScaleOf(const std::string& AControlName) {
  static const TTrackScale Plain;
  const auto It = Scales().find(AControlName);
  return It == Scales().end() ? Plain : It->second;
}

QString TrackNumber(const TTrackScale& AScale, int APosition) {
  return APosition == 0 ? QStringLiteral("0") : Written(APosition * AScale.Step, AScale.Decimals);
}

QString TrackValueText(const TTrackScale& AScale, int APosition) {
  // The value keeps its decimals at zero too: "0,0°" reads as a value, "0" as a mark.
  QString Unit = AScale.Unit;
  if (const QString Word = Unit.trimmed(); !Word.isEmpty())
    Unit.replace(Word, Shell::TrShown(Word));
  return Written(APosition * AScale.Step, AScale.Decimals) + Unit;
}

} // namespace Zelmar
