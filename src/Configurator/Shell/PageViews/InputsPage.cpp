/*
 * Builds the inputs page. Its six input rows and its sensor, tilt, shock, voltage and engine-start
 * groups are laid out in two rows of columns. Several groups are made with only a head row, then
 * filled by adding cells straight to the group's grid. The sensor group's last row is re-spanned
 * after Group has placed it. The accelerometer tuning button is handed back through AButtons.
 */
#include "Configurator/Shell/PageViews/PageBuilder.h"

#include <QGridLayout>
#include <QPushButton>

namespace Zelmar::Shell {

QWidget* InputsPage(TBuilder& B, TPageButtons& AButtons) {
  // Only the head row is given, which makes the grid five columns wide with an empty corner cell.
  // Each head takes its caption from input 1's control in that column.
  auto* Inputs = B.Group(TrNoop("Captions", "Входы"),
                         {{nullptr, B.HeadOf("InputMode1"), B.HeadOf("InputPolarity1"),
                           B.HeadOf("InputTrigger1"), B.HeadOf("InputDelay1")}});
  // Group always sets a QGridLayout on its box, so the cast holds.
  auto* Grid = static_cast<QGridLayout*>(Inputs->layout());
  // Rows 1 to 6 sit under the head row. N counts from one, so k = 0 gives InputMode1, the same
  // control HeadOf named for the heads.
  for (int k = 0; k < 6; ++k) {
    Grid->addWidget(B.Label(QString("%1 %2").arg(TrNoop("Captions", "Вход")).arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("InputMode", k)), k + 1, 1);
    Grid->addWidget(B.Button(N("InputPolarity", k)), k + 1, 2);
    Grid->addWidget(B.Measured(N("InputTrigger", k)), k + 1, 3);
    Grid->addWidget(B.Measured(N("InputDelay", k)), k + 1, 4);
  }
  // Rows differ in length. The volume row fills only three columns, the shock row's fourth head is
  // empty, and the two-cell power row is not spanned by Group.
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
  // The power row is row 3, and its radio box is at column 1.
  QLayoutItem* Power = SensorGrid->itemAtPosition(3, 1);
  // removeItem hands the item back without deleting it, so it can be added again at once, spanning
  // columns 1 to 4.
  SensorGrid->removeItem(Power);
  SensorGrid->addItem(Power, 3, 1, 1, 4);
  AButtons.TuneAccelerometer = new QPushButton(TrQ("Captions", "Настройка акселерометра"));
  // Every row here has one cell, so each spans the group. Captioned keeps the track's width and
  // height.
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
  // The heads come from the board-voltage controls and also serve the reserve-battery row below
  // them.
  auto* Voltages =
      B.Group(TrNoop("Captions", "Напряжения"),
              {{nullptr, B.HeadOf("BoardVoltageControl"), B.HeadOf("BoardVoltageFault"),
                B.HeadOf("BoardVoltageRestore"), B.HeadOf("BoardVoltageTrigger")},
               {B.Label(TrNoop("Captions", "Бортовое напряжение")), B.Check("BoardVoltageControl"),
                B.Measured("BoardVoltageFault"), B.Measured("BoardVoltageRestore"),
                B.Measured("BoardVoltageTrigger")},
               {B.Label(TrNoop("Captions", "Резервная батарея")), B.Check("ReserveBatteryControl"),
                B.Measured("ReserveBatteryFault"), B.Measured("ReserveBatteryRestore"),
                B.Measured("ReserveBatteryTrigger")}});
  // The first head is a static text because its column's control, EngineStartControl, is a check
  // box whose caption is its own.
  auto* Others =
      B.Group(TrNoop("Captions", "Другие"),
              {{nullptr, B.Head(TrNoop("Captions", "Контроль")), B.HeadOf("EngineStartOn"),
                B.HeadOf("EngineStartOff"), B.HeadOf("EngineStartTrigger")},
               {B.Label(TrNoop("Captions", "Запуск двигателя")), B.Check("EngineStartControl"),
                B.Measured("EngineStartOn"), B.Measured("EngineStartOff"),
                B.Measured("EngineStartTrigger")}});
  // Voltages and the other supplies side by side below: the page keeps room for taller tabs.
  return B.Side({B.Column({B.Side({B.Column({Inputs, Sensors}), B.Column({Tilt, Shock})}, 0),
                           B.Side({Voltages, Others}, 0)})});
}

} // namespace Zelmar::Shell
