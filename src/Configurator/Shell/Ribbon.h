#pragma once
// The ribbon over the pages: the port box, the document actions and the device's software
// actions, each group with its caption below its items.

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
};

class TRibbon : public QWidget {
public:
  // AOnPortListOpening runs whenever the user opens the port box's list, before it shows.
  TRibbon(const TRibbonActions& AActions, std::function<void()> AOnPortListOpening);

  QComboBox* PortBox() const { return FPortBox; }
  QLabel* FirmwareLabel() const { return FFirmwareLabel; }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  QComboBox* FPortBox;
  QLabel* FFirmwareLabel;
  std::function<void()> FOnPortListOpening;
};

} // namespace Zelmar::Shell
