#pragma once
// The program's main window: the ribbon with the port box, the document and the device actions,
// the nine configuration pages and the "О программе" page, the status bar with hint, progress,
// status and cancel. It owns the image, the pages (on Qt widgets), the document, the port list
// and the connection; device notifications reach it from framework threads through
// TWindowThread and run on its thread while the notifying thread waits.

#include "Configurator/Communication/CommPorts.h"
#include "Configurator/Communication/Device.h"
#include "Configurator/Core/Hints.h"
#include "Configurator/Core/Tr.h"
#include "Configurator/Document/ConfigDocument.h"
#include "Configurator/Records/Journal.h"
#include "Configurator/Catalogue/SettingsFileFormat.h"
#include "Configurator/Shell/Window/AboutPage.h"
#include "Configurator/Shell/Window/ChangeMarks.h"
#include "Configurator/Shell/Window/CommandHolder.h"
#include "Configurator/Shell/Window/EditHistory.h"
#include "Configurator/Shell/Window/HintHandler.h"
#include "Configurator/Shell/Window/Mouse.h"
#include "Configurator/Shell/PageViews/PageLayouts.h"
#include "Configurator/Shell/Window/Popup.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Window/Ribbon.h"
#include "Configurator/Shell/Window/SettingFinder.h"
#include "Configurator/Shell/Window/StatusPanels.h"
#include "Configurator/Shell/Controls/WindowThread.h"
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

// Told when the unit's line dies under a job.
inline constexpr const char* kLineLost = TrNoop("Window", "Канал связи более недоступен");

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
  bool Busy() const;
  // Posts whatever the user is still typing into a cell or an edit.
  void CommitEdits();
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
  Communication::TDevice& Device() { return FDevice; }
  TCommandHolder& Commands() { return FCommands; }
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
  QAction* acPortAssistant;
  QAction* acCompareUnit;
  QAction* acProvision;
  QAction* acUndo;
  QAction* acRedo;
  QAction* acNextPage;
  QAction* acPreviousPage;

  // The least size the pages are laid out for; a smaller window scrolls them.
  static constexpr QSize kLeastSize{879, 632};

protected:
  void closeEvent(QCloseEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

private:
  void CreateActions();
  void BindDevice();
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

  // Runs a document action as one undo step; its errors are shown.
  void DocumentAction(const std::function<void()>& AAction);
  // Undoes (AUndo) or redoes a step; while a command runs, the step waits for its end, as the
  // pages do.
  void StepHistory(bool AUndo);
  // The start of a new document: nothing to undo, and the image is the baseline of the marks.
  void NewDocument();
  void SelectCommPort();
  // The port chosen in the port box, or none.
  Communication::TCommPortRef SelectedPort() const;
  void ShowPortAssistant();
  // Starts ACommand; its end comes to DeviceDeactivated. AThen, if given, runs once it has
  // ended without error, after the end's notification (it may start the job's next command).
  void StartCommand(Communication::TCommand& ACommand, std::function<void()> AThen = {});
  bool ConnectedAndIdle() const;
  // Hands a framework thread's notification to this window and waits for it.
  void Send(std::function<void()> AWork) { FWindowThread.Send(std::move(AWork)); }
  void BindProgress(std::function<void(int)>& AOnProgress);

  void LoadConfig();
  void StoreConfig();
  // A backup written back to its unit: the file is spared when the unit's configuration is
  // kept before the write, and the write goes only to the unit of that IMEI.
  struct TRestoring {
    std::string Path;
    std::string Imei;
  };
  // Writes AImage to the unit once the unit's configuration is kept as a backup; refused as a
  // whole when a load would correct AImage.
  void StoreImage(const std::vector<std::uint8_t>& AImage,
                  std::optional<TRestoring> ARestoring = std::nullopt);
  void StartStore(const std::vector<std::uint8_t>& AImage);
  void ShowFirmwareInfo();
  void SelectFirmware();
  void StoreFirmware();
  void RegisterKey(int ASlot);
  // Puts a fob's code read for slot ASlot into it; a code another slot holds asks first.
  void PlaceRegisteredKey(int ASlot, const std::string& AKey);
  void DeleteKey(int ASlot);
  void CheckEngine();
  void TuneAccelerometer();
  // Whether the user stops what runs, asked AQuestion ("Прервать" / "Продолжить").
  bool AgreesToStop(const QString& AQuestion);
  // The diagnostic bundle, to a file the user chooses.
  void SaveReport();
  void Restore();
  void ShowRestoreDialog();
  // Reads the unit's configuration as a job of its own, then shows it against the document,
  // which takes the values the user chooses.
  void CompareWithUnit();
  void ShowProvisioningDialog();
  void ShowUnitDifferences(const std::vector<std::uint8_t>& AUnit);

  // The jobs the journal keeps (every one with the unit but the information): begun before the
  // first command, ended, and appended, when the last has ended or one has failed.
  void BeginJob(TJob AKind, std::string ASha256 = {});
  // The job's success text: shown in a box (unless AQuiet), and the journal's message.
  // AMessage as the journal keeps it (in no language); the box shows it in the window's.
  void JobSucceeded(const TJournalMessage& AMessage, bool AQuiet = false);
  // Appends the running job, if any: succeeded, or failed with AFailure (as shown).
  void EndJob(bool AOk, const QString& AFailure = {});
  void AppendJob(const TJobRecord& ARecord);
  // Reads the unit's configuration and keeps it as a backup, then runs ANext; the job fails,
  // with its error box, when either cannot be done.
  void KeepBackupThen(std::function<void()> ANext,
                      std::optional<TRestoring> ARestoring = std::nullopt);
  void KeepBackup(const std::vector<std::uint8_t>& AArea,
                  const std::optional<TRestoring>& ARestoring);
  void DeviceActivated();
  void DeviceDeactivated();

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
  bool FClosing = false;
  bool FStartFailed = false;
  struct TRunningJob {
    TJob Kind;
    std::string Sha256;  // of the image read or written
    TJournalMessage Outcome; // the success text, once told
    QString Failure;     // of the window's own part of the job (its backup)
  };
  std::optional<TRunningJob> FJob;
  Communication::TCommand* FCurrent = nullptr; // the command whose end comes next
  std::function<void()> FThen;                 // after FCurrent, when it succeeds
  bool FStepDue = false;                       // FThen is on its way
  bool FCancelled = false; // the user cancelled the running job: no further command starts
  QPointer<QWidget> FFocusBefore; // had the focus when the running job began
  QPointer<QWidget> FPostedFocus; // had the focus when the edits were last posted
  bool FScreenWatched = false;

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

  Communication::TDevice FDevice;
  // Declared last, so the commands go first, while the connection they end in still exists.
  TCommandHolder FCommands;
};

} // namespace Zelmar::Shell
