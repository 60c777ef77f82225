#include "Configurator/Shell/PageViews/PageLayouts.h"

#include "Common/Check.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Shell/Controls/QtControl.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>
#include <string_view>

namespace Zelmar::Shell {

namespace {

// Marks a track bar for the group that places it.
constexpr const char* kTrackProperty = "layoutTrack";
// The room a track bar with its scale and value takes: its width; its height is two and a half
// lines of text.
constexpr int kTrackWidth = 250;
constexpr int kSpeedTrackWidth = 380;
// The pictograms' font in the tables, at a size where they read well.
const QString kSymbolFont = "Pulse";
constexpr int kSymbolPointSize = 12;

std::string N(const char* AName, int AIndex) { return AName + std::to_string(AIndex + 1); }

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
  // A track carries its caption as hint key; the editor of a single track sets its own later.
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
};

// The outputs page's mode boxes, each over its output's column of the action table; the two
// tables share their column widths. Where a box is wider than its column, the boxes stand in
// two staggered rows, so that each still stands over its own column.
class TOutputModes : public QWidget {
public:
  explicit TOutputModes(QLabel* ACaption) : FCaption(ACaption) {
    ACaption->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  void AddMode(QWidget* ABox) {
    ABox->setParent(this);
    FModes.push_back(ABox);
  }
  void Follow(QTableView* AActions, QTableView* AConditions) {
    FActions = AActions;
    FConditions = AConditions;
    FActions->installEventFilter(this);
    connect(FActions->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { PlaceModes(); });
  }

  QSize sizeHint() const override {
    const int Row = RowHeight();
    return {FCaption->sizeHint().width(), FRows * Row + (FRows - 1) * kRowGap};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched == FActions &&
        (AEvent->type() == QEvent::Resize || AEvent->type() == QEvent::Show))
      FitColumns();
    return QWidget::eventFilter(AWatched, AEvent);
  }
  void resizeEvent(QResizeEvent* AEvent) override {
    QWidget::resizeEvent(AEvent);
    PlaceModes();
  }

private:
  static constexpr int kRowGap = 2;
  static constexpr int kGap = 4;

  // The width the column's cells ask for.
  static int Hint(const QAbstractItemView* ATable, int AColumn) {
    return ATable->sizeHintForColumn(AColumn);
  }

  int RowHeight() const {
    int Height = FCaption->sizeHint().height();
    for (const QWidget* Box : FModes)
      Height = std::max(Height, Box->sizeHint().height());
    return Height;
  }

  // The event column as wide as its texts where the room allows, the outputs sharing the rest;
  // in a narrow window the outputs keep what their captions' words need and long event texts
  // take two lines.
  void FitColumns() {
    const int Outputs = static_cast<int>(FModes.size());
    if (!FActions || FActions->model()->columnCount() != Outputs + 1 ||
        FConditions->model()->columnCount() != Outputs + 1)
      return;
    QHeaderView* Header = FActions->horizontalHeader();
    const int Margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header) + 4;
    const QFontMetrics Metrics = Header->fontMetrics();
    int OutputWidth = 0;
    for (int Column = 1; Column <= Outputs; ++Column) {
      const QString Caption = FActions->model()->headerData(Column, Qt::Horizontal).toString();
      for (const QString& Word : Caption.split(' '))
        OutputWidth = std::max(OutputWidth, Metrics.horizontalAdvance(Word) + Margin);
      OutputWidth = std::max(OutputWidth, Hint(FActions, Column));
    }
    const int EventWidth = std::max(Hint(FActions, 0), Hint(FConditions, 0));
    const int Room = FActions->viewport()->width();
    OutputWidth = std::max(OutputWidth, (Room - EventWidth) / Outputs);
    const int Event = std::max(Room - Outputs * OutputWidth, Metrics.averageCharWidth() * 12);
    for (QTableView* Table : {FActions, FConditions}) {
      QHeaderView* Columns = Table->horizontalHeader();
      Columns->setStretchLastSection(false);
      Columns->setSectionResizeMode(QHeaderView::Fixed);
      Columns->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
      Table->setColumnWidth(0, Event);
      for (int Column = 1; Column <= Outputs; ++Column)
        Table->setColumnWidth(Column, OutputWidth);
      int Lines = 0;
      for (int Column = 0; Column <= Outputs; ++Column)
        Lines = std::max(
            Lines, Metrics
                       .boundingRect(QRect(0, 0, Columns->sectionSize(Column) - Margin + 4, 10000),
                                     Qt::TextWordWrap,
                                     Table->model()->headerData(Column, Qt::Horizontal).toString())
                       .height());
      Columns->setMinimumHeight(Lines + Margin);
      Table->setWordWrap(Event < EventWidth);
      Table->resizeRowsToContents();
    }
    int Height = FConditions->horizontalHeader()->minimumHeight() + 2 * FConditions->frameWidth();
    for (int Row = 0; Row < FConditions->model()->rowCount(); ++Row)
      Height += FConditions->rowHeight(Row);
    FConditions->setFixedHeight(Height);
    PlaceModes();
  }

