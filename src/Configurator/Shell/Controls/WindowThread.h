#pragma once
// Hands device notifications from framework threads to the window's thread and waits until they
// have run there, since their data is valid only while they run. On the window's own thread the
// work runs at once (a blocking call to one's own thread would never return).
//
// Once closed (the window is going), no work runs any more; notifications already on their way
// are let through as nothing, so that their threads go on and the connection can end them.

#include <QObject>

#include <functional>
#include <mutex>

namespace Zelmar::Shell {

class TWindowThread : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  // Runs AWork on this object's thread (from any thread) and returns when it has run or was
  // dropped because the window closed.
  void Send(std::function<void()> AWork);
  // Queues AWork for this object's thread and returns at once: for notifications whose sender
  // may hold a lock the window's thread needs (a lost line, an unasked debug text arrive under
  // the packet registry's lock), and whose data the work carries along.
  void Post(std::function<void()> AWork);
  // From this object's thread: no work runs from now on; returns once no sender waits.
  void Close();
  bool Open() const;

private:
  mutable std::mutex FGuard;
  bool FOpen = true; // guarded
  int FInFlight = 0; // guarded: senders waiting in a blocking call
};

} // namespace Zelmar::Shell
