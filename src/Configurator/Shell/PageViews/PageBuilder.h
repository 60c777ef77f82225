#pragma once
// What the layouts of the pages share: the builder that places the window's controls by the names
// the pages know them by, in grids and groups, and the layout of each page (one file each).

#include "Common/Check.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/Controls/QtControl.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/PageViews/PageLayouts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Zelmar::Shell {

// Marks a track bar for the group that places it.
inline constexpr const char* kTrackProperty = "layoutTrack";
// The room a track bar with its scale and value takes: its width; its height is two and a half
// lines of text.
inline constexpr int kTrackWidth = 250;
inline constexpr int kSpeedTrackWidth = 380;

inline std::string N(const char* AName, int AIndex) { return AName + std::to_string(AIndex + 1); }

// A column's head: it asks for the width of its longest word only, and for the lines the text
// takes at that width, so that the column's controls set the width and the head wraps to it.
class THeadLabel : public QLabel {
public:
  using QLabel::QLabel;

  // The lines are fixed by the longest word: the layout need not ask again for each width.
  bool hasHeightForWidth() const override { return false; }
  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override {
    const QFontMetrics Metrics = fontMetrics();
    int Width = 0;
    for (const QString& Word : text().split(' '))
      Width = std::max(Width, Metrics.horizontalAdvance(Word));
    const int Height =
        Metrics.boundingRect(QRect(0, 0, Width, 10000), Qt::TextWordWrap, text()).height();
    return QSize(Width, Height) + QSize(2 * margin(), 2 * margin());
  }
};

// Places controls by name into grids and groups. Static captions carry their own text as hint
// key, so that the hints written for them show over them.
class TBuilder {
public:
  explicit TBuilder(TQtControls& AControls) : C(AControls) {}

