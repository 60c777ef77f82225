#include "Configurator/Shell/Window/MainForm.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Document/SafeFile.h"
#include "Configurator/Jobs/FirmwareFile.h"
#include "Configurator/Jobs/Messages.h"
#include "Configurator/Pages/FormAccessCodes.h"
#include "Configurator/Pages/FormMessages.h"
#include "Configurator/Pages/FormOutputs.h"
#include "Configurator/Pages/Pages.h"
#include "Configurator/Records/Backups.h"
#include "Configurator/Records/Records.h"
#include "Configurator/Records/Templates.h"
#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Dialogs/PortAssistantDialog.h"
#include "Configurator/Shell/Dialogs/RecordsStoreDialog.h"
#include "Configurator/Shell/Dialogs/SettingsSheetDialog.h"
#include "Configurator/Shell/Window/RecentFiles.h"
#include "Configurator/Shell/Window/SupportReport.h"
#include "Configurator/Shell/Window/UndoKeys.h"
#include "Configurator/Shell/Window/WindowProperties.h"
#include "Hardware/Utils/Tracer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace Zelmar::Shell {

using namespace Communication;

namespace {

constexpr const char* kReady = TrNoop("Window", "Готов");
// The tables whose column widths the user sets and the window remembers.
constexpr const char* kRememberedGrids[] = {"Notifications", "SmsTexts"};

QString Q(const std::string& AText) { return QString::fromStdString(AText); }

} // namespace

TMainForm::TMainForm(THintsManager& AHints) : FHints(AHints) {
  FDeviceActions = std::make_unique<TDeviceActions>(*this);
  setWindowTitle(TrQ("Window", "Конфигуратор Zelmar720"));
  setWindowIcon(QIcon(":/icons/zelmar720-64.png"));
  // Tahoma 8 pt where the window was drawn first; the platform's own sans face here.
  QFont Font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  Font.setPointSize(8);
  setFont(Font);
  resize(1100, 740);
  FDocument.SetSettingsFileFormat(&FSettingsFormat);
  FActions = std::make_unique<TWindowActions>(*this);
  ConnectActions();

  // The layout first: the pages then find their widgets with captions in place.
  auto* Central = new QWidget;
  auto* Layout = new QVBoxLayout(Central);
  Layout->setContentsMargins(2, 2, 2, 2);
  FRibbon = new TRibbon(
      {FActions->acOpen, FActions->acSave, FActions->acSaveAs, FActions->acDefaults,
       FActions->acLoadConfig, FActions->acStoreConfig, FActions->acRestore,
       FActions->acShowFirmwareInfo, FActions->acFirmwareSelect, FActions->acStoreFirmware,
       FActions->acSaveReport, FActions->acPortAssistant, FActions->acUndo, FActions->acRedo},
      [this] { RefreshCommPorts(); });
  connect(PortBox(), &QComboBox::activated, this,
          [this] { FActions->acSelectCommPort->trigger(); });
  // In the "Сервис" menu: the ribbon has no room for it at the least width.
  OptionsButton()->menu()->insertAction(FActions->acSaveReport, FActions->acCompareUnit);
  OptionsButton()->menu()->insertAction(FActions->acSaveReport, FActions->acProvision);
  OptionsButton()->menu()->insertAction(FActions->acSaveReport, FActions->acSettingsSheet);
  OptionsButton()->menu()->insertAction(FActions->acSaveReport, FActions->acRecordsStore);
  BindOptions();
  QMenu* OpenMenu = FRibbon->OpenButton()->menu();
  OpenMenu->addAction(FActions->acNewFromTemplate);
  OpenMenu->addSeparator();
  OpenMenu->addActions(FActions->acRecentFiles);
  FRibbon->SaveAsButton()->menu()->addAction(FActions->acSaveAsTemplate);
  ShowRecentFiles();
  // Another window of the program may have opened or saved a file meanwhile.
  connect(OpenMenu, &QMenu::aboutToShow, this, &TMainForm::ShowRecentFiles);
  setAcceptDrops(true);
  Layout->addWidget(FRibbon);
  FPages = new QTabWidget;
  CompactTabs(FPages);
  for (const TPageLayout& Page : BuildPageLayouts(FControls, FPageButtons))
    FPages->addTab(Page.Page, QIcon(Page.Icon), TrShown(Page.Caption));
  FAbout = new TAboutPage;
  FPages->addTab(FAbout, QIcon(":/icons/TAB.ABOUT.png"), TrQ("Window", "О программе"));
  // The journal grows with every job, also another program's: read when its page is opened.
  connect(FPages, &QTabWidget::currentChanged, this, [this](int AIndex) {
    if (FPages->widget(AIndex) == FAbout) FAbout->RefreshJournal();
  });
  FPageArea = new QScrollArea;
  FPageArea->setObjectName("PageArea");
  FPageArea->setFrameShape(QFrame::NoFrame);
  FPageArea->setWidgetResizable(true);
  FPageArea->setWidget(FPages);
  Layout->addWidget(FPageArea, 1);
  setCentralWidget(Central);
  FStatus = std::make_unique<TStatusPanels>(*statusBar(), FActions->acCancelCommand);
  UseRecordsStore(TWindowProperties::RecordsUrl());

  FPopup = new TfrmPopup(this);
  FPopup->OnCancel = [this] { FActions->acCancelCommand->trigger(); };

  RefreshCommPorts();
  CreatePages(FConfigurator);
  FitPages(FControls);
  FFinder = new TSettingFinder(SearchBox(), FPages, FControls, FHints, FConfig);
  FMarks = std::make_unique<TChangeMarks>(FConfigurator, FControls, FPages);
  FHistory = std::make_unique<TEditHistory>(FConfigurator, [this] {
    FMarks->Refresh();
    FActions->acUndo->setEnabled(FHistory->CanUndo());
    FActions->acRedo->setEnabled(FHistory->CanRedo());
  });
  BindPageButtons();
  SetStatus(TrQ("Window", kReady));

  FHintHandler =
      new THintHandler(this, FHints, FMouse, FStatus->HintPanel(),
                       [this](unsigned AGrid, QPoint APoint) { return TableText(AGrid, APoint); });
  FitToScreen();
  auto* Idle = new QTimer(this);
  connect(Idle, &QTimer::timeout, this, &TMainForm::UpdateActions);
  Idle->start(100);
  UpdateActions();
}

