#include "Hardware/Utils/Channel.h"
#include "Hardware/Utils/OperationQueue.h"
#include "Hardware/Utils/RuntimeError.h"
#include "Hardware/Utils/TransferOperation.h"
#include "Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zelmar {
namespace {

// A transport in memory. Reads take bytes from Source, writes append to Sink, at most Chunk
// bytes a time. At once: each chunk completes when started; otherwise it stays pending until
// the test completes it.
class TFakeQueue : public TOperationQueue {
public:
  TFakeQueue(TChannel& AChannel, TOperationKind AKind) : TOperationQueue(AChannel), FKind(AKind) {}
  ~TFakeQueue() override { Finalize(); }

  std::mutex Guard;
  std::deque<std::uint8_t> Source; // guarded
  std::string Sink;                // guarded
  std::vector<int> Chunks;         // guarded: sizes started
  std::atomic<int> Resets = 0;
  std::atomic<int> Chunk = 4096;
  std::atomic<bool> AtOnce = true;

  // A read that found nothing waits for the transport to tell it bytes have come.
  void Feed(const std::string& ABytes) {
    {
      std::lock_guard Lock(Guard);
      Source.insert(Source.end(), ABytes.begin(), ABytes.end());
    }
    if (FWaitingForBytes.exchange(false)) TransferCompleted();
  }
  // Completes the pending chunk with all its bytes; false when none is pending.
  bool CompletePending() {
    {
      std::lock_guard Lock(Guard);
      if (FPending == nullptr) return false;
      Move(FPending, FPendingSize);
      FPending = nullptr;
    }
    TransferCompleted();
    return true;
  }
  bool HasPending() {
    std::lock_guard Lock(Guard);
    return FPending != nullptr;
  }
  std::vector<int> StartedChunks() {
    std::lock_guard Lock(Guard);
    return Chunks;
  }
  std::string Written() {
    std::lock_guard Lock(Guard);
    return Sink;
  }

protected:
  std::int32_t GetAvailableSize(TTransferOperation&) override {
    std::lock_guard Lock(Guard);
    FMoved = 0;
    if (FKind == okWrite) return Chunk;
    if (!AtOnce) return 1;
    const auto Waiting = static_cast<std::int32_t>(std::min<std::size_t>(Source.size(), Chunk));
    if (Waiting == 0) FWaitingForBytes = true;
    return Waiting;
  }
  bool StartTransfer(TTransferOperation&, std::uint8_t* ABuffer, std::int32_t& ASize) override {
    std::lock_guard Lock(Guard);
    Chunks.push_back(ASize);
    if (!AtOnce) {
      FPending = ABuffer;
      FPendingSize = ASize;
      return false;
    }
    Move(ABuffer, ASize);
    return true;
  }
  std::int32_t GetTransferredSize() override { return FMoved; }
  void ResetTransfer() override {
    TOperationQueue::ResetTransfer();
    ++Resets;
    std::lock_guard Lock(Guard);
    FPending = nullptr;
  }

private:
  void Move(std::uint8_t* ABuffer, std::int32_t ASize) {
    if (FKind == okWrite) {
      Sink.append(reinterpret_cast<const char*>(ABuffer), static_cast<std::size_t>(ASize));
    } else {
      for (std::int32_t I = 0; I < ASize; ++I) {
        ABuffer[I] = Source.front();
        Source.pop_front();
      }
    }
    FMoved = ASize;
  }

