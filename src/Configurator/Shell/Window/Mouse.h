#pragma once
// The mouse tracker: watches every mouse event of the window's thread (an application event
// filter, which never holds an event back), keeps the last mouse state and raises the event that
// matches it. The window uses the moves to cancel a hint and the state to find what lies under
// the pointer.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace Zelmar::Shell {

enum class TMouseAction : std::uint8_t {
  maUnknown,
  maMove,
  maLeave,
  maWheelUp,
  maWheelDown,
  maLeftDoubleClick,
  maLeftDown,
  maRigthDoubleClick,
  maRigthDown,
  maMiddleDoubleClick,
  maMiddleClick,
  maNonclientMove,
  maNonclientLeave,
  maNonclientLeftDoubleClick,
  maNonclientLeftDown,
  maNonclientRigthDoubleClick,
  maNonclientRigthDown,
  maNonclientMiddleDoubleClick,
  maNonclientMiddleDown,
};
using enum TMouseAction;

struct TMouseState {
  TMouseAction Action = maUnknown;
  QPoint Position; // screen co-ordinates
  QPointer<QWidget> ReceiveWindow;
  bool MiddleButtonPressed = false;
};

class TMouse : public QObject {
  Q_OBJECT
public:
  TMouse();
  ~TMouse() override;

  TMouseState State() const { return FState; }

  using TEvent = std::function<void()>;
  TEvent OnMove, OnLeave, OnWheelUp, OnWheelWown, OnLeftDoubleClick, OnLeftDown, OnRigthDoubleClick,
      OnRigthDown, OnMiddleDoubleClick, OnMiddleClick, OnNonclientMove, OnNonclientLeftDoubleClick,
      OnNonclientLeftDown, OnNonclientRigthDoubleClick, OnNonclientRigthDown,
      OnNonclientMiddleDoubleClick, OnNonclientMiddleDown, OnNonclientLeave;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // Records the event; false for one that is no mouse event.
  bool Record(QWidget& AReceiver, QEvent& AEvent);
  void Raise();

  TMouseState FState;
};

} // namespace Zelmar::Shell
