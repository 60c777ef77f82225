/*
 * Builds the widget trees of the configuration pages. TBuilder has TQtControls create each named
 * control, then takes its widget and places it. The page functions arrange those widgets into
 * grids, group boxes, columns and side-by-side rows. They create a few plain push buttons outside
 * TQtControls and store them in TPageButtons so the caller can connect them. BuildPageLayouts
 * returns each page with its title, in a fixed order, wrapping the taller pages in scroll areas.
 */
#include "Configurator/Shell/PageLayouts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zelmar::Shell {

namespace {

// Turns a zero-based loop index into a one-based name suffix. N("InputMode", 0) gives
// "InputMode1", so a loop over k = 0…5 names InputMode1 to InputMode6.
std::string N(const char* AName, int AIndex) { return AName + std::to_string(AIndex + 1); }

// Places controls by name into grids and groups.
class TBuilder {
public:
  // Keeps only a reference, so the controls must outlive the builder. Here the builder lives only
  // inside BuildPageLayouts.
  explicit TBuilder(TQtControls& AControls) : C(AControls) {}

  // Each of these helpers first has C create the control of that name, then asks C for its widget
  // under the same name.
  QWidget* Spin(const std::string& AName) {
    C.SpinEdit(AName);
    return C.Widget(AName);
  }
  // The edit followed by a unit label, e.g. "с" or "В", from WithUnit.
  QWidget* Spin(const std::string& AName, const QString& AUnit) {
    return WithUnit(Spin(AName), AUnit);
  }
  // Without a caption, SetCaption gets an empty string. That suits table rows where a column
  // heading labels the box.
  QWidget* Check(const std::string& AName, const QString& ACaption = {}) {
    C.CheckBox(AName).SetCaption(ACaption.toStdString());
    return C.Widget(AName);
  }
  QWidget* Combo(const std::string& AName) {
    C.ComboBox(AName);
    return C.Widget(AName);
  }
  // The same caption rule as Check. Buttons left without one, such as PasswordShow, get an empty
  // caption here.
  QWidget* Button(const std::string& AName, const QString& ACaption = {}) {
    C.PushButton(AName).SetCaption(ACaption.toStdString());
    return C.Widget(AName);
  }
  QWidget* Edit(const std::string& AName) {
    C.MaskEdit(AName);
    return C.Widget(AName);
  }
  QWidget* Track(const std::string& AName) {
    C.TrackBar(AName);
    return C.Widget(AName);
  }
  QWidget* Grid(const std::string& AName) {
    C.Grid(AName);
    return C.Widget(AName);
  }
  // Radio buttons of one setting, in a box of their own so that they exclude only each other.
  QWidget* Radios(std::initializer_list<std::string> ANames, bool AVertical = false) {
    auto* Box = new QWidget;
    // The two layout types have no common type for the conditional operator, so each is cast to
    // their base QBoxLayout.
    QBoxLayout* Layout = AVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(Box))
                                   : static_cast<QBoxLayout*>(new QHBoxLayout(Box));
    // Zero margins let the row of radios line up with plain widgets in the neighbouring grid
    // cells.
    Layout->setContentsMargins(0, 0, 0, 0);
    for (const std::string& Name : ANames) {
      C.RadioButton(Name);
      Layout->addWidget(C.Widget(Name));
    }
    // The trailing stretch packs the buttons toward the start instead of spreading them over the
    // cell.
    Layout->addStretch();
    return Box;
  }
  static QLabel* Label(const QString& AText) { return new QLabel(AText); }
  // The edit, its unit label and a stretch, with zero margins so the pair sits flush in a grid
  // cell.
  static QWidget* WithUnit(QWidget* AEdit, const QString& AUnit) {
    auto* Box = new QWidget;
    auto* Layout = new QHBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(AEdit);
    Layout->addWidget(new QLabel(AUnit));
    Layout->addStretch();
    return Box;
  }
  // A group of rows; a null cell stays empty.
  static QGroupBox* Group(const QString& ATitle,
                          std::initializer_list<std::initializer_list<QWidget*>> ARows) {
    auto* Box = new QGroupBox(ATitle);
    auto* Grid = new QGridLayout(Box);
    int Row = 0;
    for (const auto& Cells : ARows) {
      int Column = 0;
      for (QWidget* Cell : Cells) {
        // A null cell is skipped but still advances the column. {nullptr, Label(…)} therefore puts
        // the first heading in column 1, above the controls rather than above the row labels.
        if (Cell) Grid->addWidget(Cell, Row, Column);
        ++Column;
      }
      ++Row;
    }
    // Gives stretch to one column past the last used one. Spare width goes into that empty column,
    // and the cells keep their natural widths at the left.
    Grid->setColumnStretch(Grid->columnCount(), 1);
    return Box;
  }
  // Stacks widgets vertically, with a final stretch so they stay at the top when the column is
  // taller than its content.
  static QWidget* Column(std::initializer_list<QWidget*> AWidgets) {
    auto* Box = new QWidget;
    auto* Layout = new QVBoxLayout(Box);
    for (QWidget* Widget : AWidgets)
      Layout->addWidget(Widget);
    Layout->addStretch();
    return Box;
  }
  // Places widgets side by side, each aligned to the top, so a shorter column does not sink to the
  // middle of a taller neighbour.
  static QWidget* Side(std::initializer_list<QWidget*> AWidgets) {
    auto* Box = new QWidget;
    auto* Layout = new QHBoxLayout(Box);
    for (QWidget* Widget : AWidgets)
      Layout->addWidget(Widget, 0, Qt::AlignTop);
    return Box;
  }
  // widgetResizable lets the page grow with the area. Scroll bars appear only when the area is
  // smaller than the page needs.
  static QWidget* Scrolled(QWidget* APage) {
    auto* Area = new QScrollArea;
    Area->setWidget(APage);
    Area->setWidgetResizable(true);
    Area->setFrameShape(QFrame::NoFrame);
    return Area;
  }