bool TMainForm::Start(const QStringList& AFiles) {
  bool Opened = true;
  DocumentAction([&] {
    if (AFiles.isEmpty()) {
      FDocument.ResetToDefaults();
      return;
    }
    Opened = false;
    FDocument.LoadConfig(AFiles.front().toStdString());
    Opened = true;
    RememberFile();
  });
  NewDocument();
  setWindowTitle(Q(FDocument.Title()));
  FFirmwareFolder = QDir::currentPath();
  FDocument.SetConfigurationsFolder(QDir::currentPath().toStdString());
  FStartFailed = !Opened;
  return Opened;
}

TMainForm::~TMainForm() {
  delete FHintHandler;
  // A window whose start failed was never the user's: what the user's window remembers stays.
  if (!FStartFailed) StoreProperties();
  // The connection's threads may be waiting for this window: let them go before it closes.
  FWindowThread.Close();
  FDeviceActions.reset();
}

void TMainForm::ConnectActions() {
  const TWindowActions& A = *FActions;
  const auto On = [this](QAction* AAction, auto AWork) {
    connect(AAction, &QAction::triggered, this, AWork);
  };
  // An opened file replaces the document; a save moves the baseline of the marks.
  On(A.acOpen, [this] {
    DocumentAction([this] {
      FDocument.Open();
      if (FDocument.ActionCanceled()) return;
      NewDocument();
      RememberFile();
    });
  });
  On(A.acSave, [this] {
    DocumentAction([this] {
      const bool Named = !FDocument.IsDefaultDocument(); // else a save as
      FDocument.Save();
      if (Named ? !FConfig.Changed() : !FDocument.ActionCanceled()) {
        FMarks->SetBaseline(FConfig.Data());
        RememberFile();
      }
    });
  });
  On(A.acSaveAs, [this] {
    DocumentAction([this] {
      FDocument.SaveAs();
      if (FDocument.ActionCanceled()) return;
      FMarks->SetBaseline(FConfig.Data());
      RememberFile();
    });
  });
  for (int Entry = 0; Entry < FActions->acRecentFiles.size(); ++Entry)
    On(FActions->acRecentFiles[Entry], [this, Entry] { OpenRecent(Entry); });
  On(A.acNewFromTemplate, [this] { NewFromTemplate(); });
  On(A.acSaveAsTemplate, [this] { SaveAsTemplate(); });
  On(A.acDefaults, [this] { DocumentAction([this] { FDocument.ResetToDefaults(); }); });
  On(A.acSelectCommPort, [this] { SelectCommPort(); });
  On(A.acLoadConfig, [this] { FDeviceActions->LoadConfig(); });
  On(A.acStoreConfig, [this] { FDeviceActions->StoreConfig(); });
  On(A.acRestore, [this] { FDeviceActions->Restore(); });
  On(A.acShowFirmwareInfo, [this] { FDeviceActions->ShowFirmwareInfo(); });
  On(A.acFirmwareSelect, [this] { SelectFirmware(); });
  On(A.acStoreFirmware, [this] { StoreFirmware(); });
  On(A.acCancelCommand, [this] { FDeviceActions->Cancel(); });
  On(A.acSaveReport, [this] { SaveReport(); });
  On(A.acSettingsSheet, [this] { ShowSettingsSheet(); });
  On(A.acRecordsStore, [this] { ShowRecordsStore(); });
  On(A.acPortAssistant, [this] { ShowPortAssistant(); });
  On(A.acProvision, [this] { ShowProvisioningDialog(); });
  On(A.acCompareUnit, [this] { FDeviceActions->CompareWithUnit(); });
  On(A.acUndo, [this] { StepHistory(true); });
  On(A.acRedo, [this] { StepHistory(false); });
  RouteUndoKeys(this);
  On(A.acNextPage, [this] { SwitchPage(1); });
  On(A.acPreviousPage, [this] { SwitchPage(-1); });
}

