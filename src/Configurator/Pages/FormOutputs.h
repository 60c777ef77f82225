#pragma once
// The "Выходы" page: the mode and movement condition of each of the six outputs, and the action
// of every output at each of the 39 events, shown as a grid.
//
// Controls: the grids "OutputActions" (events by outputs) and "OutputConditions" (the three
// movement conditions by outputs), the combo boxes "OutputMode1" .. "OutputMode6".

#include "Configurator/Editors/EditorEnumeration.h"
#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Extended/OutputAccessor.h"
#include "Configurator/Pages/PageItems.h"
#include "Configurator/Pages/TableCells.h"

#include <array>

namespace Zelmar {

inline constexpr int kOutputCount = 6;

// An output (1..6) and an event (0..38); anything else is no cell of the matrix.
struct TOutputDragData {
  std::uint8_t OutputId = 0;
  std::uint8_t EventCode = 0;
  bool Valid() const {
    return OutputId >= 1 && OutputId <= kOutputCount && EventCode < kEventCount;
  }
  bool operator==(const TOutputDragData&) const = default;
};

class TFormOutputs : public TEditorsForm {
public:
  explicit TFormOutputs(TConfigurator& AConfigurator);
  ~TFormOutputs() override;

  void Initialize() override;
  bool GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) override;
  void Update() override;
  void MakeAsDefault() override;
  // Every action of the matrix becomes none, without asking.
  void Clear();

  // The address of the action of event AEvent (0..38) at output AOutput (1..6).
  static TAddress ActionAddress(int AEvent, int AOutput);
  // "Выход 1" .. "Выход 6".
  static std::string OutputName(int AOutput);
  static const std::vector<std::string>& OutputModes();
  static const std::vector<std::string>& MovementConditions();

  // The mode of output AOutput (1..6), 0 being "Универсальный".
  int OutputMode(int AOutput);
  // The movement condition of output AOutput: 0 none, else the row of its condition plus one.
  int MovementCondition(int AOutput);
  // Where the movement condition of output AOutput lies: bits of the byte it shares with the mode.
  static TLocation MovementConditionLocation(int AOutput);
  // The cells of its tables, for the catalogue of settings.
  std::vector<TTableCell> TableCells();

  std::array<TEditorEnumerationCombo*, kOutputCount> FOutputModes{};

private:
  void ModeChanged(TEditor&);
  void RefreshCaptions();
  TCellStyle CellStyle(const TGridCell& ACell, const TCellStyle& ANormal);
  void EditAction(const TGridCell& ACell);
  void ConditionChecked(const TGridCell& ACell);
  void Drop(const TGridCell& ACell);

  IGrid& FActions;
  IGrid& FConditions;
  TCellStyle FContentStyle;
  TCellStyle FCaptionsStyle;
  TOutputAccessor FOutputAccessor;
  TAccessorBitField FВыходСработка;
  TOutputDragData FDragOutputDst;
  TOutputDragData FDragOutputSrc;
};

} // namespace Zelmar