  TQtControls& C;
};

QWidget* InputsPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Inputs = new QGroupBox("Входы");
  auto* Grid = new QGridLayout(Inputs);
  const char* const Columns[] = {"Режим", "Полярность сработки", "Сработка", "Задержка"};
  // Headings go in row 0 at columns 1–4; column 0 is left for the "Вход N" labels below.
  for (int Column = 0; Column < 4; ++Column)
    Grid->addWidget(B.Label(Columns[Column]), 0, Column + 1);
  // Six inputs on rows 1–6, each with controls named InputMode1…6, InputPolarity1…6,
  // InputTrigger1…6 and InputDelay1…6.
  for (int k = 0; k < 6; ++k) {
    Grid->addWidget(B.Label(QString("Вход %1").arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("InputMode", k)), k + 1, 1);
    Grid->addWidget(B.Button(N("InputPolarity", k)), k + 1, 2);
    Grid->addWidget(B.Spin(N("InputTrigger", k), "с"), k + 1, 3);
    Grid->addWidget(B.Spin(N("InputDelay", k), "с"), k + 1, 4);
  }
  // The heading row covers columns 1–3. The shock row goes further: its delay check box sits under
  // "Задержка" in column 3, and its delay time in column 4. The volume row stops at column 2, and
  // the power radios take column 1.
  auto* Sensors = B.Group(
      "Внешние двухзонные датчики",
      {{nullptr, B.Label("Контроль"), B.Label("Сработка"), B.Label("Задержка")},
       {B.Label("Датчик удара"), B.Check("ShockSensorControl"), B.Spin("ShockSensorTrigger", "с"),
        B.Check("ShockSensorDelay"), B.Spin("ShockSensorDelayTime", "с")},
       {B.Label("Датчик объема"), B.Check("VolumeSensorControl"),
        B.Spin("VolumeSensorTrigger", "с")},
       {B.Label("Питание при снятии с охраны"), B.Radios({"SensorPowerKeep", "SensorPowerOff"})}});
  // A plain button, not a TQtControls control. The caller connects it through
  // AButtons.TuneAccelerometer, and it sits in the last row of the tilt group.
  AButtons.TuneAccelerometer = new QPushButton("Настройка акселерометра");
  auto* Tilt = B.Group("Датчик наклона и перемещения",
                       {{B.Check("AccelerometerControl", "Контроль акселерометра")},
                        {B.Label("Порог предупреждения"), B.Track("AccelerometerWarning")},
                        {B.Label("Порог тревоги"), B.Track("AccelerometerAlarm")},
                        {B.Label("Градусы наклона: 0 … 6,0"), AButtons.TuneAccelerometer}});
  auto* Shock = B.Group("Встроенный датчик удара",
                        {{B.Check("BuiltInShockControl", "Контроль")},
                         {B.Label("Порог предупреждения"), B.Track("BuiltInShockWarning")},
                         {B.Label("Порог тревоги"), B.Track("BuiltInShockAlarm")}});
  // Same layout as the sensor table: an empty corner, four headings, then a label, check box and
  // three spin edits per row.
  auto* Voltages = B.Group(
      "Напряжения", {{nullptr, B.Label("Контроль"), B.Label("Неисправность"),
                      B.Label("Восстановление"), B.Label("Сработка")},
                     {B.Label("Бортовое напряжение"), B.Check("BoardVoltageControl"),
                      B.Spin("BoardVoltageFault", "В"), B.Spin("BoardVoltageRestore", "В"),
                      B.Spin("BoardVoltageTrigger", "с")},
                     {B.Label("Резервная батарея"), B.Check("ReserveBatteryControl"),
                      B.Spin("ReserveBatteryFault", "В"), B.Spin("ReserveBatteryRestore", "В"),
                      B.Spin("ReserveBatteryTrigger", "с")}});
  auto* Others = B.Group("Другие", {{nullptr, B.Label("Контроль"), B.Label("Включение"),
                                     B.Label("Выключение"), B.Label("Сработка")},
                                    {B.Label("Запуск двигателя"), B.Check("EngineStartControl"),
                                     B.Spin("EngineStartOn", "В"), B.Spin("EngineStartOff", "В"),
                                     B.Spin("EngineStartTrigger", "с")}});
  // Inputs, sensors, voltages and the rest on the left; the accelerometer and built-in shock
  // groups on the right.
  return B.Side({B.Column({Inputs, Sensors, Voltages, Others}), B.Column({Tilt, Shock})});
}

