/*
 * Runs work on this object's thread from any thread until Close. Send waits for the work to
 * finish, or runs it at once when already on this thread, while Post queues it and returns
 * immediately. FInFlight counts the senders still blocked, so that Close can deliver their queued
 * calls before returning.
 */
#include "Configurator/Shell/WindowThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace Zelmar::Shell {

bool TWindowThread::Open() const {
  std::lock_guard Lock(FGuard);
  return FOpen;
}

void TWindowThread::Send(std::function<void()> AWork) {
  if (QThread::currentThread() == thread()) {
    if (Open()) AWork();
    return;
  }
  {
    std::lock_guard Lock(FGuard);
    if (!FOpen) return;
    ++FInFlight;
  }
  QMetaObject::invokeMethod(
      this,
      [this, &AWork] {
        if (Open()) AWork();
      },
      Qt::BlockingQueuedConnection);
  std::lock_guard Lock(FGuard);
  --FInFlight;
}

void TWindowThread::Post(std::function<void()> AWork) {
  QMetaObject::invokeMethod(
      this,
      [this, Work = std::move(AWork)] {
        if (Open()) Work();
      },
      Qt::QueuedConnection);
}

void TWindowThread::Close() {
  {
    std::lock_guard Lock(FGuard);
    FOpen = false;
  }
  // Let every waiting sender through: its work finds the window closed and does nothing.
  for (;;) {
    {
      std::lock_guard Lock(FGuard);
      if (FInFlight == 0) return;
    }
    // Delivers the queued calls of blocked senders. Their work finds FOpen false, skips itself,
    // and lets those senders return.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QThread::yieldCurrentThread();
  }
}

} // namespace Zelmar::Shell
