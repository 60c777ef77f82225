/*
 * Keeps the notification matrix: one byte per event and phone number, starting at kMatrix, shown
 * in the grid as a symbol per cell and painted by value. The constructor hooks the grid's style
 * and mouse callbacks, and the destructor unhooks them. Initialize lays out the columns and event
 * captions; Update reads every byte, repairing values above 3, and refreshes the symbols. A press
 * steps a cell through NextValue, and WriteCell stores and shows the result. TableCells exposes
 * the same bytes to the settings catalogue.
 */
#include "Configurator/Pages/FormMessages.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Editors/Configurator.h"
#include "Configurator/Pages/PageControls.h"

namespace Zelmar {

namespace {

constexpr TAddress kMatrix = 2000;
// Values 0..3 are the four TNotification members; anything above them is damaged.
constexpr std::uint8_t kLastValue = 3;
// The ways each event may be reported, bit v for value v; every event takes all four.
constexpr std::array<std::uint8_t, kEventCount> kAllowedValues = [] {
  std::array<std::uint8_t, kEventCount> Allowed{};
  Allowed.fill(0x0F);
  return Allowed;
}();

} // namespace

TFormMessages::TFormMessages(TConfigurator& AConfigurator)
    : TEditorsForm(AConfigurator), FGrid(AConfigurator.Controls().Grid("Notifications")),
      FConfigAccessor(AConfigurator.Config()) {
  // The accessor reads and stores whole bytes, since each cell owns its byte.
  FConfigAccessor.BitNumbers = 0xFF;
  constexpr std::uint32_t kColors[] = {0x000000, 0xEF4444, 0x111144, 0x117744};
  // One style per value; CellStyle picks entry v for a cell holding v.
  for (std::size_t Value = 0; Value < FModeStyles.size(); ++Value)
    FModeStyles[Value] = {kColors[Value], 0xFFFFFF, "Pulse", 12};
  // Both callbacks capture this, which is why the destructor clears them.
  FGrid.OnCellStyle = [this](const TGridCell& ACell) { return CellStyle(ACell); };
  FGrid.OnCellMouseDown = [this](IGrid&, const TGridCell& ACell) { CellMouseDown(ACell); };
}

TFormMessages::~TFormMessages() {
  FGrid.OnCellStyle = {};
  FGrid.OnCellMouseDown = {};
}

TAddress TFormMessages::CellAddress(int AEvent, int ANumber) {
  // Rows of kPhoneCount bytes, one row per event. With eight numbers, event 3, number 2 is 2000 +
  // 24 + 1 = 2025.
  return static_cast<TAddress>(kMatrix + kPhoneCount * AEvent + (ANumber - 1));
}

const std::vector<std::string>& TFormMessages::Meanings() {
  static const std::vector<std::string> Texts = {"Не отправлять", "Отправка SMS",
                                                 "Тональные сигналы", "Голос"};
  return Texts;
}

std::string TFormMessages::Symbol(int AValue) {
  static const char* const kSymbols[] = {"", "*", "+", "$"};
  // Out-of-range values get an empty symbol, the same as value 0.
  return AValue >= 0 && AValue <= kLastValue ? kSymbols[AValue] : "";
}

void TFormMessages::Initialize() {
  std::vector<TGridColumn> Columns{{"Событие", gkLabel}};
  for (int Number = 1; Number <= kPhoneCount; ++Number)
    Columns.push_back({"Номер " + std::to_string(Number), gkText});
  FGrid.SetColumns(Columns);
  FGrid.SetRowCount(kEventCount);
  for (int Event = 0; Event < kEventCount; ++Event)
    FGrid.SetCellText({Event, 0}, EventTexts()[static_cast<std::size_t>(Event)]);
}

TNotification TFormMessages::ReadCell(int AEvent, int ANumber) {
  const TAddress Address = CellAddress(AEvent, ANumber);
  FConfigAccessor.Read(Address);
  // Repair on read: a damaged byte is written back as 0, so ReadCell, and with it Update, can
  // change the image.
  if (FConfigAccessor.Value > kLastValue) {
    FConfigAccessor.Value = 0;
    FConfigAccessor.Store(Address);
  }
  return static_cast<TNotification>(FConfigAccessor.Value);
}

std::vector<TTableCell> TFormMessages::TableCells() {
  std::vector<TTableCell> Cells;
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Number = 1; Number <= kPhoneCount; ++Number) {
      const TAddress Address = CellAddress(Event, Number);
      TTableCell Cell{"Notify." + std::to_string(Event) + "." + std::to_string(Number),
                      EventTexts()[static_cast<std::size_t>(Event)] + ", " +
                          TrNoop("Captions", "номер") + " " + std::to_string(Number),
                      TCellEntry::Choice,
                      "Notifications",
                      TGridCell{Event, Number},
                      WholeBytes(Address, 1)};
      Cell.Items = Meanings();
      // Reads the raw byte without repair, so a damaged value is named with its number instead of
      // being reset.
      Cell.Value = [this, Address] {
        const std::uint8_t Value = Configurator().Config().Data()[Address];
        return Value < Meanings().size() ? Meanings()[Value]
                                         : "недопустимое значение " + std::to_string(Value);
      };
      Cell.Enabled = [] { return true; };
      // Event and Number are captured by value. The chosen item index is taken as the value, which
      // matches the order of Meanings().
      Cell.Choose = [this, Event, Number](int AItem) {
        WriteCell(Event, Number, static_cast<TNotification>(AItem));
      };
      Cells.push_back(std::move(Cell));
    }
  return Cells;
}

