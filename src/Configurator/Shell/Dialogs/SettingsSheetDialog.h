#pragma once
// "Лист настроек…": the settings sheet of the open document, previewed, printed or saved as PDF.
// The workshop's name and the technician are typed once and remembered (QSettings
// "SheetWorkshop", "SheetTechnician"); the unit's IMEI and firmware are offered when the window
// has identified one.

#include "Configurator/Sheet/SheetContent.h"
#include "Configurator/Shell/Window/WindowUser.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextBrowser;

namespace Zelmar::Shell {

struct TSheetUnit {
  std::string Imei;
  std::string Firmware;
};

class TSettingsSheetDialog : public QDialog {
public:
  // AUnit: the unit the window identified, if any. AFolder: where the PDF is proposed.
  TSettingsSheetDialog(QWidget* AParent, TWindowUser& AUser, std::vector<std::uint8_t> AImage,
                       std::optional<TSheetUnit> AUnit, QString AFolder);

  // The sheet as the dialog's fields make it now.
  TSheet Sheet() const;
  // Prints the sheet as it is now on APrinter, set up already (by the print dialog).
  void PrintOn(QPrinter& APrinter) const;
  // Asks for a file and writes the PDF there; false when the user backed out or it failed (said).
  bool SavePdf();

  QLineEdit* WorkshopEdit() const { return FWorkshop; }
  QLineEdit* TechnicianEdit() const { return FTechnician; }
  QCheckBox* MaskPhonesBox() const { return FMaskPhones; }
  // Null when no unit was identified.
  QCheckBox* UnitBox() const { return FUnitBox; }
  QTextBrowser* Preview() const { return FPreview; }
  QPushButton* PrintButton() const { return FPrint; }
  QPushButton* SaveButton() const { return FSave; }

private:
  void Refresh();
  void Print();

  TWindowUser& FUser;
  std::vector<std::uint8_t> FImage;
  std::optional<TSheetUnit> FUnit;
  QString FFolder;
  QLineEdit* FWorkshop;
  QLineEdit* FTechnician;
  QCheckBox* FMaskPhones;
  QCheckBox* FUnitBox = nullptr;
  QTextBrowser* FPreview;
  QPushButton* FPrint;
  QPushButton* FSave;
};

} // namespace Zelmar::Shell
