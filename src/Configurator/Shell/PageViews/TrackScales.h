#pragma once
// The scales of the window's track bars, by control name: how a position reads in its unit and
// which positions the scale under the slider marks. A track of a name not in the table shows its
// bare positions with its ends marked.

#include <QString>

#include <string>
#include <vector>

namespace Zelmar {

struct TTrackScale {
  double Step = 1;        // the value of one position
  int Decimals = 0;       // of a shown value
  QString Unit;           // follows a shown value as written, with its own space where it needs one
  int TickInterval = 0;   // positions between tick marks; 0 for the slider's own choice
  std::vector<int> Marks; // positions numbered under the slider; none: the ends of the range
};

const TTrackScale& TrackScaleOf(const std::string& AControlName);

// The number of a position as the scale writes it: the window's decimal separator, a true minus
// sign; zero is written "0" whatever the decimals.
QString TrackNumber(const TTrackScale& AScale, int APosition);
// The number with its unit, as the value beside the slider shows it.
QString TrackValueText(const TTrackScale& AScale, int APosition);

} // namespace Zelmar
