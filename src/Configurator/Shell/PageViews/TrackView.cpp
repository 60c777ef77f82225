#include "Configurator/Shell/PageViews/TrackView.h"

#include "Configurator/Shell/Controls/QtTranslations.h"

#include "Configurator/Shell/Controls/QtControl.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

namespace Zelmar {

TTrackSlider::TTrackSlider() : QSlider(Qt::Horizontal) {
  setTickPosition(QSlider::TicksBelow);
  setMinimumWidth(150); // room for the numbers of a scale beside a titled value column
}

int TTrackSlider::CentreOf(int AValue) const {
  QStyleOptionSlider Option;
  initStyleOption(&Option);
  const QRect Groove =
      style()->subControlRect(QStyle::CC_Slider, &Option, QStyle::SC_SliderGroove, this);
  const QRect Handle =
      style()->subControlRect(QStyle::CC_Slider, &Option, QStyle::SC_SliderHandle, this);
  return Groove.x() + Handle.width() / 2 +
         QStyle::sliderPositionFromValue(minimum(), maximum(), AValue,
                                         Groove.width() - Handle.width(), Option.upsideDown);
}

TTrackView::TTrackView() : FSlider(new TTrackSlider), FNumbers(new QWidget), FValue(new QLabel) {
  auto* Layout = new QGridLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setHorizontalSpacing(6);
  Layout->setVerticalSpacing(0);
  Layout->addWidget(FSlider, 0, 0);
  Layout->addWidget(FNumbers, 1, 0);
  Layout->addWidget(FValue, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
  Layout->setColumnStretch(0, 1);
  FNumbers->setFixedHeight(fontMetrics().height());
  // The numbers stand under the slider's marks: placed anew whenever either is resized (the
  // layout resizes one before the other).
  FSlider->installEventFilter(this);
  FNumbers->installEventFilter(this);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  Show(FSlider->minimum(), FSlider->maximum(), FSlider->value());
}

void TTrackView::SetScale(const TTrackScale& AScale) {
  FScale = AScale;
  FSlider->setTickInterval(AScale.TickInterval);
  FValue->setText(TrackValueText(FScale, FSlider->value()));
  FitValueColumn();
  Renumber();
}

void TTrackView::Show(int AMin, int AMax, int AValue) {
  const bool NewRange = AMin != FSlider->minimum() || AMax != FSlider->maximum();
  {
    const QSignalBlocker Blocker(FSlider); // the view follows its adapter: no echo
    FSlider->setRange(AMin, AMax);
    FSlider->setValue(std::clamp(AValue, AMin, AMax));
  }
  const bool Outside = AValue < AMin || AValue > AMax;
  FValue->setText(TrackValueText(FScale, AValue));
  QPalette Palette; // resolves nothing: inherits the window's colours
  if (Outside) Palette.setColor(QPalette::WindowText, Qt::red);
  FValue->setPalette(Palette);
  FValue->setToolTip(Outside ? Shell::TrShown(QString(kOutsideScaleText)) : QString());
  // The window's hints answer for every widget of a control; the mark speaks for itself.
  FValue->setProperty(kHintKeyProperty, Outside ? QVariant(kOutsideScaleText) : QVariant());
  if (NewRange || FMarks.empty()) {
    FitValueColumn();
    Renumber();
  }
}

std::vector<QLabel*> TTrackView::ShownNumbers() const {
  std::vector<QLabel*> Result;
  for (const auto& [Position, Label] : FMarks)
    if (!Label->isHidden()) Result.push_back(Label);
  return Result;
}

QSize TTrackView::sizeHint() const {
  const QSize Least = layout()->minimumSize();
  return {std::max(kPreferredWidth, Least.width()), layout()->sizeHint().height()};
}

bool TTrackView::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if ((AWatched == FNumbers || AWatched == FSlider) && AEvent->type() == QEvent::Resize)
    PlaceNumbers();
  return QWidget::eventFilter(AWatched, AEvent);
}

void TTrackView::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() != QEvent::FontChange) return;
  FNumbers->setFixedHeight(fontMetrics().height());
  FitValueColumn();
  PlaceNumbers();
}

// The value column is as wide as the widest value of the range, so dragging moves nothing.
void TTrackView::FitValueColumn() {
  const QFontMetrics Metrics = FValue->fontMetrics();
  const int Widest =
      std::max(Metrics.horizontalAdvance(TrackValueText(FScale, FSlider->minimum())),
               Metrics.horizontalAdvance(TrackValueText(FScale, FSlider->maximum())));
  FValue->setMinimumWidth(Widest);
}

void TTrackView::Renumber() {
  for (const auto& [Position, Label] : FMarks)
    delete Label;
  FMarks.clear();
  std::vector<int> Positions = FScale.Marks;
  if (Positions.empty()) Positions = {FSlider->minimum(), FSlider->maximum()};
  std::erase_if(Positions, [this](int APosition) {
    return APosition < FSlider->minimum() || APosition > FSlider->maximum();
  });
  // Not the ranges forms: clang's sanitizer builds reject libstdc++ 12's subrange.
  std::sort(Positions.begin(), Positions.end());
  Positions.erase(std::unique(Positions.begin(), Positions.end()), Positions.end());
  for (const int Position : Positions)
    FMarks.emplace_back(Position, new QLabel(TrackNumber(FScale, Position), FNumbers));
  PlaceNumbers();
}

// Each number stands centred under its mark (the end ones kept inside). Where they do not all
// fit, every second, third ... number is shown, always the first and the last.
void TTrackView::PlaceNumbers() {
  const int Count = static_cast<int>(FMarks.size());
  if (Count == 0) return;
  const int Offset = FSlider->x() - FNumbers->x();
  // The least room between numbers: half a character still reads as a space.
  const int Gap = FNumbers->fontMetrics().averageCharWidth() / 2;
  std::vector<QRect> Places;
  for (const auto& [Position, Label] : FMarks) {
    Label->adjustSize();
    const int Width = Label->width();
    const int Left = std::clamp(Offset + FSlider->CentreOf(Position) - Width / 2, 0,
                                std::max(0, FNumbers->width() - Width));
    Places.emplace_back(Left, 0, Width, FNumbers->height());
  }
  std::vector<bool> Shown;
  for (int Stride = 1; Stride <= Count; ++Stride) {
    Shown.assign(Count, false);
    for (int i = 0; i < Count; i += Stride)
      Shown[i] = true;
    Shown[Count - 1] = true;
    int Previous = -1;
    bool Fits = true;
    for (int i = 0; i < Count; ++i) {
      if (!Shown[i]) continue;
      if (Previous >= 0 && Places[Previous].right() + Gap >= Places[i].left()) {
        if (i != Count - 1 || Previous == 0) {
          Fits = false;
          break;
        }
        Shown[Previous] = false; // the one before the last yields to the last
      }
      Previous = i;
    }
    if (Fits || Stride >= Count - 1) break;
  }
  for (int i = 0; i < Count; ++i) {
    QLabel* Label = FMarks[i].second;
    Label->setGeometry(Places[i]);
    Label->setVisible(Shown[i]);
  }
}

} // namespace Zelmar
