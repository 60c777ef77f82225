#include "Configurator/Shell/Window/Ribbon.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/Controls/QtControls.h"
#include "Configurator/Shell/Controls/QtNumberBox.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

namespace Zelmar::Shell {

namespace {

// The firmware file's name takes this many average characters; a longer one is elided, so
// that choosing a file moves nothing on the ribbon.
constexpr int kFirmwareNameChars = 24;
constexpr const char* kNoFirmware = TrNoop("Window", "Файл прошивки не выбран");

// A small ribbon button: icon with its caption beside it. It takes the keyboard focus, so that
// the ribbon is reachable with Tab.
QToolButton* SmallButton(QAction* AAction) {
  auto* Button = new QToolButton;
  Button->setDefaultAction(AAction);
  Button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Button->setIconSize({16, 16});
  Button->setAutoRaise(true);
  Button->setFocusPolicy(Qt::StrongFocus);
  Button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return Button;
}

// A small button without its caption, which its hint names: undo and redo, whose arrows say
// what they do, sit in their group's caption row, as the other columns fill the least width.
QToolButton* IconButton(QAction* AAction) {
  QToolButton* Button = SmallButton(AAction);
  Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  return Button;
}

// A ribbon group: its items in two rows of columns (AColumns, each a column top to bottom,
// a null item leaves its place empty), its caption below, with ACaptionRow's buttons at the
// left of the caption.
QWidget* RibbonGroup(const QString& ACaption,
                     std::initializer_list<std::initializer_list<QWidget*>> AColumns,
                     std::initializer_list<QWidget*> ACaptionRow = {}) {
  auto* Group = new QFrame;
  Group->setFrameShape(QFrame::StyledPanel);
  auto* Layout = new QVBoxLayout(Group);
  Layout->setContentsMargins(4, 2, 4, 1);
  Layout->setSpacing(1);
  auto* Items = new QGridLayout;
  Items->setHorizontalSpacing(4);
  Items->setVerticalSpacing(1);
  int Column = 0;
  for (const auto& Cells : AColumns) {
    int Row = 0;
    for (QWidget* Cell : Cells) {
      if (Cell) Items->addWidget(Cell, Row, Column, Qt::AlignLeft | Qt::AlignVCenter);
      ++Row;
    }
    ++Column;
  }
  Layout->addLayout(Items, 1);
  auto* Caption = new QLabel(ACaption);
  Caption->setAlignment(Qt::AlignCenter);
  Caption->setEnabled(false);
  auto* Row = new QHBoxLayout;
  Row->setSpacing(1);
  int Width = 0;
  for (QWidget* Button : ACaptionRow) {
    Row->addWidget(Button);
    Width += Button->sizeHint().width() + Row->spacing();
  }
  Row->addWidget(Caption, 1);
  Row->addSpacing(Width); // the caption stays centred under the items
  Layout->addLayout(Row);
  return Group;
}

// The options menu's one entry: its widgets in a row, with the menu's margins.
QWidgetAction* MenuRow(QMenu* AMenu, std::initializer_list<QWidget*> AWidgets) {
  auto* Row = new QWidget;
  auto* Layout = new QHBoxLayout(Row);
  Layout->setContentsMargins(8, 3, 8, 3);
  for (QWidget* Widget : AWidgets)
    Layout->addWidget(Widget);
  auto* Action = new QWidgetAction(AMenu);
  Action->setDefaultWidget(Row);
  AMenu->addAction(Action);
  return Action;
}

} // namespace

TRibbon::TRibbon(const TRibbonActions& AActions, std::function<void()> AOnPortListOpening)
    : FOnPortListOpening(std::move(AOnPortListOpening)) {
  FPortBox = new QComboBox;
  FPortBox->setEditable(false);
  FPortBox->setMinimumWidth(140);
  FPortBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  FPortBox->setToolTip(TrQ("Window", "Порт"));
  FPortBox->installEventFilter(this);
  FFirmwareLabel = new QLabel;
  FFirmwareLabel->setObjectName("FirmwareFile");
  FFirmwareLabel->setEnabled(false);
  FFirmwareLabel->setToolTip(TrQ("Window", "Имя файла прошивки"));
  FFirmwareName = TrQ("Window", kNoFirmware);
  ShowFirmwareName();

  // The options and the report stay off the ribbon itself, which has no room for them at the
  // least width.
  auto* Options = new QAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                              TrQ("Window", "Сервис"), this);
  Options->setIconText(TrQ("Window", "Сервис"));
  Options->setToolTip(
      TrQ("Window",
          "Параметры записи и резервных копий, сравнение с устройством, отчёт для поддержки"));
  FOptionsButton = SmallButton(Options);
  FOptionsButton->setObjectName("Options");
  FOptionsButton->setPopupMode(QToolButton::InstantPopup);
  auto* Menu = new QMenu(FOptionsButton);
  FVerifyWrites = new QCheckBox(TrQ("Window", "Проверять запись чтением"));
  FVerifyWrites->setObjectName("VerifyWrites");
  FShowWriteChanges = new QCheckBox(TrQ("Window", "Показывать изменения перед записью"));
  FShowWriteChanges->setObjectName("ShowWriteChanges");
  auto* Limit = new TNumberBox<QSpinBox>;
  Limit->OnTyped = [Limit](double AValue) { // out of the limits: the nearest
    const double Taken = std::clamp(AValue, double(Limit->minimum()), double(Limit->maximum()));
    Limit->setValue(static_cast<int>(std::lround(Taken)));
  };
  Limit->OnRefused = [Limit](const QString& AText) {
    TQtMaskEdit::ShowErrorBox(*Limit, AText.toStdString());
  };
  FBackupLimit = Limit;
  FBackupLimit->setObjectName("BackupLimit");
  auto* LimitLabel = new QLabel(TrQ("Window", "Резервных копий на устройство"));
  LimitLabel->setBuddy(FBackupLimit);
  MenuRow(Menu, {FVerifyWrites});
  MenuRow(Menu, {FShowWriteChanges});
  MenuRow(Menu, {LimitLabel, FBackupLimit});
  Menu->addSeparator();
  Menu->addAction(AActions.SaveReport);
  FOptionsButton->setMenu(Menu);

