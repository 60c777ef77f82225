#pragma once
// The widget of a track bar: the slider with its tick marks, the scale's numbers under it, and
// to its right the value in its unit with the scale's title under that. The view only shows;
// the track bar adapter (QtControls.h) decides what.

#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/PageViews/TrackScales.h"

#include <QSlider>
#include <QWidget>

#include <vector>

class QLabel;

namespace Zelmar {

// A slider that tells where on it the centre of its handle stands for a value.
class TTrackSlider : public QSlider {
public:
  TTrackSlider();
  int CentreOf(int AValue) const;
};

class TTrackView : public QWidget {
  Q_OBJECT

public:
  TTrackView();

  QSlider* Slider() const { return FSlider; }
  QLabel* ValueLabel() const { return FValue; }
  const TTrackScale& Scale() const { return FScale; }
  void SetScale(const TTrackScale& AScale);

  // The slider's range and the value shown beside it; a value outside the range is shown as it
  // is and marked, the slider standing at the nearer end.
  void Show(int AMin, int AMax, int AValue);
  // The numbers of the scale that fit under the slider, left to right.
  std::vector<QLabel*> ShownNumbers() const;

  QSize sizeHint() const override;

  static constexpr const char* kOutsideScaleText = TrNoop("Captions", "вне шкалы");
  // The width it asks for at the window's 8-pt font; a larger font asks for what it needs.
  static constexpr int kPreferredWidth = 240;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  void Renumber();
  void PlaceNumbers();
  void FitValueColumn();

  TTrackSlider* FSlider;
  QWidget* FNumbers; // holds the number labels, placed under their marks by hand
  QLabel* FValue;
  TTrackScale FScale;
  std::vector<std::pair<int, QLabel*>> FMarks; // position, its number
};

} // namespace Zelmar
