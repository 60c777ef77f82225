#pragma once
// The program's main window: the ribbon with the port box, the document and the device actions,
// the nine configuration pages and the "О программе" page, the status bar with hint, progress,
// status and cancel. It owns the image, the pages (on Qt widgets), the document, the port list
// and the device actions (TDeviceActions, with the connection); device notifications reach it
// from framework threads through TWindowThread and run on its thread while the notifying thread
// waits.

#include "Configurator/Catalogue/SettingsFileFormat.h"
#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Core/Hints.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Controls/WindowThread.h"
#include "Configurator/Shell/PageViews/PageLayouts.h"
#include "Configurator/Shell/Window/AboutPage.h"
#include "Configurator/Shell/Window/ChangeMarks.h"
#include "Configurator/Shell/Window/DeviceActions.h"
#include "Configurator/Shell/Window/EditHistory.h"
#include "Configurator/Shell/Window/HintHandler.h"
#include "Configurator/Shell/Window/Mouse.h"
#include "Configurator/Shell/Window/Popup.h"
#include "Configurator/Shell/Window/Ribbon.h"
#include "Configurator/Shell/Window/SettingFinder.h"
#include "Configurator/Shell/Window/StatusPanels.h"
#include "Configurator/Shell/Window/WindowActions.h"
#include "Configurator/Shell/Window/WindowUser.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <deque>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace Zelmar::Shell {

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // AHints: the hint texts.
  explicit TMainForm(THintsManager& AHints);

  // The document the window starts with: the factory settings, or the first of the command
  // line's files. False, once its error has been shown, when that file cannot be opened: the
  // program then ends rather than show an image nobody loaded.
  bool Start(const QStringList& AFiles);
  ~TMainForm() override;

  // Lists a port the system does not publish (the stand-in unit of the demo) and selects it.
  void AddPort(const QString& AName, const QString& APath, bool ASelect);

  // The window's operations.
  void SetStatus(const QString& AText);
  void ShowProgress(int APercent);
  void CommandEnded();
  void ShowMessageBox(TMessageKind AKind, const QString& AText);
  void RefreshCommPorts();
  void CheckCommPortText();
  // Re-evaluates every action's enabling rule (also done when the window is idle).
  void UpdateActions();
  // A command runs (until the window has taken its end), or a job's next command is about to
  // start (the write after its backup).
  bool Busy() const { return FDeviceActions->Busy(); }
  // Posts whatever the user is still typing into a cell or an edit.
  void CommitEdits();
  // Runs a document action as one undo step; its errors are shown.
  void DocumentAction(const std::function<void()>& AAction);
  // A job with the unit starts: the focus goes back where it is now once it has ended.
  void JobStarting();
  // The journal of jobs has a new record.
  void JournalChanged();
  // Hands framework threads' notifications to this window.
  TWindowThread& WindowThread() { return FWindowThread; }
  void RestoreProperties();
  void StoreProperties() const;

  // For tests and the demo.
  const TMouse& Mouse() const { return FMouse; }
  QPoint PrevMousePos() const { return FHintHandler->PrevMousePos(); }
  TConfigAccessor& Config() { return FConfig; }
  TConfigurator& Configurator() { return FConfigurator; }
  TConfigDocument& Document() { return FDocument; }
  TWindowUser& User() { return FUser; }
  TQtControls& Controls() { return FControls; }
  Communication::TDevice& Device() { return FDeviceActions->Device(); }
  TEditHistory& History() { return *FHistory; }
  TChangeMarks& Marks() { return *FMarks; }
  TfrmPopup& Popup() { return *FPopup; }
  QComboBox* PortBox() const { return FRibbon->PortBox(); }
  QTabWidget* Pages() const { return FPages; }
  // Holds the pages; scrolls them in a window smaller than the size they are laid out for.
  QScrollArea* PageArea() const { return FPageArea; }
  QLabel* StatusLabel() const { return FStatus->StatusLabel(); }
  QLabel* HintPanel() const { return FStatus->HintPanel(); }
  QProgressBar* ProgressBar() const { return FStatus->ProgressBar(); }
  QPlainTextEdit* DebugLog() const { return FAbout->Log(); }
  QPushButton* ClearLogButton() const { return FAbout->ClearLogButton(); }
  const TPageButtons& PageButtons() const { return FPageButtons; }
  QLabel* FirmwareLabel() const { return FRibbon->FirmwareLabel(); }
  QToolButton* OptionsButton() const { return FRibbon->OptionsButton(); }
  QCheckBox* VerifyWritesBox() const { return FRibbon->VerifyWritesBox(); }
  QCheckBox* ShowWriteChangesBox() const { return FRibbon->ShowWriteChangesBox(); }
  QSpinBox* BackupLimitBox() const { return FRibbon->BackupLimitBox(); }
  QLineEdit* SearchBox() const { return FRibbon->SearchBox(); }
  TSettingFinder& Finder() const { return *FFinder; }
  QLabel* VersionLabel() const { return FAbout->VersionLabel(); }
  bool CloseRequest() const { return FCloseRequest; }
  QString FirmwareFileName() const { return FFirmwareFileName; }
  void SetFirmwareFileName(const QString& AFileName);
  // The hint shown for the widget at a screen point, as the hint event would show it.
  QString HintAt(QWidget* AWidget, QPoint AScreenPoint) const {
    return FHintHandler->HintAt(AWidget, AScreenPoint);
  }
  // Where file dialogs start; remembered between runs.
  QString FirmwareFolder() const { return FFirmwareFolder; }

  TWindowActions& Actions() { return *FActions; }

  // The least size the pages are laid out for; a smaller window scrolls them.
  static constexpr QSize kLeastSize{879, 632};

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  // A configuration or settings file dropped on the window opens as "Открыть" opens one.
  void dragEnterEvent(QDragEnterEvent* AEvent) override;
  void dropEvent(QDropEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  // Connects each action to the part that does its work.
  void ConnectActions();
  void BindPageButtons();
  void BindOptions();
  // The window within its screen's available area: its default and least size never larger.
  void FitToScreen();
  // The next (ADelta 1) or previous page, round the ends.
  void SwitchPage(int ADelta);
  // The focus goes back where it was when the command began.
  void RestoreFocus();
  // The text under a screen point of a table of the active page.
  QString TableText(unsigned AGridHandle, QPoint AScreenPoint) const;

  // Undoes (AUndo) or redoes a step; while a command runs, the step waits for its end, as the
  // pages do.
  void StepHistory(bool AUndo);
  // The start of a new document: nothing to undo, and the image is the baseline of the marks.
  void NewDocument();
  void SelectCommPort();
  // The port chosen in the port box, or none.
  Communication::TCommPortRef SelectedPort() const;
  void ShowPortAssistant();
  bool ConnectedAndIdle() const { return FDeviceActions->ConnectedAndIdle(); }
  void SelectFirmware();
  void StoreFirmware();
  // The chosen firmware file in the ribbon, with when the unit last had it written.
  void ShowFirmwareFile();
  void DeleteKey(int ASlot);
  // Opens AFileName as "Открыть" does once the file is chosen: unsaved changes asked about first.
  void OpenFile(const QString& AFileName);
  // The recent file of entry AEntry; one gone since is dropped from the list, saying so.
  void OpenRecent(int AEntry);
  // The document's file becomes the newest recent file.
  void RememberFile();
  // The recent files' entries as the list now is.
  void ShowRecentFiles();
  void NewFromTemplate();
  void SaveAsTemplate();
  void ShowProvisioningDialog();
  // The diagnostic bundle, to a file the user chooses.
  void SaveReport();
  void ShowSettingsSheet();
  void ShowRecordsStore();
  // Keeps the records where AUrl says (empty: the local files); a URL refused leaves them in the
  // local files, saying why.
  void UseRecordsStore(const QString& AUrl);
  void ShowWaitingRecords();

  // Declared first, so it is freed last: the connection's threads may still be waiting on it.
  TWindowThread FWindowThread;
  TMouse FMouse;
  THintsManager& FHints;
  TConfigAccessor FConfig;
  TQtControls FControls;
  TConfigurator FConfigurator{FConfig, FControls};
  TWindowUser FUser{this};
  TSettingsFileFormat FSettingsFormat;
  TConfigDocument FDocument{FConfigurator, FUser};
  Communication::TAvailableCommPorts FAvailableCommPorts;
  TPageButtons FPageButtons;
  QString FFirmwareFileName;
  QString FFirmwareFolder;
  bool FCloseRequest = false;
  bool FStartFailed = false;
  QPointer<QWidget> FFocusBefore; // had the focus when the running job began
  QPointer<QWidget> FPostedFocus; // had the focus when the edits were last posted
  bool FScreenWatched = false;

  std::unique_ptr<TWindowActions> FActions;
  TRibbon* FRibbon = nullptr;
  QTabWidget* FPages = nullptr;
  QScrollArea* FPageArea = nullptr;
  TAboutPage* FAbout = nullptr;
  THintHandler* FHintHandler = nullptr;
  TSettingFinder* FFinder = nullptr;
  std::unique_ptr<TStatusPanels> FStatus;
  TfrmPopup* FPopup = nullptr;
  std::unique_ptr<TEditHistory> FHistory;
  std::unique_ptr<TChangeMarks> FMarks;
  std::deque<bool> FHeldSteps;       // undo (true) or redo asked for while a command ran
  std::uint64_t FHeldGeneration = 0; // the history's when the first of them was asked

  // Declared last, so the connection and its jobs go first, while the window they tell exists.
  std::unique_ptr<TDeviceActions> FDeviceActions;
};

} // namespace Zelmar::Shell