void TMainForm::BindOptions() {
  QCheckBox* Verify = VerifyWritesBox();
  QCheckBox* Look = ShowWriteChangesBox();
  QSpinBox* Limit = BackupLimitBox();
  Limit->setRange(1, static_cast<int>(TBackupStore::kMaximalLimit));
  // Saved when the number is whole, not at each key: "15" typed over "50" is never a limit of 1,
  // which the next backup would prune to.
  Limit->setKeyboardTracking(false);
  const auto Show = [Verify, Look, Limit] {
    const QSignalBlocker QuietVerify(Verify), QuietLook(Look), QuietLimit(Limit);
    Verify->setChecked(TWindowProperties::VerifyWrites());
    Look->setChecked(TWindowProperties::ShowWriteChanges());
    Limit->setValue(static_cast<int>(TBackupStore().Limit()));
  };
  Show();
  // As remembered whenever the menu opens: another window of the program may have changed them.
  connect(OptionsButton()->menu(), &QMenu::aboutToShow, this, Show);
  connect(Verify, &QCheckBox::toggled, this,
          [](bool AOn) { TWindowProperties::SetVerifyWrites(AOn); });
  connect(Look, &QCheckBox::toggled, this,
          [](bool AOn) { TWindowProperties::SetShowWriteChanges(AOn); });
  connect(Limit, &QSpinBox::valueChanged, this, [](int AValue) {
    try {
      TBackupStore().SaveLimit(static_cast<std::size_t>(AValue));
    } catch (...) {
      // The limit stays as it was; the menu shows that when it opens again.
      TTracer::GetInstance().TraceException("[TMainForm] the backup limit was not saved");
    }
  });
}

void TMainForm::BindPageButtons() {
  // A page's reset is one undo step.
  connect(FPageButtons.ClearOutputs, &QPushButton::clicked, this, [this] {
    FHistory->AsOneStep([this] { FConfigurator.GetForm<TFormOutputs>().Clear(); });
  });
  connect(FPageButtons.ClearNotifications, &QPushButton::clicked, this, [this] {
    FHistory->AsOneStep([this] { FConfigurator.GetForm<TFormMessages>().Clear(); });
  });
  for (int Slot = 0; Slot < 10; ++Slot) {
    QPushButton* Register = FPageButtons.RegisterKey[static_cast<std::size_t>(Slot)];
    Register->setToolTip(TrQ("Window", "Регистрация"));
    connect(Register, &QPushButton::clicked, this,
            [this, Slot] { FDeviceActions->RegisterKey(Slot); });
    connect(FPageButtons.DeleteKey[static_cast<std::size_t>(Slot)], &QPushButton::clicked, this,
            [this, Slot] { DeleteKey(Slot); });
  }
  connect(FPageButtons.CheckEngine, &QPushButton::clicked, this,
          [this] { FDeviceActions->CheckEngine(); });
  FPageButtons.TuneAccelerometer->setToolTip(TrQ("Window", "Настройка акселерометра"));
  connect(FPageButtons.TuneAccelerometer, &QPushButton::clicked, this,
          [this] { FDeviceActions->TuneAccelerometer(); });
}