  TOperationKind FKind;
  std::uint8_t* FPending = nullptr; // guarded
  std::int32_t FPendingSize = 0;    // guarded
  std::atomic<std::int32_t> FMoved = 0;
  std::atomic<bool> FWaitingForBytes = false;
};

class TFakeChannel : public TChannel {
public:
  TFakeChannel() {
    SetBandwidth(1920);
    SetOperationQueue(okRead, std::make_unique<TFakeQueue>(*this, okRead));
    SetOperationQueue(okWrite, std::make_unique<TFakeQueue>(*this, okWrite));
  }
  ~TFakeChannel() override { SetActive(false); }
  TFakeQueue& Queue(TOperationKind AKind) {
    return static_cast<TFakeQueue&>(*OperationQueue(AKind));
  }
  int Opens = 0, Closes = 0;

protected:
  void Open() override {
    ++Opens;
    OperationQueue(okRead)->Open();
    OperationQueue(okWrite)->Open();
  }
  void Close() override {
    ++Closes;
    OperationQueue(okRead)->Close();
    OperationQueue(okWrite)->Close();
  }
};

// An operation whose completion the test can await.
struct TAwaited {
  std::unique_ptr<TTransferOperation> Operation;
  TEvent Completed{true};
  std::string Bytes;
  TAwaited(TChannel& AChannel, TOperationKind AKind, const std::string& ABytes) : Bytes(ABytes) {
    Operation = AChannel.CreateOperation();
    Operation->SetKind(AKind);
    Operation->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
    Operation->SetSize(static_cast<std::int32_t>(Bytes.size()));
    Operation->SetOnComplete([this](TTransferOperation&) { Completed.Set(); });
    // No time-out unless a test sets one: a pending chunk waits for the test however busy the
    // machine is (the line's own would end it after 2 ms).
    Operation->SetAutoTimeout(false);
  }
  void Await(const std::string& AWhat) { Zelmar::Await(Completed, AWhat); }
};

// An active fake channel; Writes gives its write queue, pending or at once.
class OperationQueueTest : public testing::Test {
protected:
  OperationQueueTest() { Channel.SetActive(true); }
  TFakeQueue& Writes(bool AAtOnce) {
    TFakeQueue& Queue = Channel.Queue(okWrite);
    Queue.AtOnce = AAtOnce;
    return Queue;
  }
  TFakeChannel Channel;
};

TEST(Channel, TimeoutIsTheTransferTimePlusLatencyAndAFifth) {
  struct TCase {
    std::int32_t Bandwidth, Latence, Size, Timeout;
  };
  const TCase Cases[] = {
      {1920, 0, 0, 0},       {1920, 0, 10, 6},     {1920, 0, 1, 0},
      {11520, 0, 4096, 426}, {1920, 100, 10, 126},
  };
  TFakeChannel Channel;
  for (const TCase& Case : Cases) {
    Channel.SetBandwidth(Case.Bandwidth);
    Channel.SetLatence(Case.Latence);
    EXPECT_EQ(Channel.GetTimeout(Case.Size), Case.Timeout) << Case.Bandwidth << "/" << Case.Size;
  }
}

TEST(Channel, ActivationOpensAndTellsAndDeactivationTellsAndCloses) {
  TFakeChannel Channel;
  std::vector<std::string> Log;
  Channel.SetOnAfterConnected(
      [&](TChannel& A) { Log.push_back(A.Active() ? "after:on" : "after:off"); });
  Channel.SetOnBeforeDisconnected(
      [&](TChannel& A) { Log.push_back(A.Active() ? "before:on" : "before:off"); });
  Channel.SetActive(true);
  Channel.SetActive(true);
  Channel.SetActive(false);
  EXPECT_EQ(Log, (std::vector<std::string>{"after:on", "before:on"}));
  EXPECT_EQ(Channel.Opens, 1);
  EXPECT_EQ(Channel.Closes, 1);
}

TEST(TransferOperation, ActivationChecksAndPropertiesFrozenWhileActive) {
  TFakeChannel Channel;
  Channel.Queue(okRead).AtOnce = false; // the read stays in transfer
  TTransferOperation Operation;
  std::uint8_t Buffer[4];
  EXPECT_EQ(ErrorMessage([&] { Operation.SetActive(true); }),
            "Specify size and buffer for operation. Cannot perform operation.");
  Operation.SetBuffer(Buffer);
  Operation.SetSize(4);
  EXPECT_EQ(ErrorMessage([&] { Operation.SetActive(true); }),
            "Specify channel for operation. Cannot perform operation.");
  Operation.SetChannel(&Channel);
  EXPECT_EQ(ErrorMessage([&] { Operation.SetActive(true); }),
            "Channel is not active. Cannot perform operation.");
  EXPECT_FALSE(Operation.Active());
  Channel.SetActive(true);
  Operation.SetActive(true);
  const std::string Frozen = "Cannot change property of active operation";
  EXPECT_EQ(ErrorMessage([&] { Operation.SetKind(okWrite); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Operation.SetSize(2); }), Frozen);
  EXPECT_EQ(ErrorMessage([&] { Operation.SetTimeout(5); }), Frozen);
  Operation.SetData(&Buffer); // the owner's, always
  Operation.SetActive(false);
  EXPECT_EQ(Operation.State(), osComplete);
  EXPECT_FALSE(Operation.Succeeded());
  Operation.SetTimeout(-3);
  EXPECT_EQ(Operation.Timeout(), 0);
  // An own buffer: resized with Size, dropped when the flag changes or another buffer is set.
  Operation.SetSelfAllocated(true);
  EXPECT_EQ(Operation.Size(), 0);
  Operation.SetSize(6);
  ASSERT_NE(Operation.Buffer(), nullptr);
  Operation.Buffer()[5] = 42;
  Operation.SetSize(8);
  EXPECT_EQ(Operation.Buffer()[5], 42);
  Operation.SetBuffer(Buffer);
  EXPECT_FALSE(Operation.SelfAllocated());
  EXPECT_EQ(Operation.Buffer(), Buffer);
}

TEST_F(OperationQueueTest, WritesGoOutInActivationOrderAndInChunks) {
  TFakeQueue& Queue = Writes(true);
  Queue.Chunk = 4;
  TAwaited First(Channel, okWrite, "0123456789"), Second(Channel, okWrite, "abcdef");
  First.Operation->SetActive(true);
  Second.Operation->SetActive(true);
  First.Await("the first write");
  Second.Await("the second write");
  EXPECT_EQ(Queue.Written(), "0123456789abcdef");
  EXPECT_EQ(Queue.StartedChunks(), (std::vector<int>{4, 4, 2, 4, 2}));
  EXPECT_TRUE(First.Operation->Succeeded());
  EXPECT_TRUE(Second.Operation->Succeeded());
}

// A reader that always starts over keeps its operation, also when a chunk fills its buffer
// exactly; the read queued behind it never starts.
TEST(OperationQueue, AnEndlessReaderSurvivesAChunkThatFillsItsBuffer) {
  TFakeChannel Channel;
  Channel.SetActive(true);
  TFakeQueue& Queue = Channel.Queue(okRead);
  TAwaited Endless(Channel, okRead, std::string(8, '\0'));
  std::mutex Guard;
  std::string Received;
  TEvent Got(false);
  Endless.Operation->SetOnTransferred([&](TTransferOperation& A, bool& AReset) {
    std::lock_guard Lock(Guard);
    Received.append(reinterpret_cast<const char*>(A.Buffer()),
                    static_cast<std::size_t>(A.TransferredSize()));
    AReset = true;
    Got.Set();
  });
  std::atomic<bool> Started = false;
  TAwaited Behind(Channel, okRead, std::string(2, '\0'));
  Behind.Operation->SetOnStart([&](TTransferOperation&) { Started = true; });
  Queue.Feed("ABCDEFGH"); // exactly the buffer
  Endless.Operation->SetActive(true);
  Behind.Operation->SetActive(true);
  Await(Got, "the first chunk");
  Queue.Feed("xyz");
  AwaitTrue(
      [&] {
        std::lock_guard Lock(Guard);
        return Received.size() == 11;
      },
      "the later bytes");
  EXPECT_EQ(Received, "ABCDEFGHxyz");
  EXPECT_TRUE(Endless.Operation->Active());
  EXPECT_FALSE(Started);
  Channel.SetActive(false);
  EXPECT_FALSE(Endless.Operation->Active());
  EXPECT_FALSE(Behind.Operation->Active());
}

TEST_F(OperationQueueTest, ATimeOutCompletesOnlyTheHeadAndStartsTheNext) {
  TFakeQueue& Queue = Writes(false);
  TAwaited Slow(Channel, okWrite, "slow"), Next(Channel, okWrite, "next");
  Slow.Operation->SetAutoTimeout(false);
  Slow.Operation->SetTimeout(20);
  std::atomic<bool> NextStarted = false;
  Next.Operation->SetOnStart([&](TTransferOperation&) { NextStarted = true; });
  Slow.Operation->SetActive(true);
  Next.Operation->SetActive(true);
  Slow.Await("the time-out");
  EXPECT_FALSE(Slow.Operation->Succeeded());
  EXPECT_GE(Queue.Resets, 1);
  AwaitTrue([&] { return NextStarted.load() && Queue.HasPending(); }, "the next write to start");
  EXPECT_TRUE(Queue.CompletePending());
  Next.Await("the next write");
  EXPECT_TRUE(Next.Operation->Succeeded());
  EXPECT_EQ(Queue.Written(), "next");
}

// A chunk completing just as its time-out falls due: the time-out ends that operation or
// none, never the next one (armed for an hour).
TEST_F(OperationQueueTest, StressALateTimeOutNeverEndsTheNextOperation) {
  TFakeQueue& Queue = Writes(false);
  for (int Round = 0; Round < 300; ++Round) {
    TAwaited Racing(Channel, okWrite, "r"), Next(Channel, okWrite, "n");
    Racing.Operation->SetAutoTimeout(false);
    Racing.Operation->SetTimeout(1);
    Next.Operation->SetAutoTimeout(false);
    Next.Operation->SetTimeout(3'600'000);
    Racing.Operation->SetActive(true);
    Next.Operation->SetActive(true);
    AwaitTrue([&] { return Queue.HasPending() || !Racing.Operation->Active(); }, "the race");
    Queue.CompletePending(); // maybe Racing's, maybe already Next's
    Racing.Await("the racing write");
    AwaitTrue([&] { return Queue.HasPending() || !Next.Operation->Active(); }, "the next write");
    Queue.CompletePending();
    Next.Await("the next write");
    ASSERT_TRUE(Next.Operation->Succeeded()) << Round;
  }
}

TEST_F(OperationQueueTest, CancellingTheOperationInTransferStartsTheNext) {
  TFakeQueue& Queue = Writes(false);
  TAwaited First(Channel, okWrite, "first"), Second(Channel, okWrite, "second");
  First.Operation->SetActive(true);
  Second.Operation->SetActive(true);
  AwaitTrue([&] { return Queue.HasPending(); }, "the first write to start");
  First.Operation->SetActive(false);
  EXPECT_TRUE(First.Completed.IsSet()); // completed on this thread
  EXPECT_FALSE(First.Operation->Succeeded());
  EXPECT_EQ(Queue.Resets, 1);
  AwaitTrue([&] { return Queue.HasPending(); }, "the second write to start");
  Queue.CompletePending();
  Second.Await("the second write");
  EXPECT_EQ(Queue.Written(), "second");
}

TEST(OperationQueue, ClosingCompletesEveryQueuedOperationUnsucceeded) {
  std::atomic<int> Freed = 0;
  struct TWatched : TTransferOperation {
    using TTransferOperation::TTransferOperation;
    std::atomic<int>* Freed = nullptr;
    ~TWatched() override { ++*Freed; }
  };
  TFakeChannel Channel;
  Channel.SetActive(true);
  Channel.Queue(okWrite).AtOnce = false;
  std::vector<std::string> Order;
  std::string Bytes = "abc";
  for (int I = 0; I < 3; ++I) {
    auto* Operation = new TWatched(&Channel);
    Operation->Freed = &Freed;
    Operation->SetKind(okWrite);
    Operation->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
    Operation->SetSize(3);
    Operation->SetFreeOnComplete(true);
    Operation->SetOnComplete([&, I](TTransferOperation& A) {
      Order.push_back(std::to_string(I) + (A.Succeeded() ? "+" : "-"));
    });
    Operation->SetActive(true);
  }
  Channel.SetActive(false);
  EXPECT_EQ(Order, (std::vector<std::string>{"0-", "1-", "2-"}));
  EXPECT_EQ(Freed, 3);
}

// An owner that finds its operation inactive may free it; the completion running on another
// thread must have ended by then. One destroyed inside its own completion is left alone.
TEST_F(OperationQueueTest, AnOperationIsActiveToItsOwnerUntilItsCompletionHasEnded) {
  Writes(false);
  TEvent Entered(true), Gate(true);
  std::atomic<bool> Ended = false, InsideSawActive = true;
  std::atomic<int> Completions = 0;
  auto Slow = Channel.CreateOperation();
  std::string Bytes = "slow";
  Slow->SetKind(okWrite);
  Slow->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
  Slow->SetSize(4);
  Slow->SetAutoTimeout(false);
  Slow->SetTimeout(10); // never completed by the transport: the time-out ends it
  Slow->SetOnComplete([&](TTransferOperation& A) {
    InsideSawActive = A.Active();
    Entered.Set();
    Await(Gate, "the test to let the completion end");
    Ended = A.TransferredSize() == 0 && A.State() == osComplete;
    ++Completions;
  });
  Slow->SetActive(true);
  Await(Entered, "the time-out to complete the write");
  EXPECT_FALSE(InsideSawActive); // its own completion may start it again
  EXPECT_TRUE(Slow->Active());   // to the owner it is still busy
  // Started again meanwhile by the owner: it runs once more after this completion.
  std::thread Again([&] { Slow->SetActive(true); });
  Gate.Set();
  Again.join();
  AwaitTrue([&] { return Completions == 2 && !Slow->Active(); }, "both runs to end");
  EXPECT_TRUE(Ended);
  Slow.reset();

  // Freed by its own completion: the queue never touches it again (AddressSanitizer sees it).
  TEvent Freed(true);
  auto* SelfFreeing = Channel.CreateOperation().release();
  SelfFreeing->SetKind(okWrite);
  SelfFreeing->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
  SelfFreeing->SetSize(4);
  SelfFreeing->SetAutoTimeout(false);
  SelfFreeing->SetTimeout(10);
  SelfFreeing->SetOnComplete([&Freed](TTransferOperation& A) {
    TEvent& Done = Freed; // the lambda goes with the operation
    delete &A;
    Done.Set();
  });
  SelfFreeing->SetActive(true);
  Await(Freed, "the operation to free itself");
}

// Started again inside its completion, completed a second time on another thread meanwhile, and
// freed at the end of the first completion: nothing touches it afterwards (AddressSanitizer
// sees it), and both completions ran.
TEST_F(OperationQueueTest, AnOperationStartedAgainInItsCompletionMayBeFreedThere) {
  TFakeQueue& Queue = Writes(false);
  std::string Bytes = "x";
  auto* Twice = Channel.CreateOperation().release();
  Twice->SetKind(okWrite);
  Twice->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
  Twice->SetSize(1);
  Twice->SetAutoTimeout(false);
  std::atomic<int> Completions = 0;
  TEvent SecondEnded(true);
  Twice->SetOnComplete([&Queue, &Completions, &SecondEnded](TTransferOperation& A) {
    if (++Completions > 1) {
      SecondEnded.Set();
      return;
    }
    A.SetActive(true); // the cancel's completion, on the test's thread
    std::thread Completer([&Queue] {
      AwaitTrue([&] { return Queue.HasPending(); }, "the second run to start");
      Queue.CompletePending();
    });
    Await(SecondEnded, "the second completion, on another thread");
    Completer.join();
    delete &A; // last: the lambda goes with the operation
  });
  Twice->SetActive(true);
  AwaitTrue([&] { return Queue.HasPending(); }, "the first run to start");
  Twice->SetActive(false);
  EXPECT_EQ(Completions.load(), 2);
  EXPECT_EQ(Queue.Written(), "x");
}

// Destroying an operation from inside its queue's notice cannot be made safe (the queue is
// using it under its lock): it ends the program at once, never frees it silently.
TEST(OperationQueueDeathTest, AnOperationDestroyedInsideItsNoticeEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        TFakeChannel Channel;
        Channel.SetActive(true);
        TEvent Never(true);
        std::string Bytes = "x";
        auto* Operation = Channel.CreateOperation().release();
        Operation->SetKind(okWrite);
        Operation->SetBuffer(reinterpret_cast<std::uint8_t*>(Bytes.data()));
        Operation->SetSize(1);
        Operation->SetOnStart([](TTransferOperation& A) { delete &A; });
        Operation->SetActive(true);
        Await(Never, "the program to end");
      },
      "Assertion failed");
}