  QWidget* Spin(const std::string& AName) {
    C.SpinEdit(AName);
    return C.Widget(AName);
  }
  // An edit with its unit beside it, which the editor bound to it gives.
  QWidget* Measured(const std::string& AName) {
    QWidget* Edit = Spin(AName);
    auto* Box = new QWidget;
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(3);
    Layout->addWidget(Edit);
    auto* Unit = new QLabel;
    C.Get<TQtSpinEdit>(AName).SetUnitLabel(Unit);
    Layout->addWidget(Unit);
    Layout->addStretch();
    return Box;
  }
  // A check box's caption is the page's.
  QWidget* Check(const std::string& AName) {
    C.CheckBox(AName);
    return C.Widget(AName);
  }
  QWidget* Combo(const std::string& AName) {
    C.ComboBox(AName);
    auto* Box = static_cast<QComboBox*>(C.Widget(AName));
    // Wide enough for its longest item, which the page adds later.
    Box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return Box;
  }
  QWidget* Button(const std::string& AName) {
    C.PushButton(AName);
    return C.Widget(AName);
  }
  QWidget* Edit(const std::string& AName) {
    C.MaskEdit(AName);
    return C.Widget(AName);
  }
  // A track carries its caption as hint key; a single track's editor gives it one where none is
  // given here.
  QWidget* Track(const std::string& AName, const QString& ACaption = {}) {
    ITrackBar& Bar = C.TrackBar(AName);
    if (!ACaption.isEmpty()) Bar.SetHint(ACaption.toStdString());
    QWidget* Widget = C.Widget(AName);
    Widget->setProperty(kTrackProperty, true);
    return Widget;
  }
  QWidget* Grid(const std::string& AName) {
    C.Grid(AName);
    return C.Widget(AName);
  }
  // Radio buttons of one setting, in a box of their own so that they exclude only each other.
  QWidget* Radios(std::initializer_list<std::string> ANames, bool AVertical = false) {
    auto* Box = new QWidget;
    QBoxLayout* Layout = AVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(Box))
                                   : static_cast<QBoxLayout*>(new QHBoxLayout(Box));
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(AVertical ? 2 : 8);
    for (const std::string& Name : ANames) {
      C.RadioButton(Name);
      Layout->addWidget(C.Widget(Name));
    }
    Layout->addStretch();
    return Box;
  }
  static QLabel* Label(const QString& AText) {
    auto* Label = new QLabel(TrShown(AText));
    Label->setProperty(kHintKeyProperty, AText);
    return Label;
  }
  // The caption of the setting control AName shows (a radio group's: its first button's), which
  // the page gives when its editor binds the control; the control may be placed after it.
  QLabel* CaptionOf(const std::string& AName) {
    auto* Caption = new QLabel;
    FCaptions.emplace_back(AName, Caption);
    return Caption;
  }
  // A column's head with the caption of control AName, a control of that column.
  QLabel* HeadOf(const std::string& AName,
                 Qt::Alignment AAlignment = Qt::AlignHCenter | Qt::AlignBottom) {
    auto* Caption = new THeadLabel;
    Caption->setWordWrap(true);
    Caption->setAlignment(AAlignment);
    FCaptions.emplace_back(AName, Caption);
    return Caption;
  }
  // Hands each caption label to its control, once every page has placed its controls.
  void BindCaptions() {
    for (const auto& [Name, Caption] : FCaptions) {
      auto* Control = dynamic_cast<TQtControlBase*>(C.Find(Name));
      ZCHECK(Control != nullptr);
      Control->SetCaptionLabel(Caption);
    }
    FCaptions.clear();
  }
  // A column's head, on as many lines as the column's width needs.
  static QLabel* Head(const QString& AText,
                      Qt::Alignment AAlignment = Qt::AlignHCenter | Qt::AlignBottom) {
    auto* Caption = new THeadLabel(TrShown(AText));
    Caption->setProperty(kHintKeyProperty, AText);
    Caption->setWordWrap(true);
    Caption->setAlignment(AAlignment);
    return Caption;
  }
  // A group of rows; a null cell stays empty, a row of one cell spans the group. A track bar's
  // column and row keep the room the track bar with its scale takes.
  static QGroupBox* Group(const QString& ATitle,
                          std::initializer_list<std::initializer_list<QWidget*>> ARows) {
    auto* Box = new QGroupBox(TrShown(ATitle));
    Box->setProperty(kHintKeyProperty, ATitle);
    auto* Grid = new QGridLayout(Box);
    Grid->setContentsMargins(6, 4, 6, 4);
    Grid->setHorizontalSpacing(4);
    Grid->setVerticalSpacing(2);
    int Row = 0;
    int Columns = 1;
    for (const auto& Cells : ARows)
      Columns = std::max(Columns, static_cast<int>(Cells.size()));
    for (const auto& Cells : ARows) {
      int Column = 0;
      for (QWidget* Cell : Cells) {
        const int Span = Cells.size() == 1 ? Columns : 1;
        if (Cell) Grid->addWidget(Cell, Row, Column, 1, Span);
        if (Cell && Cell->property(kTrackProperty).toBool()) {
          Grid->setColumnMinimumWidth(Column, kTrackWidth);
          Grid->setRowMinimumHeight(Row, Cell->fontMetrics().height() * 5 / 2);
        }
        ++Column;
      }
      ++Row;
    }
    Grid->setColumnStretch(Columns, 1);
    return Box;
  }
  // A track bar under its caption, with the room the track bar takes kept.
  QWidget* Captioned(const QString& ACaption, const std::string& ATrack) {
    QWidget* Box = Column({Label(ACaption), Track(ATrack, ACaption)}, 0);
    auto* Layout = static_cast<QBoxLayout*>(Box->layout());
    Layout->addSpacerItem(
        new QSpacerItem(kTrackWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    Box->setMinimumHeight(Box->fontMetrics().height() * 7 / 2);
    return Box;
  }
  static QWidget* Column(std::initializer_list<QWidget*> AWidgets, int ASpacing = 4) {
    auto* Box = new QWidget;
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(ASpacing);
    for (QWidget* Widget : AWidgets)
      Layout->addWidget(Widget);
    Layout->addStretch();
    return Box;
  }
  static QWidget* Side(std::initializer_list<QWidget*> AWidgets, int AMargin = 4) {
    auto* Box = new QWidget;
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(AMargin, AMargin, AMargin, AMargin);
    Layout->setSpacing(4);
    for (QWidget* Widget : AWidgets)
      Layout->addWidget(Widget, 0, Qt::AlignTop);
    Layout->addStretch();
    return Box;
  }

  TQtControls& C;

private:
  std::vector<std::pair<std::string, QLabel*>> FCaptions;
};

// The layout of each page, its widgets taken from the builder's controls; AButtons gets the
// window's buttons a page holds.
QWidget* InputsPage(TBuilder& B, TPageButtons& AButtons);
QWidget* OutputsPage(TBuilder& B, TPageButtons& AButtons);
QWidget* NotificationsPage(TBuilder& B, TPageButtons& AButtons);
QWidget* SmsPage(TBuilder& B, TPageButtons& AButtons);
QWidget* RemoteAccessPage(TBuilder& B, TPageButtons& AButtons);
QWidget* KeysPage(TBuilder& B, TPageButtons& AButtons);
QWidget* SystemPage(TBuilder& B, TPageButtons& AButtons);
QWidget* GpsPage(TBuilder& B, TPageButtons& AButtons);
QWidget* EngineModulePage(TBuilder& B, TPageButtons& AButtons);

} // namespace Zelmar::Shell
