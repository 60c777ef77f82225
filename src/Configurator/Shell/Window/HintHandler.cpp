/*
 * Serves hints for the widgets of one window through an application-wide event filter. A tooltip
 * event gets the text HintAt builds: the widget's hint key, or for a table the text the page gives
 * for the point, looked up in the hints document and followed by a changed control's old value.
 * Entering a widget puts its key in the status panel. The constructor installs the filter and the
 * mouse's move callback, which hides a shown tooltip, and the destructor removes both.
 */
#include "Configurator/Shell/Window/HintHandler.h"

#include "Configurator/Core/Tr.h"
#include "Configurator/Shell/Controls/QtControl.h"
#include "Configurator/Shell/Controls/QtGrid.h"
#include "Configurator/Shell/Controls/QtTranslations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

namespace Zelmar::Shell {

namespace {

constexpr int kHintHideMs = 20000;

// A property of the widget or of the control it is part of (a spin box's line edit, a
// table's viewport).
QVariant OwnProperty(const QWidget* AWidget, const char* AName) {
  // Checks the widget, then its parents up to and including its window, never past it, so an inner
  // part such as a line edit takes the property of the control holding it.
  for (const QWidget* Widget = AWidget; Widget; Widget = Widget->parentWidget()) {
    const QVariant Value = Widget->property(AName);
    if (Value.isValid()) return Value;
    if (Widget->isWindow()) break;
  }
  return {};
}

// The value a changed setting or cell had before, as its hint adds it; empty when unchanged.
QString OldValueAt(const QWidget* AWidget, QPoint AScreenPoint) {
  const QVariant Own = OwnProperty(AWidget, kOldValueProperty);
  if (Own.isValid()) return Own.toString();
  // The first item view above the widget answers with the old value of the cell under the point,
  // mapped into its viewport's coordinates; a view's own property was already checked above.
  for (const QWidget* Widget = AWidget; Widget && !Widget->isWindow();
       Widget = Widget->parentWidget())
    if (const auto* View = qobject_cast<const QAbstractItemView*>(Widget))
      return View->indexAt(View->viewport()->mapFromGlobal(AScreenPoint))
          .data(kOldValueRole)
          .toString();
  return {};
}

} // namespace

THintHandler::THintHandler(QWidget* AWindow, THintsManager& AHints, TMouse& AMouse, QLabel* APanel,
                           TTableText ATableText)
    : QObject(AWindow), FWindow(AWindow), FHints(AHints), FMouse(AMouse), FPanel(APanel),
      FTableText(std::move(ATableText)) {
  qApp->installEventFilter(this);
  FMouse.OnMove = [this] { CancelHintOnMove(); };
}

THintHandler::~THintHandler() {
  qApp->removeEventFilter(this);
  FMouse.OnMove = nullptr;
}

void THintHandler::CancelHintOnMove() {
  const QPoint Position = FMouse.State().Position;
  // Only a move along both axes hides the hint and becomes the new reference: from (10,10) to
  // (30,10) the hint stays, to (30,12) it goes.
  if (Position.x() != FPrevMousePos.x() && Position.y() != FPrevMousePos.y()) {
    QToolTip::hideText();
    FPrevMousePos = Position;
  }
}

QString THintHandler::HintKeyOf(const QWidget* AWidget) {
  const QVariant Key = OwnProperty(AWidget, kHintKeyProperty);
  return Key.isValid() ? Key.toString() : AWidget->toolTip();
}

QString THintHandler::HintAt(QWidget* AWidget, QPoint AScreenPoint) const {
  QString Key = HintKeyOf(AWidget);
  const QVariant Grid = OwnProperty(AWidget, kGridHandleProperty);
  // The page is asked for a table's text only when the widget has no key of its own.
  if (Key.isEmpty() && Grid.isValid() && FTableText) Key = FTableText(Grid.toUInt(), AScreenPoint);
  QString Hint;
  if (!Key.isEmpty()) {
    // The hints are written in Russian; a key without a hint shows itself, as a caption.
    const QString Written = FHints.GetHint(Key);
    Hint = Written == Key ? TrShown(Key) : TrQ(kHintsContext, Written.toUtf8().constData());
  }
  const QString Old = OldValueAt(AWidget, AScreenPoint);
  if (Old.isEmpty()) return Hint;
  return Hint.isEmpty() ? Old : Hint + "\n" + Old;
}

bool THintHandler::eventFilter(QObject* AWatched, QEvent* AEvent) {
  auto* Widget = qobject_cast<QWidget*>(AWatched);
  // Events of other windows and of non-widget objects pass untouched.
  if (!Widget || Widget->window() != FWindow) return false;
  switch (AEvent->type()) {
  case QEvent::ToolTip: {
    auto* Help = static_cast<QHelpEvent*>(AEvent);
    const QString Text = HintAt(Widget, Help->globalPos());
    if (Text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(Help->globalPos(), Text, Widget, {}, kHintHideMs);
    // The event is consumed either way, so Qt never shows the widget's plain tooltip instead.
    return true;
  }
  case QEvent::Enter:
    FPanel->setText(TrShown(HintKeyOf(Widget)));
    break;
  default:
    break;
  }
  return false;
}

} // namespace Zelmar::Shell