  void PlaceModes() {
    if (!FActions) return;
    const QHeaderView* Header = FActions->horizontalHeader();
    const int Outputs = static_cast<int>(FModes.size());
    if (Header->count() != Outputs + 1) return;
    // Each box centred over its column, in a row of every box, or of every other box.
    const int Origin = mapFromGlobal(FActions->viewport()->mapToGlobal(QPoint())).x();
    std::vector<int> Left(FModes.size()), Width(FModes.size());
    int Rows = 1;
    for (int k = 0; k < Outputs; ++k) {
      const int Column = k + 1;
      Width[k] = FModes[k]->sizeHint().width();
      Left[k] = Origin + Header->sectionViewportPosition(Column) +
                (Header->sectionSize(Column) - Width[k]) / 2;
      if (Width[k] + kGap > Header->sectionSize(Column)) Rows = 2;
    }
    const int Row = RowHeight();
    for (int First = 0; First < Rows; ++First) {
      // Pushed left off the right edge and off each other, then right off the caption.
      int Limit = width();
      for (int k = Outputs - 1; k >= 0; --k) {
        if (k % Rows != First) continue;
        Left[k] = std::min(Left[k], Limit - Width[k]);
        Limit = Left[k] - kGap;
      }
      int Floor = First == 0 ? FCaption->sizeHint().width() + kGap : 0;
      for (int k = First; k < Outputs; k += Rows) {
        Left[k] = std::max(Left[k], Floor);
        Floor = Left[k] + Width[k] + kGap;
      }
    }
    FCaption->setGeometry(0, 0, FCaption->sizeHint().width(), Row);
    for (int k = 0; k < Outputs; ++k)
      FModes[k]->setGeometry(Left[k], (k % Rows) * (Row + kRowGap), Width[k], Row);
    if (Rows != FRows) {
      FRows = Rows;
      updateGeometry();
    }
  }

  QLabel* FCaption;
  std::vector<QWidget*> FModes;
  QPointer<QTableView> FActions;
  QPointer<QTableView> FConditions;
  int FRows = 1;
};

