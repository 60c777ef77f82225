#include "Hardware/Utils/TransferOperation.h"

#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/Tracer.h"

#include <cstdio>
#include <cstdlib>

namespace Zelmar {

TTransferOperation::TTransferOperation(TChannel* AChannel) : FChannel(AChannel) {}

TTransferOperation::~TTransferOperation() {
  try {
    SetActive(false);
  } catch (const std::runtime_error&) {
    // The queue failed to let it go (and told its channel); it is not queued any more.
    TTracer::GetInstance().TraceException("[TTransferOperation].[Destroy] exception");
  } catch (const std::logic_error& E) {
    // Destroyed inside a notice, under the queue's lock: the queue still holds it, and going
    // on would free what it uses.
    TTracer::GetInstance().TraceException("[TTransferOperation].[Destroy] exception");
    std::fprintf(stderr, "%s\n", E.what());
    std::abort();
  }
  // Destroyed inside its own completion (another thread's, started again meanwhile, ends
  // first): the queue must not touch it afterwards.
  if (FCompletingThread.load() != 0)
    if (TOperationQueue* Queue = FCompletingQueue.load()) {
      Queue->AwaitCompletion(this);
      Queue->ForgetCompleting(this);
    }
  FOwnBuffer.clear();
}

void TTransferOperation::CheckInactive() const {
  if (Active()) throw TRuntimeError("Cannot change property of active operation");
}

void TTransferOperation::SetActive(bool AValue) {
  // Started again while its completion still runs elsewhere (an owner told of the end from
  // inside it): it starts once that completion has returned.
  if (AValue && !FActive.load())
    if (const TThreadId Completing = FCompletingThread.load();
        Completing != 0 && Completing != CurrentThreadId())
      if (TOperationQueue* Queue = FCompletingQueue.load()) Queue->AwaitCompletion(this);
  if (AValue == Active()) return;
  if (!AValue) {
    if (TOperationQueue* Queue = FChannel ? FChannel->OperationQueue(FKind) : nullptr)
      Queue->CancelOperation(this);
    return;
  }
  if (FSize <= 0 || FBuffer == nullptr)
    throw TRuntimeError("Specify size and buffer for operation. Cannot perform operation.");
  if (FChannel == nullptr)
    throw TRuntimeError("Specify channel for operation. Cannot perform operation.");
  TOperationQueue* Queue = FChannel->OperationQueue(FKind);
  if (!FChannel->Active() || Queue == nullptr)
    throw TRuntimeError("Channel is not active. Cannot perform operation.");
  FTransferredSize.store(0);
  Queue->AddOperation(this);
}

void TTransferOperation::SetSize(std::int32_t AValue) {
  CheckInactive();
  FSize = AValue;
  if (FSelfAllocated) {
    FOwnBuffer.resize(AValue > 0 ? static_cast<std::size_t>(AValue) : 0);
    FBuffer = FOwnBuffer.empty() ? nullptr : FOwnBuffer.data();
  }
}

void TTransferOperation::SetBuffer(std::uint8_t* AValue) {
  CheckInactive();
  if (AValue == FBuffer) return;
  if (FSelfAllocated) SetSelfAllocated(false);
  FBuffer = AValue;
}

void TTransferOperation::SetSelfAllocated(bool AValue) {
  CheckInactive();
  if (AValue == FSelfAllocated) return;
  SetSize(0);
  FOwnBuffer.clear();
  FOwnBuffer.shrink_to_fit();
  FBuffer = nullptr;
  FSelfAllocated = AValue;
}

void TTransferOperation::SetChannel(TChannel* AValue) {
  CheckInactive();
  FChannel = AValue;
}

void TTransferOperation::SetKind(TOperationKind AValue) {
  CheckInactive();
  FKind = AValue;
}

void TTransferOperation::SetTimeout(std::int32_t AValue) {
  CheckInactive();
  if (AValue >= 0) FTimeout = AValue;
}

void TTransferOperation::SetAutoTimeout(bool AValue) {
  CheckInactive();
  FAutoTimeout = AValue;
}

void TTransferOperation::SetFreeOnComplete(bool AValue) {
  CheckInactive();
  FFreeOnComplete = AValue;
}

void TTransferOperation::SetOnStart(TOperationNotificationEvent AEvent) {
  CheckInactive();
  FOnStart = std::move(AEvent);
}

void TTransferOperation::SetOnTransferred(TOperationTransferEvent AEvent) {
  CheckInactive();
  FOnTransferred = std::move(AEvent);
}

void TTransferOperation::SetOnComplete(TOperationNotificationEvent AEvent) {
  CheckInactive();
  FOnComplete = std::move(AEvent);
}

} // namespace Zelmar