// Six mode combo boxes, OutputMode1…6, in one row above the two grids.
QWidget* OutputsPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Modes = new QWidget;
  auto* ModesLayout = new QHBoxLayout(Modes);
  ModesLayout->addWidget(B.Label("Режим выхода:"));
  for (int k = 0; k < 6; ++k)
    ModesLayout->addWidget(B.Combo(N("OutputMode", k)));
  AButtons.ClearOutputs = new QPushButton("Очистить таблицу");
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  Layout->addWidget(Modes);
  Layout->addWidget(B.Grid("OutputConditions"));
  // Only the actions grid has stretch 1, so it takes the spare height while the conditions grid
  // keeps its size.
  Layout->addWidget(B.Grid("OutputActions"), 1);
  // The clear button stays at its own width at the bottom left. The caller connects it through
  // AButtons.ClearOutputs.
  Layout->addWidget(AButtons.ClearOutputs, 0, Qt::AlignLeft);
  return Page;
}

QWidget* NotificationsPage(TBuilder& B, TPageButtons& AButtons) {
  AButtons.ClearNotifications = new QPushButton("Очистить таблицу");
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  // The grid takes all the spare height, leaving the clear button at the bottom left.
  Layout->addWidget(B.Grid("Notifications"), 1);
  Layout->addWidget(AButtons.ClearNotifications, 0, Qt::AlignLeft);
  return Page;
}

QWidget* SmsPage(TBuilder& B) {
  auto* Page = new QWidget;
  auto* Layout = new QVBoxLayout(Page);
  // One grid fills the whole page. Like the output and notification pages, it is not wrapped in a
  // scroll area.
  Layout->addWidget(B.Grid("SmsTexts"), 1);
  return Page;
}