QWidget* InputsPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Inputs =
      B.Group(TrNoop("Captions", "Входы"),
              {{nullptr, B.Head(TrNoop("Captions", "Режим")),
                B.Head(TrNoop("Captions", "Полярность сработки")),
                B.Head(TrNoop("Captions", "Сработка")), B.Head(TrNoop("Captions", "Задержка"))}});
  auto* Grid = static_cast<QGridLayout*>(Inputs->layout());
  for (int k = 0; k < 6; ++k) {
    Grid->addWidget(B.Label(QString("%1 %2").arg(TrNoop("Captions", "Вход")).arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("InputMode", k)), k + 1, 1);
    Grid->addWidget(B.Button(N("InputPolarity", k)), k + 1, 2);
    Grid->addWidget(B.Measured(N("InputTrigger", k)), k + 1, 3);
    Grid->addWidget(B.Measured(N("InputDelay", k)), k + 1, 4);
  }
  auto* Sensors = B.Group(
      TrNoop("Captions", "Внешние двухзонные датчики"),
      {{nullptr, B.Head(TrNoop("Captions", "Контроль")), B.Head(TrNoop("Captions", "Сработка")),
        nullptr, B.Head(TrNoop("Captions", "Задержка"))},
       {B.Label(TrNoop("Captions", "Датчик удара")), B.Check("ShockSensorControl"),
        B.Measured("ShockSensorTrigger"), B.Check("ShockSensorDelay"),
        B.Measured("ShockSensorDelayTime")},
       {B.Label(TrNoop("Captions", "Датчик объема")), B.Check("VolumeSensorControl"),
        B.Measured("VolumeSensorTrigger")},
       {B.Label(TrNoop("Captions", "Питание при снятии с охраны")),
        B.Radios({"SensorPowerKeep", "SensorPowerOff"})}});
  // The power row's radios run across the columns.
  auto* SensorGrid = static_cast<QGridLayout*>(Sensors->layout());
  QLayoutItem* Power = SensorGrid->itemAtPosition(3, 1);
  SensorGrid->removeItem(Power);
  SensorGrid->addItem(Power, 3, 1, 1, 4);
  AButtons.TuneAccelerometer = new QPushButton(TrQ("Captions", "Настройка акселерометра"));
  auto* Tilt =
      B.Group(TrNoop("Captions", "Датчик наклона и перемещения"),
              {{B.Check("AccelerometerControl")},
               {B.Captioned(TrNoop("Captions", "Порог предупреждения"), "AccelerometerWarning")},
               {B.Captioned(TrNoop("Captions", "Порог тревоги"), "AccelerometerAlarm")},
               {B.Label(TrNoop("Captions", "Градусы наклона"))},
               {AButtons.TuneAccelerometer}});
  auto* Shock =
      B.Group(TrNoop("Captions", "Встроенный датчик удара"),
              {{B.Check("BuiltInShockControl")},
               {B.Captioned(TrNoop("Captions", "Порог предупреждения"), "BuiltInShockWarning")},
               {B.Captioned(TrNoop("Captions", "Порог тревоги"), "BuiltInShockAlarm")}});
  auto* Voltages = B.Group(
      TrNoop("Captions", "Напряжения"),
      {{nullptr, B.Head(TrNoop("Captions", "Контроль")),
        B.Head(TrNoop("Captions", "Неисправность")), B.Head(TrNoop("Captions", "Восстановление")),
        B.Head(TrNoop("Captions", "Сработка"))},
       {B.Label(TrNoop("Captions", "Бортовое напряжение")), B.Check("BoardVoltageControl"),
        B.Measured("BoardVoltageFault"), B.Measured("BoardVoltageRestore"),
        B.Measured("BoardVoltageTrigger")},
       {B.Label(TrNoop("Captions", "Резервная батарея")), B.Check("ReserveBatteryControl"),
        B.Measured("ReserveBatteryFault"), B.Measured("ReserveBatteryRestore"),
        B.Measured("ReserveBatteryTrigger")}});
  auto* Others = B.Group(
      TrNoop("Captions", "Другие"),
      {{nullptr, B.Head(TrNoop("Captions", "Контроль")), B.Head(TrNoop("Captions", "Включение")),
        B.Head(TrNoop("Captions", "Выключение")), B.Head(TrNoop("Captions", "Сработка"))},
       {B.Label(TrNoop("Captions", "Запуск двигателя")), B.Check("EngineStartControl"),
        B.Measured("EngineStartOn"), B.Measured("EngineStartOff"),
        B.Measured("EngineStartTrigger")}});
  // Voltages and the other supplies side by side below: the page keeps room for taller tabs.
  return B.Side({B.Column({B.Side({B.Column({Inputs, Sensors}), B.Column({Tilt, Shock})}, 0),
                           B.Side({Voltages, Others}, 0)})});
}

QWidget* OutputsPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Modes = new TOutputModes(B.Label(TrNoop("Captions", "Режим выхода:")));
  for (int k = 0; k < 6; ++k)
    Modes->AddMode(B.Combo(N("OutputMode", k)));
  AButtons.ClearOutputs = new QPushButton(TrQ("Captions", "Очистить таблицу"));
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->setSpacing(4);
  Layout->addWidget(Modes);
  auto* Conditions = static_cast<QTableView*>(B.Grid("OutputConditions"));
  auto* Actions = static_cast<QTableView*>(B.Grid("OutputActions"));
  Layout->addWidget(Conditions);
  Layout->addWidget(Actions, 1);
  Layout->addWidget(AButtons.ClearOutputs, 0, Qt::AlignLeft);
  Modes->Follow(Actions, Conditions);
  return Page;
}

