/*
 * Edits output actions and movement conditions. Each event and output has an action record of
 * kActionSize bytes, in rows of kActionRowSize. Each output also has one byte at kOutputBytes +
 * output: its 0b111000 field holds the output mode and its 0b111 field the movement condition.
 * Initialize lays out both grids and creates one mode combo per output; each mode change
 * re-captions and repaints the grids, since CellStyle colours columns by mode. Actions open an
 * editor on double-click or Enter and can be copied by drag and drop, both only in the universal
 * mode. Conditions take one tick per output and are stored only in the universal and blocking
 * modes.
 */
#include "Configurator/Pages/FormOutputs.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Editors/Configurator.h"
#include "Configurator/Extended/EditorOutput.h"
#include "Configurator/Pages/PageControls.h"

namespace Zelmar {

namespace {

// ActionAddress(e, o) = 48·e + 8·(o−1): event 18, output 2 is 864 + 8 = 872.
constexpr TAddress kActionRowSize = 48;
constexpr TAddress kActionSize = 8;
constexpr TAddress kOutputBytes = 5030; // + output number
// The movement condition field: 0 is none and 1..3 are the items of MovementConditions().
constexpr TBitNumbers kConditionBits = 0b111;
constexpr int kModeUniversal = 0;
// Mode 5, "Блокировка", is the only mode besides universal that keeps movement conditions.
constexpr int kModeBlocking = 5;

constexpr std::uint32_t kFixedFunctionColor = 0xABFEAB; // siren, ignition, locks
constexpr std::uint32_t kUnusedColor = 0xEBEBEB;        // blocking, lock and module control

// The mode and the movement condition share this byte in separate bit fields.
TAddress OutputByte(int AOutput) { return static_cast<TAddress>(kOutputBytes + AOutput); }

// The drag data of a cell of the matrix; column 0 and the caption row give invalid data.
TOutputDragData DragDataOf(const TGridCell& ACell) {
  // Column is the output id and row is the event code; anything outside the matrix yields the
  // default, which Valid() rejects.
  if (ACell.Column < 1 || ACell.Column > kOutputCount || ACell.Row < 0 || ACell.Row >= kEventCount)
    return {};
  return {static_cast<std::uint8_t>(ACell.Column), static_cast<std::uint8_t>(ACell.Row)};
}

} // namespace

TFormOutputs::TFormOutputs(TConfigurator& AConfigurator)
    : TEditorsForm(AConfigurator), FActions(AConfigurator.Controls().Grid("OutputActions")),
      FConditions(AConfigurator.Controls().Grid("OutputConditions")),
      FOutputAccessor(AConfigurator.Config()), FВыходСработка(AConfigurator.Config()) {
  // Limits this accessor to the condition field 0b111 of an output byte.
  FВыходСработка.BitNumbers = kConditionBits;
  FContentStyle.FontFamily = "Pulse";
  FCaptionsStyle.FontFamily = "Courier New";
  // Actions use the Pulse font as their normal style; conditions use the default style.
  FActions.OnCellStyle = [this](const TGridCell& ACell) { return CellStyle(ACell, FContentStyle); };
  FConditions.OnCellStyle = [this](const TGridCell& ACell) { return CellStyle(ACell, {}); };
  FActions.OnCellDoubleClick = [this](IGrid&, const TGridCell& ACell) { EditAction(ACell); };
  FActions.OnCellKey = [this](IGrid&, const TGridCell& ACell, int AKey) {
    if (AKey == kKeyEnter) EditAction(ACell);
  };
  FActions.OnStartDrag = [this](IGrid&, const TGridCell& ACell) {
    // Remembers the source cell; Drop compares it with the cell where the drag ends.
    FDragOutputSrc = DragDataOf(ACell);
  };
  FActions.OnDragOver = [](IGrid& AGrid, const TGridCell& ACell) {
    // Refuses the caption column and moves the focus to the cell under the pointer.
    if (ACell.Column < 1) return false;
    AGrid.SetFocusedCell(ACell);
    return true;
  };
  FActions.OnDragDrop = [this](IGrid&, const TGridCell& ACell) { Drop(ACell); };
  FConditions.OnCellChecked = [this](IGrid&, const TGridCell& ACell) { ConditionChecked(ACell); };
}

TFormOutputs::~TFormOutputs() {
  // The grids belong to the window and outlive the page.
  for (IGrid* Grid : {&FActions, &FConditions}) {
    // Every handler captures this, so all seven are cleared on both grids.
    Grid->OnCellStyle = {};
    Grid->OnCellDoubleClick = {};
    Grid->OnCellKey = {};
    Grid->OnStartDrag = {};
    Grid->OnDragOver = {};
    Grid->OnDragDrop = {};
    Grid->OnCellChecked = {};
  }
}

// Value i is item i: 0 is universal, 1..4 are fixed functions, and 5..7 are blocking and
// lock/module control. CellStyle colours these same ranges.
const std::vector<std::string>& TFormOutputs::OutputModes() {
  static const std::vector<std::string> Modes = {
      "Универсальный", "Сирена",     "Поддержка зажигания",       "Закрытие ЦЗ",
      "Открытие ЦЗ",   "Блокировка", "Управление замком I-relay", "Управление модулем ECM",
  };
  return Modes;
}

const std::vector<std::string>& TFormOutputs::MovementConditions() {
  static const std::vector<std::string> Conditions = {
      "Включение на безопасной скорости",
      "Сработка в движении разово",
      "Сработка при каждом движении",
  };
  return Conditions;
}

TAddress TFormOutputs::ActionAddress(int AEvent, int AOutput) {
  return static_cast<TAddress>(kActionRowSize * AEvent + kActionSize * (AOutput - 1));
}

std::string TFormOutputs::OutputName(int AOutput) {
  return std::string(TrNoop("Captions", "Выход")) + " " + std::to_string(AOutput);
}

std::vector<TTableCell> TFormOutputs::TableCells() {
  std::vector<TTableCell> Cells;
  // First one movement-condition cell per output, then one action cell per event and output.
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    TTableCell Cell{"OutputCondition." + std::to_string(Output),
                    OutputName(Output) + ": " + TrNoop("Captions", "условие движения"),
                    TCellEntry::Tick,
                    "OutputConditions",
                    TGridCell{0, Output},
                    MovementConditionLocation(Output)};
    // "нет" at item 0 makes the item index equal the stored value, which Chosen returns directly;
    // for example, value 2 is "Сработка в движении разово".
    Cell.Items = {"нет"};
    for (const std::string& Condition : MovementConditions())
      Cell.Items.push_back(Condition);
    Cell.Value = [this, Output] {
      const int Condition = MovementCondition(Output);
      // The 3-bit field can hold up to 7, so values 4..7 are shown as a bare number.
      return Condition == 0   ? std::string("нет")
             : Condition <= 3 ? MovementConditions()[static_cast<std::size_t>(Condition - 1)]
                              : std::to_string(Condition) + " (нет такого пункта)";
    };
    // The same modes that ConditionChecked accepts: universal (0) or blocking (5).
    Cell.Enabled = [this, Output] { return OutputMode(Output) == 0 || OutputMode(Output) == 5; };
    Cell.Refusal = TrNoop("Values", "в режиме этого выхода условий движения нет");
    Cell.Chosen = [this, Output] { return MovementCondition(Output); };
    Cells.push_back(std::move(Cell));
  }
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output) {
      const TAddress Address = ActionAddress(Event, Output);
      TTableCell Cell{"Action." + std::to_string(Event) + "." + std::to_string(Output),
                      OutputName(Output) + ", " + EventTexts()[static_cast<std::size_t>(Event)],
                      TCellEntry::Action,
                      "OutputActions",
                      TGridCell{Event, Output},
                      TOutputAccessor::Location(Address)};
      // Actions are editable only in the universal mode, as EditAction and Drop also require.
      Cell.Enabled = [this, Output] { return OutputMode(Output) == 0; };
      Cell.Refusal = TrNoop("Values", "действия выхода задаются только в режиме «Универсальный»");
      Cell.ActionAddress = Address;
      Cells.push_back(std::move(Cell));
    }
  return Cells;
}

