#pragma once
// The "Уведомления" page: how the unit tells each of the eight phone numbers of each of the 39
// events (not at all, SMS, tone signals or voice), as a grid in which a press on a cell steps to
// the next way.
//
// Controls: the grid "Notifications".

#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Pages/PageItems.h"
#include "Configurator/Pages/TableCells.h"

#include <array>
#include <optional>

namespace Zelmar {

enum class TNotification : std::uint8_t { ntNone, ntSMS, ntTones, ntVoice };
using enum TNotification;

class TFormMessages : public TEditorsForm {
public:
  explicit TFormMessages(TConfigurator& AConfigurator);
  ~TFormMessages() override;

  void Initialize() override;
  bool GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) override;
  void Update() override;
  void MakeAsDefault() override;
  // Every event is reported to nobody, without asking.
  void Clear();

  // The byte of event AEvent (0..38) for number ANumber (1..8).
  static TAddress CellAddress(int AEvent, int ANumber);
  // The meanings of the values 0..3: "Не отправлять" .. "Голос".
  static const std::vector<std::string>& Meanings();
  // The cells of its tables, for the catalogue of settings.
  std::vector<TTableCell> TableCells();
  // The symbol a cell shows for a value ("", "*", "+", "$"); nothing for an invalid one.
  static std::string Symbol(int AValue);

  // The value after AValue among those AAllowed (bit v for value v), stepping 0, 1, 2, 3, 0;
  // nothing when the set allows none of the four.
  static std::optional<TNotification> NextValue(TNotification AValue, std::uint8_t AAllowed);

  // The value of a cell; a damaged value (above 3) becomes 0 in the image.
  TNotification ReadCell(int AEvent, int ANumber);
  // Stores a value and shows it.
  void WriteCell(int AEvent, int ANumber, TNotification AValue);

private:
  void StoreNone();
  void CellMouseDown(const TGridCell& ACell);
  TCellStyle CellStyle(const TGridCell& ACell);

  IGrid& FGrid;
  std::array<TCellStyle, 4> FModeStyles;
  TAccessorBitField FConfigAccessor;
};

} // namespace Zelmar
