#include "Configurator/Shell/Controls/WindowThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <memory>

// Qt hands the call over and back through futexes the thread sanitizer cannot see; tell it.
#if defined(__SANITIZE_THREAD__)
#define ZELMAR_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZELMAR_TSAN 1
#endif
#endif
#ifdef ZELMAR_TSAN
extern "C" void __tsan_acquire(void* AAddress);
extern "C" void __tsan_release(void* AAddress);
#define HANDOVER_RELEASE(A) __tsan_release(A)
#define HANDOVER_ACQUIRE(A) __tsan_acquire(A)
#else
#define HANDOVER_RELEASE(A) (void)(A)
#define HANDOVER_ACQUIRE(A) (void)(A)
#endif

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
  HANDOVER_RELEASE(&AWork);
  QMetaObject::invokeMethod(
      this,
      [this, &AWork] {
        HANDOVER_ACQUIRE(&AWork);
        if (Open()) AWork();
        HANDOVER_RELEASE(&AWork);
      },
      Qt::BlockingQueuedConnection);
  HANDOVER_ACQUIRE(&AWork);
  std::lock_guard Lock(FGuard);
  --FInFlight;
}

void TWindowThread::Post(std::function<void()> AWork) {
  // Freed with the call, run or not (calls still queued when the window goes are dropped).
  auto Work = std::make_shared<std::function<void()>>(std::move(AWork));
  HANDOVER_RELEASE(Work.get());
  QMetaObject::invokeMethod(
      this,
      [this, Work] {
        HANDOVER_ACQUIRE(Work.get());
        if (Open()) (*Work)();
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
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QThread::yieldCurrentThread();
  }
}

} // namespace Zelmar::Shell