QWidget* NotificationsPage(TBuilder& B, TPageButtons& AButtons) {
  AButtons.ClearNotifications = new QPushButton(TrQ("Captions", "Очистить таблицу"));
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(B.Grid("Notifications"), 1);
  Layout->addWidget(AButtons.ClearNotifications, 0, Qt::AlignLeft);
  return Page;
}

QWidget* SmsPage(TBuilder& B, TPageButtons&) {
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(4, 4, 4, 4);
  Layout->addWidget(B.Grid("SmsTexts"), 1);
  return Page;
}

QWidget* RemoteAccessPage(TBuilder& B, TPageButtons&) {
  auto* Numbers = B.Group(
      TrNoop("Captions", "Зарегистрированные номера"),
      {{nullptr, B.Head(TrNoop("Captions", "Реакция на звонок"), Qt::AlignLeft | Qt::AlignBottom),
        B.Head(TrNoop("Captions", "SMS доступ"), Qt::AlignLeft | Qt::AlignBottom),
        B.Head(TrNoop("Captions", "DTMF доступ"), Qt::AlignLeft | Qt::AlignBottom)}});
  auto* Grid = static_cast<QGridLayout*>(Numbers->layout());
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("RemoteReaction", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("RemoteSms", k)), k + 1, 2);
    Grid->addWidget(B.Check(N("RemoteDtmf", k)), k + 1, 3);
  }
  auto* Access = B.Group(
      TrNoop("Captions", "Доступ"),
      {{B.Label(TrNoop("Captions", "Режим доступа")),
        B.Radios({"AccessModeAny", "AccessModeRegistered"}, true)},
       {B.Label(TrNoop("Captions", "Запрос пароля")), B.Combo("PasswordRequest")},
       {B.Label(TrNoop("Captions", "Пароль")),
        B.Side({B.Edit("Password"), B.Button("PasswordShow")}, 0)},
       {B.Label(TrNoop("Captions", "Подтверждение SMS-команд сообщением о состоянии системы"))},
       {nullptr, B.Radios({"SmsConfirmationOff", "SmsConfirmationOn"})}});
  auto* Audio = B.Group(TrNoop("Captions", "Аудиопорт"),
                        {{B.Side({B.Label(TrNoop("Captions", "Макс. время включения аудиопорта")),
                                  B.Measured("AudioPortTime")},
                                 0)},
                         {B.Label(TrNoop("Captions", "Уровнь микрофона")),
                          B.Track("MicrophoneLevel", TrNoop("Captions", "Уровнь микрофона"))},
                         {B.Label(TrNoop("Captions", "Уровнь динамика")),
                          B.Track("SpeakerLevel", TrNoop("Captions", "Уровнь динамика"))}});
  return B.Side({B.Column({Numbers, Audio}), Access});
}

