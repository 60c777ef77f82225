#pragma once
// The ribbon over the pages: the port box with the port assistant under it, the document
// actions and the device's software actions, each group with its caption below its items in two
// rows of small buttons, so that the three groups fit the window's least width; under the
// port's group the box where the user types words of a setting to find it.

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace Zelmar::Shell {

struct TRibbonActions {
  QAction* Open;
  QAction* Save;
  QAction* SaveAs;
  QAction* Defaults;
  QAction* LoadConfig;
  QAction* StoreConfig;
  QAction* Restore;
  QAction* ShowFirmwareInfo;
  QAction* FirmwareSelect;
  QAction* StoreFirmware;
  QAction* SaveReport;
  QAction* PortAssistant;
  QAction* Undo;
  QAction* Redo;
};

class TRibbon : public QWidget {
public:
  // AOnPortListOpening runs whenever the user opens the port box's list, before it shows.
  TRibbon(const TRibbonActions& AActions, std::function<void()> AOnPortListOpening);

  QComboBox* PortBox() const { return FPortBox; }
  QLabel* FirmwareLabel() const { return FFirmwareLabel; }
  // The options of the device jobs, in the menu of the "Параметры" button: whether a write is
  // read back, whether it first shows what it changes, and how many backups of a unit are kept.
  // Their owner binds them.
  QToolButton* OptionsButton() const { return FOptionsButton; }
  QCheckBox* VerifyWritesBox() const { return FVerifyWrites; }
  QCheckBox* ShowWriteChangesBox() const { return FShowWriteChanges; }
  QSpinBox* BackupLimitBox() const { return FBackupLimit; }
  // Where the user types words of a setting to find it; its owner binds it.
  QLineEdit* SearchBox() const { return FSearchBox; }
  // The buttons of "Открыть" and "Сохранить как...", whose menus their owner fills.
  QToolButton* OpenButton() const { return FOpenButton; }
  QToolButton* SaveAsButton() const { return FSaveAsButton; }
  // Shows the chosen firmware file's name (elided to the label's fixed width; the whole path
  // is its hint, followed by ANote) and enables the label.
  void SetFirmwareFile(const QString& APath, const QString& ANote = {});

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  // Fits the label to the font and shows FFirmwareName in it.
  void ShowFirmwareName();

  QString FFirmwareName;
  QComboBox* FPortBox;
  QLabel* FFirmwareLabel;
  QToolButton* FOptionsButton;
  QCheckBox* FVerifyWrites;
  QCheckBox* FShowWriteChanges;
  QSpinBox* FBackupLimit;
  QLineEdit* FSearchBox;
  QToolButton* FOpenButton;
  QToolButton* FSaveAsButton;
  std::function<void()> FOnPortListOpening;
};

} // namespace Zelmar::Shell