void TFormOutputs::Initialize() {
  std::vector<TGridColumn> Conditions{{"Событие", gkLabel}};
  std::vector<TGridColumn> Actions{{"Событие", gkLabel}};
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    Conditions.push_back({OutputName(Output), gkCheckBox});
    Actions.push_back({OutputName(Output), gkText});
  }
  FConditions.SetColumns(Conditions);
  // One row per movement condition, captioned in column 0.
  FConditions.SetRowCount(static_cast<int>(MovementConditions().size()));
  for (int Row = 0; Row < FConditions.RowCount(); ++Row)
    FConditions.SetCellText({Row, 0}, MovementConditions()[static_cast<std::size_t>(Row)]);
  FActions.SetColumns(Actions);
  FActions.SetRowCount(kEventCount);
  for (int Event = 0; Event < kEventCount; ++Event)
    FActions.SetCellText({Event, 0}, EventTexts()[static_cast<std::size_t>(Event)]);

  const TPageControls C{Controls()};
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    // Output − 1 is the zero-based index for the control name; the combo edits the 0b111000 field
    // of the output byte.
    auto* Mode = Add<TEditorEnumerationCombo>(
        "Выход" + std::to_string(Output) + ".Режим", C.Combo(Numbered("OutputMode", Output - 1)),
        OutputByte(Output), TBitNumbers{0b111000}, OutputModes());
    // ModeChanged keeps the column captions and colours in step with the combos.
    Mode->AttachOnChangeEvent(TEditorChangeEvent::Of<&TFormOutputs::ModeChanged>(this));
    FOutputModes[static_cast<std::size_t>(Output - 1)] = Mode;
  }
  RefreshCaptions();
}

