/*
 * Keeps one 64-byte, zero-terminated text slot per event, starting at 2312, and shows each text in
 * the grid's second column next to the event name. A single accessor is reused for every read and
 * store, so Text, SetText, RowPosted and MakeAsDefault all overwrite its Value. The grid's
 * row-posted handler stores an edited row, and Update reloads every text cell from the
 * configuration.
 */
#include "Configurator/Pages/FormSMS.h"

#include "Configurator/Editors/Configurator.h"
#include "Configurator/Pages/PageControls.h"

namespace Zelmar {

namespace {

// The slot of event e starts at 2312 + 64·e: event 1 at 2376 and event 38 at 4744, so the last
// slot ends at 4807.
constexpr TAddress kSlots = 2312;

struct TDefaultText {
  int Event;
  const char* Text;
};
// Events not listed here (8 to 11 and 33 to 38) keep the empty text that MakeAsDefault writes
// first.
constexpr TDefaultText kDefaultTexts[] = {
    {0, "Зажигание включено"},
    {1, "Зажигание выключено"},
    {2, "Капот открыт"},
    {3, "Капот закрыт"},
    {4, "Дверь открыта"},
    {5, "Дверь закрыта"},
    {6, "Багажник открыт"},
    {7, "Багажник закрыт"},
    {12, "Наклон - предупреждение"},
    {13, "Наклон - тревога"},
    {14, "Удар - предупреждение"},
    {15, "Удар - тревога"},
    {16, "Объем - предупреждение"},
    {17, "Объем - тревога"},
    {18, "Взятие под охрану"},
    {19, "Взяте под охрану с нарушенными зонами"},
    {20, "Снятие с охраны"},
    {21, "Отмена тревоги"},
    {22, "Падение бортовой сети"},
    {23, "Восстановление бортовой сети"},
    {24, "Резервный аккумулятор разряжен"},
    {25, "Резервный аккумулятор заряжен"},
    {26, "Запуск двигателя"},
    {27, "Остановка двигателя"},
    {28, "Запуск двигателя под охраной"},
    {29, "Остановка двигателя под охраной"},
    {30, "Падение сигнала GSM-сети"},
    {31, "Восстановление сигнала GSM-сети"},
    {32, "Подбор кода"},
};

} // namespace

TFormSMS::TFormSMS(TConfigurator& AConfigurator)
    : TEditorsForm(AConfigurator), FGrid(AConfigurator.Controls().Grid("SmsTexts")),
      FSMSAccessor(AConfigurator.Config()) {
  // Set before any Read or Store, because those calls take the slot length from it.
  FSMSAccessor.Size = kSmsSlotSize;
  FGrid.OnCellStyle = [this](const TGridCell& ACell) {
    return ACell.Column == 0 ? FCaptionStyle : FTextStyle;
  };
  FGrid.OnRowPosted = [this](IGrid&, int ARow) { RowPosted(ARow); };
}

// Both handlers capture this, so clearing them stops the grid calling into the form once the form
// is gone.
TFormSMS::~TFormSMS() {
  FGrid.OnCellStyle = {};
  FGrid.OnRowPosted = {};
}

TAddress TFormSMS::SlotAddress(int AEvent) {
  return static_cast<TAddress>(kSlots + kSmsSlotSize * AEvent);
}

std::vector<TTableCell> TFormSMS::TableCells() {
  std::vector<TTableCell> Cells;
  for (int Event = 0; Event < kEventCount; ++Event) {
    TTableCell Cell{"Sms." + std::to_string(Event),
                    EventTexts()[static_cast<std::size_t>(Event)],
                    TCellEntry::Text,
                    "SmsTexts",
                    TGridCell{Event, 1},
                    WholeBytes(SlotAddress(Event), kSmsSlotSize)};
    // Reads the stored slot each time it is asked, not the text shown in the grid.
    Cell.Value = [this, Event] { return Text(Event); };
    Cell.Enabled = [] { return true; };
    Cell.MaxLength = kSmsSlotSize;
    Cells.push_back(std::move(Cell));
  }
  return Cells;
}

void TFormSMS::Initialize() {
  // The editor holds no more than a slot, so nothing the user types is cut when stored.
  FGrid.SetColumns({{"Событие", gkLabel}, {"Текст", gkEditText, kSmsSlotSize}});
  FGrid.SetRowCount(kEventCount);
  for (int Event = 0; Event < kEventCount; ++Event)
    FGrid.SetCellText({Event, 0}, EventTexts()[static_cast<std::size_t>(Event)]);
}

std::string TFormSMS::Text(int AEvent) {
  FSMSAccessor.Read(SlotAddress(AEvent));
  return FSMSAccessor.Value;
}

void TFormSMS::SetText(int AEvent, const std::string& AText) {
  FSMSAccessor.Value = AText;
  FSMSAccessor.Store(SlotAddress(AEvent));
  // Shows the text read back, so the cell holds what the slot kept rather than the text that was
  // passed in.
  FGrid.SetCellText({AEvent, 1}, Text(AEvent));
}

void TFormSMS::Update() {
  TEditorsForm::Update();
  FGrid.CancelEdit(); // the image being shown replaces whatever was being typed
  for (int Event = 0; Event < kEventCount; ++Event)
    FGrid.SetCellText({Event, 1}, Text(Event));
}

void TFormSMS::RowPosted(int ARow) {
  // Rows outside the 39 events are ignored.
  if (ARow < 0 || ARow >= kEventCount) return;
  FSMSAccessor.Value = FGrid.CellText({ARow, 1});
  FSMSAccessor.Store(SlotAddress(ARow));
}

bool TFormSMS::GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) {
  return GridTextFromPoint(FGrid, AHandle, APoint, AText);
}

void TFormSMS::MakeAsDefault() {
  // Every slot is cleared first, so events without a default text are left empty.
  for (int Event = 0; Event < kEventCount; ++Event) {
    FSMSAccessor.Value.clear();
    FSMSAccessor.Store(SlotAddress(Event));
  }
  for (const TDefaultText& Default : kDefaultTexts) {
    FSMSAccessor.Value = Default.Text;
    FSMSAccessor.Store(SlotAddress(Default.Event));
  }
}

} // namespace Zelmar
