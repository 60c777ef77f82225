#include "Hardware/Utils/ThreadFactory.h"

#include "Hardware/Utils/Tracer.h"

#include <cerrno>
#include <future>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace Zelmar {

namespace {
constexpr std::size_t kSystemThreadNameLength = 15; // the kernel's limit, without the NUL
} // namespace

TThreadFactory& TThreadFactory::GetInstance() {
  // A function-local static is created once under concurrent first use, and a failed creation
  // lets the next caller try again; never destroyed, so no exit-time destructor races a worker.
  static TThreadFactory* const Instance = new TThreadFactory();
  return *Instance;
}

TThreadHandle TThreadFactory::CreateThread(const std::string& AName,
                                           TThreadExecutionRoutine AExecutionRoutine,
                                           void* AParameter, TThreadId& AThreadId) {
  std::promise<TThreadHandle> Started;
  auto Running = Started.get_future();
  try {
    std::thread Thread(
        [this, AName, Routine = std::move(AExecutionRoutine), AParameter, &Started]() {
          ::pthread_setname_np(::pthread_self(), AName.substr(0, kSystemThreadNameLength).c_str());
          const TThreadId Id = CurrentThreadId();
          {
            std::lock_guard Lock(FThreadNameMapGuard);
            FThreadNameMap[Id] = AName;
          }
          Started.set_value(TThreadContext::Current()); // the creator's promise is gone after this
          try {
            Routine(AParameter);
          } catch (...) {
            TTracer::GetInstance().TraceException("[TThreadFactory] exception in thread " + AName);
          }
          std::lock_guard Lock(FThreadNameMapGuard);
          FThreadNameMap.erase(Id);
        });
    Thread.detach();
  } catch (const std::system_error& E) {
    errno = E.code().value();
    return nullptr;
  }
  TThreadHandle Handle = Running.get();
  AThreadId = Handle->Id();
  return Handle;
}

std::string TThreadFactory::GetThreadName(TThreadId AThreadId) const {
  std::lock_guard Lock(FThreadNameMapGuard);
  const auto Found = FThreadNameMap.find(AThreadId);
  return Found == FThreadNameMap.end() ? std::string() : Found->second;
}

} // namespace Zelmar
