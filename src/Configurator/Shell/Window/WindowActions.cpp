/*
 * Builds every action of the window, each owned by the window, through one maker that sets the
 * icon, caption, hint and key together. It then gives the window the keys that must work whatever
 * holds the focus. Update enables the actions from a TWindowState: file actions need only an idle
 * window, jobs with the unit need Ready (a port open and no job running), and a few stay enabled
 * always.
 */
#include "Configurator/Shell/Window/WindowActions.h"

#include "Configurator/Shell/Controls/QtTranslations.h"
#include "Configurator/Shell/Window/RecentFiles.h"

#include <QStyle>
#include <QWidget>

namespace Zelmar::Shell {

TWindowActions::TWindowActions(QWidget& AWindow) {
  // The hint names the key in the platform's own spelling. An action with no key keeps the bare
  // hint, and the empty sequence gives it no shortcut.
  const auto Make = [&AWindow](const QString& ACaption, const QString& AHint,
                               QStyle::StandardPixmap AIcon, const QKeySequence& AKeys = {}) {
    auto* Action = new QAction(AWindow.style()->standardIcon(AIcon), ACaption, &AWindow);
    Action->setIconText(ACaption); // a tool button would drop the caption's "..."
    // The key is named with the hint, as the window shows no menu that would name it.
    const QString Hint =
        AKeys.isEmpty() ? AHint
                        : QString("%1 (%2)").arg(AHint, AKeys.toString(QKeySequence::NativeText));
    Action->setShortcut(AKeys);
    Action->setToolTip(Hint);
    Action->setStatusTip(Hint);
    return Action;
  };
  // QKeySequence::Open is the platform's standard open key, unlike the fixed sequences below.
  acOpen = Make(TrQ("Window", "Открыть"), TrQ("Window", "Открыть"), QStyle::SP_DialogOpenButton,
                QKeySequence::Open);
  acSave = Make(TrQ("Window", "Сохранить"), TrQ("Window", "Сохранить"), QStyle::SP_DialogSaveButton,
                QKeySequence("Ctrl+S"));
  acSaveAs = Make(TrQ("Window", "Сохранить как..."), TrQ("Window", "Сохранить как"),
                  QStyle::SP_DriveHDIcon, QKeySequence("Ctrl+Shift+S"));
  acDefaults = Make(TrQ("Window", "Сброс настроек"), TrQ("Window", "Сброс настроек"),
                    QStyle::SP_BrowserReload);
  acSelectCommPort = Make(TrQ("Window", "Порт"), TrQ("Window", "Порт"), QStyle::SP_ComputerIcon);
  acLoadConfig = Make(TrQ("Window", "Вычитать"), TrQ("Window", "Вычитать"), QStyle::SP_ArrowDown,
                      QKeySequence("Ctrl+R"));
  acStoreConfig = Make(TrQ("Window", "Записать"), TrQ("Window", "Записать"), QStyle::SP_ArrowUp,
                       QKeySequence("Ctrl+Shift+W"));
  acRestore = Make(TrQ("Window", "Восстановить…"),
                   TrQ("Window", "Восстановить конфигурацию из резервной копии"),
                   QStyle::SP_DialogResetButton);
  acShowFirmwareInfo =
      Make(TrQ("Window", "Инфо"), TrQ("Window", "Получить информацию об устройстве"),
           QStyle::SP_MessageBoxInformation);
  acFirmwareSelect = Make(TrQ("Window", "Выбрать прошивку"), TrQ("Window", "Выбор файла прошивки"),
                          QStyle::SP_FileIcon);
  acStoreFirmware =
      Make(TrQ("Window", "Обновить"), TrQ("Window", "Обновить"), QStyle::SP_BrowserReload);
  // Escape is given here, but Update clears it whenever the window is idle.
  acCancelCommand = Make(TrQ("Window", "Отмена"), TrQ("Window", "Отмена"),
                         QStyle::SP_DialogCancelButton, QKeySequence(Qt::Key_Escape));
  acSaveReport =
      Make(TrQ("Window", "Отчёт для поддержки…"), TrQ("Window", "Сохранить отчёт для поддержки"),
           QStyle::SP_FileDialogInfoView);
  acSettingsSheet = Make(TrQ("Window", "Лист настроек…"),
                         TrQ("Window", "Лист настроек для клиента: печать или PDF"),
                         QStyle::SP_FileDialogListView);
  acRecordsStore = Make(TrQ("Window", "Хранилище записей…"),
                        TrQ("Window", "Где хранятся журнал работ и резервные копии: на этом "
                                      "компьютере или в общей базе мастерской"),
                        QStyle::SP_DirLinkIcon);
  acPortAssistant = Make(TrQ("Window", "Помощник порта…"),
                         TrQ("Window", "Что мешает работать с портом и как это исправить"),
                         QStyle::SP_MessageBoxQuestion);
  acProvision = Make(TrQ("Window", "Настроить несколько устройств…"),
                     TrQ("Window", "Записать открытую конфигурацию в несколько устройств сразу"),
                     QStyle::SP_DriveNetIcon);
  acCompareUnit = Make(TrQ("Window", "Сравнить с устройством…"),
                       TrQ("Window", "Сравнить конфигурацию устройства с документом"),
                       QStyle::SP_FileDialogContentsView);
  acUndo = Make(TrQ("Window", "Отменить"), TrQ("Window", "Отменить"), QStyle::SP_ArrowBack,
                QKeySequence("Ctrl+Z"));
  acRedo = Make(TrQ("Window", "Повторить"), TrQ("Window", "Повторить"), QStyle::SP_ArrowForward,
                QKeySequence("Ctrl+Shift+Z"));
  acNewFromTemplate = Make(TrQ("Window", "Создать из шаблона…"),
                           TrQ("Window", "Новая конфигурация из сохранённого шаблона"),
                           QStyle::SP_FileDialogNewFolder);
  acSaveAsTemplate =
      Make(TrQ("Window", "Сохранить как шаблон…"),
           TrQ("Window", "Сохранить конфигурацию как шаблон под именем"), QStyle::SP_DriveFDIcon);
  // Entries 0 to 8 get Ctrl+1 to Ctrl+9; from the tenth entry on, entries have no key.
  for (int Entry = 0; Entry < kMostRecentFiles; ++Entry) {
    auto* Action = new QAction(&AWindow);
    if (Entry < 9) Action->setShortcut(QKeySequence(QString("Ctrl+%1").arg(Entry + 1)));
    Action->setVisible(false); // until it has a file; hidden, its key does nothing either
    acRecentFiles.append(Action);
  }
  // They are added to the window so their keys work without the menu being open.
  AWindow.addActions(acRecentFiles);
  // Page keys belong to the window, before any control: a combo box with the focus would take
  // Ctrl+PgDn as a choice, a table Ctrl+Tab.
  acNextPage = new QAction(&AWindow);
  acNextPage->setShortcuts({QKeySequence("Ctrl+Tab"), QKeySequence("Ctrl+PgDown")});
  acPreviousPage = new QAction(&AWindow);
  // With Shift held, Tab arrives as Backtab, so both spellings are bound.
  acPreviousPage->setShortcuts({QKeySequence("Ctrl+Shift+Tab"), QKeySequence("Ctrl+Shift+Backtab"),
                                QKeySequence("Ctrl+PgUp")});
  // The window's own keys, whatever has the focus inside it.
  AWindow.addActions({acOpen, acSave, acSaveAs, acLoadConfig, acStoreConfig, acUndo, acRedo,
                      acNextPage, acPreviousPage, acCancelCommand});
}

void TWindowActions::Update(const TWindowState& AState) {
  const bool Idle = AState.Idle;
  // Ready is worked out once for all the job actions below.
  const bool Ready = TWindowActions::Ready(AState);
  // Undo and redo follow only the history, not whether a job runs.
  acUndo->setEnabled(AState.CanUndo);
  acRedo->setEnabled(AState.CanRedo);
  acOpen->setEnabled(Idle);
  // Saving also needs something to save: changes, or a document with no file yet.
  acSave->setEnabled(Idle && AState.Savable);
  acSaveAs->setEnabled(Idle);
  acNewFromTemplate->setEnabled(Idle);
  acSaveAsTemplate->setEnabled(Idle);
  for (QAction* Recent : acRecentFiles)
    Recent->setEnabled(Idle);
  // Resetting is offered only while the image differs from the factory settings.
  acDefaults->setEnabled(Idle && !AState.Defaults);
  acSelectCommPort->setEnabled(Idle);
  acLoadConfig->setEnabled(Ready);
  acStoreConfig->setEnabled(Ready);
  acRestore->setEnabled(Ready);
  acCompareUnit->setEnabled(Ready);
  // Setting up several units needs no open port here, only an idle window.
  acProvision->setEnabled(Idle);
  acSettingsSheet->setEnabled(Idle);
  acRecordsStore->setEnabled(Idle);
  acShowFirmwareInfo->setEnabled(Ready);
  // A firmware file can be chosen even while a job runs.
  acFirmwareSelect->setEnabled(true);
  // Writing firmware needs both a free, connected unit and a chosen file.
  acStoreFirmware->setEnabled(Ready && AState.FirmwareChosen);
  // The cancel action stays enabled; what changes with the state is its key below.
  acCancelCommand->setEnabled(true);
  // Escape is the cancel's only while a command runs: else it belongs to the controls (a list,
  // an edited cell).
  const QKeySequence CancelKey = Idle ? QKeySequence() : QKeySequence(Qt::Key_Escape);
  // The key is set only when it differs, so an update with an unchanged state leaves the shortcut
  // alone.
  if (acCancelCommand->shortcut() != CancelKey) acCancelCommand->setShortcut(CancelKey);
}

} // namespace Zelmar::Shell
