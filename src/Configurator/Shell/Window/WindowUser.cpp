/*
 * Carries out the document user's questions, file choices and messages as Qt dialogs parented to
 * the window. Each method first checks its test hook and, when one is set, returns the hook's
 * answer without showing anything. DialogFilter and FilterExtension turn the document's
 * "name|patterns" filters into file-dialog filters and the extension a typed save name takes.
 * ShowMessage is the single path for notices, corrections and errors, and it can run an offered
 * action after its box closes.
 */
#include "Configurator/Shell/Window/WindowUser.h"

#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Dialogs/WriteChangesDialog.h"

#include "Configurator/Catalogue/Corrections.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace Zelmar::Shell {

// Pairs are read in order, so "720|*.720|Все|*.*" gives "720 (*.720);;Все (*.*)". An unpaired
// trailing part is dropped.
QString DialogFilter(const std::string& AFilter) {
  // "name|patterns|name|patterns..." as the dialog takes it: "name (patterns);;..."
  const QStringList Parts = QString::fromStdString(AFilter).split('|');
  // split always returns at least one part, so a string without '|' comes back unchanged.
  if (Parts.size() < 2) return Parts.front();
  QStringList Filters;
  for (qsizetype I = 0; I + 1 < Parts.size(); I += 2)
    Filters << Parts[I] + " (" + Parts[I + 1] + ")";
  return Filters.join(";;");
}

namespace {

// The extension of a dialog filter's first pattern, e.g. "json" of "json (*.json)".
QString FilterExtension(const QString& AFilter) {
  const qsizetype Dot = AFilter.indexOf("(*.");
  if (Dot < 0) return {};
  // The extension ends at a space or ')'. For "json (*.json)", Dot is 5, the search starts at 8
  // and finds ')' at 12, so mid(8, 4) is "json". With several patterns, only the first one counts.
  const qsizetype End = AFilter.indexOf(QRegularExpression("[ )]"), Dot + 3);
  return AFilter.mid(Dot + 3, End < 0 ? -1 : End - Dot - 3);
}

} // namespace