QWidget* RemoteAccessPage(TBuilder& B) {
  auto* Numbers = new QGroupBox("Зарегистрированные номера");
  auto* Grid = new QGridLayout(Numbers);
  Grid->addWidget(B.Label("Реакция на звонок"), 0, 1);
  Grid->addWidget(B.Label("SMS доступ"), 0, 2);
  Grid->addWidget(B.Label("DTMF доступ"), 0, 3);
  // Eight numbers on rows 1–8, with their index in column 0 and controls RemoteReaction1…8,
  // RemoteSms1…8 and RemoteDtmf1…8.
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Combo(N("RemoteReaction", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("RemoteSms", k), "SMS доступ"), k + 1, 2);
    Grid->addWidget(B.Check(N("RemoteDtmf", k), "DTMF доступ"), k + 1, 3);
  }
  // PasswordShow is a TQtControls button with an empty caption, placed right after the password
  // edit.
  auto* Access = B.Group(
      "Доступ", {{B.Label("Режим доступа"), B.Radios({"AccessModeAny", "AccessModeRegistered"})},
                 {B.Label("Запрос пароля"), B.Combo("PasswordRequest")},
                 {B.Label("Пароль"), B.Edit("Password"), B.Button("PasswordShow")},
                 {B.Label("Подтверждение SMS-команд сообщением о состоянии системы"),
                  B.Radios({"SmsConfirmationOff", "SmsConfirmationOn"})}});
  auto* Audio = B.Group(
      "Аудиопорт", {{B.Label("Макс. время включения аудиопорта"), B.Spin("AudioPortTime", "с")},
                    {B.Label("Уровнь микрофона"), B.Track("MicrophoneLevel")},
                    {B.Label("Уровнь динамика"), B.Track("SpeakerLevel")}});
  // The numbers table on the left; the access and audio groups stacked on the right.
  return B.Side({Numbers, B.Column({Access, Audio})});
}