int TFormOutputs::OutputMode(int AOutput) {
  // .at throws std::out_of_range for an output outside 1..kOutputCount instead of reading past the
  // array.
  return static_cast<int>(
      VarToInteger(FOutputModes.at(static_cast<std::size_t>(AOutput - 1))->GetValue()));
}

int TFormOutputs::MovementCondition(int AOutput) {
  FВыходСработка.Read(OutputByte(AOutput));
  // The raw field value, 0..7, as stored.
  return FВыходСработка.Value;
}

TLocation TFormOutputs::MovementConditionLocation(int AOutput) {
  return {{OutputByte(AOutput), kConditionBits}};
}

void TFormOutputs::Update() {
  TEditorsForm::Update();
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output) {
      // Each record is read into the shared accessor and rendered with the grid's decimal
      // separator.
      FOutputAccessor.Read(ActionAddress(Event, Output));
      FActions.SetCellText({Event, Output},
                           FOutputAccessor.DisplayText(FActions.DecimalSeparator()));
    }
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    const int Condition = MovementCondition(Output);
    // Row r is ticked only when the condition equals r + 1, so 0 leaves the column blank.
    for (int Row = 0; Row < FConditions.RowCount(); ++Row)
      FConditions.SetCellChecked({Row, Output}, Condition == Row + 1);
  }
  RefreshCaptions();
}

void TFormOutputs::ModeChanged(TEditor&) {
  RefreshCaptions();
  FActions.Repaint();
  FConditions.Repaint();
}

void TFormOutputs::RefreshCaptions() {
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    // The caption depends only on the output number: output 1 is marked relay, the rest
    // transistor.
    const std::string Caption =
        OutputName(Output) + (Output == 1 ? " (релейный)" : " (транзисторный)");
    FActions.SetColumnCaption(Output, Caption);
    FConditions.SetColumnCaption(Output, Caption);
  }
}

TCellStyle TFormOutputs::CellStyle(const TGridCell& ACell, const TCellStyle& ANormal) {
  // Column 0 and rows above the matrix take the plain style.
  if (ACell.Column < 1 || ACell.Column > kOutputCount || ACell.Row < 0) return {};
  TCellStyle Style = ANormal;
  const int Mode = OutputMode(ACell.Column);
  // Text in the background colour hides the actions of outputs with a fixed function.
  if (Mode >= 1 && Mode <= 4) Style.TextColor = Style.BackgroundColor = kFixedFunctionColor;
  // Modes 5 and above share a second colour, which hides their content the same way.
  if (Mode >= 5) Style.TextColor = Style.BackgroundColor = kUnusedColor;
  return Style;
}

void TFormOutputs::EditAction(const TGridCell& ACell) {
  const TOutputDragData Cell = DragDataOf(ACell);
  // Fixed-function and blocking or control outputs are not editable here, and the edit is refused
  // without notice.
  if (!Cell.Valid() || OutputMode(Cell.OutputId) != kModeUniversal) return;
  TEditorOutput::Edit(Controls(), Configurator().Config(),
                      ActionAddress(Cell.EventCode, Cell.OutputId),
                      OutputName(Cell.OutputId) + ", " + EventTexts()[Cell.EventCode]);
  // Re-reads the whole page so the edited record's text appears.
  Update();
}