void TMainForm::AddPort(const QString& AName, const QString& APath, bool ASelect) {
  FAvailableCommPorts.AddPort(AName.toStdString(), APath.toStdString());
  RefreshCommPorts();
  if (!ASelect) return;
  PortBox()->setCurrentIndex(PortBox()->findData(AName));
  SelectCommPort();
}

// --- what the window asks of its device actions

void TMainForm::SelectCommPort() { FDeviceActions->SelectPort(SelectedPort()); }

void TMainForm::ShowPortAssistant() {
  auto* Dialog = new TPortAssistantDialog(this, [this] { return SelectedPort(); });
  Dialog->setAttribute(Qt::WA_DeleteOnClose);
  Dialog->open();
}

void TMainForm::SelectFirmware() {
  const QString Name = QFileDialog::getOpenFileName(this, TrQ("Window", "Выбор файла прошивки"),
                                                    FFirmwareFolder, "Bin (*.bin)");
  if (!Name.isEmpty()) SetFirmwareFileName(Name);
  UpdateActions();
}

void TMainForm::StoreFirmware() {
  if (QFileInfo(FFirmwareFileName).fileName().isEmpty()) {
    ShowMessageBox(mkError, TrQ("Window", "Не указан файл прошивки"));
    return;
  }
  FDeviceActions->StoreFirmware(FFirmwareFileName);
}

void TMainForm::DeleteKey(int ASlot) {
  CommitEdits();
  FConfigurator.GetForm<TFormAccessCodes>().SetAccessCode(ASlot, "000000000000");
  UpdateActions();
}

void TMainForm::OpenFile(const QString& AFileName) {
  DocumentAction([&] {
    FDocument.OpenFile(AFileName.toStdString());
    if (FDocument.ActionCanceled()) return;
    NewDocument();
    RememberFile();
  });
}

void TMainForm::OpenRecent(int AEntry) {
  const QStringList Files = TRecentFiles::Files();
  if (AEntry >= Files.size()) return;
  const QString File = Files[AEntry];
  if (!QFileInfo(File).isFile()) {
    TRecentFiles::Remove(File);
    ShowRecentFiles();
    ShowMessageBox(mkError, QString(TrQ("Window", "Файла \"%1\" больше нет; он убран из списка "
                                                  "недавних файлов"))
                                .arg(File));
    return;
  }
  OpenFile(File);
}

void TMainForm::RememberFile() {
  if (FDocument.IsDefaultDocument()) return;
  TRecentFiles::Add(Q(FDocument.ConfigFileName()));
  ShowRecentFiles();
}

void TMainForm::ShowRecentFiles() {
  const QStringList Files = TRecentFiles::Files();
  for (int Entry = 0; Entry < FActions->acRecentFiles.size(); ++Entry) {
    QAction* Action = FActions->acRecentFiles[Entry];
    Action->setVisible(Entry < Files.size());
    if (Entry >= Files.size()) continue;
    // Numbered as their keys are; a "&" of the path is no mnemonic.
    const QString Number = Entry < 9 ? QString("&%1").arg(Entry + 1) : QString("1&0");
    Action->setText(Number + "  " + QString(Files[Entry]).replace("&", "&&"));
    Action->setToolTip(Files[Entry]);
  }
}

void TMainForm::NewFromTemplate() {
  QStringList Names;
  for (const TTemplate& Template : TTemplateStore().List())
    Names.append(Q(Template.Name));
  if (Names.isEmpty()) {
    ShowMessageBox(mkNotice, QString(TrQ("Window", "Шаблонов ещё нет: их сохраняет «%1»"))
                                 .arg(FActions->acSaveAsTemplate->iconText()));
    return;
  }
  const std::optional<QString> Name = FUser.ChooseItem(TrQ("Window", "Шаблон:"), Names);
  if (!Name) return;
  DocumentAction([&] {
    FDocument.NewFromFile(TTemplateStore().PathOf(Name->toStdString()));
    if (!FDocument.ActionCanceled()) NewDocument();
  });
}