// An operation activated while its channel closes is either completed by the close or
// refused; none waits in a closed queue for a completion that never comes.
TEST(OperationQueue, AnOperationActivatedAsTheChannelClosesIsCompletedOrRefused) {
  {
    // The moment in between: the channel was found open, its close has completed the queue.
    TFakeChannel Channel;
    Channel.SetActive(true);
    TAwaited Late(Channel, okWrite, "late");
    Channel.Queue(okWrite).Close();
    EXPECT_EQ(ErrorMessage([&] { Late.Operation->SetActive(true); }),
              "Channel is not active. Cannot perform operation.");
    EXPECT_FALSE(Late.Operation->Active());
    EXPECT_EQ(Channel.Queue(okWrite).Count(), 0);
  }
  for (int Round = 0; Round < 100; ++Round) {
    TFakeChannel Channel;
    Channel.SetActive(true);
    Channel.Queue(okWrite).AtOnce = false;
    TAwaited Racing(Channel, okWrite, "r");
    std::thread Closer([&] { Channel.SetActive(false); });
    bool Refused = false;
    try {
      Racing.Operation->SetActive(true);
    } catch (const TRuntimeError& E) {
      EXPECT_STREQ(E.what(), "Channel is not active. Cannot perform operation.");
      Refused = true;
    }
    Closer.join();
    if (!Refused) Racing.Await("the close to complete the operation");
    ASSERT_FALSE(Racing.Operation->Active()) << Round;
    EXPECT_FALSE(Racing.Operation->Succeeded());
    EXPECT_EQ(Channel.Queue(okWrite).Count(), 0);
  }
  // Open again, the queue takes operations as before.
  TFakeChannel Channel;
  Channel.SetActive(true);
  Channel.SetActive(false);
  Channel.SetActive(true);
  TAwaited After(Channel, okWrite, "after");
  After.Operation->SetActive(true);
  After.Await("the write after reopening");
  EXPECT_TRUE(After.Operation->Succeeded());
}

} // namespace
} // namespace Zelmar
