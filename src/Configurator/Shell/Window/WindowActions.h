#pragma once
// The window's actions, each with its caption, hint, icon and keys, and the rules that enable
// them from the window's state. The window connects each to the part that does the work.

#include <QAction>
#include <QList>

class QWidget;

namespace Zelmar::Shell {

// What the enabling rules look at.
struct TWindowState {
  bool Idle = true;       // no job with the unit runs
  bool Connected = false; // a port is open
  bool CanUndo = false;
  bool CanRedo = false;
  bool Savable = false;        // changed, or a document without a file (saved "as")
  bool Defaults = false;       // the image is the factory settings
  bool FirmwareChosen = false; // a firmware file is chosen and is a file
};

class TWindowActions {
public:
  // The actions belong to AWindow, which takes their keys whatever has the focus inside it.
  explicit TWindowActions(QWidget& AWindow);

  void Update(const TWindowState& AState);
  // Connected and idle: the unit may be given a job.
  static bool Ready(const TWindowState& AState) { return AState.Connected && AState.Idle; }

  QAction* acOpen;
  QAction* acSave;
  QAction* acSaveAs;
  QAction* acDefaults;
  QAction* acSelectCommPort;
  QAction* acLoadConfig;
  QAction* acStoreConfig;
  QAction* acRestore;
  QAction* acShowFirmwareInfo;
  QAction* acFirmwareSelect;
  QAction* acStoreFirmware;
  QAction* acCancelCommand;
  QAction* acSaveReport;
  QAction* acSettingsSheet;
  QAction* acRecordsStore;
  QAction* acPortAssistant;
  QAction* acCompareUnit;
  QAction* acProvision;
  QAction* acUndo;
  QAction* acRedo;
  QAction* acNewFromTemplate;
  QAction* acSaveAsTemplate;
  // The recent files' entries of the "Открыть" menu, the first nine with Ctrl+1 ... Ctrl+9; their
  // owner gives them their files' names and hides those without a file.
  QList<QAction*> acRecentFiles;
  // Keys only: no button shows them.
  QAction* acNextPage;
  QAction* acPreviousPage;
};

} // namespace Zelmar::Shell
