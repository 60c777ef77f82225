/*
 * Builds the ribbon as one row of framed groups, pushed to the left. Each group lays its items
 * side by side with a greyed, centred caption under them. Each button shows its action's icon
 * above the action's text. The port box's events are filtered, so that a mouse press on it first
 * runs the caller's callback, which can refill the list before it opens.
 */
#include "Configurator/Shell/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Zelmar::Shell {

namespace {

QToolButton* LargeButton(QAction* AAction) {
  auto* Button = new QToolButton;
  Button->setDefaultAction(AAction);
  Button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  Button->setIconSize({32, 32});
  Button->setAutoRaise(true);
  // The width is at least the text's advance plus 12 pixels, so that a long action text under the
  // icon is not cut off.
  Button->setMinimumWidth(Button->fontMetrics().horizontalAdvance(AAction->text()) + 12);
  return Button;
}

// A ribbon group: its items above, its caption below.
QWidget* RibbonGroup(const QString& ACaption, std::initializer_list<QWidget*> AItems) {
  auto* Group = new QFrame;
  Group->setFrameShape(QFrame::StyledPanel);
  auto* Layout = new QVBoxLayout(Group);
  Layout->setContentsMargins(4, 2, 4, 2);
  auto* Items = new QHBoxLayout;
  for (QWidget* Item : AItems)
    Items->addWidget(Item);
  Layout->addLayout(Items, 1);
  auto* Caption = new QLabel(ACaption);
  Caption->setAlignment(Qt::AlignCenter);
  // The caption is disabled only so that it is drawn in the style's colour for disabled text.
  Caption->setEnabled(false);
  Layout->addWidget(Caption);
  return Group;
}

} // namespace

TRibbon::TRibbon(const TRibbonActions& AActions, std::function<void()> AOnPortListOpening)
    : FOnPortListOpening(std::move(AOnPortListOpening)) {
  FPortBox = new QComboBox;
  FPortBox->setEditable(false);
  FPortBox->setMinimumWidth(140);
  FPortBox->setToolTip("Порт");
  // This routes the box's events through eventFilter below, which is where the list-opening
  // callback is run.
  FPortBox->installEventFilter(this);
  FFirmwareLabel = new QLabel("Файл прошивки не выбран");
  FFirmwareLabel->setEnabled(false);
  FFirmwareLabel->setToolTip("Имя файла прошивки");

  auto* Layout = new QHBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->addWidget(RibbonGroup("Порт устройства", {FPortBox}));
  Layout->addWidget(RibbonGroup(
      "Конфигурация", {LargeButton(AActions.Open), LargeButton(AActions.Save),
                       LargeButton(AActions.SaveAs), LargeButton(AActions.Defaults),
                       LargeButton(AActions.LoadConfig), LargeButton(AActions.StoreConfig)}));
  Layout->addWidget(
      RibbonGroup("Программное обеспечение устройства",
                  {LargeButton(AActions.ShowFirmwareInfo), FFirmwareLabel,
                   LargeButton(AActions.FirmwareSelect), LargeButton(AActions.StoreFirmware)}));
  // The stretch takes the spare width, so the groups keep their own widths and stay on the left.
  Layout->addStretch();
}

bool TRibbon::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The list is read anew whenever the user opens it.
  if (AWatched == FPortBox && AEvent->type() == QEvent::MouseButtonPress && FOnPortListOpening)
    FOnPortListOpening();
  // The event is always passed on afterwards, so the same press still opens the list, now
  // refilled.
  return QWidget::eventFilter(AWatched, AEvent);
}

} // namespace Zelmar::Shell
