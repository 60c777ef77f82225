#pragma once
// The ribbon over the pages: the port box, the document actions and the device's software
// actions, each group with its caption below its
// items in two rows of small buttons, so that the three groups fit the window's least width.

#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QLabel;

namespace Zelmar::Shell {

struct TRibbonActions {
  QAction* Open;
  QAction* Save;
  QAction* SaveAs;
  QAction* Defaults;
  QAction* LoadConfig;
  QAction* StoreConfig;
  QAction* ShowFirmwareInfo;
  QAction* FirmwareSelect;
  QAction* StoreFirmware;
  QAction* SaveReport;
};

class TRibbon : public QWidget {
public:
  // AOnPortListOpening runs whenever the user opens the port box's list, before it shows.
  TRibbon(const TRibbonActions& AActions, std::function<void()> AOnPortListOpening);

  QComboBox* PortBox() const { return FPortBox; }
  QLabel* FirmwareLabel() const { return FFirmwareLabel; }
  // Shows the chosen firmware file's name (elided to the label's fixed width; the whole path
  // is its hint) and enables the label.
  void SetFirmwareFile(const QString& APath);

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  // Fits the label to the font and shows FFirmwareName in it.
  void ShowFirmwareName();

  QString FFirmwareName;
  QComboBox* FPortBox;
  QLabel* FFirmwareLabel;
  std::function<void()> FOnPortListOpening;
};

} // namespace Zelmar::Shell