void TMainForm::SaveAsTemplate() {
  CommitEdits();
  const std::optional<QString> Typed = FUser.AskText(TrQ("Window", "Имя шаблона:"));
  if (!Typed) return;
  const std::string Name = Typed->toStdString();
  try {
    const TTemplateStore Store;
    if (Store.Exists(Name) &&
        FUser.AskYesNoCancel(Args(Tr("Window", "Шаблон \"%1\" уже есть. Заменить его?"), {Name})) !=
            anYes)
      return;
    Store.Save(Name, FConfig.Data());
  } catch (const TTemplateNameError& E) {
    ShowMessageBox(mkError, Q(E.what()));
  } catch (const std::system_error& E) {
    ShowMessageBox(mkError, Q(Args(Tr("Window", "Не удалось сохранить шаблон \"%1\": %2"),
                                   {Name, SaveFailureText(E)})));
  }
}

void TMainForm::ShowProvisioningDialog() {
  FAvailableCommPorts.Refresh();
  std::vector<TCommPortRef> Ports;
  for (int I = 0; I < FAvailableCommPorts.Count(); ++I)
    Ports.push_back(FAvailableCommPorts.Items(I));
  FDeviceActions->Provision(std::move(Ports));
}

void TMainForm::SaveReport() {
  CommitEdits(); // the document as the user sees it, with what is still being typed
  SaveSupportReport(FUser, FDocument, FConfig, Device().IMEI());
}

void TMainForm::ShowSettingsSheet() {
  CommitEdits(); // the document as the user sees it, with what is still being typed
  std::optional<TSheetUnit> Unit;
  if (!Device().IMEI().empty()) Unit = TSheetUnit{Device().IMEI(), Device().Version()};
  TSettingsSheetDialog Dialog(this, FUser, {FConfig.Data().begin(), FConfig.Data().end()}, Unit,
                              QString::fromStdString(FDocument.ConfigurationsFolder()));
  Dialog.exec();
}

void TMainForm::ShowRecordsStore() {
  TRecordsStoreDialog Dialog(this, TWindowProperties::RecordsUrl());
  if (Dialog.exec() == QDialog::Accepted) {
    TWindowProperties::SetRecordsUrl(Dialog.Url());
    UseRecordsStore(Dialog.Url());
  }
  JournalChanged(); // the journal shown, and what waits, may be another store's now
}

void TMainForm::UseRecordsStore(const QString& AUrl) {
  try {
    UseRecords(AUrl.toStdString());
  } catch (const std::invalid_argument& E) {
    UseRecords(std::nullopt);
    ShowMessageBox(mkError, TrQ("Window", "Адрес общего хранилища записей не принят (%1): "
                                          "записи хранятся в файлах этого компьютера.")
                                .arg(QString::fromStdString(E.what())));
  }
  // Told from the thread that kept the record; shown by the window, once per absence.
  const QPointer<TMainForm> Self(this);
  Records()->SetNotice([Self](const std::string& AText) {
    QMetaObject::invokeMethod(
        qApp,
        [Self, Text = QString::fromStdString(AText)] {
          if (Self) Self->ShowMessageBox(mkNotice, Text);
        },
        Qt::QueuedConnection);
  });
  ShowWaitingRecords();
}

void TMainForm::ShowWaitingRecords() {
  std::size_t Waiting = 0;
  try {
    Waiting = Records()->Waiting();
  } catch (const std::exception&) {
    // an unreadable queue shows nothing waiting; sending it says why
  }
  FStatus->ShowWaitingRecords(Waiting);
}

void TMainForm::JobStarting() {
  // The action may have posted the edits already, which took the focus away.
  if (!FFocusBefore)
    FFocusBefore = QApplication::focusWidget() ? QApplication::focusWidget() : FPostedFocus.data();
  CommitEdits();
}

void TMainForm::JournalChanged() {
  if (FPages->currentWidget() == FAbout) FAbout->RefreshJournal();
  ShowWaitingRecords();
  ShowFirmwareFile(); // the unit may be another now, or have had the file written
}

// --- the window's operations

void TMainForm::SetStatus(const QString& AText) {
  FStatus->SetStatus(AText, AText != TrQ("Window", kReady));
  repaint();
}

void TMainForm::ShowProgress(int APercent) { FStatus->ShowProgress(APercent); }

void TMainForm::CommandEnded() {
  setEnabled(true);
  activateWindow();
  FPopup->hide();
  FStatus->HideProgress();
  SetStatus(TrQ("Window", kReady));
  UpdateActions();
  if (!Busy()) RestoreFocus();
}

