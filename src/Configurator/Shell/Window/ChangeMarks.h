#pragma once
// Changed at a glance: every setting whose value differs from the baseline image (the image
// last loaded, saved, read from or written to the unit) is tinted on its page, its hint ends
// with the value it had ("Было: 30 с", as the command line's diff shows it), and each page's tab
// counts its changed settings ("Входы (3)"). The comparison is the command line's, on headless
// pages of their own, so the window shows what `show --changed` would list.

#include "Configurator/Catalogue/HeadlessPages.h"
#include "Configurator/Shell/Controls/QtControls.h"

#include <QPointer>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class QTabWidget;

namespace Zelmar::Shell {

class TChangeMarks {
public:
  // AWindow: the window's pages, whose forms are in the order of APages' first tabs.
  TChangeMarks(TConfigurator& AWindow, TQtControls& AControls, QTabWidget* APages);

  // The baseline is AImage from now on.
  void SetBaseline(std::span<const std::uint8_t> AImage);
  // Marks what differs now; nothing is done while neither the image nor the baseline moved.
  void Refresh();

private:
  struct TCellMark {
    TQtGrid* Grid;
    TGridCell Cell;
  };
  void Unmark();
  void Mark(const std::string& AName, const QString& AOldValue);
  void MarkWidget(QWidget* AWidget, const QString& AOldValue);
  void MarkCell(const std::string& AGrid, const TGridCell& ACell, const QString& AOldValue);

  TConfigurator& FWindow;
  TQtControls& FControls;
  QTabWidget* FPages;
  QStringList FCaptions; // the tabs' own captions
  THeadlessPages FBase, FNow;
  std::vector<std::string> FSettingNames;       // every setting's, once asked
  std::optional<TConfigAccessor::TData> FShown; // the image the marks are of
  std::vector<int> FCounts;                     // changed settings by tab
  std::vector<QPointer<QWidget>> FMarkedWidgets;
  std::vector<TCellMark> FMarkedCells;
};

} // namespace Zelmar::Shell
