#pragma once
// The "SMS" page: the text of the SMS the unit sends for each of the 39 events, in a grid of
// two columns (event, text). A text is stored when the user leaves its edited row.
//
// Controls: the grid "SmsTexts".

#include "Configurator/Editors/EditorsForm.h"
#include "Configurator/Pages/PageItems.h"
#include "Configurator/Pages/TableCells.h"

namespace Zelmar {

// Bytes of one text slot; a text of that many characters has no terminating zero.
inline constexpr int kSmsSlotSize = 64;

class TFormSMS : public TEditorsForm {
public:
  explicit TFormSMS(TConfigurator& AConfigurator);
  ~TFormSMS() override;

  void Initialize() override;
  bool GetTextFromPoint(std::uint32_t AHandle, TPoint APoint, std::string& AText) override;
  void Update() override;
  void MakeAsDefault() override;

  static TAddress SlotAddress(int AEvent);
  // The text of event AEvent (0..38), as stored.
  std::string Text(int AEvent);
  // Stores a text (cut to the slot) and shows it.
  void SetText(int AEvent, const std::string& AText);
  // The cells of its tables, for the catalogue of settings.
  std::vector<TTableCell> TableCells();

private:
  void RowPosted(int ARow);

  IGrid& FGrid;
  TAccessorStringNullTerminated FSMSAccessor;
  TCellStyle FCaptionStyle;
  TCellStyle FTextStyle;
};

} // namespace Zelmar