QWidget* KeysPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Keys =
      B.Group(TrNoop("Captions", "Ключи"), {{B.Label(TrNoop("Captions", "Код доступа VALET")),
                                             B.Edit("ValetCode"), B.Button("ValetCodeShow")}});
  auto* Grid = static_cast<QGridLayout*>(Keys->layout());
  for (int k = 0; k < 10; ++k) {
    AButtons.RegisterKey[static_cast<std::size_t>(k)] =
        new QPushButton(TrQ("Captions", "Регистрация"));
    AButtons.DeleteKey[static_cast<std::size_t>(k)] = new QPushButton(TrQ("Captions", "Удалить"));
    Grid->addWidget(B.Label(QString("%1 %2").arg(TrNoop("Captions", "Ключ")).arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("Key", k)), k + 1, 1);
    Grid->addWidget(AButtons.RegisterKey[static_cast<std::size_t>(k)], k + 1, 2);
    Grid->addWidget(AButtons.DeleteKey[static_cast<std::size_t>(k)], k + 1, 3);
  }
  Grid->setColumnStretch(4, 1);
  auto* Arming = B.Group(TrNoop("Captions", "Постановка"),
                         {{B.Label(TrNoop("Captions", "Время на выход (задержка постановки)")),
                           B.Measured("ExitTime")},
                          {B.Check("PassiveArming"), B.Measured("PassiveArmingTime")},
                          {B.Check("Rearming"), B.Measured("RearmingTime")},
                          {B.Label(TrNoop("Captions", "Задержка постановки 2-уровневых датчиков")),
                           B.Measured("TwoLevelArmingDelay")},
                          {B.Check("RfidImmobiliser")}});
  auto* Siren =
      B.Group(TrNoop("Captions", "Извещение сиреной"), {{B.Check("SirenArming")},
                                                        {B.Check("SirenArmingBypass")},
                                                        {B.Check("SirenEntryDelay")},
                                                        {B.Check("SirenDisarming")},
                                                        {B.Check("SirenDisarmingAfterAlarm")},
                                                        {B.Check("SirenWarnings")},
                                                        {B.Check("SirenAlarms")}});
  auto* Locks =
      B.Group(TrNoop("Captions", "Управление ЦЗ"),
              {{B.Label(TrNoop("Captions", "Запирать ЦЗ при")), B.Button("LockOutputSettings")},
               {B.Check("LockOnArming")},
               {B.Check("LockOnPassiveArming")},
               {B.Check("LockOnIgnition")},
               {B.Check("LockOnEngine")},
               {B.Check("LockOnMoving")},
               {B.Check("LockOnTrunkClosed")},
               {B.Label(TrNoop("Captions", "Отпирать ЦЗ при")), B.Button("UnlockOutputSettings")},
               {B.Check("UnlockOnDisarming")},
               {B.Check("UnlockOnIgnitionOff")},
               {B.Check("UnlockOnEngineOff")}});
  return B.Side({B.Column({Keys, Arming}), B.Column({Siren, Locks})});
}

QWidget* SystemPage(TBuilder& B, TPageButtons&) {
  auto* Phones = B.Group(TrNoop("Captions", "Номера телефонов"),
                         {{nullptr, nullptr, B.Label(TrNoop("Captions", "Отправлять баланс"))}});
  auto* Grid = static_cast<QGridLayout*>(Phones->layout());
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("PhoneNumber", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("SendBalance", k)), k + 1, 2);
  }
  auto* Heater = B.Group(TrNoop("Captions", "Обогрев SIM-карты при отрицательных температурах"),
                         {{B.Check("SimHeaterOn")},
                          {B.Label(TrNoop("Captions", "50%    мощности")),
                           B.Track("SimHeaterHalfPower", TrNoop("Captions", "50%    мощности"))},
                          {B.Label(TrNoop("Captions", "100%  мощности")),
                           B.Track("SimHeaterFullPower", TrNoop("Captions", "100%  мощности"))}});
  auto* Balance = B.Group(
      TrNoop("Captions", "Баланс"),
      {{B.Label(TrNoop("Captions", "Режим отправки состояния баланса")),
        B.Radios({"BalanceModePeriodic", "BalanceModeThreshold"}, true)},
       {B.Label(TrNoop("Captions", "Уровень критичного баланса")), B.Measured("CriticalBalance")},
       {B.Label(TrNoop("Captions", "Периодичность отправки каждые")), B.Measured("BalancePeriod")},
       {B.Label(TrNoop("Captions", "Строка проверки баланса")), B.Edit("BalanceRequest")}});
  auto* Calls = B.Group(
      TrNoop("Captions", "Извещения"),
      {{B.Label(TrNoop("Captions", "Счетчик событий")), B.Measured("EventCounter")},
       {B.Label(TrNoop("Captions", "Количество попыток дозвона")), B.Measured("CallAttempts")},
       {B.Label(TrNoop("Captions", "Количество попыток отправки SMS")), B.Measured("SmsAttempts")},
       {B.Label(TrNoop("Captions", "Приоритет отправки SMS извещений")),
        B.Radios({"SmsPrioritySmsFirst", "SmsPriorityInTurn"}, true)},
       {B.Label(TrNoop("Captions", "Способ перебора попыток")),
        B.Radios({"AttemptOrderSequential", "AttemptOrderCyclic"})}});
  auto* Gsm = B.Group("GSM", {{B.Check("RoamingAllowed")},
                              {B.Label(TrNoop("Captions", "Время реакции на пропадание GSM")),
                               B.Measured("GsmLossTimeout")},
                              {B.Check("FirstSwitchOnMode")}});
  return B.Side({B.Column({Phones, Heater}), B.Column({Balance, Calls, Gsm})});
}