void TFormOutputs::Drop(const TGridCell& ACell) {
  FDragOutputDst = DragDataOf(ACell);
  // Ignores drags from or onto the caption areas, and drops onto the source cell.
  if (!FDragOutputSrc.Valid() || !FDragOutputDst.Valid() || FDragOutputSrc == FDragOutputDst)
    return;
  if (OutputMode(FDragOutputSrc.OutputId) != kModeUniversal ||
      OutputMode(FDragOutputDst.OutputId) != kModeUniversal)
    return;
  // Copies the record through the shared accessor, then copies the cell text instead of rendering
  // it again.
  FOutputAccessor.Read(ActionAddress(FDragOutputSrc.EventCode, FDragOutputSrc.OutputId));
  FOutputAccessor.Store(ActionAddress(FDragOutputDst.EventCode, FDragOutputDst.OutputId));
  FActions.SetCellText({FDragOutputDst.EventCode, FDragOutputDst.OutputId},
                       FActions.CellText({FDragOutputSrc.EventCode, FDragOutputSrc.OutputId}));
}

void TFormOutputs::ConditionChecked(const TGridCell& ACell) {
  const int Output = ACell.Column;
  if (Output < 1 || Output > kOutputCount || ACell.Row < 0) return;
  const int Mode = OutputMode(Output);
  const bool Allowed = Mode == kModeUniversal || Mode == kModeBlocking;
  // Example: output 2 in universal mode with row 1 ticked gives Value 2, and rows 0 and 2 are
  // unticked; unticking gives 0. In other modes every tick in the column is cleared.
  const int Value = Allowed && FConditions.CellChecked(ACell) ? ACell.Row + 1 : 0;
  for (int Row = 0; Row < FConditions.RowCount(); ++Row)
    FConditions.SetCellChecked({Row, Output}, Value == Row + 1);
  // In a refused mode the grid is still corrected, but the image keeps its stored value.
  if (!Allowed) return;
  FВыходСработка.Value = static_cast<std::uint8_t>(Value);
  FВыходСработка.Store(OutputByte(Output));
}

void TFormOutputs::Clear() {
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output) {
      // The accessor's fields are set again on every pass before each store, so each record gets
      // otNone with zero timings.
      FOutputAccessor.SetOutputType(otNone);
      FOutputAccessor.TurnOnDelay().Value = 0;
      FOutputAccessor.PulseTime().Value = 0;
      FOutputAccessor.FrontTime().Value = 0;
      FOutputAccessor.PulseCount().Value = 0;
      FOutputAccessor.Store(ActionAddress(Event, Output));
    }
  Update();
}

bool TFormOutputs::GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) {
  return GridTextFromPoint(FActions, AHandle, APoint, AText);
}

void TFormOutputs::MakeAsDefault() {
  // All actions are cleared first, so only the entries below stay set.
  for (int Event = 0; Event < kEventCount; ++Event)
    for (int Output = 1; Output <= kOutputCount; ++Output)
      TEditorOutput::SetValue(Configurator().Config(), ActionAddress(Event, Output), otNone, 0, 0,
                              0, 0);
  TConfigAccessor& Config = Configurator().Config();
  TEditorOutput::SetValue(Config, ActionAddress(18, 2), otPositive, 0, 0, 0, 0);
  TEditorOutput::SetValue(Config, ActionAddress(19, 2), otPositive, 0, 0, 0, 0);
  TEditorOutput::SetValue(Config, ActionAddress(20, 2), otNegative, 0, 0, 0, 0);
  // The pulse actions pass 7 and 1 in arguments that the positive and negative ones leave at 0.
  TEditorOutput::SetValue(Config, ActionAddress(18, 3), otPulse, 0, 7, 0, 1);
  TEditorOutput::SetValue(Config, ActionAddress(19, 3), otPulse, 0, 7, 0, 1);
  for (int Output = 1; Output <= kOutputCount; ++Output)
    FOutputModes[static_cast<std::size_t>(Output - 1)]->SetValue(std::int64_t{Output == 1 ? 1 : 0});
  for (int Output = 1; Output <= kOutputCount; ++Output) {
    // Conditions are cleared on every output, whatever its mode.
    FВыходСработка.Value = 0;
    FВыходСработка.Store(OutputByte(Output));
  }
}

} // namespace Zelmar