void TFormMessages::WriteCell(int AEvent, int ANumber, TNotification AValue) {
  FConfigAccessor.Value = static_cast<std::uint8_t>(AValue);
  FConfigAccessor.Store(CellAddress(AEvent, ANumber));
  // Store first, then show, so the grid reflects the image.
  FGrid.SetCellText({AEvent, ANumber}, Symbol(static_cast<int>(AValue)));
}

void TFormMessages::Update() {
  TEditorsForm::Update();
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Number = 1; Number <= kPhoneCount; ++Number)
      FGrid.SetCellText({Event, Number}, Symbol(static_cast<int>(ReadCell(Event, Number))));
}

std::optional<TNotification> TFormMessages::NextValue(TNotification AValue, std::uint8_t AAllowed) {
  // One round through the four values at most: a set that allows none of them changes nothing.
  int Value = static_cast<int>(AValue);
  // Four steps cover every value, AValue included, so a set that allows only the current value
  // returns it again. Example: AValue 3 with AAllowed 0x0F gives (3+1)%4 = 0; bit 0 is set, so the
  // result is ntNone.
  for (int Step = 0; Step <= kLastValue; ++Step) {
    Value = (Value + 1) % (kLastValue + 1);
    if (AAllowed & (1u << Value)) return static_cast<TNotification>(Value);
  }
  return std::nullopt;
}

void TFormMessages::CellMouseDown(const TGridCell& ACell) {
  // Column 0 holds the event captions and is not editable.
  if (ACell.Row < 0 || ACell.Row >= kEventCount || ACell.Column < 1 || ACell.Column > kPhoneCount)
    return;
  const auto Next = NextValue(ReadCell(ACell.Row, ACell.Column),
                              kAllowedValues[static_cast<std::size_t>(ACell.Row)]);
  if (Next) WriteCell(ACell.Row, ACell.Column, *Next);
}

TCellStyle TFormMessages::CellStyle(const TGridCell& ACell) {
  if (ACell.Row < 0 || ACell.Column < 1 || ACell.Column > kPhoneCount) return {};
  // Painting only looks: a damaged value keeps the normal style until the next refresh.
  FConfigAccessor.Read(CellAddress(ACell.Row, ACell.Column));
  return FConfigAccessor.Value <= kLastValue ? FModeStyles[FConfigAccessor.Value] : TCellStyle{};
}

void TFormMessages::StoreNone() {
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Number = 1; Number <= kPhoneCount; ++Number) {
      FConfigAccessor.Value = 0;
      FConfigAccessor.Store(CellAddress(Event, Number));
    }
}

void TFormMessages::Clear() {
  // StoreNone writes only the image; Update then redraws the grid from it.
  StoreNone();
  Update();
}

bool TFormMessages::GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) {
  return GridTextFromPoint(FGrid, AHandle, APoint, AText);
}

void TFormMessages::MakeAsDefault() {
  // Every cell starts at none, so only the events listed below are set.
  StoreNone();
  auto Set = [this](int ANumber, TNotification AValue, std::initializer_list<int> AEvents) {
    for (int Event : AEvents) {
      FConfigAccessor.Value = static_cast<std::uint8_t>(AValue);
      FConfigAccessor.Store(CellAddress(Event, ANumber));
    }
  };
  Set(1, ntSMS, {0, 2, 4, 6, 13, 15, 17, 19, 20, 22, 23, 24, 25, 32});
  Set(2, ntTones, {0, 2, 4, 6, 13, 15, 17, 19});
  // Event 32 is not in number 2's tone list above, so this adds SMS rather than replacing a tone.
  Set(2, ntSMS, {32});
}

} // namespace Zelmar