void TMainForm::RestoreFocus() {
  // The pages were disabled meanwhile, which moved the focus on, to the port box, where a
  // typed letter would choose another port.
  const QPointer<QWidget> Before = std::exchange(FFocusBefore, nullptr);
  if (Before && Before->window() == this && Before->isVisible() && Before->isEnabled())
    Before->setFocus(Qt::OtherFocusReason);
}

void TMainForm::SwitchPage(int ADelta) {
  if (!FPages->isEnabled() || FPages->count() == 0) return; // the pages wait for a command
  FPages->setCurrentIndex((FPages->currentIndex() + ADelta + FPages->count()) % FPages->count());
}

void TMainForm::FitToScreen() {
  // The pages keep the room a window of the least size gives them; below it, they scroll while
  // the ribbon and the status bar stay in sight.
  const auto* Layout = centralWidget()->layout();
  const QMargins Margins = Layout->contentsMargins();
  FPages->setMinimumSize(QSize(kLeastSize.width() - Margins.left() - Margins.right(),
                               kLeastSize.height() - Margins.top() - Margins.bottom() -
                                   FRibbon->sizeHint().height() - Layout->spacing() -
                                   statusBar()->minimumHeight()));
  const QScreen* Screen = screen();
  if (!Screen) return;
  const QRect Available = Screen->availableGeometry();
  const QMargins Frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  const QSize Room = Available.size().shrunkBy(Frame);
  // Never lower than the ribbon and the status bar over a little of the pages.
  QSize Least = kLeastSize.boundedTo(Room);
  Least.setHeight(std::max(Least.height(), minimumSizeHint().height()));
  setMinimumSize(Least);
  if (width() > Room.width() || height() > Room.height()) resize(size().boundedTo(Room));
  const QRect Outer = frameGeometry();
  if (!Available.contains(Outer))
    move(std::clamp(Outer.x(), Available.left(),
                    std::max(Available.left(), Available.right() + 1 - Outer.width())),
         std::clamp(Outer.y(), Available.top(),
                    std::max(Available.top(), Available.bottom() + 1 - Outer.height())));
}

void TMainForm::ShowMessageBox(TMessageKind AKind, const QString& AText) {
  FUser.ShowMessage(AKind, AText);
}

void TMainForm::RefreshCommPorts() {
  // Listed by the adapter's description, known by the port's name.
  const QVariant Chosen = PortBox()->currentData();
  QSignalBlocker Quiet(PortBox());
  PortBox()->clear();
  FAvailableCommPorts.Refresh();
  for (int I = 0; I < FAvailableCommPorts.Count(); ++I) {
    const TCommPortRef Port = FAvailableCommPorts.Items(I);
    PortBox()->addItem(Q(Port->Label()), Q(Port->Name()));
    PortBox()->setItemData(I, Q(Port->Path()), Qt::ToolTipRole);
  }
  PortBox()->setCurrentIndex(Chosen.isValid() ? PortBox()->findData(Chosen) : -1);
  // The list shows the descriptions whole, however narrow the box is at the window's least width.
  PortBox()->view()->setMinimumWidth(PortBox()->view()->sizeHintForColumn(0) +
                                     PortBox()->view()->verticalScrollBar()->sizeHint().width());
}

TCommPortRef TMainForm::SelectedPort() const {
  return FAvailableCommPorts.FindByName(PortBox()->currentData().toString().toStdString());
}

void TMainForm::CheckCommPortText() {
  if (PortBox()->findText(PortBox()->currentText()) < 0) PortBox()->setCurrentIndex(-1);
}

