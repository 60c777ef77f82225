/*
 * Builds the settings sheet dialog: workshop and technician fields prefilled from QSettings, a box
 * for masking phone numbers, an optional box for the identified unit, a preview and Print and Save
 * PDF buttons. Every edit or toggle calls Refresh, which stores both names again and rebuilds the
 * preview from Sheet(). Sheet assembles the options from the fields and today's date and passes
 * them to MakeSheet with the image, so printing and the PDF are built from the fields as they
 * stand when asked. Choosing the file and reporting the outcome go through TWindowUser.
 */
#include "Configurator/Shell/Dialogs/SettingsSheetDialog.h"

#include "Configurator/Document/SafeFile.h"
#include "Configurator/Sheet/SheetDocument.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <system_error>

namespace Zelmar::Shell {

namespace {

// QSettings keys under which the two names persist from one opening to the next.
constexpr const char* kWorkshopKey = "SheetWorkshop";
constexpr const char* kTechnicianKey = "SheetTechnician";

} // namespace

TSettingsSheetDialog::TSettingsSheetDialog(QWidget* AParent, TWindowUser& AUser,
                                           std::vector<std::uint8_t> AImage,
                                           std::optional<TSheetUnit> AUnit, QString AFolder)
    : QDialog(AParent), FUser(AUser), FImage(std::move(AImage)), FUnit(std::move(AUnit)),
      FFolder(std::move(AFolder)) {
  setWindowTitle(TrQ("Window", "Лист настроек"));
  QSettings Remembered;
  // A key never stored yields an empty string, so the field starts blank.
  FWorkshop = new QLineEdit(Remembered.value(kWorkshopKey).toString());
  FWorkshop->setObjectName("SheetWorkshop");
  FTechnician = new QLineEdit(Remembered.value(kTechnicianKey).toString());
  FTechnician->setObjectName("SheetTechnician");
  FMaskPhones = new QCheckBox(TrQ("Window", "Скрыть телефонные номера"));
  FMaskPhones->setObjectName("SheetMaskPhones");
  auto* Fields = new QFormLayout;
  Fields->addRow(TrQ("Window", "Мастерская:"), FWorkshop);
  Fields->addRow(TrQ("Window", "Мастер:"), FTechnician);
  Fields->addRow(FMaskPhones);
  // The unit box exists only when a unit was given; otherwise FUnitBox stays null.
  if (FUnit) {
    // The unit last identified need not be the document's: the user decides.
    FUnitBox = new QCheckBox(
        QString(TrQ("Window", "Указать устройство: IMEI %1, прошивка %2"))
            .arg(QString::fromStdString(FUnit->Imei), QString::fromStdString(FUnit->Firmware)));
    FUnitBox->setObjectName("SheetUnit");
    // Ticked by default, so the IMEI and firmware appear unless the user clears the box.
    FUnitBox->setChecked(true);
    Fields->addRow(FUnitBox);
  }
  FPreview = new QTextBrowser;
  FPreview->setObjectName("SheetPreview");
  FPreview->setMinimumSize(520, 420);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  FPrint = Buttons->addButton(TrQ("Window", "Печать…"), QDialogButtonBox::ActionRole);
  FSave = Buttons->addButton(TrQ("Window", "Сохранить PDF…"), QDialogButtonBox::ActionRole);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FPrint, &QPushButton::clicked, this, [this] { Print(); });
  connect(FSave, &QPushButton::clicked, this, [this] { SavePdf(); });
  auto* Layout = new QVBoxLayout(this);
  Layout->addLayout(Fields);
  Layout->addWidget(FPreview, 1);
  Layout->addWidget(Buttons);

  // Connected only once every widget exists, because Refresh reads them all.
  for (QLineEdit* Edit : {FWorkshop, FTechnician})
    connect(Edit, &QLineEdit::textChanged, this, [this] { Refresh(); });
  for (QCheckBox* Box : {FMaskPhones, FUnitBox})
    if (Box) connect(Box, &QCheckBox::toggled, this, [this] { Refresh(); });
  Refresh();
}

TSheet TSettingsSheetDialog::Sheet() const {
  TSheetOptions Options;
  Options.Workshop = FWorkshop->text().trimmed().toStdString();
  Options.Technician = FTechnician->text().trimmed().toStdString();
  // Today's date in ISO form (yyyy-MM-dd), taken again at each call.
  Options.Date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  Options.MaskPhones = FMaskPhones->isChecked();
  // FUnit is tested first because FUnitBox is null without it.
  if (FUnit && FUnitBox->isChecked()) {
    Options.Imei = FUnit->Imei;
    Options.Firmware = FUnit->Firmware;
  }
  return MakeSheet(FImage, Options);
}

void TSettingsSheetDialog::Refresh() {
  QSettings Remembered;
  // Stored on every change, untrimmed, so the names are kept even if the dialog is only closed.
  Remembered.setValue(kWorkshopKey, FWorkshop->text());
  Remembered.setValue(kTechnicianKey, FTechnician->text());
  const auto Document = SheetDocument(Sheet());
  // The preview gets a clone parented to FPreview, a copy of its own that does not depend on
  // Document.
  FPreview->setDocument(Document->clone(FPreview));
}

void TSettingsSheetDialog::Print() {
  QPrinter Printer(QPrinter::HighResolution);
  // An A4 page at high resolution, before the print dialog lets the user change it.
  Printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog Dialog(&Printer, this);
  // Prints only if the user accepts the print dialog.
  if (Dialog.exec() == QDialog::Accepted) PrintOn(Printer);
}

void TSettingsSheetDialog::PrintOn(QPrinter& APrinter) const {
  // Built afresh from the fields, not taken from the preview.
  SheetDocument(Sheet())->print(&APrinter);
}

bool TSettingsSheetDialog::SavePdf() {
  // Named by the day, so that the sheets of several days do not overwrite each other.
  const QString Proposed =
      QDir(FFolder).filePath(QDate::currentDate().toString("'zelmar720-sheet-'yyyy-MM-dd'.pdf'"));
  const auto Chosen = FUser.ChooseFileToSave(TrQ("Window", "Лист настроек").toStdString(),
                                             Proposed.toStdString(), "pdf|*.pdf", "pdf");
  // No path means the user backed out: nothing is written and no message is shown.
  if (!Chosen) return false;
  try {
    WriteSheetPdf(Sheet(), *Chosen);
  } catch (const std::system_error& E) {
    FUser.ShowMessage(mkError, QString(TrQ("Window", "Не удалось сохранить лист \"%1\": %2"))
                                   .arg(QString::fromStdString(*Chosen),
                                        QString::fromStdString(SaveFailureText(E))));
    return false;
  }
  // Success names the full path chosen.
  FUser.ShowMessage(mkSuccess,
                    TrQ("Window", "Лист настроек сохранён: ") + QString::fromStdString(*Chosen));
  return true;
}

} // namespace Zelmar::Shell