TAnswer TWindowUser::AskYesNoCancel(const std::string& AText) {
  const QString Text = QString::fromStdString(AText);
  // The hook gets the text with the line breaks already converted, but it never sees the buttons.
  if (OnAsk) return OnAsk(Text);
  const auto Button = QMessageBox::question(
      FWindow, TrQ("Window", kProgramTitle), Text,
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (Button == QMessageBox::Yes) return anYes;
  if (Button == QMessageBox::No) return anNo;
  return anCancel;
}

int TWindowUser::Choose(const QString& AText, const QStringList& AButtons) {
  if (OnChoose) return OnChoose(AText, AButtons);
  QMessageBox Box(QMessageBox::Question, TrQ("Window", kProgramTitle), AText, QMessageBox::NoButton,
                  FWindow);
  QList<QAbstractButton*> Buttons;
  for (const QString& Caption : AButtons)
    Buttons.push_back(Box.addButton(Caption, QMessageBox::ActionRole));
  if (!Buttons.isEmpty()) {
    Box.setDefaultButton(qobject_cast<QPushButton*>(Buttons.front()));
    Box.setEscapeButton(Buttons.back());
  }
  Box.exec();
  // A box closed without one of our buttons, such as through the title bar, counts as the last
  // button. With no buttons at all, the result is -1.
  const auto Chosen = Buttons.indexOf(Box.clickedButton());
  return static_cast<int>(Chosen < 0 ? Buttons.size() - 1 : Chosen);
}

std::optional<QString> TWindowUser::AskText(const QString& ALabel, const QString& ADefault) {
  // The test hook is given only the label, not ADefault.
  if (OnAskText) return OnAskText(ALabel);
  bool Taken = false;
  const QString Text = QInputDialog::getText(FWindow, TrQ("Window", kProgramTitle), ALabel,
                                             QLineEdit::Normal, ADefault, &Taken);
  if (!Taken) return std::nullopt;
  return Text;
}

std::optional<QString> TWindowUser::ChooseItem(const QString& ALabel, const QStringList& AItems) {
  if (OnChooseItem) return OnChooseItem(ALabel, AItems);
  bool Taken = false;
  const QString Item = QInputDialog::getItem(FWindow, TrQ("Window", kProgramTitle), ALabel, AItems,
                                             0, false, &Taken);
  if (!Taken) return std::nullopt;
  return Item;
}

std::unique_ptr<QMessageBox> CautiousQuestion(QWidget* AParent, const QString& AText,
                                              const QString& AGo) {
  auto Box = std::make_unique<QMessageBox>(QMessageBox::Warning, TrQ("Window", kProgramTitle),
                                           AText, QMessageBox::NoButton, AParent);
  Box->addButton(AGo, QMessageBox::AcceptRole);
  QPushButton* Cancel = Box->addButton(TrQ("Window", "Отмена"), QMessageBox::RejectRole);
  Box->setDefaultButton(Cancel);
  Box->setEscapeButton(Cancel);
  return Box;
}

bool TWindowUser::ConfirmCautiously(const QString& AText, const QString& AGo) {
  // In tests the choice is index 0 for AGo and 1 for Cancel, so only 0 confirms.
  if (OnChoose) return OnChoose(AText, {AGo, TrQ("Window", "Отмена")}) == 0;
  const std::unique_ptr<QMessageBox> Box = CautiousQuestion(FWindow, AText, AGo);
  Box->exec();
  // Cancel is the escape button, so Escape, closing the box or pressing Cancel all return false.
  return Box->clickedButton() != nullptr && Box->clickedButton() != Box->escapeButton();
}

bool TWindowUser::ConfirmWrite(const QString& AChanges) {
  if (OnConfirmWrite) return OnConfirmWrite(AChanges);
  TWriteChangesDialog Dialog(FWindow, AChanges);
  return Dialog.exec() == QDialog::Accepted;
}

void TWindowUser::ShowInformation(const std::string& AText) {
  ShowMessage(mkNotice, QString::fromStdString(AText));
}

void TWindowUser::ShowCorrected(const std::vector<std::uint8_t>& AStored) {
  ShowMessage(mkNotice, kCorrectedMessage,
              QString::fromStdString(DescribeAll(FindCorrections(AStored), true)));
}

void TWindowUser::ShowMessage(TMessageKind AKind, const QString& AText, const QString& ADetails,
                              const TMessageOffer& AOffer) {
  // The document's texts break lines with "\n\r"; a box needs only the line feed.
  QString Text = AText;
  // The '\r' is removed before the hook as well, so tests see the same text as the box.
  Text.remove('\r');
  if (OnMessage) {
    OnMessage(AKind, Text, ADetails);
    // OnOffer is asked only when the message carries an action. Without the hook the offer is
    // declined.
    if (AOffer.Run && OnOffer && OnOffer(AOffer.Button)) AOffer.Run();
    return;
  }
  QApplication::beep();
  QMessageBox Box(AKind == mkError ? QMessageBox::Critical : QMessageBox::Information,
                  TrQ("Window", kProgramTitle), Text, QMessageBox::Ok, FWindow);
  Box.setDetailedText(ADetails);
  QPushButton* Offer = AOffer.Run ? Box.addButton(AOffer.Button, QMessageBox::ActionRole) : nullptr;
  // Ok stays the default, so pressing Enter never runs the offer.
  Box.setDefaultButton(QMessageBox::Ok);
  Box.exec();
  // The action runs only after exec returns, so it never runs while the box is still open.
  if (Offer && Box.clickedButton() == Offer) AOffer.Run();
}

std::optional<std::string> TWindowUser::ChooseFileToOpen(const std::string& ATitle,
                                                         const std::string& AFolder,
                                                         const std::string& AFilter) {
  if (OnChooseFile) return OnChooseFile(false);
  const QString Name =
      QFileDialog::getOpenFileName(FWindow, QString::fromStdString(ATitle),
                                   QString::fromStdString(AFolder), DialogFilter(AFilter));
  // An empty name means the user cancelled.
  if (Name.isEmpty()) return std::nullopt;
  return Name.toStdString();
}

std::optional<std::string> TWindowUser::ChooseFileToSave(const std::string& ATitle,
                                                         const std::string& AFolder,
                                                         const std::string& AFilter,
                                                         const std::string& ADefaultExtension) {
  // This is reported before the test hook answers, so tests can check the folder the dialog would
  // have opened in.
  if (OnSaveStart) OnSaveStart(QString::fromStdString(AFolder));
  if (OnChooseFile) return OnChooseFile(true);
  QFileDialog Dialog(FWindow, QString::fromStdString(ATitle), QString::fromStdString(AFolder),
                     DialogFilter(AFilter));
  Dialog.setAcceptMode(QFileDialog::AcceptSave);
  Dialog.setDefaultSuffix(QString::fromStdString(ADefaultExtension));
  // A name typed without an extension takes the chosen kind's.
  QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog,
                   [&Dialog](const QString& AFilter) {
                     // A filter without "(*." leaves the previous default suffix in place.
                     if (const QString Extension = FilterExtension(AFilter); !Extension.isEmpty())
                       Dialog.setDefaultSuffix(Extension);
                   });
  if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return std::nullopt;
  return Dialog.selectedFiles().front().toStdString();
}

void TWindowUser::SetTitle(const std::string& ATitle) {
  // FWindow is a QPointer, so once the window is destroyed the title is simply not set.
  if (FWindow) FWindow->setWindowTitle(QString::fromStdString(ATitle));
}

} // namespace Zelmar::Shell