QWidget* KeysPage(TBuilder& B, TPageButtons& AButtons) {
  auto* Keys = new QGroupBox("Ключи");
  auto* Grid = new QGridLayout(Keys);
  Grid->addWidget(B.Label("Код доступа VALET"), 0, 0);
  Grid->addWidget(B.Edit("ValetCode"), 0, 1);
  Grid->addWidget(B.Button("ValetCodeShow"), 0, 2);
  // Ten keys on rows 1–10 below the VALET row, named Key1…Key10. The register and delete buttons
  // go into AButtons at indices 0–9, so both arrays must hold at least ten entries.
  for (int k = 0; k < 10; ++k) {
    AButtons.RegisterKey[static_cast<std::size_t>(k)] = new QPushButton("Регистрация");
    AButtons.DeleteKey[static_cast<std::size_t>(k)] = new QPushButton("Удалить");
    Grid->addWidget(B.Label(QString("Ключ %1").arg(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("Key", k)), k + 1, 1);
    Grid->addWidget(AButtons.RegisterKey[static_cast<std::size_t>(k)], k + 1, 2);
    Grid->addWidget(AButtons.DeleteKey[static_cast<std::size_t>(k)], k + 1, 3);
  }
  auto* Arming = B.Group(
      "Постановка",
      {{B.Label("Время на выход (задержка постановки)"), B.Spin("ExitTime", "с")},
       {B.Check("PassiveArming", "Пассивная постановка"), B.Spin("PassiveArmingTime", "с")},
       {B.Check("Rearming", "Перепостановка"), B.Spin("RearmingTime", "с")},
       {B.Label("Задержка постановки 2-уровневых датчиков"), B.Spin("TwoLevelArmingDelay", "с")},
       {B.Check("RfidImmobiliser", "Режим RFID-иммобилайзера")}});
  auto* Siren =
      B.Group("Извещение сиреной",
              {{B.Check("SirenArming", "постановка")},
               {B.Check("SirenArmingBypass", "постановка с нарушенными зонами")},
               {B.Check("SirenEntryDelay", "запуск задержки на вход (при открытии двери)")},
               {B.Check("SirenDisarming", "снятие (без тревог за период охраны)")},
               {B.Check("SirenDisarmingAfterAlarm", "снятие после тревоги")},
               {B.Check("SirenWarnings", "предупреждения")},
               {B.Check("SirenAlarms", "тревоги")}});
  // The two "Настройка" buttons are named TQtControls buttons, unlike the ones kept in AButtons.
  auto* Locks = B.Group(
      "Управление ЦЗ", {{B.Label("Запирать ЦЗ при"), B.Button("LockOutputSettings", "Настройка")},
                        {B.Check("LockOnArming", "постановке под охрану")},
                        {B.Check("LockOnPassiveArming", "пассивной постановке")},
                        {B.Check("LockOnIgnition", "включении зажигания")},
                        {B.Check("LockOnEngine", "включении двигателя")},
                        {B.Check("LockOnMoving", "начале движения")},
                        {B.Check("LockOnTrunkClosed", "закрытии багажника под охраной")},
                        {B.Label("Отпирать ЦЗ при"), B.Button("UnlockOutputSettings", "Настройка")},
                        {B.Check("UnlockOnDisarming", "снятии с охраны")},
                        {B.Check("UnlockOnIgnitionOff", "выключении зажигания")},
                        {B.Check("UnlockOnEngineOff", "выключении двигателя")}});
  return B.Side({B.Column({Keys, Arming}), B.Column({Siren, Locks})});
}

QWidget* SystemPage(TBuilder& B) {
  auto* Phones = new QGroupBox("Номера телефонов");
  auto* Grid = new QGridLayout(Phones);
  Grid->addWidget(B.Label("Отправлять баланс"), 0, 2);
  // Eight phone numbers, PhoneNumber1…8, each with its SendBalance1…8 check box in column 2 under
  // the heading.
  for (int k = 0; k < 8; ++k) {
    Grid->addWidget(B.Label(QString::number(k + 1)), k + 1, 0);
    Grid->addWidget(B.Edit(N("PhoneNumber", k)), k + 1, 1);
    Grid->addWidget(B.Check(N("SendBalance", k), "Отправка баланса"), k + 1, 2);
  }
  auto* Heater = B.Group("Обогрев SIM-карты при отрицательных температурах",
                         {{B.Check("SimHeaterOn", "Разрешить обогрев")},
                          {B.Label("50%    мощности"), B.Track("SimHeaterHalfPower")},
                          {B.Label("100%  мощности"), B.Track("SimHeaterFullPower")}});
  auto* Balance = B.Group(
      "Баланс",
      {{B.Label("Режим отправки состояния баланса"),
        B.Radios({"BalanceModePeriodic", "BalanceModeThreshold"})},
       {B.Label("Уровень критичного баланса"), B.Spin("CriticalBalance", "грн")},
       {B.Label("Периодичность отправки каждые"), B.Spin("BalancePeriod", "снятий с охраны")},
       {B.Label("Строка проверки баланса"), B.Edit("BalanceRequest")}});
  auto* Calls = B.Group("Извещения",
                        {{B.Label("Счетчик событий"), B.Spin("EventCounter", "шт")},
                         {B.Label("Количество попыток дозвона"), B.Spin("CallAttempts", "раз")},
                         {B.Label("Количество попыток отправки SMS"), B.Spin("SmsAttempts", "раз")},
                         {B.Label("Приоритет отправки SMS извещений"),
                          B.Radios({"SmsPrioritySmsFirst", "SmsPriorityInTurn"})},
                         {B.Label("Способ перебора попыток"),
                          B.Radios({"AttemptOrderSequential", "AttemptOrderCyclic"})}});
  auto* Gsm =
      B.Group("GSM", {{B.Check("RoamingAllowed", "Разрешить работу в роуминге")},
                      {B.Label("Время реакции на пропадание GSM"), B.Spin("GsmLossTimeout", "с")},
                      {B.Check("FirstSwitchOnMode", "Режим первого включения")}});
  return B.Side({B.Column({Phones, Heater}), B.Column({Balance, Calls, Gsm})});
}

QWidget* GpsPage(TBuilder& B) {
  auto* Modes = B.Group(
      "GPS",
      {{B.Label("Режим работы GPS"),
        B.Radios({"GpsModeOff", "GpsModeSleep", "GpsModePulse", "GpsModeContinuous"}, true)},
       {B.Label("Формат координат"), B.Radios({"CoordinatesNmea", "CoordinatesDecimal"}, true)}});
  auto* Speeds =
      B.Group("Скорость", {{B.Label("Безопасная скорость"), B.Track("SafeSpeed")},
                           {B.Label("Порог превышения скорости 1"), B.Track("Speed1Excess")},
                           {B.Label("Порог восстановления скорости 1"), B.Track("Speed1Restore")},
                           {B.Label("Порог превышения скорости 2"), B.Track("Speed2Excess")},
                           {B.Label("Порог восстановления скорости 2"), B.Track("Speed2Restore")}});
  return B.Side({Modes, Speeds});
}

QWidget* EngineModulePage(TBuilder& B, TPageButtons& AButtons) {
  // Created here for the caller to connect. It sits alone in column 0 of the Engine group's last
  // row.
  AButtons.CheckEngine = new QPushButton("Холостые обороты двигателя");
  auto* Engine = B.Group(
      "Двигатель",
      {{B.Label("Тип КПП"), B.Radios({"GearboxAutomatic", "GearboxManual"})},
       {B.Label("Тип двигателя"), B.Radios({"FuelPetrol", "FuelDiesel"})},
       {B.Label("Метод контроля работы двигателя"),
        B.Radios({"EngineCheckTachometer", "EngineCheckVoltage", "EngineCheckOilPressure"}, true)},
       {B.Label("Полярность аварийного давления масла"), B.Button("OilPressurePolarity")},
       {B.Label("При неготовности свечей накала"),
        B.Radios({"GlowPlugsNotReadyStart", "GlowPlugsNotReadyWait"})},
       {B.Label("Режим транзисторного выхода"),
        B.Radios({"TransistorOutputBlocking", "TransistorOutputStartConfirmation"})},
       {B.Label("ПЗ до постановки под охрану (АКПП)"),
        B.Radios({"IgnitionHoldOff", "IgnitionHoldOn"})},
       {B.Label("Режим реле обхода иммобилайзера"),
        B.Radios({"ImmobiliserBypassRfid", "ImmobiliserBypassVats"})},
       {B.Label("Контроль датчика скорости/пути"),
        B.Radios({"SpeedSensorControlOff", "SpeedSensorControlOn"})},
       {AButtons.CheckEngine}});
  auto* Times =
      B.Group("Запуск",
              {{B.Label("Максимальное время прогрева свечей накала"), B.Spin("GlowPlugTime", "с")},
               {B.Label("Попыток завести двигатель"), B.Spin("StartAttempts")},
               {B.Label("Время работы стартера"), B.Spin("StarterTime", "с")},
               {B.Label("Прогрессивная добавка"), B.Spin("ProgressiveAddition", "с")},
               {B.Label("Задержка включения ACC"), B.Spin("AccDelay", "с")},
               {B.Label("Максимальное время работы двигателя"), B.Spin("MaxRunTime", "мин")},
               {B.Label("Время турботаймера"), B.Spin("TurboTimerTime", "с")}});
  auto* Lights = B.Group(
      "Световая индикация",
      {{B.Label("Работы двигателя"), B.Radios({"EngineLightsOff", "EngineLightsShortFlashes",
                                               "EngineLightsLongBlinks", "EngineLightsSteady"},
                                              true)},
       {B.Label("Постановок и снятий"), B.Radios({"ArmingLightsOff", "ArmingLightsOn"})},
       {B.Label("Предупреждений"), B.Radios({"WarningLightsOff", "WarningLightsOn"})},
       {B.Label("Тревог"), B.Radios({"AlarmLightsOff", "AlarmLightsOn"})}});
  // The engine group on the left; start times and light indication stacked on the right.
  return B.Side({Engine, B.Column({Times, Lights})});
}

} // namespace

// Braced-list elements are evaluated left to right, so the pages, and the controls inside them,
// are created in the listed order. The output, notification and SMS pages are not scrolled: their
// grids stretch to fill the page.
std::vector<TPageLayout> BuildPageLayouts(TQtControls& AControls, TPageButtons& AButtons) {
  TBuilder B(AControls);
  return {
      {"Входы", TBuilder::Scrolled(InputsPage(B, AButtons))},
      {"Выходы", OutputsPage(B, AButtons)},
      {"Уведомления", NotificationsPage(B, AButtons)},
      {"SMS", SmsPage(B)},
      {"Доступ", TBuilder::Scrolled(RemoteAccessPage(B))},
      {"Ключи и постановки", TBuilder::Scrolled(KeysPage(B, AButtons))},
      {"Системные", TBuilder::Scrolled(SystemPage(B))},
      {"GPS", TBuilder::Scrolled(GpsPage(B))},
      {"ECM", TBuilder::Scrolled(EngineModulePage(B, AButtons))},
  };
}

} // namespace Zelmar::Shell