QWidget* GpsPage(TBuilder& B, TPageButtons&) {
  auto* Modes = B.Group(
      "GPS", {{B.Label(TrNoop("Captions", "Режим работы GPS")),
               B.Radios({"GpsModeOff", "GpsModeSleep", "GpsModePulse", "GpsModeContinuous"}, true)},
              {B.Label(TrNoop("Captions", "Формат координат")),
               B.Radios({"CoordinatesNmea", "CoordinatesDecimal"}, true)}});
  auto* Speeds =
      B.Group(TrNoop("Captions", "Скорость"),
              {{B.Label(TrNoop("Captions", "Безопасная скорость")),
                B.Track("SafeSpeed", TrNoop("Captions", "Безопасная скорость"))},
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
  return B.Side({Modes, Speeds});
}

QWidget* EngineModulePage(TBuilder& B, TPageButtons& AButtons) {
  AButtons.CheckEngine = new QPushButton(TrQ("Captions", "Холостые обороты двигателя"));
  auto* Engine = B.Group(
      TrNoop("Captions", "Двигатель"),
      {{B.Label(TrNoop("Captions", "Тип КПП")), B.Radios({"GearboxAutomatic", "GearboxManual"})},
       {B.Label(TrNoop("Captions", "Тип двигателя")), B.Radios({"FuelPetrol", "FuelDiesel"})},
       {B.Label(TrNoop("Captions", "Метод контроля работы двигателя")),
        B.Radios({"EngineCheckTachometer", "EngineCheckVoltage", "EngineCheckOilPressure"}, true)},
       {B.Label(TrNoop("Captions", "Полярность аварийного давления масла")),
        B.Button("OilPressurePolarity")},
       {B.Label(TrNoop("Captions", "При неготовности свечей накала")),
        B.Radios({"GlowPlugsNotReadyStart", "GlowPlugsNotReadyWait"}, true)},
       {B.Label(TrNoop("Captions", "Режим транзисторного выхода")),
        B.Radios({"TransistorOutputBlocking", "TransistorOutputStartConfirmation"}, true)},
       {B.Label(TrNoop("Captions", "ПЗ до постановки под охрану (АКПП)")),
        B.Radios({"IgnitionHoldOff", "IgnitionHoldOn"})},
       {B.Label(TrNoop("Captions", "Режим реле обхода иммобилайзера")),
        B.Radios({"ImmobiliserBypassRfid", "ImmobiliserBypassVats"})},
       {B.Label(TrNoop("Captions", "Контроль датчика скорости/пути")),
        B.Radios({"SpeedSensorControlOff", "SpeedSensorControlOn"})},
       {AButtons.CheckEngine, nullptr}});
  auto* Times = B.Group(
      TrNoop("Captions", "Запуск"),
      {{B.Label(TrNoop("Captions", "Максимальное время прогрева свечей накала")),
        B.Measured("GlowPlugTime")},
       {B.Label(TrNoop("Captions", "Попыток завести двигатель")), B.Spin("StartAttempts")},
       {B.Label(TrNoop("Captions", "Время работы стартера")), B.Measured("StarterTime")},
       {B.Label(TrNoop("Captions", "Прогрессивная добавка")), B.Measured("ProgressiveAddition")},
       {B.Label(TrNoop("Captions", "Задержка включения ACC")), B.Measured("AccDelay")},
       {B.Label(TrNoop("Captions", "Максимальное время работы двигателя")),
        B.Measured("MaxRunTime")},
       {B.Label(TrNoop("Captions", "Время турботаймера")), B.Measured("TurboTimerTime")}});
  auto* Lights = B.Group(
      TrNoop("Captions", "Световая индикация"),
      {{B.Label(TrNoop("Captions", "Работы двигателя")),
        B.Radios({"EngineLightsOff", "EngineLightsShortFlashes", "EngineLightsLongBlinks",
                  "EngineLightsSteady"},
                 true)},
       {B.Label(TrNoop("Captions", "Постановок и снятий")),
        B.Radios({"ArmingLightsOff", "ArmingLightsOn"})},
       {B.Label(TrNoop("Captions", "Предупреждений")),
        B.Radios({"WarningLightsOff", "WarningLightsOn"})},
       {B.Label(TrNoop("Captions", "Тревог")), B.Radios({"AlarmLightsOff", "AlarmLightsOn"})}});
  return B.Side({Engine, B.Column({Times, Lights})});
}

} // namespace

namespace {

// Tabs with less padding around their picture and caption: the ten of them, each with its
// 24 x 24 picture, fit the window's least width.
class TCompactTabStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption,
                  const QWidget* AWidget) const override {
    if (AMetric == PM_TabBarTabHSpace) return 4;
    return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
  }
};

} // namespace