void TMainForm::UpdateActions() {
  const bool Idle = !Busy();
  const bool Ready = ConnectedAndIdle();
  FHistory->NoteKept(); // before the held steps: the command may have kept the image
  // Undo and redo asked for while a command ran go on now, as the pages do.
  // A command that made a step of its own (a read) has put it on top of what they meant: they
  // are dropped then, and the command's step is what an undo takes back.
  if (Idle && !FPopup->isVisible() && !FHeldSteps.empty()) {
    const std::deque<bool> Held = std::exchange(FHeldSteps, {});
    if (FHistory->Generation() == FHeldGeneration)
      for (const bool Undo : Held)
        Undo ? FHistory->Undo() : FHistory->Redo();
  }
  FMarks->Refresh();
  FActions->Update({Idle, Device().Port() != nullptr, FHistory->CanUndo(), FHistory->CanRedo(),
                    // A document without a file is saved "as" even when the unit took it (which
                    // left it unchanged).
                    FConfig.Changed() || FDocument.IsDefaultDocument(), FConfig.Defaults(),
                    !FFirmwareFileName.isEmpty() && QFileInfo(FFirmwareFileName).isFile()});
  PortBox()->setEnabled(Idle);
  for (int Slot = 0; Slot < 10; ++Slot) {
    FPageButtons.RegisterKey[static_cast<std::size_t>(Slot)]->setEnabled(Ready);
    FPageButtons.DeleteKey[static_cast<std::size_t>(Slot)]->setEnabled(
        !FControls.MaskEdit("Key" + std::to_string(Slot + 1)).Text().empty());
  }
  FPageButtons.CheckEngine->setEnabled(Ready);
  FPageButtons.TuneAccelerometer->setEnabled(Ready);
  const bool Popup = FPopup->isVisible();
  // The pages wait while a command runs: a read replaces the image they edit.
  FPages->setEnabled(!Popup && Idle);
  centralWidget()->setEnabled(!Popup);
  FAbout->UpdateLogVisibility();
}

void TMainForm::CommitEdits() {
  // Leaving the focused edit posts it (a tool button takes no focus, so nothing else would).
  FPostedFocus = QApplication::focusWidget();
  if (FPostedFocus) FPostedFocus->clearFocus();
  for (const std::string& Name : FControls.Names())
    if (auto* Grid = dynamic_cast<IGrid*>(FControls.Find(Name))) Grid->CommitEdit();
}

void TMainForm::DocumentAction(const std::function<void()>& AAction) {
  CommitEdits();
  try {
    FHistory->AsOneStep(AAction);
  } catch (const std::exception& E) {
    ShowMessageBox(mkError, Q(E.what()));
  }
  UpdateActions();
}

void TMainForm::StepHistory(bool AUndo) {
  if (Busy()) {
    if (FHeldSteps.empty()) FHeldGeneration = FHistory->Generation();
    FHeldSteps.push_back(AUndo);
    return;
  }
  CommitEdits();
  AUndo ? FHistory->Undo() : FHistory->Redo();
  UpdateActions();
}

void TMainForm::NewDocument() {
  FMarks->SetBaseline(FConfig.Data());
  FHistory->Clear();
}

void TMainForm::SetFirmwareFileName(const QString& AFileName) {
  FFirmwareFileName = AFileName;
  ShowFirmwareFile();
  FFirmwareFolder = QFileInfo(AFileName).absolutePath();
}

void TMainForm::ShowFirmwareFile() {
  if (FFirmwareFileName.isEmpty()) return;
  // When the unit known last had this very file written, from the journal.
  QString Note;
  const std::string Imei = FDeviceActions ? FDeviceActions->Device().IMEI() : std::string();
  if (!Imei.empty()) {
    try {
      const Jobs::TFirmwareFile File = Jobs::LoadFirmwareFile(FFirmwareFileName.toStdString());
      if (const auto Last = Jobs::LastFirmwareWrittenTo(Imei, File.Sha256))
        Note = QString::fromStdString(
            Args(Tr("Jobs", Jobs::kFirmwareWrittenBefore), {Jobs::ShownLocalTime(*Last)}));
    } catch (const std::exception&) {
      // A file the update would refuse: nothing to tell here.
    }
  }
  FRibbon->SetFirmwareFile(FFirmwareFileName, Note);
}

// --- closing, remembered properties, hints

void TMainForm::closeEvent(QCloseEvent* AEvent) {
  CommitEdits();
  if (Busy()) {
    FCloseRequest = true;
    FDeviceActions->Cancel();
    AEvent->ignore();
    return;
  }
  FCloseRequest = false; // nothing runs: this close is decided now
  FDocument.AskSaveChanges();
  if (FDocument.ActionCanceled()) {
    // Declined: the next command's end must not close the window.
    FCloseRequest = false;
    AEvent->ignore();
    return;
  }
  FPopup->hide();
  AEvent->accept();
}

