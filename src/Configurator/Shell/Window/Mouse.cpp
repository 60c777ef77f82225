/*
 * Watches every mouse event of the application through an application-wide event filter and keeps
 * the last one as a TMouseState. eventFilter hands each widget's event to Record, which turns the
 * Qt event into one TMouseAction plus position and receiver. When Record takes the event, Raise
 * calls the handler that matches the action. Handlers therefore run from inside Qt's event
 * delivery, before the receiving widget sees the event, and the event always goes on to that
 * widget afterwards.
 */
#include "Configurator/Shell/Window/Mouse.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace Zelmar::Shell {

namespace {

// One wheel notch as Qt reports it in angleDelta.
constexpr int kWheelNotch = 120;

// Maps a press or double-click to an action by button and by client or nonclient area. Any button
// other than left, right or middle gives maUnknown, for which Raise calls nothing.
TMouseAction ButtonAction(Qt::MouseButton AButton, bool ADouble, bool ANonclient) {
  switch (AButton) {
  case Qt::LeftButton:
    return ANonclient ? (ADouble ? maNonclientLeftDoubleClick : maNonclientLeftDown)
                      : (ADouble ? maLeftDoubleClick : maLeftDown);
  case Qt::RightButton:
    return ANonclient ? (ADouble ? maNonclientRigthDoubleClick : maNonclientRigthDown)
                      : (ADouble ? maRigthDoubleClick : maRigthDown);
  case Qt::MiddleButton:
    return ANonclient ? (ADouble ? maNonclientMiddleDoubleClick : maNonclientMiddleDown)
                      : maMiddleDoubleClick;
  default:
    return maUnknown;
  }
}

} // namespace

// The filter is installed on the application object, so that object must exist before the tracker
// is built and must outlive it.
TMouse::TMouse() { QCoreApplication::instance()->installEventFilter(this); }

TMouse::~TMouse() { QCoreApplication::instance()->removeEventFilter(this); }

bool TMouse::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Only events whose receiver is a QWidget are recorded, so events sent to other objects change
  // nothing.
  if (auto* Receiver = qobject_cast<QWidget*>(AWatched); Receiver && Record(*Receiver, *AEvent))
    Raise();
  return false; // watched, never held back
}

bool TMouse::Record(QWidget& AReceiver, QEvent& AEvent) {
  const QEvent::Type Type = AEvent.type();
  const bool Nonclient = Type == QEvent::NonClientAreaMouseMove ||
                         Type == QEvent::NonClientAreaMouseButtonPress ||
                         Type == QEvent::NonClientAreaMouseButtonDblClick ||
                         Type == QEvent::NonClientAreaMouseButtonRelease;
  switch (Type) {
  case QEvent::MouseMove:
  case QEvent::NonClientAreaMouseMove:
  case QEvent::MouseButtonPress:
  case QEvent::NonClientAreaMouseButtonPress:
  case QEvent::MouseButtonDblClick:
  case QEvent::NonClientAreaMouseButtonDblClick:
  case QEvent::MouseButtonRelease:
  case QEvent::NonClientAreaMouseButtonRelease: {
    const auto& Mouse = static_cast<const QMouseEvent&>(AEvent);
    // Global screen co-ordinates, so the position does not depend on which widget received the
    // event.
    FState.Position = Mouse.globalPosition().toPoint();
    FState.ReceiveWindow = &AReceiver;
    if (Type == QEvent::MouseMove || Type == QEvent::NonClientAreaMouseMove) {
      FState.Action = Nonclient ? maNonclientMove : maMove;
    } else if (Type == QEvent::MouseButtonRelease ||
               Type == QEvent::NonClientAreaMouseButtonRelease) {
      // Letting go leaves the action as it was, but for the middle button, which clicks.
      if (Mouse.button() == Qt::MiddleButton && !Nonclient) {
        FState.Action = maMiddleClick;
        FState.MiddleButtonPressed = false;
      }
    } else if (Mouse.button() == Qt::MiddleButton && !Nonclient &&
               Type == QEvent::MouseButtonPress) {
      FState.MiddleButtonPressed = true; // the click comes with the release
    } else {
      // Presses and double-clicks of any button take this branch, except a client-area middle
      // press. A nonclient middle press or double-click also lands here.
      FState.Action = ButtonAction(Mouse.button(),
                                   Type == QEvent::MouseButtonDblClick ||
                                       Type == QEvent::NonClientAreaMouseButtonDblClick,
                                   Nonclient);
    }
    // Every mouse event returns true, including a release that left the action unchanged. Raise
    // then calls that earlier action's handler again, so a left release repeats OnLeftDown.
    return true;
  }
  case QEvent::Wheel: {
    const auto& Wheel = static_cast<const QWheelEvent&>(AEvent);
    FState.Position = Wheel.globalPosition().toPoint();
    FState.ReceiveWindow = &AReceiver;
    // Only a vertical delta of exactly +120 counts as up. Any other value, including 240 from a
    // fast turn or 0 from a purely horizontal turn, counts as down.
    FState.Action = Wheel.angleDelta().y() == kWheelNotch ? maWheelUp : maWheelDown;
    return true;
  }
  case QEvent::Leave:
    FState.ReceiveWindow = &AReceiver;
    FState.Action = maLeave;
    return true;
  default:
    return false;
  }
}

void TMouse::Raise() {
  // Indexed by the action's numeric value, so this list must follow the enum's order entry for
  // entry. Index 0 (maUnknown) is null, so an unknown action raises nothing.
  TEvent* const Events[] = {nullptr,
                            &OnMove,
                            &OnLeave,
                            &OnWheelUp,
                            &OnWheelWown,
                            &OnLeftDoubleClick,
                            &OnLeftDown,
                            &OnRigthDoubleClick,
                            &OnRigthDown,
                            &OnMiddleDoubleClick,
                            &OnMiddleClick,
                            &OnNonclientMove,
                            &OnNonclientLeave,
                            &OnNonclientLeftDoubleClick,
                            &OnNonclientLeftDown,
                            &OnNonclientRigthDoubleClick,
                            &OnNonclientRigthDown,
                            &OnNonclientMiddleDoubleClick,
                            &OnNonclientMiddleDown};
  // Nothing runs when the slot is null or when no handler is assigned to it.
  if (TEvent* Event = Events[static_cast<std::size_t>(FState.Action)]; Event && *Event) (*Event)();
}

} // namespace Zelmar::Shell