void CompactTabs(QTabWidget* APages) {
  auto* Style = new TCompactTabStyle;
  Style->setParent(APages->tabBar());
  APages->tabBar()->setStyle(Style);
  APages->setIconSize({24, 24});
}

void FitPages(TQtControls& AControls) {
  // A combo box as wide as its longest item where the style's own size hint falls short.
  for (const std::string& Name : AControls.Names())
    if (auto* Box = qobject_cast<QComboBox*>(AControls.Widget(Name))) {
      int Longest = 0;
      for (int Item = 0; Item < Box->count(); ++Item)
        Longest = std::max(Longest, Box->fontMetrics().horizontalAdvance(Box->itemText(Item)));
      QStyleOptionComboBox Option;
      Option.initFrom(Box);
      Option.rect = QRect(0, 0, 1000, Box->sizeHint().height());
      const QRect Field = Box->style()->subControlRect(QStyle::CC_ComboBox, &Option,
                                                       QStyle::SC_ComboBoxEditField, Box);
      Box->setMinimumWidth(Longest + 1000 - Field.width() + 4);
    }
  // Rows as high as a line of the window's text, or of the pictograms some tables draw.
  QFont Symbols(kSymbolFont);
  Symbols.setPointSize(kSymbolPointSize);
  for (const char* Name : {"OutputConditions", "OutputActions", "Notifications", "SmsTexts"})
    if (auto* Table = qobject_cast<QTableView*>(AControls.Widget(Name))) {
      const int Height = std::max(Table->fontMetrics().height(), QFontMetrics(Symbols).height());
      Table->verticalHeader()->setDefaultSectionSize(Height + 4);
    }
  // The outputs' tables are fitted by their mode boxes. Where the user sets widths (which are
  // remembered), the event column starts as wide as its texts, the numbers as their captions.
  for (const char* Name : {"Notifications", "SmsTexts"}) {
    auto* Table = qobject_cast<QTableView*>(AControls.Widget(Name));
    if (!Table) continue;
    QHeaderView* Header = Table->horizontalHeader();
    Header->setSectionResizeMode(QHeaderView::Interactive);
    Header->setStretchLastSection(true);
    Table->resizeColumnToContents(0);
    const int Margin = 2 * Table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, Header);
    for (int Column = 1; Column < Header->count(); ++Column)
      Table->setColumnWidth(
          Column, std::max(Header->sectionSizeHint(Column),
                           Header->fontMetrics().horizontalAdvance(
                               Table->model()->headerData(Column, Qt::Horizontal).toString()) +
                               Margin + 16));
  }
}

std::vector<TPageLayout> BuildPageLayouts(TQtControls& AControls, TPageButtons& AButtons) {
  // Each page's layout by the name the page list gives it.
  using TLayout = QWidget* (*)(TBuilder&, TPageButtons&);
  static const std::map<std::string_view, TLayout> Layouts{{"Inputs", InputsPage},
                                                           {"Outputs", OutputsPage},
                                                           {"Notifications", NotificationsPage},
                                                           {"Sms", SmsPage},
                                                           {"RemoteAccess", RemoteAccessPage},
                                                           {"Keys", KeysPage},
                                                           {"System", SystemPage},
                                                           {"Gps", GpsPage},
                                                           {"EngineModule", EngineModulePage}};
  TBuilder B(AControls);
  std::vector<TPageLayout> Result;
  for (const TPageKind& Kind : PageKinds()) {
    const auto Layout = Layouts.find(Kind.Name);
    ZCHECK(Layout != Layouts.end());
    Result.push_back({Kind.Caption, Layout->second(B, AButtons),
                      QStringLiteral(":/icons/") + QString::fromUtf8(Kind.Icon)});
  }
  return Result;
}

} // namespace Zelmar::Shell