namespace {

// The one local file of ADrop when it is one the document opens (by its extension, as "Открыть"
// offers them); AFiles counts the local files dropped.
QString DroppedFile(const QMimeData* AData, const std::string& ASettingsExtension, int& AFiles) {
  AFiles = 0;
  QString Found;
  if (!AData || !AData->hasUrls()) return Found;
  for (const QUrl& Url : AData->urls()) {
    if (!Url.isLocalFile()) continue;
    ++AFiles;
    const std::string Path = Url.toLocalFile().toStdString();
    if (Found.isEmpty() && (HasFileExtension(Path, kConfigFileExtension) ||
                            HasFileExtension(Path, ASettingsExtension)))
      Found = Url.toLocalFile();
  }
  return Found;
}

} // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent* AEvent) {
  int Files = 0;
  if (!Busy() && !DroppedFile(AEvent->mimeData(), FSettingsFormat.Extension(), Files).isEmpty())
    AEvent->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* AEvent) {
  int Files = 0;
  const QString File = DroppedFile(AEvent->mimeData(), FSettingsFormat.Extension(), Files);
  if (File.isEmpty() || Busy()) return;
  AEvent->acceptProposedAction();
  // One document at a time: which of several the user meant is not for the window to guess.
  if (Files > 1) {
    ShowMessageBox(mkError, TrQ("Window", "Перетащите один файл: окно открывает один документ"));
    return;
  }
  OpenFile(File);
}

void TMainForm::showEvent(QShowEvent* AEvent) {
  QMainWindow::showEvent(AEvent);
  // Now that the window has its screen and its frame.
  if (!AEvent->spontaneous()) {
    FitToScreen();
    if (!FScreenWatched && windowHandle()) {
      FScreenWatched = true;
      connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitToScreen(); });
    }
  }
  CheckCommPortText();
}

void TMainForm::StoreProperties() const {
  TWindowProperties Properties;
  // By its stable name where it has one: the same adapter is found after a re-plug.
  if (const TCommPortRef Port = SelectedPort())
    Properties.PortName = Q(Port->StableName().empty() ? Port->Name() : Port->StableName());
  Properties.ConfigurationsFolder = Q(FDocument.ConfigurationsFolder());
  Properties.FirmwareFolder = FFirmwareFolder;
  Properties.ActivePage = FPages->currentIndex();
  for (const char* Grid : kRememberedGrids)
    if (auto* Table = qobject_cast<QTableView*>(FControls.Widget(Grid))) {
      QList<int>& Widths = Properties.ColumnWidths[Grid];
      for (int Column = 0; Column < Table->horizontalHeader()->count(); ++Column)
        Widths.append(Table->columnWidth(Column));
    }
  Properties.Store();
}

void TMainForm::RestoreProperties() {
  const TWindowProperties Properties = TWindowProperties::Load();
  // A remembered folder since removed would have the file dialogs offer its name as a file name.
  const auto Existing = [](const std::optional<QString>& AFolder) {
    return AFolder && QFileInfo(*AFolder).isDir();
  };
  if (Existing(Properties.ConfigurationsFolder))
    FDocument.SetConfigurationsFolder(Properties.ConfigurationsFolder->toStdString());
  if (Existing(Properties.FirmwareFolder)) FFirmwareFolder = *Properties.FirmwareFolder;
  FPages->setCurrentIndex(Properties.ActivePage);
  for (const char* Grid : kRememberedGrids)
    if (auto* Table = qobject_cast<QTableView*>(FControls.Widget(Grid))) {
      const QList<int> Widths = Properties.ColumnWidths.value(Grid);
      for (int Column = 0; Column < Widths.size() && Column < Table->horizontalHeader()->count();
           ++Column)
        Table->setColumnWidth(Column, Widths[Column]);
    }
  if (!Properties.PortName.isEmpty()) {
    RefreshCommPorts();
    const TCommPortRef Port = FAvailableCommPorts.FindByName(Properties.PortName.toStdString());
    const int Index = Port ? PortBox()->findData(Q(Port->Name())) : -1;
    if (Index >= 0) {
      PortBox()->setCurrentIndex(Index);
      SelectCommPort();
    }
  }
}

QString TMainForm::TableText(unsigned AGridHandle, QPoint AScreenPoint) const {
  const int Index = FPages->currentIndex();
  if (Index < 0 || Index >= static_cast<int>(FConfigurator.Forms().size())) return {};
  std::string Text;
  FConfigurator.Forms()[static_cast<std::size_t>(Index)]->GetTextFromPoint(
      AGridHandle, {AScreenPoint.x(), AScreenPoint.y()}, Text);
  return Q(Text);
}

} // namespace Zelmar::Shell