  auto* Layout = new QHBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(4);
  QToolButton* Assistant = SmallButton(AActions.PortAssistant);
  Assistant->setObjectName("PortAssistantButton");
  FSearchBox = new QLineEdit;
  FSearchBox->setObjectName("FindSetting");
  FSearchBox->setPlaceholderText(TrQ("Window", "Найти настройку"));
  // The search box under the port's group: the ribbon has no room beside the groups at the
  // window's least width, and the pages keep enough height for it.
  auto* PortColumn = new QVBoxLayout;
  PortColumn->setSpacing(2);
  PortColumn->addWidget(RibbonGroup(TrQ("Window", "Порт устройства"), {{FPortBox, Assistant}}));
  PortColumn->addWidget(FSearchBox);
  Layout->addLayout(PortColumn);
  // A click does the action, the arrow beside it opens the menu (recent files, templates).
  FOpenButton = SmallButton(AActions.Open);
  FOpenButton->setObjectName("OpenButton");
  FOpenButton->setPopupMode(QToolButton::MenuButtonPopup);
  FOpenButton->setMenu(new QMenu(FOpenButton));
  FSaveAsButton = SmallButton(AActions.SaveAs);
  FSaveAsButton->setObjectName("SaveAsButton");
  FSaveAsButton->setPopupMode(QToolButton::MenuButtonPopup);
  FSaveAsButton->setMenu(new QMenu(FSaveAsButton));
  Layout->addWidget(
      RibbonGroup(TrQ("Window", "Конфигурация"),
                  {{FOpenButton, SmallButton(AActions.Save)},
                   {FSaveAsButton, SmallButton(AActions.Defaults)},
                   {SmallButton(AActions.LoadConfig), SmallButton(AActions.StoreConfig)},
                   {SmallButton(AActions.Restore), FOptionsButton}},
                  {IconButton(AActions.Undo), IconButton(AActions.Redo)}));
  Layout->addWidget(
      RibbonGroup(TrQ("Window", "Программное обеспечение устройства"),
                  {{SmallButton(AActions.ShowFirmwareInfo), SmallButton(AActions.StoreFirmware)},
                   {FFirmwareLabel, SmallButton(AActions.FirmwareSelect)}}));
  Layout->addStretch();
}

void TRibbon::SetFirmwareFile(const QString& APath, const QString& ANote) {
  FFirmwareName = QFileInfo(APath).fileName();
  FFirmwareLabel->setToolTip(ANote.isEmpty() ? APath : APath + "\n" + ANote);
  FFirmwareLabel->setEnabled(true);
  ShowFirmwareName();
}

void TRibbon::ShowFirmwareName() {
  const QFontMetrics Metrics = FFirmwareLabel->fontMetrics();
  FFirmwareLabel->setFixedWidth(std::max(Metrics.averageCharWidth() * kFirmwareNameChars,
                                         Metrics.horizontalAdvance(TrQ("Window", kNoFirmware)) +
                                             2 * FFirmwareLabel->margin() + 2));
  FFirmwareLabel->setText(
      Metrics.elidedText(FFirmwareName, Qt::ElideMiddle, FFirmwareLabel->width()));
}

void TRibbon::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange) ShowFirmwareName();
}

bool TRibbon::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The list is read anew whenever the user opens it.
  if (AWatched == FPortBox && AEvent->type() == QEvent::MouseButtonPress && FOnPortListOpening)
    FOnPortListOpening();
  return QWidget::eventFilter(AWatched, AEvent);
}

} // namespace Zelmar::Shell
